/*
 * Downloads a picture and draws it as a clickable button in a screen corner. SetData stores the
 * link, the address and the size, then LoadImage starts the routine that requests the picture. The
 * success callback fills TextureLoaded, and OnGUI draws nothing until that is set and canShow is
 * true.
 */
#include "services/PromotionManager.h"

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "services/AnalyticsManager.h"
#include "services/FerrowBridge.h"
#include "services/TolmWebRequests.h"

// The fields are set before LoadImage because it reads them. A picture loaded earlier stays on the
// button until the new one arrives, and also if the new one fails.
void PromotionManager::SetData(const std::string& clickUrl, const std::string& imageUrl, eng::Vector2 newSize) {
    CrossPromotionUrl = clickUrl;
    ImageUrl = imageUrl;
    size = newSize;
    LoadImage();
}

void PromotionManager::LoadImage() {
    if (CrossPromotionUrl.empty() || ImageUrl.empty()) return;
    StartRoutine(cLoad(ImageUrl));
}

eng::Routine PromotionManager::cLoad(std::string /*url*/) {
    // The request runs on the utility's runner; this routine only waits for its answer, so the
    // answer is dropped when this component has gone.
    auto finished = std::make_shared<bool>(false);
    eng::Ref<PromotionManager> self(this);
    Brakko::TolmWebRequests::GetTexture(
        ImageUrl,
        [finished](const std::string& error) {
            *finished = true;
            eng::Debug::LogError("Cross promotion: the picture did not load: " + error);
        },
        [self, finished](eng::Ref<eng::Texture2D> texture) {
            *finished = true;
            if (self) self->TextureLoaded = texture;
        },
        this);
    eng::WaitUntil loaded{[finished] { return *finished; }};
    co_await std::move(loaded);
}

eng::Vector2 PromotionManager::Corner(float w, float h) const {
    switch (position) {
        case CrossPromotionPosition::TopLeft: return {10.f, 10.f};
        case CrossPromotionPosition::BottomLeft: return {10.f, h - size.y - 10.f};
        // On a 1080 x 1920 screen with a 200 x 200 button, TopRight gives x = 1080 - 200 - 10 =
        // 870 and y = 10.
        case CrossPromotionPosition::TopRight: return {w - size.x - 10.f, 10.f};
        case CrossPromotionPosition::BottomRight: return {w - size.x - 10.f, h - size.y - 10.f};
    }
    return {0.f, 0.f};
}

void PromotionManager::OnGUI() {
    if (!canShow || !TextureLoaded) return;
    // The same picture for each state, so hovering or pressing does not change the button's look.
    style_.normal.background = TextureLoaded;
    style_.hover.background = TextureLoaded;
    style_.active.background = TextureLoaded;
    const eng::Vector2 corner =
        Corner(static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height()));
    if (eng::GUI::Button(eng::Rect(corner.x, corner.y, size.x, size.y), "", style_)) {
        eng::Application::OpenURL(CrossPromotionUrl);
        // Analytics is optional: the page has already been opened when the event is logged.
        if (FerrowBridge* bridge = FerrowBridge::Instance(); bridge != nullptr && bridge->analytics) {
            bridge->analytics->LogGameEvent("click_cross_promotion");
        }
    }
}
