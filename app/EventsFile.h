#pragma once
#include <string>

#include "sdk/SdkHost.h"

namespace gorran {

// The --events file: every analytics event as one JSON line (frame, game time, name,
// parameters, sent or only logged), written as it happens so that a killed run keeps what came
// before. A write the file refuses (a full disk, an I/O error) is named on stderr when it
// happens; the file takes nothing more, and the run learns it from Close() to end non-zero.
class EventsFile {
public:
    EventsFile() = default;
    EventsFile(const EventsFile&) = delete;
    EventsFile& operator=(const EventsFile&) = delete;
    ~EventsFile();

    // Creates or empties the file; false, with `error` set, when it cannot.
    [[nodiscard]] bool Open(const std::string& path, std::string& error);
    void Write(const sdk::EventRecord& event);
    // Closes the file; false, with the events lost named on stderr, when a write or the close
    // failed.
    [[nodiscard]] bool Close();

private:
    void Fail(int error, int frame);

    std::string path_;
    int fd_ = -1;
    int written_ = 0;
    int lost_ = 0;
};

}  // namespace gorran
