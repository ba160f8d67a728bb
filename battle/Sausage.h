#pragma once
#include "game/Singleton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The food counter of a Zombie Rush run: from 0, one more each second while the run lasts.
// Each enabling starts a run again from zero with a single production loop.
class Sausage : public Singleton<Sausage> {
public:
    eng::Ref<eng::Text> sausageText;
    int sausage = 0;
    eng::Ref<eng::Image> sausageImg;  // the production bar (filled image)
    float speed = 0;                  // seconds per sausage: 1

    void IncreaseFood();

protected:
    void OnEnable() override;
    // The run is over: its loop goes with it, so the next run has exactly one.
    void OnDisable() override;
    void Update() override;

private:
    eng::TweenHandle loop_;
    int shown_ = 0;
    bool labelled_ = false;
};
