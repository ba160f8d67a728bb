#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

// The ways to every screen of "Main" by taps alone, from the menu as it opens. `gorran play
// --screen NAME` walks one, and the tests walk them all. A screen whose route is not built
// yet keeps its name in the table with no steps.
namespace content::drive {

// One tap of a route.
struct RouteStep {
    std::string what;                             // the control, as a player names it: "the Upgrades entry"
    std::function<eng::GameObject*()> control;    // null while it is not on screen
    std::function<eng::GameObject*()> lock;       // when it returns a shown object, the way is locked
    std::function<bool()> arrived;                // the step's screen is on show (checked before and after the tap)
};

struct ScreenRoute {
    std::string name;
    std::vector<RouteStep> steps;  // empty: not built yet
    [[nodiscard]] bool built() const { return !steps.empty(); }
};

// Every screen `--screen` knows, in the order of its help.
[[nodiscard]] const std::vector<ScreenRoute>& ScreenRoutes();
[[nodiscard]] const ScreenRoute* FindRoute(std::string_view name);
// "upgrades, evolution, ..." for messages.
[[nodiscard]] std::string RouteNames();

// Walks a route, one look (and at most one tap) before each frame. On the way it answers the
// services' screen and closes the rating prompt that opens by itself. A control that does not
// show, or is covered, for `patience` seconds of game time stops the walk; a lock stops it at
// once. So do a menu that does not open within kMenuPatience, a rating prompt that does not
// close within it, and a services' screen that stays longer than kServicesPatience. Once there
// it lets the screen settle for a few frames.
class RouteWalker {
public:
    explicit RouteWalker(const ScreenRoute& route, float patience = 10.f);
    static constexpr float kMenuPatience = 60.f;

    void BeforeFrame();
    [[nodiscard]] bool arrived() const { return state_ == State::Arrived; }
    [[nodiscard]] bool failed() const { return state_ == State::Failed; }
    [[nodiscard]] bool done() const { return arrived() || failed(); }
    // Why it stopped: "the Upgrades entry is locked (UpgradesLock)".
    [[nodiscard]] const std::string& problem() const { return problem_; }

private:
    enum class State { Starting, Walking, Tapped, Settling, Arrived, Failed };
    void Fail(std::string why);
    bool Impatient() { return Impatient(patience_); }
    bool Impatient(float seconds);

    const ScreenRoute& route_;
    float patience_;
    State state_ = State::Starting;
    size_t step_ = 0;
    float since_ = -1.f;          // game time at which the current wait began
    float servicesSince_ = -1.f;  // game time at which the services' screen showed
    int settle_ = 0;
    std::string problem_;
};

}  // namespace content::drive
