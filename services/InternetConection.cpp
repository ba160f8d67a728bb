#include "services/InternetConection.h"

#include "services/InternetChecker.h"

void InternetConection::ClosePane() { gameObject().SetActive(false); }

void InternetConection::CheckInternet() {
    if (InternetChecker* checker = InternetChecker::Instance()) checker->OpenSetting();
}

void InternetConection::OnApplicationPause(bool paused) {
    // Closes whatever the connection and whether or not a checker exists: the player is back
    // from the settings and a fresh check decides what comes next.
    if (!paused) ClosePane();
}

void InternetConection::Open(int shown) {
    gameObject().SetActive(true);
    for (int i = 0; i < 2; ++i) {
        if (panes[i]) panes[i]->SetActive(i == shown);
    }
}
