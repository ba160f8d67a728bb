#pragma once

namespace content {

// The first scene: the splash canvas, whose loading bar fills while "Main" loads, and the
// objects that live for the whole run (the persistence gateway, the run counters, the sound
// desk, the connection verdict and the services facade).
void BuildBootScene();

// The services on their survivors: the facade with its companions, the persistent ad facade
// with its ad manager, the scene loader and the main-thread dispatcher. Test fixtures build
// them the same way.
void BuildServices();

}  // namespace content
