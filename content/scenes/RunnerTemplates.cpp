// The cells the casual menus make at run time, and the floating notice.
#include <string>

#include "content/scenes/CasualData.h"
#include "content/scenes/RunnerSceneParts.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "framework/achievement/AchievementUI.h"
#include "framework/daily/DailyRewardUI.h"
#include "framework/shop/ShopUI.h"

namespace content::runner {
namespace {

using namespace ui;
using namespace VosselCore::CasualGame;

const eng::Color kTitle = Rgb(0xF2F4F8);
const eng::Color kMuted = Rgb(0xAEB6C6);

// Name and text are taken by value and moved on, so a caller can pass a literal or a temporary.
// The font size is fixed at 32, which suits the 56-high buttons of these cells.
eng::Button* SmallButton(eng::GameObject& parent, std::string name, const Place& place, std::string text, eng::Color colour) {
    return ButtonObj(parent, std::move(name), place, ButtonDef{.colour = colour, .text = std::move(text), .fontSize = 32});
}

// 490 x 300. The cell itself is a button: a tap selects (and, owned, equips) its skin.
eng::GameObject* BuildShopSkinCell() {
    // Made without a parent: the builder only returns the finished root. The object carries the
    // same name the template is registered under.
    eng::GameObject* root = eng::GameObject::Create<eng::RectTransform>(std::string(kShopSkinCell));
    RectOf(*root).SetSizeDelta({490.f, 300.f});
    auto* bg = root->AddComponent<eng::Image>();
    bg->SetColor(Rgb(0x26304A));
    auto* select = root->AddComponent<eng::Button>();
    // One image serves as the button's graphic and as the cell's bgImg, so whatever either does to
    // its colour or sprite shows on the other.
    select->targetGraphic = bg;
    auto* cell = root->AddComponent<Shop::ShopSkin_Item>();
    cell->bgImg = bg;
    OnClick(*select, cell, &Shop::ShopSkin_Item::OnItemSelected);

    // A template builder takes no arguments, so the events can't be handed in as they are to the
    // world's builders; the cell fetches them here.
    const Events events = LoadEvents();
    cell->changeSkinEvent = events.changeSkin;
    cell->preivewChangeSkinEvent = events.previewChangeSkin;

    // The picture and the texts start empty, and the cell's component reaches them through these
    // fields. The picture spans x -225 to -105 and the name -80 to 230, both inside the cell's
    // half width of 245.
    cell->icon = Icon(*root, "Icon", Centre({-165.f, 50.f}, {120.f, 160.f}), {});
    cell->itemNameTxt = Label(*root, "Name", Centre({75.f, 110.f}, {310.f, 56.f}), "", 44, kTitle, eng::TextAnchor::MiddleLeft);
    cell->itemDescriptionTxt = Label(*root, "Description", Centre({75.f, 40.f}, {310.f, 70.f}), "", 26, kMuted,
                                     eng::TextAnchor::MiddleLeft);
    cell->itemCoinPriceTxt = Label(*root, "Price", Centre({-170.f, -60.f}, {140.f, 44.f}), "", 34, Rgb(0xF5C518));
    cell->itemAdsTxt = Label(*root, "Ads", Centre({-15.f, -60.f}, {150.f, 44.f}), "", 30, kMuted);
    // The badge's text is a child of its panel, and the cell holds the panel's object, so
    // switching that one object shows or hides both.
    eng::Image* equipped = Panel(*root, "Equipped", Centre({160.f, -60.f}, {150.f, 44.f}), Rgb(0x3FA34D));
    Label(equipped->gameObject(), "Text", Fill(2.f), "Equipped", 26, eng::Color::white());
    cell->equippedGO = &equipped->gameObject();
    eng::Image* dot = Panel(*root, "NoticeDot", Centre({225.f, 130.f}, {20.f, 20.f}), Rgb(0xE53935));
    // Unlike the badge, the dot starts hidden: a fresh cell shows no notice until its notiDot is
    // switched on.
    dot->gameObject().SetActive(false);
    cell->notiDot = &dot->gameObject();

    // Buy spans x -230.5 to -5.5 and Watch ad 5.5 to 230.5, which leaves 11 between them and 14.5
    // to each edge. A wider caption needs a smaller font rather than a wider button.
    eng::Button* buy = SmallButton(*root, "Buy", Centre({-118.f, -115.f}, {225.f, 56.f}), "Buy", Rgb(0x3A7BD5));
    OnClick(*buy, cell, &Shop::ShopSkin_Item::OnClick_Buy);
    cell->buyBtn = &buy->gameObject();
    eng::Button* ads = SmallButton(*root, "WatchAd", Centre({118.f, -115.f}, {225.f, 56.f}), "Watch ad", Rgb(0xE67E22));
    OnClick(*ads, cell, &Shop::ShopSkin_Item::OnClick_Ads);
    cell->adsBtn = &ads->gameObject();
    return root;
}

// 210 x 250: "Day n", the day's picture, its amount; a green "Got" once claimed, a grey "Wait"
// on every day but the one to claim now.
eng::GameObject* BuildDailyRewardCell() {
    eng::GameObject* root = eng::GameObject::Create<eng::RectTransform>(std::string(kDailyRewardCell));
    RectOf(*root).SetSizeDelta({210.f, 250.f});
    auto* bg = root->AddComponent<eng::Image>();
    bg->SetColor(Rgb(0x26304A));
    // This cell has no button of its own, so its background is left out of pointer hits and a
    // press goes to whatever lies behind it.
    bg->SetRaycastTarget(false);
    auto* cell = root->AddComponent<DaiyReward::DailyRewardItem>();
    cell->dayTxt = Label(*root, "Day", Centre({0.f, 92.f}, {190.f, 50.f}), "", 36, kTitle);
    cell->rewardIcon = Icon(*root, "Icon", Centre({0.f, 25.f}, {80.f, 80.f}), {});
    cell->rewardAmountTxt = Label(*root, "Amount", Centre({0.f, -40.f}, {190.f, 46.f}), "", 36, Rgb(0xF5C518));
    // Tick spans x -95 to -5 and Blur 5 to 95, side by side, so the two can be switched
    // independently without one covering the other.
    eng::Image* tick = Panel(*root, "Tick", Centre({-50.f, -95.f}, {90.f, 40.f}), Rgb(0x3FA34D));
    Label(tick->gameObject(), "Text", Fill(2.f), "Got", 26, eng::Color::white());
    cell->tick = &tick->gameObject();
    eng::Image* blur = Panel(*root, "Blur", Centre({50.f, -95.f}, {90.f, 40.f}), Rgb(0x56607A));
    Label(blur->gameObject(), "Text", Fill(2.f), "Wait", 26, eng::Color::white());
    cell->blur = &blur->gameObject();
    return root;
}

// 960 x 210: the reward's picture, name and description, the progress bar and "P/t", the
// reward's amount, Claim, and the +1 that stands in for real progress.
eng::GameObject* BuildAchievementCell() {
    eng::GameObject* root = eng::GameObject::Create<eng::RectTransform>(std::string(kAchievementCell));
    RectOf(*root).SetSizeDelta({960.f, 210.f});
    auto* bg = root->AddComponent<eng::Image>();
    bg->SetColor(Rgb(0x26304A));
    bg->SetRaycastTarget(false);
    auto* cell = root->AddComponent<Achievement::AchievementItemUI>();
    cell->bgImg = bg;
    // The picture gets the coin sprite at build time, so the cell shows a valid icon even before
    // any data reaches it.
    cell->icon = Icon(*root, "Icon", Centre({-400.f, 0.f}, {120.f, 120.f}), LoadSprite("Casual/Icons/Coin"));
    cell->achieNameTxt = Label(*root, "Name", Centre({-120.f, 62.f}, {400.f, 56.f}), "", 42, kTitle, eng::TextAnchor::MiddleLeft);
    cell->achieDescriptionTxt =
        Label(*root, "Description", Centre({-120.f, 10.f}, {400.f, 44.f}), "", 28, kMuted, eng::TextAnchor::MiddleLeft);
    // The bar starts at fraction 0 and the "P/t" text starts empty, so the two agree until the
    // cell is first refreshed.
    cell->progressBar = FillBar(*root, "Progress", Centre({-120.f, -55.f}, {400.f, 36.f}), Rgb(0x3FA34D), 0.f);
    cell->progressTxt = Label(*root, "ProgressText", Centre({170.f, -55.f}, {160.f, 40.f}), "", 30, kTitle);
    cell->amountTxt = Label(*root, "Amount", Centre({170.f, 55.f}, {160.f, 50.f}), "", 36, Rgb(0xF5C518));
    cell->claimButton = SmallButton(*root, "Claim", Centre({360.f, 25.f}, {200.f, 90.f}), "Claim", Rgb(0x3FA34D));
    OnClick(*cell->claimButton, cell, &Achievement::AchievementItemUI::OnClick_Claim);
    // The menu's +1 hook does not refresh open cells; the button does, so a person sees it.
    eng::Button* plus = SmallButton(*root, "PlusOne", Centre({360.f, -70.f}, {200.f, 56.f}), "+1", Rgb(0x56607A));
    // The menu is looked up at the press, not here, because the cell has no container yet while
    // its template is being built. If the container is another kind of menu, or the cell has no
    // achievement data, the press does nothing.
    plus->onClick.AddListener(cell, [cell] {
        auto* menu = dynamic_cast<Achievement::AchievementUI*>(cell->container());
        if (menu == nullptr || !cell->achieData) return;
        // The menu records the progress first, by the achievement's id; UpdateUI then redraws this
        // cell. In the other order the cell would show the count from before the press.
        menu->Test_UpdateAcchie(cell->achieData->e_ID());
        cell->UpdateUI();
    });
    return root;
}

// A bare text with no panel. It ignores pointer hits, so a notice floating over a button doesn't
// take that button's press.
eng::GameObject* BuildNotice() {
    eng::GameObject* root = eng::GameObject::Create<eng::RectTransform>(std::string(kNotice));
    RectOf(*root).SetSizeDelta({900.f, 100.f});
    auto* text = root->AddComponent<eng::Text>();
    text->SetFontSize(52);
    text->SetColor(Rgb(0xFFE082));
    text->SetAlignment(eng::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return root;
}

}  // namespace

// Stores the builder functions, not finished cells, so nothing is created until a cell is asked
// for. It has to run before the first Instantiate of these names.
void RegisterTemplates() {
    eng::Templates::Register(std::string(kShopSkinCell), BuildShopSkinCell);
    eng::Templates::Register(std::string(kDailyRewardCell), BuildDailyRewardCell);
    eng::Templates::Register(std::string(kAchievementCell), BuildAchievementCell);
    eng::Templates::Register(std::string(kNotice), BuildNotice);
}

}  // namespace content::runner
