#pragma once
#include <string>

#include "engine/assets/Asset.h"

namespace eng {

// A named placeholder typeface: texts are laid out with fixed metrics (see Text) and the
// window draws them in its own font; the family is what it would ask for.
class Font : public Asset {
public:
    std::string family = "DejaVu Sans";
};

}  // namespace eng
