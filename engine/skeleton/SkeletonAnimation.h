#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/SlotList.h"
#include "engine/core/Subsystem.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace eng {

// Plays a skeleton's animations on its object. The data comes from `skeletonData` or, when
// that is empty, from Resources::Load<SkeletonData>(skeletonDataPath); it is read at creation
// and again whenever `skeletonData` (or the path) names other data: the skeleton and state
// are then made afresh, with the initial skin and animation. Without data the component plays
// nothing, and the first request logs an error.
//
// While enabled on an active object, the state advances in the frame's animation update
// (Phase::Animation, after the routines and before the tweens) by the frame's game time
// times `timeScale`, and its callbacks fire there. A disabled or inactive skeleton holds
// still. Bones are placed in the world by this object's transform.
class SkeletonAnimation : public Behaviour {
public:
    Ref<SkeletonData> skeletonData;
    std::string skeletonDataPath;
    std::string initialSkinName;  // set at creation when given
    std::string animationName;    // played on track 0 at creation when given
    bool loop = false;            // ... looping or not
    float timeScale = 1.f;        // negative reads as 0

    // Null without data.
    [[nodiscard]] const SkeletonData* data();
    // A state without data plays nothing and logs each request.
    [[nodiscard]] AnimationState& state();
    // Null without data.
    [[nodiscard]] Skeleton* skeleton();

    TrackEntry* SetAnimation(int track, std::string_view name, bool loop) { return state().SetAnimation(track, name, loop); }
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay) {
        return state().AddAnimation(track, name, loop, delay);
    }
    [[nodiscard]] const Animation* FindAnimation(std::string_view name);
    [[nodiscard]] Bone* FindBone(std::string_view name);
    // An unknown skin (or no data) logs an error and changes nothing.
    bool SetSkin(std::string_view name);

    // Advances the state by `delta` seconds of game time (before timeScale); the engine's
    // animation update calls it once per frame.
    void Step(float delta);

protected:
    // Reads the data and sets the initial skin and animation.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SkeletonSystem;
    // Code often adds the component and then fills it in: creation reads quietly, and a
    // request without data reports it once.
    void EnsureInitialized(bool report = true);

    const SkeletonData* built_ = nullptr;  // the data the skeleton and state were made from
    std::string triedPath_;                // the path last loaded from
    bool initialized_ = false;
    bool reported_ = false;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    uint32_t slot_ = 0;  // the system's slot + 1 while enabled
};

// The engine's animation update: steps every enabled skeleton once per frame, in the order
// they were enabled. Skeletons enabled during the update start with the next frame.
class SkeletonSystem final : public Subsystem {
public:
    void Run(Phase phase) override;
    void Shutdown() override;
    void Add(SkeletonAnimation& s);
    void Remove(SkeletonAnimation& s);

private:
    SlotList<SkeletonAnimation, &SkeletonAnimation::slot_> list_;
};

}  // namespace eng
