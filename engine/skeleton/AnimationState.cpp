/*
 * Advances numbered tracks of animation entries by elapsed time and raises callbacks for starts,
 * event keys and ends. SetAnimation and AddAnimation place entries; Update walks the tracks
 * through UpdateTrack, which hands slices of time to Advance, which fires the callbacks. A
 * listener may replace the entry or free the state, so StillPlaying is asked after each one and a
 * false result unwinds the calls. Entries are pooled: a replaced one waits in retired_ before it
 * is reset and moved to free_, so pointers held further up the call stack stay usable during an
 * update.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace eng {
namespace {
// A malformed loop (a tiny duration) must not stall a frame: past this many loops in one
// update the rest are skipped without their keys.
constexpr int kMaxLoopsPerUpdate = 1000;
constexpr int kMaxTracks = 256;
}  // namespace

// With a duration of 1.5 and 4.0 seconds played, a looping entry reads 1.0 and a non-looping one
// holds at 1.5.
float TrackEntry::AnimationTime() const {
    const double d = animation_->duration;
    if (loop_) return d > 0.0 ? static_cast<float>(std::fmod(trackTime_, d)) : 0.f;
    return static_cast<float>(std::min(trackTime_, d));
}

void TrackEntry::Reset() {
    Start.RemoveAllListeners();
    Complete.RemoveAllListeners();
    Event.RemoveAllListeners();
    animation_ = nullptr;
    loop_ = started_ = live_ = false;
    track_ = 0;
    completions_ = 0;
    timeScale_ = 1.f;
    trackTime_ = delay_ = startAfter_ = 0.0;
    bornInUpdate_ = 0;
}

// hasOwner_ is kept apart because an empty owner_ alone cannot tell "none was given" from
// "destroyed since".
AnimationState::AnimationState(const SkeletonData* data, const Object* owner)
    : data_(data), owner_(const_cast<Object*>(owner)), hasOwner_(owner != nullptr) {}

AnimationState::~AnimationState() { *alive_ = false; }

// ---- setting animations -------------------------------------------------------------------

const Animation* AnimationState::Find(std::string_view name) const {
    if (data_ == nullptr) {
        Debug::LogError("Animation not found: " + std::string(name) + " (the skeleton has no data)");
        return nullptr;
    }
    const Animation* a = data_->FindAnimation(name);
    if (a == nullptr) Debug::LogError("Animation not found: " + std::string(name) + " in skeleton '" + data_->name + "'");
    return a;
}

// May grow tracks_, which invalidates Track pointers and references taken earlier.
AnimationState::Track* AnimationState::TrackAt(int track) {
    if (track < 0 || track >= kMaxTracks) {
        Debug::LogError("Animation track " + std::to_string(track) + " is outside 0 to " + std::to_string(kMaxTracks - 1));
        return nullptr;
    }
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
    return &tracks_[static_cast<size_t>(track)];
}

TrackEntry* AnimationState::NewEntry(const Animation& anim, int track, bool loop) {
    // Recycles early when many entries are replaced between updates. Not during an update: Advance
    // and the Fire methods may still hold a retired entry.
    if (!updating_ && retired_.size() > 64) {
        for (TrackEntry* r : retired_) {
            r->Reset();
            free_.push_back(r);
        }
        retired_.clear();
    }
    TrackEntry* e;
    if (!free_.empty()) {
        e = free_.back();
        free_.pop_back();
    } else {
        // Each entry has its own allocation, so its address stays fixed while entries_ grows.
        entries_.push_back(std::make_unique<TrackEntry>());
        e = entries_.back().get();
    }
    e->animation_ = &anim;
    e->loop_ = loop;
    e->track_ = track;
    e->live_ = true;
    e->bornInUpdate_ = updating_ ? updateSerial_ : 0;
    return e;
}

// Only marks the entry. Resetting it here would clear its listeners while one of them may be
// running.
void AnimationState::Retire(TrackEntry* e) {
    e->live_ = false;
    retired_.push_back(e);
}

void AnimationState::RetireTrack(Track& t) {
    if (t.current != nullptr) Retire(t.current);
    t.current = nullptr;
    for (TrackEntry* q : t.queue) Retire(q);
    t.queue.clear();
}

// The name and the index are both checked before anything is retired, so a failed call leaves the
// track's entries alone.
TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const Animation* anim = Find(name);
    if (anim == nullptr) return nullptr;
    Track* t = TrackAt(track);
    if (t == nullptr) return nullptr;
    RetireTrack(*t);
    TrackEntry* e = NewEntry(*anim, track, loop);
    tracks_[static_cast<size_t>(track)].current = e;
    return e;
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const Animation* anim = Find(name);
    if (anim == nullptr) return nullptr;
    if (TrackAt(track) == nullptr) return nullptr;
    TrackEntry* e = NewEntry(*anim, track, loop);
    Track& t = tracks_[static_cast<size_t>(track)];
    TrackEntry* last = t.queue.empty() ? t.current : t.queue.back();
    if (last == nullptr) {
        e->delay_ = std::max(delay, 0.f);
        t.current = e;
        return e;
    }
    double start = delay;
    // For a loop of 1 second with 2 loops done, the current loop ends at 3.0, so a delay of -0.25
    // gives a hand-over at 2.75. A result already in the past is handled in UpdateTrack, which
    // then plays nothing more of the old entry.
    if (delay <= 0.f) {
        const double d = last->animation_->duration;
        double end = last->trackTime_;
        if (d > 0.0) end = last->loop_ ? d * static_cast<double>(last->completions_ + 1) : std::max(d, last->trackTime_);
        start = end + delay;
    }
    e->startAfter_ = start;
    t.queue.push_back(e);
    return e;
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)].current;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    RetireTrack(tracks_[static_cast<size_t>(track)]);
}

void AnimationState::ClearTracks() {
    for (Track& t : tracks_) RetireTrack(t);
}

// ---- playing ------------------------------------------------------------------------------

void AnimationState::Update(float delta) {
    for (TrackEntry* r : retired_) {
        r->Reset();
        free_.push_back(r);
    }
    retired_.clear();
    const double d = delta > 0.f ? delta : 0.0;
    // Held here, not read from the state: a callback may free the state.
    const std::shared_ptr<bool> alive = alive_;
    // Zero is skipped on wrap-around because it marks entries made outside an update.
    if (++updateSerial_ == 0) updateSerial_ = 1;
    updating_ = true;
    // Counted up front: tracks added by callbacks wait for the next update.
    const size_t tracks = tracks_.size();
    for (size_t i = 0; i < tracks; ++i) {
        UpdateTrack(*alive, static_cast<int>(i), d);
        if (!*alive) return;
    }
    updating_ = false;
}

// The order matters: once alive is false, no member of this state may be read.
bool AnimationState::StillPlaying(const bool& alive, const TrackEntry* e) const {
    if (!alive) return false;
    if (hasOwner_ && !owner_) return false;
    return e->live_ && tracks_[static_cast<size_t>(e->track_)].current == e;
}

void AnimationState::UpdateTrack(const bool& alive, int index, double delta) {
    double remaining = delta;
    for (;;) {
        TrackEntry* e = tracks_[static_cast<size_t>(index)].current;
        // An entry made by a callback in this update stays put, so a listener that keeps starting
        // animations cannot make this loop endless.
        if (e == nullptr || e->bornInUpdate_ == updateSerial_) return;
        if (e->delay_ > 0.0) {
            if (remaining < e->delay_) {
                e->delay_ -= remaining;
                return;
            }
            remaining -= e->delay_;
            e->delay_ = 0.0;
        }
        // Example: 0.5 seconds at time scale 2 is a step of 1.0. If the entry is at 2.4 and the
        // next takes over at 3.0, part is 0.6 and (1.0 - 0.6) / 2 = 0.2 seconds go to the next
        // entry, which applies its own scale.
        const double step = remaining * e->timeScale_;
        std::deque<TrackEntry*>& queue = tracks_[static_cast<size_t>(index)].queue;
        if (queue.empty() || e->trackTime_ + step < queue.front()->startAfter_) {
            Advance(alive, e, step);
            return;
        }
        // The next entry takes over within this update: play up to the hand-over, then give
        // the rest of the time to the next one.
        const double part = std::max(0.0, queue.front()->startAfter_ - e->trackTime_);
        if (!Advance(alive, e, part)) return;
        // At time scale 0 the step used up no time, so all of it passes on and the division is
        // avoided.
        remaining = e->timeScale_ > 0.f ? (step - part) / e->timeScale_ : remaining;
        // Looked up again because a callback in Advance may have grown tracks_.
        Track& t = tracks_[static_cast<size_t>(index)];
        TrackEntry* next = t.queue.front();
        t.queue.pop_front();
        Retire(e);
        t.current = next;
    }
}

// Returns false once the entry has stopped playing, and callers must then leave it alone. The
// track time is moved before the keys fire, so their listeners read the time at the end of the
// step.
bool AnimationState::Advance(const bool& alive, TrackEntry* e, double step) {
    const bool first = !e->started_;
    if (first) {
        e->started_ = true;
        if (!FireStart(alive, e)) return false;
    }
    const double from = e->trackTime_, to = from + step;
    e->trackTime_ = to;
    const double d = e->animation_->duration;

    if (!e->loop_) {
        const double end = std::min(to, d);
        // Once held at the end, from is no longer below end and no key repeats. The first pass
        // runs even with a zero step, so a key at time 0 still fires.
        if ((first || from < end) && !FireEvents(alive, e, from, end, first)) return false;
        if (e->completions_ == 0 && to >= d) {
            e->completions_ = 1;
            if (!FireComplete(alive, e)) return false;
        }
        return true;
    }
    if (d <= 0.0) {
        // A looping animation of no length passes once per update.
        if (!FireEvents(alive, e, 0.0, 0.0, true)) return false;
        ++e->completions_;
        return FireComplete(alive, e);
    }
    // Loop k covers [k d, (k + 1) d); the loop count is kept, not derived from the time, so
    // rounding can never replay a loop end.
    double local = from - static_cast<double>(e->completions_) * d;
    bool inclusive = first;
    for (int passes = 0;; ++passes) {
        const double loopEnd = static_cast<double>(e->completions_ + 1) * d;
        if (to < loopEnd) return FireEvents(alive, e, local, to - static_cast<double>(e->completions_) * d, inclusive);
        if (passes == kMaxLoopsPerUpdate) {
            // Jumps the count to the loop containing `to`, so the next update starts from a local
            // time inside that loop.
            e->completions_ = static_cast<int64_t>(std::floor(to / d));
            return true;
        }
        if (!FireEvents(alive, e, local, d, inclusive)) return false;
        ++e->completions_;
        if (!FireComplete(alive, e)) return false;
        local = 0.0;
        inclusive = true;
    }
}

bool AnimationState::FireStart(const bool& alive, TrackEntry* e) {
    e->Start.Invoke(*e);
    if (!StillPlaying(alive, e)) return false;
    Start.Invoke(*e);
    return StillPlaying(alive, e);
}

bool AnimationState::FireComplete(const bool& alive, TrackEntry* e) {
    e->Complete.Invoke(*e);
    if (!StillPlaying(alive, e)) return false;
    Complete.Invoke(*e);
    return StillPlaying(alive, e);
}

// Fires keys after `from` up to and including `to`; `inclusive` adds those exactly at `from`.
// Consecutive steps therefore share a boundary without firing its key twice. The early break
// relies on the keys being sorted by time.
bool AnimationState::FireEvents(const bool& alive, TrackEntry* e, double from, double to, bool inclusive) {
    for (const SkeletonEvent& key : e->animation_->events) {
        const double t = key.time;
        if (t < from || (t == from && !inclusive)) continue;
        if (t > to) break;
        e->Event.Invoke(*e, key);
        if (!StillPlaying(alive, e)) return false;
        Event.Invoke(*e, key);
        if (!StillPlaying(alive, e)) return false;
    }
    return true;
}

}  // namespace eng
