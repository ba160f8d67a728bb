/*
 * Binds skeleton data to a game object and advances its animation with the frame. The accessors
 * and Step all pass through EnsureInitialized, which finds the data and rebuilds the skeleton and
 * state when that data is not what they were built from. Enabling a component enters it in
 * SkeletonSystem's list and disabling removes it. In the animation phase the system hands the
 * frame's time to Step for the listed components, so changed data is picked up at the next access
 * or step.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace eng {

void SkeletonAnimation::EnsureInitialized(bool report) {
    // Called at every request and step: the handle is looked up once on the usual path.
    const SkeletonData* d = skeletonData.Get();
    // A path is tried once even if it yields nothing; without triedPath_ a missing asset would be
    // requested again at every step.
    if (d == nullptr && !skeletonDataPath.empty() && skeletonDataPath != triedPath_) {
        triedPath_ = skeletonDataPath;
        skeletonData = Resources::Load<SkeletonData>(skeletonDataPath);
        d = skeletonData.Get();
    }
    // Without data both d and built_ are null, so initialized_ is what lets the first call in to
    // create the state.
    if (!initialized_ || d != built_) {
        initialized_ = true;
        built_ = d;
        reported_ = false;
        // The old skeleton and state are destroyed here, so pointers and references handed out
        // earlier must not be kept across a change of data.
        skeleton_.reset();
        // Made even for null data, because state() dereferences it unconditionally.
        state_ = std::make_unique<AnimationState>(d, this);
        if (d != nullptr) {
            skeleton_ = std::make_unique<Skeleton>(*d, &transform());
            if (!initialSkinName.empty()) skeleton_->SetSkin(initialSkinName);
            if (!animationName.empty()) state_->SetAnimation(0, animationName, loop);
        }
    }
    if (d == nullptr && report && !reported_) {
        reported_ = true;
        Debug::LogError("SkeletonAnimation '" + gameObject().name + "': no skeleton data" +
                        (skeletonDataPath.empty() ? std::string() : " at \"" + skeletonDataPath + "\""));
    }
}

const SkeletonData* SkeletonAnimation::data() {
    EnsureInitialized();
    return built_;
}

AnimationState& SkeletonAnimation::state() {
    EnsureInitialized();
    return *state_;
}

Skeleton* SkeletonAnimation::skeleton() {
    EnsureInitialized();
    return skeleton_.get();
}

const Animation* SkeletonAnimation::FindAnimation(std::string_view name) {
    const SkeletonData* d = data();
    return d != nullptr ? d->FindAnimation(name) : nullptr;
}

Bone* SkeletonAnimation::FindBone(std::string_view name) {
    Skeleton* s = skeleton();
    return s != nullptr ? s->FindBone(name) : nullptr;
}

bool SkeletonAnimation::SetSkin(std::string_view name) {
    Skeleton* s = skeleton();
    if (s == nullptr) {
        Debug::LogError("Skin not found: " + std::string(name) + " (the skeleton has no data)");
        return false;
    }
    return s->SetSkin(name);
}

void SkeletonAnimation::Step(float delta) {
    // Written as a positive test so that NaN also becomes 0.
    const float scale = timeScale > 0.f ? timeScale : 0.f;
    state().Update(delta * scale);
}

void SkeletonAnimation::Awake() { EnsureInitialized(/*report=*/false); }
void SkeletonAnimation::OnEnable() { Engine::Current().Get<SkeletonSystem>().Add(*this); }
void SkeletonAnimation::OnDisable() { Engine::Current().Get<SkeletonSystem>().Remove(*this); }

// ---- the animation update -----------------------------------------------------------------

void SkeletonSystem::Add(SkeletonAnimation& s) { list_.Add(s); }
void SkeletonSystem::Remove(SkeletonAnimation& s) { list_.Remove(s); }

void SkeletonSystem::Run(Phase phase) {
    if (phase != Phase::Animation || list_.empty()) return;
    const float dt = Time::deltaTime();
    list_.ForEach([dt](SkeletonAnimation& s) {
        if (s.IsAlive()) s.Step(dt);
    });
}

void SkeletonSystem::Shutdown() {
    // The objects may be freed already: drop the list without touching them.
    list_.Clear();
}

}  // namespace eng
