/*
 * Answers milestone questions by combining thresholds from the registry's asset with counters from
 * the player profile. No result is kept, so each query looks the asset up again and reads the
 * current counters. Claims follow list order: the last claimed index picks the one milestone that
 * comes next, and progress is compared with its threshold. UpdateAchie is the way progress gets
 * into the profile from here.
 */
#include "framework/achievement/AchievementController.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "framework/data/GameDataHolder.h"
#include "framework/save/PlayerProfile.h"

namespace VosselCore::CasualGame::Achievement {
namespace {

// The index of the milestone after the last claimed one; a damaged counter below -1 reads as
// nothing claimed yet, and one at the end of the int range lies past every milestone.
int64_t NextIndex(int lastClaimed) { return lastClaimed < -1 ? 0 : int64_t{lastClaimed} + 1; }

}  // namespace

// A linear scan that skips null entries. Each miss writes a log line, so isCompleted, which looks
// up twice, logs an unknown id twice.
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
    const int64_t next = NextIndex(profile.GetLastAchievementClaimed(id));
    const int P = profile.GetAchievementProgress(id);
    // With thresholds 3, 10, 25, last claimed index 0 and progress 12, next is 1 and 12 >= 10
    // allows the claim. Once index 2 is claimed, next is 3 and the bound check prevents a read
    // past the end.
    return next < n && P >= a->Milestones[static_cast<size_t>(next)].threshold;
}

bool AchievementController::isCompleted(int id) {
    // An outstanding claim comes first: progress 30 with the milestone at 25 still unclaimed is
    // claimable, not completed.
    if (canClaim(id)) return false;
    const AchievementData* a = GetAchievement(id);
    if (a == nullptr || a->Milestones.empty()) return false;
    return PlayerProfile::instance().GetAchievementProgress(id) >= a->Milestones.back().threshold;
}

int AchievementController::GetNextMilestone(int id) {
    const AchievementData* a = GetAchievement(id);
    if (a == nullptr || a->Milestones.empty()) return 0;
    const int P = PlayerProfile::instance().GetAchievementProgress(id);
    // Goes by progress alone and ignores claims: with thresholds 3, 10, 25, progress 12 gives 25.
    for (const Milestone& m : a->Milestones)
        if (P < m.threshold) return m.threshold;
    return a->Milestones.back().threshold;
}

std::optional<Milestone> AchievementController::GetNextCanClaim(int id) {
    const AchievementData* a = GetAchievement(id);
    if (a == nullptr || a->Milestones.empty()) return std::nullopt;
    const int n = static_cast<int>(a->Milestones.size());
    // Callers ask canClaim first: when nothing is claimable and the achievement is not completed,
    // the last milestone is returned although its threshold is not reached.
    if (canClaim(id) || isCompleted(id)) {
        PlayerProfile& profile = PlayerProfile::instance();
        int64_t i = NextIndex(profile.GetLastAchievementClaimed(id));
        if (i >= n) {
            eng::Debug::Log("achie " + EnumName(a->e_ID()) + " has no milestone " + std::to_string(i));
            return std::nullopt;
        }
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
    int64_t i = NextIndex(profile.GetLastAchievementClaimed(id));
    if (i < n) {
        // With thresholds 3, 10, 25, last claimed index 0 and progress 7, i stays 1 and the
        // milestone at 10 is returned.
        if (profile.GetAchievementProgress(id) >= a->Milestones[static_cast<size_t>(i)].threshold) i = n - 1;
        return a->Milestones[static_cast<size_t>(i)];
    }
    eng::Debug::Log("achie " + EnumName(a->e_ID()) + " has no milestone " + std::to_string(i));
    return std::nullopt;
}

}  // namespace VosselCore::CasualGame::Achievement
