#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "screens/EventHolder.h"

// The rating prompt, opened over the menu. The player lights one to five stars (the first five
// children of `content`, tagged "FirstItem"; child 1 of each is its lit star) and votes: four or
// five open the app's store page, and with the coin-for-rating switch on a vote ends the
// automatic prompts. Its close button shows 1.25 s after it opens.
class RateUs : public EventHolder {
public:
    static constexpr int kStars = 5;
    static constexpr float kBackButtonDelay = 1.25f;

    int ratePoint = 0;  // stars chosen, 1 to 5
    eng::Ref<eng::GameObject> backBtn;
    eng::Ref<eng::Transform> content;
    eng::Ref<eng::GameObject> voteBtn;
    eng::Ref<eng::GameObject> unvoteBtn;

    // Bound to the vote button.
    void Rate();

protected:
    void Start() override;      // Setup
    void OnEnable() override;   // the close button's delay
    void OnDisable() override;  // Setup
    bool ClickAction(eng::PointerEventData& eventData, eng::GameObject& clicked) override;

private:
    void ShowStar(int index);
    void Setup();
    [[nodiscard]] eng::Routine ShowBackButton();
};
