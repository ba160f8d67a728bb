/*
 * Keeps two menu widgets in step with the profile: a label polls the level number every frame,
 * while a colour preview is painted at start and again on each colour event.
 */
#include "content/scenes/CasualWidgets.h"

#include <string>

#include "content/scenes/RunnerLevel.h"
#include "framework/data/GameDataHolder.h"
#include "framework/save/PlayerProfile.h"

namespace content::casual {

using VosselCore::PlayerProfile;

void ProfileLevelLabel::Update() {
    const int level = content::runner::CurrentLevelNumber();
    // With no text set, shown_ stays unchanged, so a label assigned later is still filled on the
    // next frame.
    if (level == shown_ || !text) return;
    shown_ = level;
    text->SetText("Level " + std::to_string(level));
}

void SkinPreview::Awake() {
    if (changeSkinEvent) {
        changeSkinEvent->AddListener(this, [this](eng::Color c) {
            if (model) model->SetColor(c);
        });
    }
}

void SkinPreview::Start() {
    const int equipped = PlayerProfile::instance().GetSkinEquipped();
    if (auto* skin = VosselCore::CasualGame::Data::GameDataHolder::instance()->GetSkin(equipped); skin && model) {
        model->SetColor(skin->SkinColor());
    }
}

}  // namespace content::casual
