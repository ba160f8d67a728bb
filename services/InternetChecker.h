#pragma once
#include "battle/Singleton.h"

enum class ConnectionState { Undefined = 0, Connected = 1, Disconnected = 2 };

// The run's connection verdict. This stand-in holds the state only (set by whoever knows it);
// the ping and reachability checks come with the services.
class InternetChecker : public Singleton<InternetChecker> {
public:
    bool Test = true;  // master flag: while false there is no internet whatever the state
    ConnectionState _connectionState = ConnectionState::Undefined;
    bool _skipCheck = false;

    [[nodiscard]] bool HasInternet() const {
        return (_skipCheck || _connectionState == ConnectionState::Connected) && Test;
    }
};
