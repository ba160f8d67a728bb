/*
 * Picks the odds entry by the line's own sibling position and writes it as text; a position past
 * the end of the table leaves the text as it was.
 */
#include "screens/SummoningItem.h"

#include <charconv>
#include <string>

#include "engine/core/Transform.h"

void SummoningItem::Show(const SummoningData& data) {
    const auto i = static_cast<size_t>(transform().GetSiblingIndex());
    if (!rate || i >= data.rate.size()) return;
    const float percent = static_cast<float>(data.rate[i]) / 10.f;
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, percent);
    rate->SetText((ec == std::errc() ? std::string(buf, end) : std::string("?")) + "%");
}
