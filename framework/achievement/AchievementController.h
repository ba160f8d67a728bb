#pragma once
#include <optional>

#include "framework/achievement/AchievementData.h"
#include "game/VosselCore/Singleton.h"

namespace VosselCore::CasualGame::Achievement {

// Answers the questions about one achievement from the registry's assets and the profile's
// counters: P its progress, L the index of the last claimed milestone (-1 for none), n its
// milestones.
class AchievementController : public Singleton<AchievementController> {
public:
    // Adds `value` to the progress once; an id without an asset changes nothing (logged).
    void UpdateAchie(eAchievementID id, int value);
    [[nodiscard]] bool IsCompleted(int id) { return isCompleted(id); }
    // L < n - 1 and P has reached milestone L + 1.
    [[nodiscard]] bool CanClaim(int id) { return canClaim(id); }
    [[nodiscard]] int GetNextMilestone(int id);
    // The milestone to claim next, while one is claimable; none once completed.
    [[nodiscard]] std::optional<Milestone> GetNextCanClaim(int id);
    // The next milestone still to reach, while none is claimable.
    [[nodiscard]] std::optional<Milestone> GetNextCannotClaim(int id);

    bool isCompleted(int id);
    bool canClaim(int id);

private:
    AchievementData* GetAchievement(int id);
};

}  // namespace VosselCore::CasualGame::Achievement
