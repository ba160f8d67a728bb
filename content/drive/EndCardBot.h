#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

class EndCardController;

namespace content::drive {

// The layout the card stands in now, as a line: `layout · portrait 1080x1920 · icon 0.50,0.74
// 250x250 · description 0.50,0.48 size 64 · button 0.50,0.22 size 72` (places as fractions of
// the screen, sizes in the canvas's units, font sizes).
[[nodiscard]] std::string DescribeLayout(const EndCardController& card);

// A viewer of the end card, through the pointer: it waits for the card to open and prints when
// (counted from the card's first frame) and how (`end card · portrait 1080x1920 · opened at 2.00 s · CTAButtonOnly`) and its
// layout, taps the call-to-action button, turns the screen (1080x1920 to 1920x1080, or back
// when it started in landscape), prints the new layout, taps again, and turns it back.
class EndCardBot : public eng::Behaviour {
public:
    std::function<void(const std::string&)> print;

    [[nodiscard]] bool finished() const { return finished_; }
    [[nodiscard]] const std::string& problem() const { return problem_; }
    [[nodiscard]] const std::vector<std::string>& transcript() const { return transcript_; }

protected:
    void Start() override;

private:
    [[nodiscard]] eng::Routine Watch();
    [[nodiscard]] eng::Routine TapButton(EndCardController& card);
    void Print(const std::string& line);

    bool finished_ = false;
    float openedAt_ = -1.f;  // game time of the card's opening
    std::string problem_;
    std::vector<std::string> transcript_;
};

}  // namespace content::drive
