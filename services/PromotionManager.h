#pragma once
#include <string>

#include "engine/app/GUI.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

enum class CrossPromotionPosition { TopLeft = 0, BottomLeft = 1, TopRight = 2, BottomRight = 3 };

// A cross-promotion button in a screen corner: a downloaded picture that opens another game's
// page when pressed. It draws with its own style, so the shared skin of every other
// immediate-mode button stays as it was.
class PromotionManager : public eng::Behaviour {
public:
    std::string CrossPromotionUrl;
    std::string ImageUrl;
    eng::Ref<eng::Texture2D> TextureLoaded;
    bool canShow = false;
    eng::Vector2 size{200.f, 200.f};  // pixels
    CrossPromotionPosition position = CrossPromotionPosition::TopLeft;

    void SetData(const std::string& clickUrl, const std::string& imageUrl, eng::Vector2 newSize);
    void LoadImage();
    void SetPosition(CrossPromotionPosition p) { position = p; }
    void ShowPromotion() { canShow = true; }
    void HidePromotion() { canShow = false; }

    // The button's top-left corner on a screen of this size, 10 pixels in from the edges.
    [[nodiscard]] eng::Vector2 Corner(float screenWidth, float screenHeight) const;

protected:
    void OnGUI() override;

private:
    [[nodiscard]] eng::Routine cLoad(std::string url);
    eng::GUIStyle style_;
};
