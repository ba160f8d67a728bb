#include "framework/achievement/AchievementController.h"

#include "engine/core/Log.h"
#include "framework/data/GameDataHolder.h"
#include "framework/save/PlayerProfile.h"

namespace VosselCore::CasualGame::Achievement {

AchievementData* AchievementController::GetAchievement(int id) {
    for (const auto& a : Data::GameDataHolder::instance()->achies)
        if (a && a->ID() == id) return a.Get();
    eng::Debug::Log(EnumName(static_cast<eAchievementID>(id)) + " not found");
    return nullptr;
}

void AchievementController::UpdateAchie(eAchievementID id, int value) {
    if (GetAchievement(static_cast<int>(id)) == nullptr) return;
    PlayerProfile::instance().UpdateAchievementProgress(id, value);
}

bool AchievementController::canClaim(int id) {
    const AchievementData* a = GetAchievement(id);
    if (a == nullptr || a->Milestones.empty()) return false;
    PlayerProfile& profile = PlayerProfile::instance();
    const int n = static_cast<int>(a->Milestones.size());
    const int L = profile.GetLastAchievementClaimed(id);
    const int P = profile.GetAchievementProgress(id);
    // L below -1 (a damaged counter) reads as nothing claimed yet.
    const int next = L < -1 ? 0 : L + 1;
    return L < n - 1 && P >= a->Milestones[static_cast<size_t>(next)].threshold;
}

bool AchievementController::isCompleted(int id) {
    if (canClaim(id)) return false;
    const AchievementData* a = GetAchievement(id);
    if (a == nullptr || a->Milestones.empty()) return false;
    return PlayerProfile::instance().GetAchievementProgress(id) >= a->Milestones.back().threshold;
}

int AchievementController::GetNextMilestone(int id) {
    const AchievementData* a = GetAchievement(id);
    if (a == nullptr || a->Milestones.empty()) return 0;
    const int P = PlayerProfile::instance().GetAchievementProgress(id);
    for (const Milestone& m : a->Milestones)
        if (P < m.threshold) return m.threshold;
    return a->Milestones.back().threshold;
}

std::optional<Milestone> AchievementController::GetNextCanClaim(int id) {
    const AchievementData* a = GetAchievement(id);
    if (a == nullptr || a->Milestones.empty()) return std::nullopt;
    const int n = static_cast<int>(a->Milestones.size());
    if (canClaim(id) || isCompleted(id)) {
        PlayerProfile& profile = PlayerProfile::instance();
        int i = profile.GetLastAchievementClaimed(id) + 1;
        if (i >= n) {
            eng::Debug::Log("achie " + EnumName(a->e_ID()) + " has no milestone " + std::to_string(i));
            return std::nullopt;
        }
        if (i < 0) i = 0;
        if (profile.GetAchievementProgress(id) < a->Milestones[static_cast<size_t>(i)].threshold) i = n - 1;
        return a->Milestones[static_cast<size_t>(i)];
    }
    return a->Milestones.back();
}

std::optional<Milestone> AchievementController::GetNextCannotClaim(int id) {
    const AchievementData* a = GetAchievement(id);
    if (a == nullptr || a->Milestones.empty()) return std::nullopt;
    const int n = static_cast<int>(a->Milestones.size());
    PlayerProfile& profile = PlayerProfile::instance();
    int i = profile.GetLastAchievementClaimed(id) + 1;
    if (i < n) {
        if (i < 0) i = 0;
        if (profile.GetAchievementProgress(id) >= a->Milestones[static_cast<size_t>(i)].threshold) i = n - 1;
        return a->Milestones[static_cast<size_t>(i)];
    }
    eng::Debug::Log("achie " + EnumName(a->e_ID()) + " has no milestone " + std::to_string(i));
    return std::nullopt;
}

}  // namespace VosselCore::CasualGame::Achievement
