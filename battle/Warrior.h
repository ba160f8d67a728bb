#pragma once
#include <string>
#include <vector>

#include "battle/Unit.h"
#include "battle/UnitData.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/routine/Routine.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace eng {
class Canvas;
class Collider2D;
class Renderer;
}  // namespace eng
class UnitLookup;

// A fighter of a battle or a Zombie Rush run. Each frame it seeks the nearest live enemy within
// 100 and walks toward it, steps aside from a friend standing on it, and attacks the nearest
// unit within `range`. The damage lands when the attack animation fires its hit event, through
// the kind's ImpactAttack.
//
// Every collider on an enemy layer must sit under a Unit: the scans resolve each collider to
// its Unit and skip colliders that have none (with an error line).
class Warrior : public Unit {
public:
    bool isMoving = false;  // the walk animation was set since the attack step last cleared it
    float attackDmg = 0;
    float range = 0;
    float attackSpeed = 0;  // pause after an attack animation, seconds
    float speed = 0;        // walking speed, units per second
    float timeDelay = 0;    // copied from the data; nothing reads it
    eng::Ref<eng::Rigidbody2D> rb;
    bool isAttacking = false;  // an attack routine is running
    bool isTargeting = false;  // an enemy stands in range: the unit stands still
    eng::Ref<UnitData> baseStat;
    eng::Ref<eng::Transform> point;  // origin of the scans
    // [0] the unit's own skeleton (walk, attack, hit, the hit event); [1] the death animation,
    // detached and shown at death; [2] an object activated at death. [1] and [2] may be absent.
    std::vector<eng::Ref<eng::SkeletonAnimation>> anim;
    std::string atkAnim;
    std::string takenDmgAnim;
    std::string idleAnim;
    std::string eventName;  // the animation event that delivers the hit
    bool logDebugMessage = false;
    const eng::EventData* eventData = nullptr;  // owned by anim[0]'s skeleton data
    eng::Ref<Unit> enemy;  // the unit the warrior faces
    eng::RoutineHandle attackRoutine;
    eng::Ref<Unit> enemyTarget;  // the unit the next hit goes to

    void TakenDamage(float damage) override;
    // Once per life, however many hits arrive in one frame.
    void Die() override;
    // How the hit of an attack reaches `target` (the target current when the event fires).
    virtual void ImpactAttack(Unit* target) = 0;

    // Plays the attack and holds isAttacking for attackSpeed + the clip's duration. The
    // argument is not used: the hit goes to whatever enemyTarget is when the event fires.
    [[nodiscard]] eng::Routine Attack(Unit* target);
    void Movement() { Movement(transform().position(), ScanOrigin()); }  // the seek step
    void PressTheAttack() { PressTheAttack(transform().position(), ScanOrigin()); }  // the engage step
    void TestButton();      // plays atkAnim on track 0

    // The sorting order a unit at height y draws with (its bar draws one above): lower units
    // are drawn in front. Single precision, truncated toward zero: y = -0.47 gives 47.
    [[nodiscard]] static int SortingOrderFor(float y);

protected:
    // Stats from baseStat (times the card boosts on the Blue side) and the hit event. The
    // template's objects all exist; the card boosts were worked out at the scene's first frame.
    void Start() override;
    void Update() override;

private:
    void OnAnimationEvent(const eng::SkeletonEvent& e);
    // The steps with the unit's position and scan origin as the frame's Update took them once:
    // nothing moves a unit during the update phase.
    void Movement(const eng::Vector3& self, eng::Vector2 origin);
    void PressTheAttack(const eng::Vector3& self, eng::Vector2 origin);
    void ApplyDrawOrder(float y);
    void ApplyDrawOrder() { ApplyDrawOrder(transform().position().y); }
    [[nodiscard]] eng::Vector2 ScanOrigin() const;
    [[nodiscard]] UnitLookup& Lookup();

    UnitLookup* lookup_ = nullptr;       // the engine's, found on first use; it outlives every unit
    eng::Ref<eng::Renderer> renderer_;   // the first renderer among the unit's objects
    eng::Ref<eng::Canvas> canvas_;       // the first canvas among them: the health bar's
    // Query results, kept so that the per-frame scans allocate nothing once warmed up.
    std::vector<eng::Collider2D*> hits_;
};
