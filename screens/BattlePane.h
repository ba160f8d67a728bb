#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The battle screen: pick an enemy battle of the timeline (1 up to the furthest reached, at
// most 6) and fight it.
class BattlePane : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> settingIcon;
    eng::Ref<eng::GameObject> chestIcon;
    eng::Ref<eng::GameObject> spinIcon;
    eng::Ref<eng::GameObject> fightBtn;
    eng::Ref<eng::Text> battleTxt;
    eng::Ref<eng::Image> prevImg;  // a disabled image hides its arrow and takes no presses
    eng::Ref<eng::Image> nextImg;

    // Opens the in-battle screen over the menu, reloads and starts the selected battle, counts
    // the play and logs "Play_Level_" + the furthest enemy battle.
    void Fight();
    void NextBattle();
    void PrevBattle();
    // Shows the arrows that lead to a selectable battle.
    void SetupBattle();
    // Hides the menu shortcuts and the Fight button for the battle.
    void SetupInGame();

protected:
    // LevelCount already holds the selection and GameController has loaded it for display.
    void Start() override;
};
