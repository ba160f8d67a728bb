#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// The no-internet popup: [0] the checking view, [1] the no-internet view.
class InternetConection : public eng::Behaviour {
public:
    std::array<eng::Ref<eng::GameObject>, 2> panes;

    void OpenInernetChekingPane() { Open(0); }
    void OpenNoInternetNotice() { Open(1); }

private:
    void Open(int shown) {
        gameObject().SetActive(true);
        for (int i = 0; i < 2; ++i) {
            if (panes[i]) panes[i]->SetActive(i == shown);
        }
    }
};
