#pragma once
#include <vector>

#include "game/Singleton.h"
#include "engine/core/GameObject.h"

// A list of panes (or tab buttons) of which one is shown. A scene holds several; nothing reads
// the singleton instance.
class HiddenStuff : public Singleton<HiddenStuff> {
public:
    std::vector<eng::Ref<eng::GameObject>> tabs;

    // Deactivates every entry, then activates tabs[index].
    void Show(int index);
    // Deactivates child 2 (the selection mark) of every entry, then activates that of tabs[index].
    void ShowTab(int index);
};
