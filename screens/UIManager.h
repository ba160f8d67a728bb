#pragma once
#include <vector>

#include "game/Singleton.h"
#include "screens/Screens.h"
#include "screens/UIScreen.h"

class MenuPane_GridEvent;
class LosePopup;
class WinPopup;
class InGamePane;
class InternetConection;
class OutofCurrency;
class Notification;

// The menu scene's screen switcher and the holder of the popups that many screens share; one
// per load of "Main". The menu always starts on the battle screen.
class UIManager : public Singleton<UIManager> {
public:
    std::vector<eng::Ref<UIScreen>> screens;  // indexed by Screens; nine entries
    eng::Ref<MenuPane_GridEvent> mainMenu;    // the bottom bar; hidden during a fight
    eng::Ref<LosePopup> losePopup;
    eng::Ref<WinPopup> winPopup;
    eng::Ref<InGamePane> inGamePane;
    eng::Ref<InternetConection> internetPopup;
    eng::Ref<OutofCurrency> outofCurrency;
    eng::Ref<Notification> notification;

    // Closes every screen, then opens `scr`. Screens that open on top of the current one (the
    // in-battle screen, the rating prompt) are opened through their entry's OnOpened instead.
    void OpenScreen(Screens scr);
    [[nodiscard]] UIScreen* screen(Screens scr) const;

protected:
    // Every screen and popup of the scene exists; LevelCount and the stored play count are
    // readable (LevelCount runs earlier).
    void Start() override;
};
