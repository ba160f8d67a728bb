#pragma once
#include <vector>

namespace eng {
class Component;
}

namespace Lanekit::Core {

// Reports an editor-set field that is missing, once per field for the life of the component
// that holds the check: a kit singleton made on demand has none of its fields, and a pickup
// that finds its effect unset would otherwise repeat the line at every coin.
class FieldCheck {
public:
    // True when `present`; else false, after the error line
    // "<type> on '<object>': <field> is not set" the first time for that field.
    bool Require(bool present, const eng::Component& owner, const char* type, const char* field);

private:
    std::vector<const char*> reported_;
};

}  // namespace Lanekit::Core
