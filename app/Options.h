#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ContentFolder.h"
#include "engine/core/Object.h"

// What the commands of the program share: their command line, their start, and how their bots
// print.
namespace gorran::options {

// Reads a command's options one at a time. A reader of a value prints what is wrong with it
// (`gorran: --days needs a whole number of at least 1`) and returns false.
class Reader {
public:
    Reader(int argc, char** argv) : argc_(argc), argv_(argv) {}

    // Steps to the next option; false once every one is read.
    bool Next();
    [[nodiscard]] bool Is(std::string_view name) const { return option_ == name; }

    // The word after the option, taken; none at the end of the line.
    std::optional<std::string_view> Value();
    // A whole number from `min` to the largest int.
    bool Number(int& out, int min);
    bool Number(std::optional<int>& out, int min);
    // A name that is not empty; `kind` says what it names ("file", "folder", "screen").
    bool Name(std::string& out, const char* kind);
    // Says that the option is none of the command's; `help` is how to list them ("--help",
    // "runner --help"). Always false.
    bool Unknown(const char* help) const;

private:
    int argc_;
    char** argv_;
    int next_ = 0;
    std::string_view option_;
};

// The options every command has: where it runs, how long, and what it logs.
struct Common {
    bool window = false;
    bool headless = false;
    bool autopilot = false;
    bool verbose = false;
    std::optional<int> frames;
    std::string screenshot;
    std::string content;
};

// Takes the reader's option when it is one of `Common`'s; `ok` turns false on a bad value.
bool ReadCommon(Reader& r, Common& c, bool& ok);
// The checks across the common options; false (with the message printed) on a clash.
bool CheckCommon(const Common& c);

// A file the run writes, reads or keeps open, with what names it: the option ("--events") or
// the role ("the preference store").
struct RunFile {
    std::string what;
    std::string path;
};
// The files of the preference store at `path`: the database and its companions (its WAL, ...).
[[nodiscard]] std::vector<RunFile> StoreFiles(const std::string& path);
// Refuses an output that is the same file as one of `used` or as an output before it, however
// either is spelt: the same file where it exists (device and inode, so hard and symbolic links
// are seen through), else the same place once every link on the way is followed. Prints the
// clash and returns false; nothing has been opened then, so nothing is written.
[[nodiscard]] bool CheckOutputs(const std::vector<RunFile>& outputs, const std::vector<RunFile>& used);

// Prints the help and ends the program when the option asks for it.
void HelpIfAsked(const Reader& r, const char* help);

// Without --verbose, the engine log's information lines are dropped; the rest goes to stderr.
void SetUpLog(bool verbose);
// The content folder (see FindContent); null, with the reason printed, when there is none.
[[nodiscard]] std::optional<ContentFolder> OpenContent(const std::string& asked);
// Points the program at the content's packaged assets, seeds the random numbers and sets up the
// simulated platform services from `sdkFile` (sdk.json in the content folder when it is empty).
void SetUpGame(const ContentFolder& content, int seed, const std::string& sdkFile);
// A line on stdout, flushed at once.
void PrintLine(const std::string& line);
// The simulated network: always online, every probe answered here, nothing sent out.
void SimulateNetwork();
// True when the options ask for no window; else it prints that this build has none.
bool AsksNoWindow(const Common& c);

enum class Where { Window, Headless, Refused };
// Where a command that has a window and a headless bot runs: in the window when --window asks
// for it, or when no bot is asked for (by --headless, --autopilot, or an option of the command's
// own: `botAsked`) and there is a display. Else headless, saying so with `bot` ("a bot watches
// the end card headless") when the bot was not asked for. Refused, the reason printed, when the
// window asked for cannot be had.
[[nodiscard]] Where ChooseWindow(const Common& c, bool botAsked, const char* bot);

// How a headless bot's run ends: exit 1 when it was lost or stopped on a problem, else 0 (with
// `unfinished` printed when it did not get to its end before the frame limit).
int LostBot();
int BotExit(bool finished, const std::string& problem, const char* unfinished);
template <class Bot>
int BotExit(const eng::Ref<Bot>& bot, const char* unfinished) {
    if (!bot) return LostBot();
    return BotExit(bot->finished(), bot->problem(), unfinished);
}

}  // namespace gorran::options
