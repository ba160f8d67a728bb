#pragma once
#include <vector>

#include "runner/core/AbstractSingleton.h"
#include "runner/core/View.h"

namespace Lanekit::Core {

// The kit's views under one object: at most one shown through Show at a time.
class UIManager : public AbstractSingleton<UIManager> {
public:
    // Every view shown last by Show goes when another is shown.
    void HideAll();
    void Show(View* view);
    template <class T>
    void Show() {
        if (T* view = GetView<T>()) Show(view);
    }
    template <class T>
    [[nodiscard]] T* GetView() const {
        for (const eng::Ref<View>& v : m_Views)
            if (auto* t = dynamic_cast<T*>(v.Get())) return t;
        return nullptr;
    }
    [[nodiscard]] View* CurrentView() const { return m_CurrentView.Get(); }
    [[nodiscard]] const std::vector<eng::Ref<View>>& Views() const { return m_Views; }

protected:
    // The registration, then every view of this object and below it, inactive ones too, in
    // hierarchy order: the scene is built.
    void Awake() override;

private:
    std::vector<eng::Ref<View>> m_Views;
    eng::Ref<View> m_CurrentView;
};

}  // namespace Lanekit::Core
