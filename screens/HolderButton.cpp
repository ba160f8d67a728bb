#include "screens/HolderButton.h"

#include <cmath>

#include "game/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace {
constexpr float kPressScale = 0.9f;

int64_t Micros(float seconds) { return std::llround(static_cast<double>(seconds) * 1e6); }
}  // namespace

void HolderButton::OnPointerDown(eng::PointerEventData& eventData) {
    actedAtPress_ = false;
    if (!interactable) return;
    if (tf) {
        tf->SetLocalScale(tf->localScale() * kPressScale);
    } else {
        eng::Debug::LogError("HolderButton '" + gameObject().name + "' has no tf to scale");
    }
    if (!isHoldeble || eventData.button != eng::InputButton::Left) return;
    if (tf && !isClicked) {
        actedAtPress_ = true;
        m_OnClick.Invoke();
        repeat_ = StartRoutine(Repeat());
    }
    isClicked = true;
}

void HolderButton::OnPointerUp(eng::PointerEventData& /*eventData*/) {
    if (!interactable) return;
    if (tf) tf->SetLocalScale(tf->localScale() / kPressScale);
    if (tf && isClicked) StopRoutine(repeat_);
    isClicked = false;
}

void HolderButton::OnPointerClick(eng::PointerEventData& /*eventData*/) {
    // A press that has acted already ends in no second action, although the action may have
    // turned holding off meanwhile (the last affordable upgrade makes the button a click one).
    const bool acted = actedAtPress_;
    actedAtPress_ = false;
    if (!interactable || isHoldeble || acted) return;
    if (isActiveAndEnabled()) m_OnClick.Invoke();
}

void HolderButton::InvokeClickEvent() {
    m_OnClick.Invoke();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundName::UI_Click);
}

eng::Routine HolderButton::Repeat() {
    // The schedule is fixed from the press, so frame lengths do not make the repeats drift.
    int64_t next = eng::Time::clock().gameMicros + Micros(kFirstRepeat);
    for (;;) {
        co_await eng::WaitUntil{[next] { return eng::Time::clock().gameMicros >= next; }};
        InvokeClickEvent();
        next += Micros(kRepeatRate);
    }
}
