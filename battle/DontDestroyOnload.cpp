/*
 * Marks the object as persistent already in Awake, without waiting for Start.
 */
#include "battle/DontDestroyOnload.h"

#include "engine/core/Engine.h"

void DontDestroyOnload::Awake() { eng::DontDestroyOnLoad(&gameObject()); }
