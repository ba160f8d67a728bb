/*
 * Turns the wheel and shows the reward of one segment. LuckySpinUI::Init prepares the wheel, which
 * fills the segments and draws the final angle ahead of the press; the press only starts the
 * routine that plays it. The angle and the reward both come from rewardTakeIndex, at different
 * times, so the index must stay the same from Init to the end of the spin.
 */
#include "framework/spin/LuckySpin.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/util/Random.h"
#include "framework/data/GameDataHolder.h"
#include "framework/ui/UIController.h"

namespace VosselCore::CasualGame::LuckySpin {

void LuckySpin::Init() {
    spinRewards = Data::GameDataHolder::instance()->spinRewards;
    if (items_.size() != spinRewards.size()) {
        eng::Debug::Log("for test, it must be equal");
        prepared_ = false;
        return;
    }
    for (size_t i = 0; i < items_.size(); ++i) {
        if (!items_[i]) continue;
        items_[i]->Init(spinRewards[i].Get());
        items_[i]->UpdateUI();
    }
    ComputeFinalAngle(true);
    prepared_ = !items_.empty();
}

void LuckySpin::ComputeFinalAngle(bool clockwise) {
    transform().SetLocalEulerAngles({0.f, 0.f, 0.f});
    const int turns = eng::Random::Range(10, 15);
    const int offset = eng::Random::Range(20, 40);
    const int sector = 360 / static_cast<int>(items_.size());
    // With 8 segments a sector is 45 degrees. For 12 turns, offset 30 and index 2 this gives 4320
    // - 30 - 90 = 4200; turned clockwise, -4200 comes to rest at 120 degrees, which is the offset
    // plus two sectors.
    const int a = turns * 360 - offset - sector * rewardTakeIndex;
    draw_ = {turns, offset};
    finalAngle = clockwise ? -static_cast<float>(a) : static_cast<float>(a);
}

void LuckySpin::StartSpin() { StartRoutine(Spin()); }

eng::Routine LuckySpin::Spin() {
    float t = 0.f;
    const float start = transform().localEulerAngles().z;
    const float end = start + finalAngle;
    // With timeSpin at 0 the body never runs, so nothing is divided by zero and the reward follows
    // at once.
    while (t < timeSpin) {
        // The clamp keeps a curve that leaves 0..1 from turning the wheel beyond its start or end.
        const float p = eng::Mathf::Clamp01(curve.Evaluate(t / timeSpin));
        transform().SetLocalEulerAngles({0.f, 0.f, start + (end - start) * p});
        t += eng::Time::fixedDeltaTime();
        co_await eng::NextFixedStep{};
    }
    if (rewardTakeIndex < 0 || rewardTakeIndex >= static_cast<int>(spinRewards.size())) {
        eng::Debug::LogError("LuckySpin: segment " + std::to_string(rewardTakeIndex) + " is not on a wheel of " +
                             std::to_string(spinRewards.size()) + " rewards; nothing is paid");
        co_return;
    }
    UI::UIController::instance()->ShowRewardUI(spinRewards[static_cast<size_t>(rewardTakeIndex)].Get());
}

void LuckySpinItem::Init(Data::GameAssetData* info) {
    info_ = info;
    rewardInfo = dynamic_cast<Reward::RewardData*>(info);
}

void LuckySpinItem::UpdateUI() {
    if (icon) icon->SetSprite(rewardInfo ? rewardInfo->Icon : eng::Ref<eng::Sprite>());
    // What a segment pays, so that a person can read the wheel.
    if (amountTxt) {
        // A reward with an amount shows the number, another one its name, and an empty segment no
        // text.
        const auto* amount = rewardInfo ? dynamic_cast<const Reward::IAmount*>(rewardInfo->rewardable.get()) : nullptr;
        amountTxt->SetText(amount != nullptr ? std::to_string(amount->Amount()) : (rewardInfo ? rewardInfo->Name : ""));
    }
}

void LuckySpinItem::OnItemSelected() { throw std::logic_error("LuckySpinItem: a segment cannot be selected"); }

void LuckySpinUI::Init() {
    if (spin) spin->Init();
    if (spinButton) spinButton->SetInteractable(spin && spin->prepared());
}

void LuckySpinUI::OnClick_Spin() {
    if (!spin || !spin->prepared()) return;
    if (spinButton && !spinButton->interactable()) return;
    spin->StartSpin();
    // Stays disabled until the next Init, since a second routine would turn the same wheel and
    // show the reward again.
    if (spinButton) spinButton->SetInteractable(false);
}

}  // namespace VosselCore::CasualGame::LuckySpin
