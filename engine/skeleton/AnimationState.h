#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/events/Callback.h"
#include "engine/skeleton/SkeletonData.h"

namespace eng {

class AnimationState;

// One animation playing (or waiting to play) on a track.
//
// A TrackEntry* stays valid while the entry is current or queued on its track; once it is
// replaced or cleared its callbacks never fire again and the pointer must not be kept (the
// entry is reused after the next update).
class TrackEntry {
public:
    [[nodiscard]] const eng::Animation& Animation() const { return *animation_; }
    [[nodiscard]] bool Loop() const { return loop_; }
    [[nodiscard]] int TrackIndex() const { return track_; }
    // Seconds played, in the entry's own time (scaled by its time scale), from its start.
    [[nodiscard]] float TrackTime() const { return static_cast<float>(trackTime_); }
    // The place in the animation: within the current loop, or at most the duration.
    [[nodiscard]] float AnimationTime() const;
    [[nodiscard]] float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.f ? 0.f : scale; }
    // Seconds still to wait before the entry starts playing (queued entries: see AddAnimation).
    [[nodiscard]] float Delay() const { return static_cast<float>(delay_); }
    [[nodiscard]] bool IsComplete() const { return completions_ > 0; }

    // At the entry's first update (the frame it starts playing).
    Callback<TrackEntry&> Start;
    // At the end of each loop, or once at the end of a non-looping animation.
    Callback<TrackEntry&> Complete;
    // Each event key the play passes, in time order.
    Callback<TrackEntry&, const SkeletonEvent&> Event;

private:
    friend class AnimationState;
    void Reset();
    const eng::Animation* animation_ = nullptr;
    bool loop_ = false;
    bool started_ = false;
    bool live_ = false;     // current or queued on a track
    int track_ = 0;
    int64_t completions_ = 0;  // loops done (looping entries), or 1 once ended
    float timeScale_ = 1.f;
    double trackTime_ = 0.0;
    double delay_ = 0.0;     // current entry: seconds before it starts
    double startAfter_ = 0;  // queued entry: track time of the entry before it at which it takes over
    uint32_t bornInUpdate_ = 0;  // made by a callback of that update: it waits for the next
};

// Plays animations of one skeleton on numbered tracks, and reports their starts, loop ends
// and event keys. Updated by its SkeletonAnimation during the frame's animation update
// (Phase::Animation), in game time scaled by the component's time scale; tracks go in index
// order. Callbacks run inside the engine's exception boundary; the entry's own listeners
// come before the state's.
//
// Each event key fires exactly once per pass of the animation, in time order, in the update
// whose play time first reaches it, even when one update steps over several loops (a key at
// time 0 fires on the first update). A looping entry fires Complete at each loop end (after
// the keys at the loop's end time, before those at the next loop's start); a non-looping one
// fires it once and then holds at its end.
class AnimationState {
public:
    explicit AnimationState(const SkeletonData* data, const Object* owner = nullptr);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Replaces the track's entry and its queue by a new entry playing from the start, also
    // when the same animation is playing (it restarts). An unknown name logs an error, leaves
    // the track as it was and returns null.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    // Queues an animation after the track's last entry. With delay > 0 it takes over when the
    // entry before it has played `delay` seconds; with delay <= 0, when that entry ends (a
    // looping one: at the end of its current loop) plus `delay`. On an empty track it starts
    // after `delay` seconds. An unknown name logs an error and returns null.
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
    [[nodiscard]] TrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    [[nodiscard]] int trackCount() const { return static_cast<int>(tracks_.size()); }

    // Advances every track by `delta` seconds (negative reads as 0).
    void Update(float delta);

    // Every entry's start, loop ends and event keys, after the entry's own listeners.
    Callback<TrackEntry&> Start;
    Callback<TrackEntry&> Complete;
    Callback<TrackEntry&, const SkeletonEvent&> Event;

    [[nodiscard]] const SkeletonData* data() const { return data_; }

private:
    struct Track {
        TrackEntry* current = nullptr;
        std::deque<TrackEntry*> queue;
    };
    const eng::Animation* Find(std::string_view name) const;
    Track* TrackAt(int track);
    TrackEntry* NewEntry(const eng::Animation& anim, int track, bool loop);
    void Retire(TrackEntry* e);
    void RetireTrack(Track& t);
    // Callbacks may replace the entry, destroy the owner or free this state (DestroyImmediate):
    // `alive` outlives the state, and every step after a callback asks it first.
    [[nodiscard]] bool StillPlaying(const bool& alive, const TrackEntry* e) const;
    void UpdateTrack(const bool& alive, int index, double delta);
    bool Advance(const bool& alive, TrackEntry* e, double step);
    bool FireStart(const bool& alive, TrackEntry* e);
    bool FireComplete(const bool& alive, TrackEntry* e);
    bool FireEvents(const bool& alive, TrackEntry* e, double from, double to, bool inclusive);

    const SkeletonData* data_;
    Ref<Object> owner_;
    bool hasOwner_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    uint32_t updateSerial_ = 0;  // counts updates; nonzero inside one
    bool updating_ = false;
    std::vector<Track> tracks_;
    std::vector<std::unique_ptr<TrackEntry>> entries_;  // every entry made; reused
    std::vector<TrackEntry*> free_;
    std::vector<TrackEntry*> retired_;  // replaced since the last update; reused at the next
};

}  // namespace eng
