#pragma once

// Builds the services on the objects a run keeps, with their settings from
// "Services/ServiceSettings" and their grant events from "IAP/...": the facade with its four
// companions (analytics, purchases, consent, promotion) on one object marked to survive scene
// loads, the persistent ad facade with its ad manager, the scene loader and the main-thread
// dispatcher. The first scene calls it; test fixtures build the services the same way.
void BuildServiceObjects();
