#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/app/Connectivity.h"

namespace eng {

// A scripted network for tests and deterministic runs. Reachability is a field; each address
// answers its pings as scripted, counted in frames from the frame the ping started.
class FakeConnectivity : public Connectivity {
public:
    struct Reply {
        int afterFrames = 1;  // frames until done; negative: never done
        int ms = 20;          // reply time; negative: the ping fails (done, time -1)
    };

    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    // For addresses without a script.
    Reply defaultReply{};

    // Every ping to the address gets this reply.
    void SetReply(const std::string& address, Reply reply) { scripts_[address] = {{reply}, 0}; }
    // Successive pings to the address get these replies in turn; the last one repeats.
    void SetReplies(const std::string& address, std::vector<Reply> replies);
    // Shorthands for every address: all answer (after one frame, 20 ms) or all fail at once.
    void AnswerAll(int ms = 20) { scripts_.clear(); defaultReply = {1, ms}; }
    void FailAll() { scripts_.clear(); defaultReply = {0, -1}; }
    void SilenceAll() { scripts_.clear(); defaultReply = {-1, -1}; }

    // The latest addresses pinged, oldest first: at most kPingsKept, so that a long run does not
    // grow with every battle. pingCount() counts them all.
    static constexpr size_t kPingsKept = 64;
    [[nodiscard]] const std::vector<std::string>& pinged() const { return pinged_; }
    [[nodiscard]] uint64_t pingCount() const { return pingCount_; }
    [[nodiscard]] int reachabilityReads() const { return reads_; }

    [[nodiscard]] NetworkReachability Reachability() override;
    [[nodiscard]] std::shared_ptr<PingProbe> StartPing(const std::string& address) override;

private:
    struct Script {
        std::vector<Reply> replies;
        size_t next = 0;
    };
    std::unordered_map<std::string, Script> scripts_;
    std::vector<std::string> pinged_;
    uint64_t pingCount_ = 0;
    int reads_ = 0;
};

}  // namespace eng
