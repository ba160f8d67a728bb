#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "runner/core/FieldCheck.h"
#include "runner/core/GameEvent.h"

// Shows the next of its cheer phrases, in turn, each time it hears its event, and wobbles it.
class CheerPhraseController : public eng::Behaviour, public Lanekit::Core::IGameEventListener {
public:
    static constexpr const char* textWobbleTrigger = "Wobble";

    std::vector<std::string> phrases{"Good!", "Great!", "Super!"};
    eng::Color cheerPhraseColour = eng::Color::white();
    int phraseCount = 0;
    eng::Ref<eng::Text> cheerText;
    eng::Ref<eng::Animator> cheerTextAnimator;

    void OnEventRaised() override;

protected:
    void Start() override;

private:
    Lanekit::Core::FieldCheck m_Missing;
};
