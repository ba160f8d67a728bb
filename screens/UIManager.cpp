/*
 * Switches menu screens by closing them all and opening one, and decides at the start of the menu
 * which prompts go on top of the battle screen. The rating prompt depends on the stored play count
 * and on levelPlayed; the connection check follows after a short delay. Without stored data
 * neither is considered.
 */
#include "screens/UIManager.h"

#include "battle/LevelCount.h"
#include "battle/PlayerPersistentData.h"
#include "engine/core/Log.h"
#include "game/VosselCore/RoutineUtility.h"
#include "services/InternetChecker.h"
#include "services/InternetConection.h"

namespace {
constexpr float kFirstPlayCheckDelay = 0.5f;
}

UIScreen* UIManager::screen(Screens scr) const {
    // A negative value wraps to a huge index and so fails the same bounds test, giving null.
    const auto i = static_cast<size_t>(scr);
    return i < screens.size() ? screens[i].Get() : nullptr;
}

void UIManager::OpenScreen(Screens scr) {
    // The requested screen is closed as well and then reopened; an unknown one leaves them all
    // closed.
    for (const eng::Ref<UIScreen>& s : screens) {
        if (s) s->OnClosed();
    }
    if (UIScreen* s = screen(scr)) {
        s->OnOpened();
    } else {
        eng::Debug::LogError("UIManager has no screen " + std::to_string(static_cast<int>(scr)));
    }
}

void UIManager::Start() {
    OpenScreen(Screens::Battle);

    PlayerPersistentData* data = PlayerPersistentData::Instance();
    if (data == nullptr) return;
    if (data->RateGame() == 0) {
        LevelCount* count = LevelCount::Instance();
        if (data->ShowRateFirst() == 0 && data->NumberPlay() == 3) {
            if (UIScreen* rate = screen(Screens::RateUs)) rate->OnOpened();
            if (count != nullptr) count->levelPlayed = 0;
            data->SetShowRateFirst(data->ShowRateFirst() + 1);
        }
        // A count of 0 passes as well as 5, 10 and so on.
        if (count != nullptr && count->levelPlayed % 5 == 0) {
            if (UIScreen* rate = screen(Screens::RateUs)) rate->OnOpened();
        }
    }

    StartRoutine(VosselCore::RoutineUtility::DelayAction(
        *this,
        [this] {
            // Fetched again, because this runs half a second after Start.
            PlayerPersistentData* d = PlayerPersistentData::Instance();
            if (d == nullptr || d->NumberPlay() != 1) return;
            // No checker in the scene gives no verdict of a connection: counted as offline.
            const InternetChecker* checker = InternetChecker::Instance();
            if (checker != nullptr && checker->HasInternet()) return;
            if (internetPopup) internetPopup->OpenInernetChekingPane();
        },
        kFirstPlayCheckDelay));
}
