/*
 * Drives the bottom menu bar. On start it opens the locks that the stored play count allows, shows
 * each tutorial arrow that has not been shown yet, and then decides which badges to display. A
 * click on an entry goes to Load, which opens the screen, moves the highlight and clears that
 * entry's arrow and badge; a click on a lock only shows a toast. The stored tutorial numbers keep
 * an arrow from coming back on a later start.
 */
#include "screens/MenuPane_GridEvent.h"

#include "battle/Notification.h"
#include "battle/PlayerPersistentData.h"
#include "game/SoundManager.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "screens/EvolutionPane.h"
#include "screens/Screens.h"
#include "screens/UIManager.h"
#include "screens/UpgradesPane.h"

namespace {
constexpr int kUpgradesUnlockPlays = 1;
constexpr int kAllUnlockPlays = 4;
constexpr int kItemNoticeCoins = 100;
const eng::Vector3 kIconRest{-13.5f, -6.5f, 0.f};
const eng::Vector3 kIconSelected{-13.5f, 80.f, 0.f};

void SetActive(const eng::Ref<eng::GameObject>& obj, bool active) {
    if (obj) obj->SetActive(active);
}
void SetActive(const eng::Ref<eng::RectTransform>& rect, bool active) {
    if (rect) rect->gameObject().SetActive(active);
}
}  // namespace

void MenuPane_GridEvent::Start() {
    Set();
    IsShowUpgradeNotice();
    IsShowItemNotice();
}

void MenuPane_GridEvent::Bounce(eng::RectTransform& arrow) {
    // Each move takes 0.3 s, so the arrow goes to 100 and back in 0.6 s, over and over.
    eng::DOAnchorPosY(arrow, 100.f, 0.3f).SetEase(eng::EaseType::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
}

void MenuPane_GridEvent::Shake(eng::GameObject& notice) {
    eng::Transform& t = notice.transform();
    // A badge recomputed while it shakes keeps one loop, not two on top of each other.
    eng::Tween::Kill(&t);
    // SetTarget ties the sequence to the transform, which is how the Kill above finds it next
    // time. One round lasts 2.6 s: 0.6 s of shaking and a 2 s rest.
    eng::Tween::Sequence()
        .Append(eng::DOShakePosition(t, 0.6f, eng::Vector3{10.f, 10.f, 0.f}, 20, 90.f, false, true))
        .AppendInterval(2.f)
        .SetLoops(-1)
        .SetTarget(&t);
}

void MenuPane_GridEvent::Set() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGMusic(SoundName::BG_MainInterface);
    PlayerPersistentData* data = PlayerPersistentData::Instance();
    if (data == nullptr) return;
    const int plays = data->NumberPlay();
    // The thresholds build on each other: with 0 plays nothing unlocks, with 1 to 3 only the
    // upgrades entry does, and from 4 on the others follow.
    if (plays < kUpgradesUnlockPlays) return;
    SetActive(upgradeLock, false);
    if (data->GetNumberTutorial(Functions::Upgrades) == 0) {
        if (upgradeArrow) {
            SetActive(upgradeArrow, true);
            Bounce(*upgradeArrow);
        }
        // Stored as soon as the arrow is due, not when the player opens the screen, so leaving the
        // menu without following the arrow still uses it up.
        data->SetNumberTutorial(Functions::Upgrades, 1);
    }
    if (plays < kAllUnlockPlays) return;
    SetActive(itemLock, false);
    SetActive(shopLock, false);
    SetActive(dungeonLock, false);
    if (data->GetNumberTutorial(Functions::Card) == 0) {
        if (itemArrow) {
            SetActive(itemArrow, true);
            Bounce(*itemArrow);
        }
        data->SetNumberTutorial(Functions::Card, 1);
    }
}

void MenuPane_GridEvent::IsShowUpgradeNotice() {
    if (!upgradeNotice) return;
    // One badge stands for both checks, as an affordable upgrade or an available evolution is
    // enough to show it.
    if (UpgradesPane::HasUpgradeAvailble() || EvolutionPane::HasEvolutionAvailable()) {
        upgradeNotice->SetActive(true);
        Shake(*upgradeNotice);
    } else {
        upgradeNotice->SetActive(false);
    }
}

void MenuPane_GridEvent::IsShowItemNotice() {
    PlayerPersistentData* data = PlayerPersistentData::Instance();
    // Below 4 plays the badge is left as the scene has it, neither shown nor hidden.
    if (data == nullptr || !itemNotice || data->NumberPlay() < kAllUnlockPlays) return;
    if (data->coin >= eng::BigInteger(kItemNoticeCoins)) {
        itemNotice->SetActive(true);
        Shake(*itemNotice);
    } else {
        itemNotice->SetActive(false);
    }
}

bool MenuPane_GridEvent::ClickAction(eng::PointerEventData& /*eventData*/, eng::GameObject& clicked) {
    if (clicked.CompareTag("FirstItem")) {
        // The sibling index serves as the screen number, so the order of the entries in the
        // hierarchy must match both Screens and items.
        Load(clicked.transform().GetSiblingIndex());
    } else if (clicked.CompareTag("SecondItem")) {
        if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->notification) {
            ui->notification->ShowNotification("This funtion is locking");
        }
    }
    return true;
}

void MenuPane_GridEvent::Load(int index) {
    if (UIManager* ui = UIManager::Instance()) ui->OpenScreen(static_cast<Screens>(index));
    // Every entry is reset first, so the previous selection need not be remembered. Each one needs
    // at least three children.
    for (const eng::Ref<eng::GameObject>& item : items) {
        if (!item) continue;
        eng::Transform& t = item->transform();
        t.GetChild(1)->gameObject().SetActive(false);
        t.GetChild(2)->SetLocalPosition(kIconRest);
    }
    // The index is checked before the cast, since a negative one would turn into a huge size_t.
    if (index >= 0 && static_cast<size_t>(index) < items.size() && items[static_cast<size_t>(index)]) {
        eng::Transform& t = items[static_cast<size_t>(index)]->transform();
        t.GetChild(1)->gameObject().SetActive(true);
        t.GetChild(2)->SetLocalPosition(kIconSelected);
    }
    if (index == static_cast<int>(Screens::Item)) {
        SetActive(itemArrow, false);
        // The badge stays off until IsShowItemNotice runs again, even if the coins still suffice.
        SetActive(itemNotice, false);
    }
    if (index == static_cast<int>(Screens::Upgrades)) {
        SetActive(upgradeArrow, false);
        SetActive(upgradeNotice, false);
    }
}
