#pragma once
#include <string>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A text label. The text is kept verbatim; layout uses fixed metrics, the same everywhere so
// that sizes are deterministic: each character (code point) advances kAdvance x the font size,
// a line is kLineHeight x the font size x lineSpacing high. Rich-text tags ("<b>", "<color=..>")
// take no room when supportRichText is on.
class Text : public Graphic {
public:
    static constexpr float kAdvance = 0.5f;
    static constexpr float kLineHeight = 1.15f;

    Text() : Graphic(Color{50.f / 255.f, 50.f / 255.f, 50.f / 255.f, 1.f}) {}

    [[nodiscard]] const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    [[nodiscard]] const Ref<Font>& font() const { return font_; }
    void SetFont(Ref<Font> f) { font_ = std::move(f); }
    [[nodiscard]] int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    [[nodiscard]] FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle s) { fontStyle_ = s; }
    [[nodiscard]] TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    [[nodiscard]] float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { lineSpacing_ = s; }
    [[nodiscard]] bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool v) { richText_ = v; }
    [[nodiscard]] HorizontalWrapMode horizontalOverflow() const { return hWrap_; }
    void SetHorizontalOverflow(HorizontalWrapMode m) { hWrap_ = m; }
    [[nodiscard]] VerticalWrapMode verticalOverflow() const { return vWrap_; }
    void SetVerticalOverflow(VerticalWrapMode m) { vWrap_ = m; }

    // Best fit: the largest size from resizeTextMaxSize down to resizeTextMinSize at which the
    // text fits the rectangle (the minimum when none does).
    [[nodiscard]] bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool v) { bestFit_ = v; }
    [[nodiscard]] int resizeTextMinSize() const { return minSize_; }
    void SetResizeTextMinSize(int s) { minSize_ = s; }
    [[nodiscard]] int resizeTextMaxSize() const { return maxSize_; }
    void SetResizeTextMaxSize(int s) { maxSize_ = s; }

    // The size the text is drawn at: fontSize, or the best fit's choice.
    [[nodiscard]] int appliedFontSize() const;
    // The lines as drawn at the applied size (wrapped to the rectangle's width when wrapping),
    // tags removed.
    [[nodiscard]] std::vector<std::string> lines() const;
    // Unwrapped width of the longest line, and the height of the lines wrapped to the current
    // width, at fontSize.
    [[nodiscard]] float preferredWidth() const;
    [[nodiscard]] float preferredHeight() const;

    [[nodiscard]] float preferredSize(int axis) const override { return axis == 0 ? preferredWidth() : preferredHeight(); }
    [[nodiscard]] float minSize(int) const override { return 0.f; }

private:
    [[nodiscard]] std::vector<std::string> Lines(int size, float wrapWidth) const;
    [[nodiscard]] bool Fits(int size) const;

    std::string text_;
    Ref<Font> font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.f;
    bool richText_ = true;
    HorizontalWrapMode hWrap_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode vWrap_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
};

}  // namespace eng
