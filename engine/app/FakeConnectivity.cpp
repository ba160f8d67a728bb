/*
 * Plays back scripted network answers without sockets or threads. StartPing logs the address and
 * picks a reply, and the resulting probe compares the current frame count with its starting frame,
 * so a ping completes as frames advance.
 */
#include "engine/app/FakeConnectivity.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace eng {
namespace {

class ScriptedProbe final : public PingProbe {
public:
    ScriptedProbe(int startFrame, FakeConnectivity::Reply reply) : startFrame_(startFrame), reply_(reply) {}
    [[nodiscard]] bool isDone() const override {
        // With afterFrames 0 the probe is done at once; with 2, a ping started at frame 10 is done
        // from frame 12.
        return reply_.afterFrames >= 0 && Time::frameCount() - startFrame_ >= reply_.afterFrames;
    }
    [[nodiscard]] int time() const override { return isDone() && reply_.ms >= 0 ? reply_.ms : -1; }

private:
    int startFrame_;
    FakeConnectivity::Reply reply_;
};

}  // namespace

void FakeConnectivity::SetReplies(const std::string& address, std::vector<Reply> replies) {
    if (replies.empty()) {
        scripts_.erase(address);
        return;
    }
    scripts_[address] = {std::move(replies), 0};
}

NetworkReachability FakeConnectivity::Reachability() {
    ++reads_;
    return reachability;
}

std::shared_ptr<PingProbe> FakeConnectivity::StartPing(const std::string& address) {
    ++pingCount_;
    if (pinged_.size() == kPingsKept) pinged_.erase(pinged_.begin());
    pinged_.push_back(address);
    Reply reply = defaultReply;
    if (auto it = scripts_.find(address); it != scripts_.end()) {
        Script& s = it->second;
        // With replies A and B, successive pings get A, B, B: next stops at 2 and the index is
        // capped at 1.
        reply = s.replies[std::min(s.next, s.replies.size() - 1)];
        if (s.next < s.replies.size()) ++s.next;
    }
    return std::make_shared<ScriptedProbe>(Time::frameCount(), reply);
}

}  // namespace eng
