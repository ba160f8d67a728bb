/*
 * Shows one entry of a list by switching them all off and then one on, either the entry itself or
 * its third child.
 */
#include "screens/HiddenStuff.h"

#include "engine/core/Transform.h"

void HiddenStuff::Show(int index) {
    for (const eng::Ref<eng::GameObject>& tab : tabs) {
        if (tab) tab->SetActive(false);
    }
    // at() throws on an index out of range, when every entry is already off.
    if (eng::GameObject* tab = tabs.at(static_cast<size_t>(index)).Get()) tab->SetActive(true);
}

void HiddenStuff::ShowTab(int index) {
    for (const eng::Ref<eng::GameObject>& tab : tabs) {
        if (tab) tab->transform().GetChild(2)->gameObject().SetActive(false);
    }
    if (eng::GameObject* tab = tabs.at(static_cast<size_t>(index)).Get()) {
        tab->transform().GetChild(2)->gameObject().SetActive(true);
    }
}
