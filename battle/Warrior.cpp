/*
 * Runs a unit's frame as two scans: one picks a heading, the other picks whom to hit. Update hands
 * the position and scan origin to Movement, then to PressTheAttack, whose isTargeting result
 * decides whether the next frame walks. The seek sets enemy, which gives the facing, while the
 * attack scan sets enemyTarget, which receives the hit. Attack plays the clip and keeps the pace;
 * the damage itself comes through OnAnimationEvent. TakenDamage leads to Die, which leaves a
 * corpse in the unit's place.
 */
#include "battle/Warrior.h"

#include <cmath>

#include "battle/BattleEvents.h"
#include "battle/CardBoosts.h"
#include "battle/GameController.h"
#include "battle/HealthBar.h"
#include "game/SoundManager.h"
#include "battle/TotalCoin.h"
#include "battle/UnitLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace {

// Also the starting best distance in PressTheAttack, so a collider farther than 100 from the unit
// is not chosen there, even with a larger range.
constexpr float kSeekRadius = 100.f;
constexpr float kCrowdRadius = 0.3f;
constexpr float kCrowdStep = 0.3f;

eng::Vector2 XY(const eng::Vector3& v) { return {v.x, v.y}; }

}  // namespace

int Warrior::SortingOrderFor(float y) {
    // In float: in double, -0.47f x 100 is -46.99999988 and would truncate to 46.
    const float scaled = y * 100.f;
    // Truncation gives all heights strictly between -0.01 and 0.01 the same order, 0; y = 1.5
    // gives -150.
    return -eng::Mathf::TruncToInt(scaled);
}

void Warrior::Start() {
    if (baseStat) {
        maxHealth = baseStat->health;
        attackDmg = baseStat->atk;
        range = baseStat->range;
        attackSpeed = baseStat->atkSpeed;
        speed = baseStat->moveSpeed;
        timeDelay = baseStat->timeDelayAnim;
    } else {
        eng::Debug::LogError("Warrior '" + gameObject().name + "' has no UnitData: it fights with zero stats");
    }
    if (faction == Faction::Blue) {
        if (CardBoosts* boosts = CardBoosts::Instance()) {
            maxHealth *= boosts->hpBoost;
            attackDmg *= boosts->atkBoost;
        }
    }
    // Follows the boosts so that a Blue unit starts full: health 100 with hpBoost 1.5 gives 150 of
    // 150.
    currentHealth = maxHealth;

    if (!anim.empty() && anim[0]) {
        // Looked up once here; OnAnimationEvent then compares pointers instead of names.
        if (const eng::SkeletonData* data = anim[0]->data()) eventData = data->FindEvent(eventName);
        anim[0]->state().Event.AddListener(
            this, [this](eng::TrackEntry&, const eng::SkeletonEvent& e) { OnAnimationEvent(e); });
    } else {
        eng::Debug::LogError("Warrior '" + gameObject().name + "' has no skeleton: it never hits");
    }

    // The objects of a unit never change after it is built; the bar's canvas is inactive until
    // the first hit, so the search includes inactive objects.
    renderer_ = GetComponentInChildren<eng::Renderer>(true);
    canvas_ = GetComponentInChildren<eng::Canvas>(true);
}

void Warrior::Update() {
    const eng::Vector3 self = transform().position();
    GameController* game = GameController::Instance();
    if (game != nullptr && game->isEndGame) {
        if (rb) rb->velocity = {};
    } else {
        if (!isDie) {
            // Taken before the facing below turns the unit (and with it the scan origin).
            const eng::Vector2 origin = ScanOrigin();
            // Holds the previous frame's answer, since PressTheAttack runs after this test: a unit
            // whose enemy has just come into range keeps its walking velocity for one more frame.
            if (isTargeting) {
                if (rb) rb->velocity = {};
            } else {
                Movement(self, origin);
            }
            PressTheAttack(self, origin);
        }
        if (Unit* e = enemy.Get()) {
            // An enemy at exactly the same x counts as left, giving scale -1.
            const bool right = e->transform().position().x > self.x;
            transform().SetLocalScale({right ? 1.f : -1.f, 1.f, 1.f});
        }
    }
    ApplyDrawOrder(self.y);
}

void Warrior::ApplyDrawOrder(float y) {
    const int order = SortingOrderFor(y);
    if (eng::Renderer* r = renderer_.Get()) r->sortingOrder = order;
    if (eng::Canvas* c = canvas_.Get()) c->SetSortingOrder(order + 1);
}

UnitLookup& Warrior::Lookup() {
    if (lookup_ == nullptr) lookup_ = &eng::Registry::Plain<UnitLookup>();
    return *lookup_;
}

eng::Vector2 Warrior::ScanOrigin() const {
    const eng::Transform* p = point.Get();  // one look-up of the handle, not two
    return XY(p != nullptr ? p->position() : transform().position());
}

void Warrior::Movement(const eng::Vector3& self, eng::Vector2 origin) {
    const UnitLookup::SeekResult seek = Lookup().Seek(origin, kSeekRadius, self, enemyLayer, faction);
    // Returns before touching enemy or the body, so both keep what an earlier frame gave them.
    if (!seek.found) return;
    const eng::Vector3 direction = seek.direction;
    // The unit faced is the last one examined, whatever its side or state: not the nearest.
    enemy = seek.last;

    // PressTheAttack clears isMoving later in the same frame, so under Update this passes on each
    // frame the seek finds an enemy.
    if (!isMoving) {
        isMoving = true;
        if (eng::SkeletonAnimation* own = anim.empty() ? nullptr : anim[0].Get()) own->SetAnimation(1, idleAnim, true);
    }

    const eng::Vector3 n = direction.normalized();
    eng::Vector2 velocity = eng::Vector2{n.x, n.y} * speed;

    // The mask holds just the unit's own layer: layer 8 gives 256.
    const UnitLookup::CrowdResult crowd = Lookup().Crowd(origin, kCrowdRadius, 1 << gameObject().layer);
    if (crowd.count >= 2) {
        const float y = self.y;
        const float otherY = crowd.secondY;
        // The higher unit veers up and the lower one down, which parts them; at equal heights the
        // straight course stands. The raw direction.x is used, not n.x, so the veer is steeper
        // close to the enemy: x = 0.4 with step 0.3 normalizes to (0.8, 0.6), while x = 10 stays
        // almost level.
        if (y > otherY) {
            velocity = eng::Vector2{direction.x, kCrowdStep}.normalized() * speed;
        } else if (y < otherY) {
            velocity = eng::Vector2{direction.x, -kCrowdStep}.normalized() * speed;
        }
    }
    if (rb) rb->velocity = velocity;
}

void Warrior::PressTheAttack(const eng::Vector3& self, eng::Vector2 origin) {
    isMoving = false;
    // The lookup's test comes first, and the physics query that fills hits_ runs only if it
    // passes. When it fails, hits_ still holds older results, so the return must come before the
    // loop.
    if (!Lookup().AnyWithin(origin, range, enemyLayer) ||
        eng::Physics2D::OverlapCircleNonAlloc(origin, range, hits_, enemyLayer) == 0) {
        isTargeting = false;
        if (rb) rb->SetIsKinematic(false);
        return;
    }

    float best = kSeekRadius;
    Unit* target = nullptr;
    // Tells two cases apart: no collider within 100 keeps the old enemyTarget, while a nearest
    // collider for which Find gives null clears it.
    bool found = false;
    for (eng::Collider2D* c : hits_) {
        const float d = eng::Vector3::Distance(c->transform().position(), self);
        // On a tie the later collider wins. The distance is taken from the unit's position,
        // although the circle was centred on the scan origin.
        if (d <= best) {
            best = d;
            target = Lookup().Find(*c);
            found = true;
        }
    }
    // No side or death test above: the nearest collider decides, and a friend or a corpse
    // there holds the attack for this frame.
    if (found) enemyTarget = target;
    Unit* t = enemyTarget.Get();
    if (t == nullptr || t->faction == faction || t->isDie) return;

    isTargeting = true;
    // enemyTarget has already been refreshed above, so an attack in progress lands its hit on the
    // newest target.
    if (isAttacking) return;
    if (attackRoutine) StopRoutine(attackRoutine);
    attackRoutine = StartRoutine(Attack(t));
}

eng::Routine Warrior::Attack(Unit* /*target*/) {
    isAttacking = true;
    float clip = 0.f;
    if (!anim.empty() && anim[0]) {
        anim[0]->SetAnimation(1, atkAnim, false);
        if (const eng::Animation* a = anim[0]->FindAnimation(atkAnim)) {
            clip = a->duration;
        } else {
            eng::Debug::LogError("Warrior '" + gameObject().name + "' has no attack animation '" + atkAnim +
                                 "': it pauses between attacks without a clip");
        }
    }
    // One wait covers clip and pause: attackSpeed 0.5 with a 0.8 s clip allows the next attack
    // after 1.3 s. Without a clip it is attackSpeed alone.
    co_await eng::WaitSeconds{attackSpeed + clip};
    isAttacking = false;
}

void Warrior::OnAnimationEvent(const eng::SkeletonEvent& e) {
    if (logDebugMessage) eng::Debug::Log("Event fired! " + (e.data != nullptr ? e.data->name : std::string()));
    // The null test matters when eventData is null too: two nulls would otherwise match and deal a
    // hit.
    if (e.data != nullptr && e.data == eventData) ImpactAttack(enemyTarget.Get());
}

void Warrior::TestButton() {
    if (!anim.empty() && anim[0]) anim[0]->SetAnimation(0, atkAnim, false);
}

void Warrior::TakenDamage(float damage) {
    // Walk and attack play on track 1, so the flinch on track 0 does not replace a running attack
    // or its hit event.
    if (!anim.empty() && anim[0] && !takenDmgAnim.empty()) anim[0]->SetAnimation(0, takenDmgAnim, false);
    currentHealth -= damage;
    if (HealthBar* bar = healthBar.Get()) {
        bar->gameObject().SetActive(true);
        bar->HealthChange(currentHealth, maxHealth);
    }
    GameController* game = GameController::Instance();
    if (game != nullptr && game->curMode == GameMode::Battle) {
        // Counts the whole blow, fraction dropped, even past the health left: 12.9 damage on a
        // unit with 5 health counts 12.
        BattleEvents::CountQuest(QuestType::DealDamage, eng::Mathf::TruncToInt(damage));
    }
    if (currentHealth <= 0.f) {
        eng::Debug::Log("die");
        Die();
    }
}

void Warrior::Die() {
    if (isDie) return;
    isDie = true;
    Lookup().NoteDeath();

    if (anim.size() > 2 && anim[2]) anim[2]->gameObject().SetActive(true);
    // The corpse leaves the unit and stays where it fell. A battle's corpses go with the reload
    // of "Main"; a Zombie Rush run ends without one, so its corpses lie below the controller
    // with the run's units, which the end of the run clears.
    GameController* game = GameController::Instance();
    // True only when game is not null, which the uses of game under zombieRush below rely on.
    const bool zombieRush = game != nullptr && game->curMode == GameMode::ZombieRush;
    eng::SkeletonAnimation* corpse = anim.size() > 1 ? anim[1].Get() : nullptr;
    if (corpse != nullptr) corpse->transform().SetParent(zombieRush ? &game->transform() : nullptr, true);

    // Only a Red death pays coins, counts for the quest or checks for the run's win. The check
    // comes after isDie is set but before the unit's object goes inactive.
    if (faction == Faction::Red) {
        if (zombieRush) {
            game->CheckWinZombieMode();
        } else {
            if (TotalCoin* coins = TotalCoin::Instance()) {
                // Started on the coin counter, not on this unit, whose object is deactivated a few
                // lines below. Without baseStat the reward is 0.
                coins->StartRoutine(coins->Show(baseStat ? baseStat->gold : 0, transform().position()));
            }
            BattleEvents::CountQuest(QuestType::DefeatEnemy, 1);
        }
    }

    // Must follow the detaching above: a corpse still parented to the unit would be hidden along
    // with it.
    gameObject().SetActive(false);
    if (corpse != nullptr) corpse->gameObject().SetActive(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundName::SFX_UnitDie);
}
