/*
 * Steers a run of the lane runner by trying out steering targets in a small simulation and
 * dragging one queued touch towards the best of them. PlayRun drives the menus and holds the
 * finger; in its frame loop it asks ChooseTarget for a place and turns the gap to the player's
 * present target into pixels. ChooseTarget only reads the scene: on each call it gathers the
 * nearby pieces as flat boxes and scores the candidate places against them. It keeps nothing
 * between calls, so a changed speed, size or track is taken in at the next frame.
 */
#include "content/drive/RunnerPilot.h"

#include <algorithm>
#include <vector>
#include <cmath>
#include <limits>

#include "content/drive/BotRoutine.h"
#include "content/drive/CasualMenus.h"
#include "content/drive/Taps.h"
#include "content/scenes/RunnerHud.h"
#include "content/scenes/RunnerLevel.h"
#include "content/scenes/RunnerSceneParts.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/time/Time.h"
#include "runner/runner/InputManager.h"
#include "runner/runner/PlayerController.h"
#include "runner/runner/Spawnable.h"

namespace content::drive::pilot {
namespace {

using content::runner::Track;
using Lanekit::Runner::PlayerController;
using VosselCore::CasualGame::UI::eMenuName;

// Places across the lane the rule weighs: every 0.05 from one edge of the lane to the other.
constexpr int kPlaces = 41;
constexpr float kSpare = 0.05f;       // kept from an obstacle's side
constexpr float kLookAhead = 1.5f;    // seconds of running
constexpr float kMinLookAhead = 12.f; // units of track
constexpr float kStep = 1.f / 60.f;
constexpr float kRunTimeout = 600.f;  // of game time: the longest level takes well under a minute

struct Box {
    float lo, hi;     // along x
    float near, far;  // along z
    float value = 0.f;
};

// Height is dropped, so overlaps are judged in x and z alone. A piece without a BoxCollider
// becomes a box of no size at its own position.
Box BoxOf(const eng::Component& piece) {
    const auto* box = piece.GetComponent<eng::BoxCollider>();
    const eng::Bounds b = box != nullptr ? box->bounds() : eng::Bounds(piece.transform().position(), {});
    return {b.min().x, b.max().x, b.min().z, b.max().z};
}

}  // namespace

float ChooseTarget(const PlayerController& player) {
    const eng::Vector3 at = player.transform().position();
    const eng::Vector3 scale = player.transform().localScale();
    // The body as it is, or as it soon will be when it is growing.
    const float half = Track::kPlayerHalfWidth * std::max(scale.x, player.TargetScale().x);
    const float depth = 0.5f * Track::kPlayerDepth * std::max(scale.z, player.TargetScale().z);
    const float max = player.m_MaxXPosition;
    // The floor of 1 keeps the simulated run moving: at speed 0 the loop over `travelled` would
    // never end.
    const float speed = std::max(player.Speed(), 1.f);
    // At speed 10 this looks 15 units ahead; at speed 6 the 9 units of 1.5 s are raised to 12.
    const float ahead = std::max(kLookAhead * speed, kMinLookAhead);
    // The range reaches back by half the body's depth, so an obstacle still beside the player is
    // kept.
    const float from = at.z - depth, to = at.z + ahead + depth;

    std::vector<Box> obstacles, coins, gates;
    for (const auto* o : eng::FindObjectsOfType<Lanekit::Runner::Obstacle>()) {
        const Box b = BoxOf(*o);
        if (b.far >= from && b.near <= to) obstacles.push_back(b);
    }
    for (const auto* c : eng::FindObjectsOfType<Lanekit::Runner::Collectable>()) {
        if (c->Collected()) continue;
        const Box b = BoxOf(*c);
        if (b.far >= at.z && b.near <= to) coins.push_back(b);
    }
    for (const auto* g : eng::FindObjectsOfType<Lanekit::Runner::Gate>()) {
        if (g->Applied()) continue;
        Box b = BoxOf(*g);
        b.value = g->m_Value;
        if (b.far >= at.z && b.near <= to) gates.push_back(b);
    }

    float bestScore = -std::numeric_limits<float>::infinity();
    float best = player.TargetPosition();
    for (int i = 0; i < kPlaces; ++i) {
        // With m_MaxXPosition at 1, i = 0 gives -1, i = 20 gives 0 and i = 40 gives 1.
        const float target = -max + 2.f * max * static_cast<float>(i) / static_cast<float>(kPlaces - 1);
        // Where steering for `target` takes the player, frame by frame, by the player's own rule.
        float x = player.XPosition(), z = at.z;
        // From x = 0 a target of 0.5 costs 0.1, so a single coin outweighs the steering.
        float score = -0.2f * std::fabs(target - x);
        // Coins come first and gates after them, so gate k sits at coins.size() + k. A piece can
        // overlap the body for several frames but must score once.
        std::vector<bool> taken(coins.size() + gates.size(), false);
        for (float travelled = 0.f; travelled < ahead; travelled += speed * kStep) {
            const float d = speed * kStep;
            const float c = d * player.m_HorizontalSpeedFactor;
            // The step is a share c of the remaining way, cut to c at most. With c = 0.1, a gap of
            // 0.5 moves x by 0.05, while a gap of 2 would give 0.2 and is cut to 0.1.
            const float wanted = x + (target - x) * std::clamp(c, 0.f, 1.f) - x;
            x += std::clamp(wanted, -c, c);
            z += d;
            const float lo = x - half, hi = x + half, near = z - depth, far = z + depth;
            bool hit = false;
            for (const Box& o : obstacles)
                if (far > o.near && near < o.far && hi + kSpare > o.lo && lo - kSpare < o.hi) hit = true;
            // A crash overwrites what the way had gathered: one after 9 units scores -991,
            // whatever coins came before it.
            if (hit) {
                // The later a crash, the likelier a later frame finds a way.
                score = -1000.f + travelled;
                break;
            }
            for (size_t k = 0; k < coins.size(); ++k) {
                const Box& b = coins[k];
                if (!taken[k] && far > b.near && near < b.far && hi > b.lo && lo < b.hi) {
                    taken[k] = true;
                    score += 1.f;
                }
            }
            for (size_t k = 0; k < gates.size(); ++k) {
                const Box& b = gates[k];
                if (!taken[coins.size() + k] && far > b.near && near < b.far && hi > b.lo && lo < b.hi) {
                    taken[coins.size() + k] = true;
                    score += b.value > 0.f ? 3.f : -3.f;
                }
            }
        }
        // Strictly greater, so of equal places the one with the smallest x wins.
        if (score > bestScore) {
            bestScore = score;
            best = target;
        }
    }
    return best;
}

// A coroutine that writes through both references while it runs, so the caller's objects must
// outlive it.
eng::Routine PlayRun(RunOutcome& outcome, std::string& problem) {
    problem.clear();
    outcome = {};
    bool tapped = false;
    bool ok = false;
    co_await TapOn(InMenu(eMenuName::MainMenu, content::runner::kPlayButton), tapped);
    if (!tapped) {
        problem = "the main menu's Play could not be tapped";
        co_return;
    }
    co_await WaitFor([] { return Shown(eMenuName::Ingame) && PlayerController::Instance() != nullptr; }, 2.f, ok);
    if (!ok) {
        problem = "Play did not start a run";
        co_return;
    }

    const float width = static_cast<float>(eng::Screen::width());
    const float sensitivity = Lanekit::Runner::InputManager::Instance() != nullptr
                                  ? Lanekit::Runner::InputManager::Instance()->m_InputSensitivity
                                  : 1.5f;
    eng::Vector2 finger{width * 0.5f, static_cast<float>(eng::Screen::height()) * 0.4f};
    eng::Input::Queue({eng::PointerInput::Kind::Down, finger, 0, eng::PointerSource::Touch});
    bool verdict = false;
    for (float waited = 0.f; waited < kRunTimeout; waited += eng::Time::deltaTime()) {
        co_await eng::NextFrame{};
        if ((verdict = Shown(eMenuName::Win) || Shown(eMenuName::Lose))) break;
        const PlayerController* player = PlayerController::Instance();
        if (player == nullptr) continue;
        // A screen 1080 wide, a sensitivity of 1.5 and a reach of 1 give 360 pixels per unit, so a
        // delta of 0.5 drags the finger by 180.
        const float pixelsPerUnit = width / (sensitivity * 2.f * player->m_MaxXPosition);
        const float delta = ChooseTarget(*player) - player->TargetPosition();
        if (std::fabs(delta) < 0.005f) continue;
        finger.x = std::clamp(finger.x + delta * pixelsPerUnit, 1.f, width - 1.f);
        eng::Input::Queue({eng::PointerInput::Kind::Move, finger, 0, eng::PointerSource::Touch});
    }
    // Lifted after a timeout as well, so the touch does not stay down when the routine leaves.
    eng::Input::Queue({eng::PointerInput::Kind::Up, finger, 0, eng::PointerSource::Touch});
    if (!verdict) {
        problem = "the run ended neither in a win nor in a loss";
        co_return;
    }
    co_await eng::WaitSeconds{kMenuSettle};
    const bool won = Shown(eMenuName::Win);
    if (const auto* hud = eng::FindObjectOfType<content::runner::RunHud>()) {
        const content::runner::RunResult& r = hud->lastRun();
        outcome = {won, r.seconds, r.coins, r.level};
    } else {
        // Without a HUD only the verdict is known; seconds, coins and level stay 0.
        outcome.won = won;
    }
    co_await TapOn(InMenu(won ? eMenuName::Win : eMenuName::Lose, "Continue"), tapped);
    if (!tapped) {
        problem = "Continue could not be tapped";
        co_return;
    }
    co_await WaitFor([] { return Shown(eMenuName::MainMenu); }, 1.f, ok);
    if (!ok) problem = "Continue did not lead back to the main menu";
}

}  // namespace content::drive::pilot
