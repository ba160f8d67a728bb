/*
 * Waits for the end card to open, taps its button, turns the screen and back, and prints what it
 * sees on the way. Start launches one coroutine, Watch, which reports when the card opened and
 * then mixes layout lines with taps made through TapButton. The coroutines hand on their outcome
 * in problem_ and finished_: a failed tap ends the turning early, and finished_ tells whoever
 * drives the frames that the bot is through.
 */
#include "app/EndCardBot.h"

#include <cstdio>

#include "app/BotKit.h"
#include "content/drive/BotRoutine.h"
#include "content/scenes/EndCardScene.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "runner/endcard/EndCardController.h"

namespace gorran {
namespace {

std::string ScreenText() {
    return std::string(ToString(EndCardController::_getCurrentScreenOrientationType())) + " " +
           std::to_string(eng::Screen::width()) + "x" + std::to_string(eng::Screen::height());
}

std::string Place(const eng::RectTransform* r) {
    if (r == nullptr) return "?";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f,%.2f", static_cast<double>(r->anchorMin().x), static_cast<double>(r->anchorMin().y));
    return text;
}

std::string Size(const eng::RectTransform* r) {
    if (r == nullptr) return "?";
    char text[32];
    std::snprintf(text, sizeof text, "%.0fx%.0f", static_cast<double>(r->sizeDelta().x), static_cast<double>(r->sizeDelta().y));
    return text;
}

}  // namespace

// A missing text prints size 0, as a missing rect prints "?", so the line keeps its shape whatever
// the card lacks.
std::string DescribeLayout(const EndCardController& card) {
    const int cta = card._CTAButtonTextText ? card._CTAButtonTextText->fontSize() : 0;
    const int description = card._EndCardDescriptionTextText ? card._EndCardDescriptionTextText->fontSize() : 0;
    return "layout · " + ScreenText() + " · icon " + Place(card._iconRectMask.Get()) + " " + Size(card._iconRectMask.Get()) +
           " · description " + Place(card._descriptionRect.Get()) + " size " + std::to_string(description) + " · button " +
           Place(card._buttonRect.Get()) + " size " + std::to_string(cta);
}

void EndCardBot::Start() {
    StartRoutine(content::drive::Watched(Watch(), gameObject().name, [this](const std::string& why) {
        // A problem noted earlier is kept, so the first cause is the one reported; finished_ is
        // set either way, or a loop waiting on it would run on.
        if (problem_.empty()) problem_ = why;
        finished_ = true;
    }));
}

void EndCardBot::Print(const std::string& line) {
    transcript_.push_back(line);
    if (print) print(line);
}

// A failed tap is left in problem_, not returned: the caller has to look there before its next
// step.
eng::Routine EndCardBot::TapButton(EndCardController& card) {
    bool tapped = false;
    eng::GameObject* button = card._CTAButton ? &card._CTAButton->gameObject() : nullptr;
    co_await bot::TapOn(button, tapped);
    if (!tapped) problem_ = "the call-to-action button could not be tapped";
    co_await eng::WaitFrames{bot::kTapFrames};
}

eng::Routine EndCardBot::Watch() {
    bool ok = false;
    // "Opened at" counts from the card's first frame, when its own clock starts.
    co_await bot::WaitFor([] { return EndCardController::Instance() != nullptr; }, 10.f, ok);
    const float start = eng::Time::time();
    if (EndCardController* c = EndCardController::Instance()) {
        c->EndCardOpenedEvent.AddListener(this, [this] {
            // Negative means no opening heard yet, so a repeated event does not move the time.
            if (openedAt_ < 0.f) openedAt_ = eng::Time::time();
        });
    }
    // Both waits share `ok`, which is read only after this one: a card that never came and one
    // that never opened end in the same problem.
    co_await bot::WaitFor(
        [] {
            const EndCardController* c = EndCardController::Instance();
            return c != nullptr && c->opened();
        },
        10.f, ok);
    EndCardController* card = EndCardController::Instance();
    if (!ok || card == nullptr) {
        problem_ = "the end card did not open";
        finished_ = true;
        co_return;
    }
    char line[160];
    // Without the event the present time stands in. With start at 0.50 and the event at 2.50 the
    // line says 2.00 s.
    std::snprintf(line, sizeof line, "end card · %s · opened at %.2f s · %s", ScreenText().c_str(),
                  static_cast<double>((openedAt_ >= 0.f ? openedAt_ : eng::Time::time()) - start), ToString(card->_endCardClickableOptions));
    Print(line);
    Print(DescribeLayout(*card));
    // The entry animation has played by then.
    co_await eng::WaitSeconds{0.8f};
    co_await TapButton(*card);
    // Read before the loop, because SetResolution changes the screen's size. From 1080x1920 the
    // passes are 1920x1080, then 1080x1920.
    const int w = eng::Screen::width(), h = eng::Screen::height();
    for (const auto& [width, height] : {std::pair{h, w}, std::pair{w, h}}) {
        if (!problem_.empty()) break;
        eng::Screen::SetResolution(width, height);
        co_await eng::WaitFrames{2};
        Print(DescribeLayout(*card));
        // The starting orientation had its tap before the loop, so only the turned one gets one
        // here.
        if (width != w) co_await TapButton(*card);
    }
    finished_ = true;
}

}  // namespace gorran
