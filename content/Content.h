#pragma once

// The editor data of the game: layer names, templates and scenes. Registering twice is harmless.
namespace content {

// The scene the game boots into: its splash keeps its canvas and loads "Main".
inline constexpr const char* kFirstScene = "Boot";
inline constexpr const char* kMainScene = "Main";

void RegisterContent();

}  // namespace content
