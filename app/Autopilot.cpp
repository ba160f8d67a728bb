#include "app/Autopilot.h"

#include <algorithm>
#include <cstdio>

#include "battle/Food.h"
#include "battle/LevelCount.h"
#include "battle/LosePopup.h"
#include "battle/PlayerPersistentData.h"
#include "screens/InGamePane.h"
#include "battle/WinPopup.h"
#include "content/Content.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "screens/BattlePane.h"
#include "screens/UIManager.h"
#include "screens/UnitItem.h"

namespace gorran {
namespace {

constexpr float kSummonInterval = 0.5f;
constexpr float kResultPause = 1.f;

// Down and up at the centre of the object's screen rect, delivered next frame; false when
// something else lies on top there (the tap would not reach it).
bool Tap(eng::GameObject& obj) {
    eng::Canvas::ForceUpdateCanvases();
    const auto* rt = dynamic_cast<const eng::RectTransform*>(&obj.transform());
    if (rt == nullptr || !obj.activeInHierarchy()) return false;
    const eng::Vector2 p = rt->screenCenter();
    eng::GameObject* top = eng::EventSystem::Get().RaycastTop(p);
    if (top == nullptr || !top->transform().IsChildOf(obj.transform())) return false;
    eng::Input::Queue({eng::PointerInput::Kind::Down, p, 0, eng::PointerSource::Touch});
    eng::Input::Queue({eng::PointerInput::Kind::Up, p, 0, eng::PointerSource::Touch});
    return true;
}

eng::GameObject* FindChild(eng::GameObject& root, std::string_view name) {
    for (eng::Transform* t : root.transform().children()) {
        if (!t->IsAlive()) continue;
        if (t->gameObject().name == name) return &t->gameObject();
        if (eng::GameObject* deeper = FindChild(t->gameObject(), name)) return deeper;
    }
    return nullptr;
}

ResultPopup* ShownResult(UIManager& ui) {
    for (ResultPopup* p : {static_cast<ResultPopup*>(ui.winPopup.Get()), static_cast<ResultPopup*>(ui.losePopup.Get())}) {
        if (p != nullptr && p->shown() && p->gameObject().activeInHierarchy()) return p;
    }
    return nullptr;
}

}  // namespace

void Autopilot::BeforeFrame() {
    // Until the splash has handed over to "Main" there is nothing to look at.
    if (finished_ || eng::SceneManager::GetActiveScene().name() != content::kMainScene) return;
    switch (state_) {
        case State::Menu: InMenu(); break;
        case State::Battle: InBattle(); break;
        case State::Result: AtResult(); break;
        case State::Reloading:
            // The collect button reloads "Main"; the old scene's objects are gone next frame.
            if (UIManager::Instance() != nullptr && ShownResult(*UIManager::Instance()) == nullptr) {
                auto* data = PlayerPersistentData::Instance();
                current_.coinsBanked = data != nullptr ? data->CurrentCoin() - coinsBefore_ : eng::BigInteger();
                reports_.push_back(current_);
                std::printf("%s\n", FormatReport(static_cast<int>(reports_.size()), current_).c_str());
                std::fflush(stdout);
                if (static_cast<int>(reports_.size()) >= def_.battles) finished_ = true;
                state_ = State::Menu;
            }
            break;
    }
}

void Autopilot::InMenu() {
    auto* ui = UIManager::Instance();
    auto* data = PlayerPersistentData::Instance();
    if (ui == nullptr || data == nullptr) return;
    UIScreen* battleScreen = ui->screen(Screens::Battle);
    if (battleScreen == nullptr || !battleScreen->gameObject().activeInHierarchy()) return;
    auto* pane = battleScreen->GetComponentInChildren<BattlePane>();
    if (pane == nullptr || !pane->fightBtn || !pane->fightBtn->activeInHierarchy()) return;
    if (!Tap(*pane->fightBtn)) return;
    current_ = {};
    current_.timeline = data->TimeLine();
    current_.stage = data->GetBattleinTimeLine();
    current_.enemyBattle = LevelCount::Instance() != nullptr ? std::min(LevelCount::Instance()->curBattle, 6) : 1;
    coinsBefore_ = data->CurrentCoin();
    battleStart_ = eng::Time::time();
    nextSummon_ = battleStart_ + kSummonInterval;
    lastFood_ = -1;
    state_ = State::Battle;
}

void Autopilot::InBattle() {
    auto* ui = UIManager::Instance();
    if (ui == nullptr) return;
    const float now = eng::Time::time();
    if (ShownResult(*ui) != nullptr) {
        current_.won = ShownResult(*ui) == ui->winPopup.Get();
        current_.seconds = now - battleStart_;
        resultSeen_ = now;
        state_ = State::Result;
        return;
    }
    if (now - battleStart_ > def_.maxBattleSeconds) {
        problem_ = "no verdict after " + std::to_string(static_cast<int>(def_.maxBattleSeconds)) + " s of battle";
        finished_ = true;
        return;
    }
    Food* food = Food::Instance();
    InGamePane* pane = ui->inGamePane.Get();
    if (food == nullptr || pane == nullptr) return;
    // A summon shows as food spent since the tap.
    if (lastFood_ >= 0 && food->food < lastFood_) ++current_.unitsSummoned;
    lastFood_ = -1;
    if (now < nextSummon_) return;
    UnitItem* best = nullptr;
    for (const auto& item : pane->unitItems) {
        if (!item || !item->unitInfo || !item->gameObject().activeInHierarchy()) continue;
        const int price = item->unitInfo->food;
        if (price > food->food) continue;
        if (best == nullptr || price > best->unitInfo->food) best = item.Get();
    }
    if (best != nullptr && Tap(best->gameObject())) {
        lastFood_ = food->food;
        nextSummon_ = now + kSummonInterval;
    }
}

void Autopilot::AtResult() {
    auto* ui = UIManager::Instance();
    if (ui == nullptr) return;
    ResultPopup* popup = ShownResult(*ui);
    if (popup == nullptr || eng::Time::time() - resultSeen_ < kResultPause) return;
    if (eng::GameObject* collect = FindChild(popup->gameObject(), "Collect"); collect != nullptr && Tap(*collect)) {
        state_ = State::Reloading;
    }
}

std::string FormatReport(int index, const BattleReport& r) {
    char line[256];
    std::snprintf(line, sizeof line, "battle %d · timeline %d stage %d · enemy battle %d · %s in %.1f s · %d units · %s coins banked",
                  index, r.timeline, r.stage, r.enemyBattle, r.won ? "won" : "lost", static_cast<double>(r.seconds),
                  r.unitsSummoned, r.coinsBanked.ToString().c_str());
    return line;
}

}  // namespace gorran
