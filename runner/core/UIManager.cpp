/*
 * Gathers the views once, in Awake, and switches between them through handles.
 */
#include "runner/core/UIManager.h"

namespace Lanekit::Core {

void UIManager::Awake() {
    AbstractSingleton<UIManager>::Awake();
    m_Views.clear();
    for (View* v : GetComponentsInChildren<View>(true)) m_Views.emplace_back(v);
}

void UIManager::HideAll() {
    // A view destroyed since Awake reads as null and is passed over.
    for (const eng::Ref<View>& v : m_Views)
        if (View* view = v.Get()) view->Hide();
}

void UIManager::Show(View* view) {
    // Hiding comes first, so that showing the current view again leaves it visible.
    if (View* current = m_CurrentView.Get()) current->Hide();
    if (view == nullptr) return;
    view->Show();
    m_CurrentView = view;
}

}  // namespace Lanekit::Core
