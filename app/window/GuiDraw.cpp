// The immediate-mode GUI lives apart from the UI-tree drawing: engine/app/GUI.h and
// engine/ui/Text.h each declare eng::TextAnchor, so one file cannot include both.
#include <algorithm>
#include <string_view>

#include "app/window/Painter.h"
#include "app/window/SdlBackend.h"
#include "engine/app/GUI.h"

namespace gorran::window {

// Draws the calls in list order, so later ones cover earlier ones. Each call sets its own clip for
// its text and lifts it afterwards, so the next call's box is not cut by it.
void SdlBackend::DrawGUI(const std::vector<eng::GUICall>& calls) {
    painter_->SetClip(nullptr);
    for (const eng::GUICall& call : calls) {
        const eng::Rect r = call.rect.Normalized();
        // GUI rectangles count from the top-left already; only the scale applies.
        const SDL_FRect box{r.x * scaleX_, r.y * scaleY_, r.width * scaleX_, r.height * scaleY_};
        const eng::GUIStyle& style = call.style;
        switch (call.kind) {
            case eng::GUICall::Kind::Box:
                painter_->FillRect(box, {0.f, 0.f, 0.f, 0.5f});
                painter_->OutlineRect(box, {1.f, 1.f, 1.f, 0.35f});
                break;
            case eng::GUICall::Kind::Button:
                painter_->FillRect(box, call.pressed ? eng::Color{0.2f, 0.2f, 0.2f, 0.9f}
                                                     : eng::Color{0.35f, 0.35f, 0.35f, 0.9f});
                painter_->OutlineRect(box, {1.f, 1.f, 1.f, 0.5f});
                break;
            case eng::GUICall::Kind::Label: break;
        }
        if (call.text.empty()) continue;
        // A size of zero or less means 14 points. With a vertical scale of 1.5 that gives 21
        // pixels.
        const float points = style.fontSize > 0 ? static_cast<float>(style.fontSize) : 14.f;
        const int px = std::max(1, static_cast<int>(points * scaleY_));
        // The anchors are taken to be numbered row by row from the upper left, three to a row: 7
        // gives column 1 and row 2, centred at the bottom.
        const int anchor = static_cast<int>(style.alignment);
        const int column = anchor % 3, row = anchor / 3;
        // One line per newline; the IMGUI's word wrap is not reproduced.
        std::vector<std::string_view> lines;
        const std::string_view all = call.text;
        // The lines are views into the call's text, not copies. A trailing newline adds an empty
        // last line, which still counts towards the block's height.
        for (size_t start = 0;;) {
            const size_t nl = all.find('\n', start);
            lines.push_back(all.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
            if (nl == std::string_view::npos) break;
            start = nl + 1;
        }
        const float lineHeight = static_cast<float>(painter_->LineHeight(px));
        const float block = lineHeight * static_cast<float>(lines.size());
        // The whole block is placed, not each line: two lines of 20 in a box 100 high, middle row,
        // start 30 below its top. Text at an edge keeps a margin of 2.
        float y = box.y + (row == 0 ? 2.f : row == 1 ? (box.h - block) * 0.5f : box.h - block - 2.f);
        // The added 1 makes up for the fraction the cast drops from the size: a width of 20.5
        // clips at 21.
        const SDL_Rect clip{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w + 1.f),
                            static_cast<int>(box.h + 1.f)};
        painter_->SetClip(&clip);
        for (std::string_view line : lines) {
            const float w = painter_->MeasureText(line, px).x;
            const float x = box.x + (column == 0 ? 2.f : column == 1 ? (box.w - w) * 0.5f : box.w - w - 2.f);
            painter_->DrawText(line, x, y, px, style.normal.textColor);
            y += lineHeight;
        }
        painter_->SetClip(nullptr);
    }
}

}  // namespace gorran::window
