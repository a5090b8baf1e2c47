#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

/// The sign-in of the other phone platform, which this build has no service for.
class GameCenterManager {
public:
    bool IsLoggedIn = false;

    void StartAuthenticate() {}
    void Update() {}
    void onAuthenticated(bool success) { IsLoggedIn = success; }
};

/// Where a build with analytics would report its events. This one reports nothing.
class GameAnalytics {
public:
    static inline const std::map<std::string, std::string> EmptyEventValues;

    static bool UseAppsFlyer() { return false; }
    static void OnTutorialStart() {}
    static void OnTutorialFinish() {}
    static void OnPlayerLeveledUp(int32_t /*newLevel*/) {}
    static void OnTutorialStepComplete(std::string_view /*tutorialStepName*/) {}
    static void OnCrystalsSpent(std::string_view /*itemDescr*/, int32_t /*numCrystalsSpent*/) {}
};
