#pragma once

namespace gorran {

// `gorran runner [options]`: the casual game around the runner, in a window, or toured by a bot
// headless. The arguments are those after the command. Returns the exit code.
int RunRunner(int argc, char** argv);

// The options of `runner`, for the command line's help.
extern const char* const kRunnerHelp;

}  // namespace gorran
