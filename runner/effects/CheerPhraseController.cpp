/*
 * Steps through the phrases, one per event, and carries on without the text or animator when
 * either is unset.
 */
#include "runner/effects/CheerPhraseController.h"

void CheerPhraseController::Start() {
    if (eng::Text* text = cheerText.Get()) text->SetColor(cheerPhraseColour);
}

void CheerPhraseController::OnEventRaised() {
    if (!m_Missing.Require(!phrases.empty(), *this, "CheerPhraseController", "phrases")) return;
    // phraseCount and phrases are public and can change between events, so the index is checked
    // before use.
    if (phraseCount < 0 || static_cast<size_t>(phraseCount) >= phrases.size()) phraseCount = 0;
    if (m_Missing.Require(static_cast<bool>(cheerText), *this, "CheerPhraseController", "cheerText")) {
        cheerText->SetText(phrases[static_cast<size_t>(phraseCount)]);
    }
    // The turn advances even without a text; with three phrases, 2 goes back to 0.
    phraseCount = (phraseCount + 1) % static_cast<int>(phrases.size());
    if (eng::Animator* animator = cheerTextAnimator.Get()) animator->SetTrigger(textWobbleTrigger);
}
