#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

// Code points, not bytes: a UTF-8 continuation byte adds nothing.
int Glyphs(std::string_view s) {
    int n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

bool IsTagName(std::string_view tag) {
    if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
    for (std::string_view name : {"b", "i", "color", "size", "material", "quad"}) {
        if (tag == name || (tag.size() > name.size() && tag.substr(0, name.size()) == name && tag[name.size()] == '=')) return true;
    }
    return false;
}

std::string StripTags(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '<') {
            const size_t close = s.find('>', i + 1);
            if (close != std::string::npos && IsTagName(std::string_view(s).substr(i + 1, close - i - 1))) {
                i = close;
                continue;
            }
        }
        out.push_back(s[i]);
    }
    return out;
}

}  // namespace

std::vector<std::string> Text::Lines(int size, float wrapWidth) const {
    const std::string plain = richText_ ? StripTags(text_) : text_;
    const float advance = kAdvance * static_cast<float>(size);
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t nl = plain.find('\n', start);
        const std::string para = plain.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (wrapWidth <= 0.f || static_cast<float>(Glyphs(para)) * advance <= wrapWidth) {
            out.push_back(para);
        } else {
            // Greedy word wrap; a word longer than the line stands on a line of its own.
            std::string line;
            size_t i = 0;
            while (i <= para.size()) {
                size_t sp = para.find(' ', i);
                if (sp == std::string::npos) sp = para.size();
                const std::string word = para.substr(i, sp - i);
                const std::string candidate = line.empty() ? word : line + " " + word;
                if (!line.empty() && static_cast<float>(Glyphs(candidate)) * advance > wrapWidth) {
                    out.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                i = sp + 1;
            }
            out.push_back(line);
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

bool Text::Fits(int size) const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return true;
    const Rect& r = rt->rect();
    const bool wrap = hWrap_ == HorizontalWrapMode::Wrap;
    const std::vector<std::string> ls = Lines(size, wrap ? r.width : 0.f);
    const float advance = kAdvance * static_cast<float>(size);
    for (const std::string& l : ls) {
        if (static_cast<float>(Glyphs(l)) * advance > r.width) return false;
    }
    return static_cast<float>(ls.size()) * kLineHeight * static_cast<float>(size) * lineSpacing_ <= r.height;
}

int Text::appliedFontSize() const {
    if (!bestFit_) return fontSize_;
    for (int s = resizeTextMaxSize(); s > resizeTextMinSize(); --s) {
        if (Fits(s)) return s;
    }
    return resizeTextMinSize();
}

std::vector<std::string> Text::lines() const {
    const RectTransform* rt = rectTransform();
    const float wrap = hWrap_ == HorizontalWrapMode::Wrap && rt != nullptr ? rt->rect().width : 0.f;
    return Lines(appliedFontSize(), wrap);
}

float Text::preferredWidth() const {
    float widest = 0.f;
    for (const std::string& l : Lines(fontSize_, 0.f)) widest = std::max(widest, static_cast<float>(Glyphs(l)));
    return widest * kAdvance * static_cast<float>(fontSize_);
}

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    const float wrap = hWrap_ == HorizontalWrapMode::Wrap && rt != nullptr ? rt->rect().width : 0.f;
    const auto n = static_cast<float>(Lines(fontSize_, wrap).size());
    return n * kLineHeight * static_cast<float>(fontSize_) * lineSpacing_;
}

}  // namespace eng
