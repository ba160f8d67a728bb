#pragma once

namespace content {

// The first scene: the splash canvas, whose loading bar fills while "Main" loads, and the
// objects that live for the whole run (the persistence gateway, the run counters, the sound
// desk, the connection verdict and the services facade).
void BuildBootScene();

}  // namespace content
