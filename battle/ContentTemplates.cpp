/*
 * Derives the battle's template names from two roster tables. The roster functions turn a stage or
 * battle into a table row, and UnitTemplateName turns a unit's place and kind into a name.
 * ContentTemplates runs through both for each timeline and side and keeps the finished list for
 * later calls.
 */
#include "battle/ContentTemplates.h"

#include <array>

#include "battle/ResourcePaths.h"

namespace {

using K = UnitKind;

// Row 0 is stage 1. The order within a row is kept in the template list.
const std::array<std::vector<UnitKind>, 6> kPlayerRosters{{
    {K::Melee, K::Acher, K::Canon},
    {K::Melee, K::Acher, K::Canon},
    {K::Melee, K::FireWarrior, K::Canon},
    {K::Melee, K::FireWarrior, K::Helicopter},
    {K::Melee, K::Acher, K::Helicopter},
    {K::Melee, K::FireWarrior, K::Helicopter},
}};

// Elites deal no damage: the enemy brings them from battle 5 on as shields for its shooters.
const std::array<std::vector<UnitKind>, 6> kEnemyRosters{{
    {K::Melee, K::Acher, K::Canon},
    {K::Melee, K::Acher, K::Canon},
    {K::Melee, K::FireWarrior, K::Canon},
    {K::Melee, K::FireWarrior, K::Helicopter},
    {K::Elite, K::Acher, K::Helicopter},
    {K::Elite, K::FireWarrior, K::Helicopter},
}};

// Returned by reference for a stage or battle out of range, so it has to outlive the call.
const std::vector<UnitKind> kNone;

}  // namespace

const std::vector<UnitKind>& PlayerRosterKinds(int stage) {
    // Stage 1 reads row 0 and stage 6 row 5; 0 or 7 gives the empty roster.
    return stage >= 1 && stage <= 6 ? kPlayerRosters[static_cast<size_t>(stage - 1)] : kNone;
}

const std::vector<UnitKind>& EnemyRosterKinds(int battle) {
    return battle >= 1 && battle <= 6 ? kEnemyRosters[static_cast<size_t>(battle - 1)] : kNone;
}

// These words are parts of asset names and differ from some enumerators (Acher gives "Archer",
// Canon "Cannon"), so renaming an enumerator must not change them.
std::string_view TemplateKindName(UnitKind kind) {
    switch (kind) {
        case K::Melee:
            return "Melee";
        case K::FireWarrior:
            return "Fire";
        case K::Acher:
            return "Archer";
        case K::Helicopter:
            return "Helicopter";
        case K::Canon:
            return "Cannon";
        case K::Elite:
            return "Elite";
    }
    // Reached only by a value outside the enumerators. A new kind needs its own case, or its
    // template name would lack the kind.
    return "";
}

// Timeline 2, battle 3, enemy, Canon gives "Units/TimeLine2/Battle3/Enemy/Cannon1".
std::string UnitTemplateName(int timeline, int battle, bool enemy, UnitKind kind) {
    return "Units/TimeLine" + std::to_string(timeline) + "/Battle" + std::to_string(battle) +
           (enemy ? "/Enemy/" : "/Player/") + std::string(TemplateKindName(kind)) + "1";
}

const std::vector<ContentTemplate>& ContentTemplates() {
    // Built once, on the first call, so the returned reference stays valid. It holds 4 x 6 = 24
    // bases and 2 x 4 x 6 x 3 = 144 units, 168 entries in all.
    static const std::vector<ContentTemplate> list = [] {
        std::vector<ContentTemplate> out;
        for (int t = 1; t <= 4; ++t) {
            for (int b = 1; b <= 6; ++b)
                out.push_back({ResourcePaths::BaseTemplate(t, b), TemplateRole::Base, K::Melee, t, b});
        }
        // false comes first, which puts the player's units before the enemy's.
        for (bool enemy : {false, true}) {
            for (int t = 1; t <= 4; ++t) {
                for (int b = 1; b <= 6; ++b) {
                    for (UnitKind k : enemy ? EnemyRosterKinds(b) : PlayerRosterKinds(b)) {
                        out.push_back({UnitTemplateName(t, b, enemy, k),
                                       enemy ? TemplateRole::EnemyUnit : TemplateRole::PlayerUnit, k, t, b});
                    }
                }
            }
        }
        return out;
    }();
    return list;
}
