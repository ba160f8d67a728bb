#pragma once

namespace gorran {

// `gorran endcard [options]`: the playable advertisement's end card, in a window, or watched
// by a bot headless. The arguments are those after the command. Returns the exit code.
int RunEndCard(int argc, char** argv);

extern const char* const kEndCardHelp;

}  // namespace gorran
