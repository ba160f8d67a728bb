#include "app/EventsFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "engine/util/Json.h"

namespace gorran {

EventsFile::~EventsFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool EventsFile::Open(const std::string& path, std::string& error) {
    path_ = path;
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ >= 0) return true;
    error = "cannot write '" + path + "': " + std::strerror(errno);
    return false;
}

void EventsFile::Write(const sdk::EventRecord& event) {
    if (lost_ > 0 || fd_ < 0) {
        ++lost_;
        return;
    }
    const eng::Json line = {{"frame", event.frame},
                            {"time", event.gameTime},
                            {"name", event.name},
                            {"parameters", event.parameters},
                            {"kind", event.sent ? "sent" : "logged"}};
    const std::string text = eng::ToJsonText(line) + '\n';
    // One write per event, straight to the file: nothing waits in a buffer for a crash to lose.
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Fail(n < 0 ? errno : EIO, event.frame);
            return;
        }
        done += static_cast<size_t>(n);
    }
    ++written_;
}

void EventsFile::Fail(int error, int frame) {
    // Half a line may have reached the file: the lines before it are whole and stay.
    ++lost_;
    std::fprintf(stderr, "gorran: --events: cannot write '%s' (%s): the events from frame %d on are lost\n", path_.c_str(),
                 std::strerror(error), frame);
}

bool EventsFile::Close() {
    if (fd_ >= 0) {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0 && lost_ == 0) {
            // Some file systems report a failed write only here; the lines are not known to be kept.
            std::fprintf(stderr, "gorran: --events: cannot write '%s' (%s)\n", path_.c_str(), std::strerror(errno));
            return false;
        }
    }
    if (lost_ == 0) return true;
    std::fprintf(stderr, "gorran: --events: %d of %d events were not written to '%s'\n", lost_, lost_ + written_,
                 path_.c_str());
    return false;
}

}  // namespace gorran
