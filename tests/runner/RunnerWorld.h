#pragma once
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/events/GameEvent.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "runner/runner/CameraManager.h"
#include "runner/runner/GameManager.h"
#include "runner/runner/InputManager.h"
#include "runner/runner/PlayerController.h"
#include "tests/support/World.h"

namespace runner_test {

// A bare lane: the game manager with its play, win and lose events, the player (tagged
// "Player", a small trigger box, at the origin), the input manager and a camera that follows.
// Nothing is played until Play().
class RunnerWorld : public eng::test::World {
protected:
    RunnerWorld() {
        playEvent = eng::CreateAsset<eng::GameEvent<>>();
        winEvent = eng::CreateAsset<eng::GameEvent<>>();
        loseEvent = eng::CreateAsset<eng::GameEvent<>>();
        playEvent->AddListener([this] { ++plays; });
        winEvent->AddListener([this] { ++wins; });
        loseEvent->AddListener([this] { ++losses; });

        eng::GameObject* g = eng::GameObject::Create("GameManager");
        game = g->AddComponent<Lanekit::Runner::GameManager>();
        game->playEvent = playEvent;
        game->winEvent = winEvent;
        game->loseEvent = loseEvent;

        eng::GameObject* p = eng::GameObject::Create("Player");
        p->tag = "Player";
        p->SetActive(false);
        auto* box = p->AddComponent<eng::BoxCollider>();
        box->isTrigger = true;
        box->size = {0.5f, 1.f, 0.5f};
        p->AddComponent<eng::Rigidbody>()->isKinematic = true;
        player = p->AddComponent<Lanekit::Runner::PlayerController>();
        player->playGameEvent = playEvent;
        p->SetActive(true);

        eng::GameObject* i = eng::GameObject::Create("Input");
        i->SetActive(false);
        input = i->AddComponent<Lanekit::Runner::InputManager>();
        input->playEvent = playEvent;
        i->SetActive(true);

        eng::GameObject* c = eng::GameObject::Create("Camera");
        c->tag = "MainCamera";
        c->AddComponent<eng::Camera>();
        camera = c->AddComponent<Lanekit::Runner::CameraManager>();
        RunFrames(1);  // first frames: the managers hear the play event from now on
    }

    // The main menu's Play.
    void Play() {
        playEvent->Raise();
        RunFrames(1);
    }

    // A trigger piece of type T on the lane at depth z, across the whole lane.
    template <class T>
    T* Piece(const char* name, float z, eng::Vector3 size = {3.f, 2.f, 0.4f}) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform().SetPosition({0.f, 0.f, z});
        go->SetActive(false);
        auto* box = go->AddComponent<eng::BoxCollider>();
        box->isTrigger = true;
        box->size = size;
        T* piece = go->AddComponent<T>();
        go->SetActive(true);
        return piece;
    }

    // A second object tagged "Player" (a trigger box that touches what the player would) moved
    // to (x, 0, z); two frames hold at least one physics step.
    void TouchAt(float z, float x = 0.f) {
        if (!probe_) {
            eng::GameObject* go = eng::GameObject::Create("Probe");
            go->tag = "Player";
            auto* box = go->AddComponent<eng::BoxCollider>();
            box->isTrigger = true;
            box->size = {0.5f, 1.f, 0.5f};
            probe_ = go;
        }
        probe_->transform().SetPosition({x, 0.f, z});
        RunFrames(2);
    }
    void LeaveAll() { TouchAt(-1000.f); }

    eng::GameEvent<>* playEvent = nullptr;
    eng::GameEvent<>* winEvent = nullptr;
    eng::GameEvent<>* loseEvent = nullptr;
    int plays = 0, wins = 0, losses = 0;
    Lanekit::Runner::GameManager* game = nullptr;
    Lanekit::Runner::PlayerController* player = nullptr;
    Lanekit::Runner::InputManager* input = nullptr;
    Lanekit::Runner::CameraManager* camera = nullptr;

private:
    eng::Ref<eng::GameObject> probe_;
};

}  // namespace runner_test
