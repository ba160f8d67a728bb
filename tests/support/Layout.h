#pragma once
#include <string>
#include <vector>

namespace eng {
class GameObject;
}

// The layout as a player sees it, for tests of any screen.
namespace eng::test {

// Every pair of widgets on show that overlap although neither holds the other, one line per
// pair ("A/B/C overlaps D/E"). A widget is a drawn graphic of a screen-space canvas that a
// player can see: active and enabled, not transparent, not an empty text, with some area left
// inside its masks. Two kinds of graphics settle what is on show:
// - a backdrop (a pointer target as wide as the screen and at least half as tall: a popup's
//   dim, a screen's shield) is no widget itself; a dim one puts the widgets drawn before it and
//   inside it out of play, a clear one (that only catches taps) leaves them on show;
// - an opaque graphic hides the widgets drawn before it that lie wholly inside it.
// Overlaps of less than `tolerance` pixels either way are let pass.
[[nodiscard]] std::vector<std::string> OverlappingWidgets(float tolerance = 1.f);

// The names on the path from the canvas to `obj` ("Canvas/Screens/BattleScreen/Fight").
[[nodiscard]] std::string PathOf(const GameObject& obj);

}  // namespace eng::test
