/*
 * Shows and hides one popup whose picture names the currency that ran short, and hands the player
 * over to the shop screen.
 */
#include "screens/OutofCurrency.h"

#include "engine/core/GameObject.h"
#include "screens/MenuPane_GridEvent.h"
#include "screens/Screens.h"
#include "screens/UIManager.h"

void OutofCurrency::OpenPane(CurrencyType type) {
    gameObject().SetActive(true);
    // Any type other than Gem gets the coin picture.
    if (icon) icon->SetSprite(type == CurrencyType::Gem ? gemIcon : coinIcon);
}

void OutofCurrency::ClosePane() { gameObject().SetActive(false); }

void OutofCurrency::GoShopBtn() {
    if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->mainMenu) {
        ui->mainMenu->Load(static_cast<int>(Screens::Shop));
    }
    ClosePane();
}
