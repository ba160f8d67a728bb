#pragma once
#include <string>
#include <string_view>
#include <vector>

// The Warrior kinds a unit template carries.
enum class UnitKind { Melee, FireWarrior, Acher, Helicopter, Canon, Elite };

enum class TemplateRole { Base, PlayerUnit, EnemyUnit };

struct ContentTemplate {
    std::string name;
    TemplateRole role;
    UnitKind kind;  // units only
    int timeline;   // visual timeline, 1 to 4
    int battle;     // stage (player units, bases) or enemy battle (enemy units, bases)
};

// Every template that the battle content refers to: the base templates that the resource paths
// build, the unit templates that the rosters' UnitData name, which are also the only ones the
// wave assets spawn. Unit templates are named like their UnitData asset:
//   "Units/TimeLine" + t + "/Battle" + b + "/Player/" + kind + "1"   (and "/Enemy/")
// with kind one of Melee, Fire, Archer, Helicopter, Cannon, Elite; bases "Base/Timeline" + t +
// "Battle" + b. The same base template serves both sides. In creation order: bases, then the
// player's units, then the enemy's, by timeline and battle, in roster order.
[[nodiscard]] const std::vector<ContentTemplate>& ContentTemplates();

// The unit kinds of the rosters, in roster order, by stage (player) or battle (enemy) 1 to 6;
// the same in every timeline.
[[nodiscard]] const std::vector<UnitKind>& PlayerRosterKinds(int stage);
[[nodiscard]] const std::vector<UnitKind>& EnemyRosterKinds(int battle);
// The kind's part of a template name: "Melee", "Fire", "Archer", "Helicopter", "Cannon", "Elite".
[[nodiscard]] std::string_view TemplateKindName(UnitKind kind);
[[nodiscard]] std::string UnitTemplateName(int timeline, int battle, bool enemy, UnitKind kind);
