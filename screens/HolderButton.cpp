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
    if (!interactable) return;
    if (tf) {
        tf->SetLocalScale(tf->localScale() * kPressScale);
    } else {
        eng::Debug::LogError("HolderButton '" + gameObject().name + "' has no tf to scale");
    }
    if (!isHoldeble || eventData.button != eng::InputButton::Left) return;
    if (tf && !isClicked) {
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
    // Holding is read now, not at the press: a press whose action turned holding off (the last
    // affordable upgrade makes the button a click one) acts once more here.
    if (!interactable || isHoldeble) return;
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
