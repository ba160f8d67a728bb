#pragma once

// Placeholders the services ship with; nothing uses them.
namespace Game {

class SomeNotSupportedAPIUsageExample1 {
public:
    void NotSupportedAPIUsageExample() {}
};

class SomeNotSupportedAPIUsageExample2 {
public:
    void NotSupportedAPIUsageExample() {}
};

}  // namespace Game
