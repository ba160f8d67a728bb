#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"

// The first scene's loading bar: keeps its canvas (the parent object) alive, loads "Main" and
// fills the bar over 1 s, then hides itself.
class Splash : public eng::Behaviour {
public:
    eng::Ref<eng::Image> loadingImg;  // a filled image

protected:
    void Awake() override;  // the parent canvas survives scene loads
    void Start() override;
};
