/*
 * Builds the objects of a battle in code instead of loading them as finished assets.
 * RegisterBattleTemplates gives eng::Templates one builder per name, and a builder assembles a new
 * tree of objects when it is called. Content entries go to BuildBase or BuildUnit by their role,
 * while the coin and the base's health bar have builders of their own. The builders put the logic
 * component on the root, hang pictures, skeletons and effects below it, and store pointers to
 * those children in the component's fields. Effects and thrown objects start inactive.
 */
#include "content/templates/BattleTemplates.h"

#include <string>

#include "battle/Acher.h"
#include "battle/Base.h"
#include "battle/Canon.h"
#include "battle/ContentTemplates.h"
#include "battle/Elite.h"
#include "battle/FireWarrior.h"
#include "battle/HealthBar.h"
#include "battle/Helicopter.h"
#include "battle/Layers.h"
#include "battle/Melee.h"
#include "battle/UnitData.h"
#include "battle/WeaponRotation.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using eng::GameObject;
using eng::Vector2;
using eng::Vector3;

// Unit bodies are drawn from their 1 x 1 icons at this scale: about a third of a world unit,
// so that a lane of 10 units holds a crowd.
constexpr float kBodyScale = 0.35f;
// Gives a collider 0.3 across, slightly inside the drawn body of 0.35 (a 1 x 1 icon at
// kBodyScale).
constexpr float kUnitRadius = 0.15f;
// The bases' pictures are 2 x 2; their colliders reach the front of the picture.
constexpr float kBaseRadius = 0.9f;

// Takes a name relative to the battle folder: "Coin" loads "Sprites/Battle/Coin".
eng::Ref<eng::Sprite> BattleSprite(std::string_view name) {
    return eng::Resources::LoadRequired<eng::Sprite>("Sprites/Battle/" + std::string(name));
}

// Returns the renderer so that callers can set its sorting order, colour or enabled state in the
// same statement.
eng::SpriteRenderer* AddSprite(GameObject& go, eng::Ref<eng::Sprite> sprite) {
    auto* r = go.AddComponent<eng::SpriteRenderer>();
    r->sprite = std::move(sprite);
    return r;
}

// Without an animation name the skeleton gets an empty one and does not loop. The unit bodies and
// the cannon's explosion are made that way, while the other effects name their animation here.
eng::SkeletonAnimation* AddSkeleton(GameObject& go, std::string path, std::string animation = {}, bool loop = false) {
    auto* s = go.AddComponent<eng::SkeletonAnimation>();
    s->skeletonDataPath = std::move(path);
    s->animationName = std::move(animation);
    s->loop = loop;
    return s;
}

// A negative `layer` means the parent's layer, copied once at creation. The parent's layer must
// therefore be set before its children are made; a later change to the parent is not passed on
// here. Layer 0 counts as an explicit choice.
GameObject* Child(std::string name, GameObject& parent, Vector3 at = {}, int layer = -1) {
    GameObject* go = GameObject::Create(std::move(name), &parent.transform());
    go->transform().SetLocalPosition(at);
    go->layer = layer >= 0 ? layer : parent.layer;
    return go;
}

// Makes an image that stretches over its whole parent: the anchors span from corner to corner and
// the size delta adds nothing. It fills horizontally from the left, so a lower fill amount
// shortens it from the right. Ray casts are off, which keeps bars from taking taps.
eng::Image* FilledImage(std::string name, GameObject& parent, eng::Ref<eng::Sprite> sprite) {
    GameObject* go = GameObject::Create<eng::RectTransform>(std::move(name), &parent.transform());
    auto* rect = static_cast<eng::RectTransform*>(&go->transform());
    rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    auto* image = go->AddComponent<eng::Image>();
    image->SetSprite(std::move(sprite));
    image->SetType(eng::Image::Type::Filled);
    image->SetFillMethod(eng::Image::FillMethod::Horizontal);
    image->SetFillOrigin(eng::Image::Left);
    image->SetRaycastTarget(false);
    return image;
}

// A bar in the world: a world-space canvas of `size` layout units at 1/100 of a world unit
// each, with a dark back, the trailing fill and the current fill, front-most last.
HealthBar* BuildHealthBar(GameObject& root, Vector2 size, eng::Ref<eng::Sprite> fill) {
    // The cast is unchecked, so `root` must have been created with a RectTransform, as both
    // callers do.
    auto* rect = static_cast<eng::RectTransform*>(&root.transform());
    rect->SetSizeDelta(size);
    // At this scale the base's 160 x 16 bar measures 1.6 x 0.16 world units and a unit's 40 x 6
    // bar measures 0.4 x 0.06.
    rect->SetLocalScale({0.01f, 0.01f, 1.f});
    auto* canvas = root.AddComponent<eng::Canvas>();
    canvas->SetRenderMode(eng::RenderMode::WorldSpace);
    eng::Image* back = FilledImage("Back", root, BattleSprite("HealthBack"));
    // FilledImage makes every image a filled one; the back is switched to Simple so that it shows
    // at full length whatever the health.
    back->SetType(eng::Image::Type::Simple);
    auto* bar = root.AddComponent<HealthBar>();
    bar->lostHealthBar = FilledImage("Lost", root, BattleSprite("HealthLost"));
    bar->currentHealthBar = FilledImage("Current", root, std::move(fill));
    // Both colours are handed over whatever `fill` is, since `fill` only decides what the current
    // bar shows at first.
    bar->redHealthBar = BattleSprite("HealthRed");
    bar->blueHealthBar = BattleSprite("HealthBlue");
    return bar;
}

// Builds the base's bar as a template of its own, with a number above it. The number is a child of
// the canvas object and shares its scale, so its offset of 22 layout units is 0.22 world units.
GameObject* BuildBaseHealthBar() {
    GameObject* root = GameObject::Create<eng::RectTransform>("HealthBar");
    root->transform().SetLocalPosition({0.f, 1.25f, 0.f});
    HealthBar* bar = BuildHealthBar(*root, {160.f, 16.f}, BattleSprite("HealthBlue"));
    GameObject* number = GameObject::Create<eng::RectTransform>("HealthPoint", &root->transform());
    auto* rect = static_cast<eng::RectTransform*>(&number->transform());
    rect->SetAnchoredPosition({0.f, 22.f});
    rect->SetSizeDelta({160.f, 24.f});
    auto* text = number->AddComponent<eng::Text>();
    text->SetFontSize(20);
    text->SetAlignment(eng::TextAnchor::MiddleCenter);
    // Light on the dark field and the sky alike.
    text->SetColor(eng::Color{0.96f, 0.97f, 0.98f, 1.f});
    text->SetRaycastTarget(false);
    bar->healthPoint = text;
    return root;
}

GameObject* BuildCoin() {
    GameObject* root = GameObject::Create("Coin");
    // Also over thrown objects at 500 and the shot effects at 600.
    AddSprite(*root, BattleSprite("Coin"))->sortingOrder = 1000;  // over every unit of the lane
    return root;
}

// Assembles a base from a still picture, a hidden animated view and two inactive effects. The root
// carries the collider and the Base component, which receives the timeline and battle numbers of
// the entry.
GameObject* BuildBase(const ContentTemplate& t) {
    GameObject* root = GameObject::Create("Base");
    // Set before any child exists, because Child copies the root's layer.
    root->layer = Layers::kBaseAlly;  // the battle controller puts each base on its side's layer
    auto* collider = root->AddComponent<eng::CircleCollider2D>();
    collider->SetRadius(kBaseRadius);
    auto* base = root->AddComponent<Base>();
    base->atkAnim = "hit";
    base->dieAnim = "die";
    // Only the template's name is stored; no bar is created here. The name must match the one used
    // in RegisterBattleTemplates.
    base->healthBarTemplate.name = std::string(kBaseHealthBarTemplate);
    base->timeLine = t.timeline;
    base->battle = t.battle;

    GameObject* sprite = Child("Sprite", *root);
    // For timeline 1 and battle 2 the path is "Icons/Bases/Timeline1Battle2".
    AddSprite(*sprite, eng::Resources::LoadRequired<eng::Sprite>("Icons/Bases/Timeline" + std::to_string(t.timeline) + "Battle" +
                                                         std::to_string(t.battle)));
    base->sprite = sprite;

    // The animated view is drawn only once the still picture goes, at death.
    GameObject* view = Child("View", *root);
    base->anim = AddSkeleton(*view, "Skeletons/Bases/Base", "idle", true);
    // All bases share one skeleton and differ by skin. The skin name has underscores that the
    // picture's path lacks: "Timeline_1_Battle_2" for the same base.
    base->anim->initialSkinName = "Timeline_" + std::to_string(t.timeline) + "_Battle_" + std::to_string(t.battle);
    // The view gets the same picture as the still sprite, but its renderer is disabled so the base
    // is not drawn twice. The View object itself stays active, unlike Smoke and DamageFx.
    AddSprite(*view, eng::Resources::LoadRequired<eng::Sprite>("Icons/Bases/Timeline" + std::to_string(t.timeline) + "Battle" +
                                                       std::to_string(t.battle)))
        ->SetEnabled(false);

    GameObject* smoke = Child("Smoke", *root, {0.f, 0.6f, 0.f});
    base->smokeAnim = AddSkeleton(*smoke, "Skeletons/Fx/Smoke", "smoke", true);
    AddSprite(*smoke, BattleSprite("Smoke"));
    smoke->SetActive(false);

    GameObject* flash = Child("DamageFx", *root);
    AddSprite(*flash, BattleSprite("DamageFlash"))->color = eng::Color{1.f, 1.f, 1.f, 0.5f};
    base->damageFx = flash;
    flash->SetActive(false);
    return root;
}

// Picks the component class for a kind. A new kind needs a case here and in BuildUnit's switch: a
// value without a case yields null, and BuildUnit uses the result at once.
Warrior* AddKind(GameObject& go, UnitKind kind) {
    switch (kind) {
        case UnitKind::Melee:
            return go.AddComponent<Melee>();
        case UnitKind::FireWarrior:
            return go.AddComponent<FireWarrior>();
        case UnitKind::Acher:
            return go.AddComponent<Acher>();
        case UnitKind::Helicopter:
            return go.AddComponent<Helicopter>();
        case UnitKind::Canon:
            return go.AddComponent<Canon>();
        case UnitKind::Elite:
            return go.AddComponent<Elite>();
    }
    return nullptr;
}

// The thrown object of a ranged kind, resting inactive at the shooter's hand.
eng::Ref<WeaponRotation> BuildWeapon(GameObject& root, bool enemy, std::string_view sprite, Vector3 at) {
    // The layer is passed explicitly, as the inherited one would put the thrown object on its
    // shooter's own layer.
    GameObject* weap = Child("Weapon", root, at, enemy ? Layers::kEnemyProjectile : Layers::kAllyProjectile);
    AddSprite(*weap, BattleSprite(sprite))->sortingOrder = 500;
    auto* rotation = weap->AddComponent<WeaponRotation>();
    weap->SetActive(false);
    return rotation;
}

// Assembles a unit of either side. The role alone decides the side, and that one flag picks the
// layer, faction, target mask, projectile layer and bar colour, so they always agree. Any role
// other than EnemyUnit gives an ally; bases never get here because registration sends them to
// BuildBase.
GameObject* BuildUnit(const ContentTemplate& t) {
    const bool enemy = t.role == TemplateRole::EnemyUnit;
    const std::string kindName(TemplateKindName(t.kind));

    GameObject* root = GameObject::Create(kindName + "1");
    root->layer = enemy ? Layers::kEnemy : Layers::kAlly;
    auto* body = root->AddComponent<eng::Rigidbody2D>();
    auto* collider = root->AddComponent<eng::CircleCollider2D>();
    collider->SetRadius(kUnitRadius);
    Warrior* w = AddKind(*root, t.kind);
    w->faction = enemy ? Faction::Red : Faction::Blue;
    w->enemyLayer = enemy ? Layers::kRedEnemyMask : Layers::kBlueEnemyMask;
    w->rb = body;
    // The template's name doubles as the resource path of its UnitData.
    w->baseStat = eng::Resources::LoadRequired<UnitData>(t.name);
    // Missing data is reported but does not stop the build: the unit is still assembled, with an
    // empty sprite as its look.
    if (!w->baseStat) eng::Debug::LogError("Template '" + t.name + "': no UnitData at that path");
    w->atkAnim = "attack";
    w->takenDmgAnim = "hit";
    w->idleAnim = "walk";
    w->eventName = "hit";

    // Children in drawing order: the body's renderer is the first among the unit's objects,
    // the bar's canvas the first canvas.
    GameObject* skeleton = Child("Skeleton", *root);
    // Only the picture's object is scaled. Scaling the root would also shrink the collider, the
    // bar and the offsets of the other children.
    skeleton->transform().SetLocalScale({kBodyScale, kBodyScale, 1.f});
    eng::SkeletonAnimation* own = AddSkeleton(*skeleton, "Skeletons/Units/" + kindName);
    eng::Ref<eng::Sprite> look = w->baseStat ? w->baseStat->icon.Get() : eng::Ref<eng::Sprite>();
    AddSprite(*skeleton, look);

    GameObject* point = Child("Point", *root, {0.1f, 0.1f, 0.f});
    w->point = &point->transform();

    GameObject* corpse = Child("Death", *root);
    // The corpse and the blood splash play different animations of the same skeleton, once each,
    // on separate objects that can be activated independently.
    eng::SkeletonAnimation* death = AddSkeleton(*corpse, "Skeletons/Fx/Death", "die");
    AddSprite(*corpse, BattleSprite("Corpse"));
    corpse->SetActive(false);
    GameObject* splash = Child("Splash", *root, {0.f, 0.1f, 0.f});
    eng::SkeletonAnimation* blood = AddSkeleton(*splash, "Skeletons/Fx/Death", "splash");
    AddSprite(*splash, BattleSprite("Blood"));
    splash->SetActive(false);
    // The order is body, death, splash; keep it when adding an entry.
    w->anim = {own, death, blood};

    // Unlike a base, a unit owns its bar as a child, placed 0.45 above its origin and inactive at
    // first.
    GameObject* barObject = GameObject::Create<eng::RectTransform>("HealthBar", &root->transform());
    barObject->transform().SetLocalPosition({0.f, 0.45f, 0.f});
    w->healthBar = BuildHealthBar(*barObject, {40.f, 6.f}, BattleSprite(enemy ? "HealthRed" : "HealthBlue"));
    barObject->SetActive(false);

    // Adds what only some kinds have. The unchecked casts hold because AddKind chose the class
    // from the same `t.kind`.
    switch (t.kind) {
        case UnitKind::Acher:
            static_cast<Acher*>(w)->weap = BuildWeapon(*root, enemy, "Arrow", {0.1f, 0.15f, 0.f});
            break;
        case UnitKind::Helicopter: {
            auto* heli = static_cast<Helicopter*>(w);
            heli->weap = BuildWeapon(*root, enemy, "Bullet", {0.05f, 0.08f, 0.f});
            heli->propeller = "propeller";
            break;
        }
        case UnitKind::Canon: {
            auto* canon = static_cast<Canon*>(w);
            canon->weap = BuildWeapon(*root, enemy, "Shell", {0.08f, 0.1f, 0.f});
            GameObject* fx = Child("Explosion", *root);
            canon->gunShootFx = AddSkeleton(*fx, "Skeletons/Fx/Explosion");
            // Drawn over the shell, whose order is 500.
            AddSprite(*fx, BattleSprite("Explosion"))->sortingOrder = 600;
            fx->SetActive(false);
            break;
        }
        case UnitKind::FireWarrior: {
            auto* fire = static_cast<FireWarrior*>(w);
            fire->boneRotateName = "head";
            fire->boneFollowName = "mouth";
            GameObject* jet = Child("FireJet", *root);
            fire->fireFx = AddSkeleton(*jet, "Skeletons/Fx/Fire", "burn", true);
            AddSprite(*jet, BattleSprite("FireJet"))->sortingOrder = 600;
            jet->SetActive(false);
            break;
        }
        // These two kinds throw nothing and have no extra effect, so the common parts are enough.
        case UnitKind::Melee:
        case UnitKind::Elite:
            break;
    }
    return root;
}

}  // namespace

// Stores builders only; no battle object is created until a template is asked for. An entry whose
// role is not Base is treated as a unit.
void RegisterBattleTemplates() {
    eng::Templates::Register(std::string(kBaseHealthBarTemplate), BuildBaseHealthBar);
    eng::Templates::Register(std::string(kCoinTemplate), BuildCoin);
    for (const ContentTemplate& t : ContentTemplates()) {
        if (t.role == TemplateRole::Base) {
            // The entry is captured by value because the builder runs long after the loop variable
            // is gone.
            eng::Templates::Register(t.name, [t] { return BuildBase(t); });
        } else {
            eng::Templates::Register(t.name, [t] { return BuildUnit(t); });
        }
    }
}
