/*
 * Brings up the game when the first scene is created, and keeps the countdown to maintenance. The
 * instance, the version and the display density are all set before the game is created, so that
 * its start-up can already read them. The countdown is stored as the seconds left and the moment
 * they were reported, and is worked out anew on each request.
 */
#include "client/shell/Main.h"

#include <algorithm>

#include "Logic/LogicVersion.h"
#include "client/battle/view/LevelAssets.h"
#include "client/shell/Game.h"
#include "client/shell/loading/SplashScreen.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(Main, VersionOverride, DevAccountFolder, OfflineMode, RedPreset, RedPreset_Dark, RedPreset_Light,
                 GreenPreset, GreenPreset_Dark, GreenPreset_Light, BluePreset, BluePreset_Dark, BluePreset_Light,
                 YellowPreset, YellowPreset_Dark, YellowPreset_Light, PurplePreset, PurplePreset_Dark,
                 PurplePreset_Light, GrayPreset, LevelAssetsPrefab, MusicPlayerPrefab, SFXManagerPrefab, CorpLeaderIcon,
                 CorpColeaderIcon, CorpElderIcon, CorpMemberIcon);

namespace {
/// A display that reports less does not know its size.
constexpr float kLowestCredibleDpi = 50;
} // namespace

void Main::OnCreated() {
    Instance = this;
    ApplyVersionOverride();
    // Otherwise the default density from the header stays in force.
    if (engine::Screen::Dpi() > kLowestCredibleDpi) {
        m_dpi = engine::Screen::Dpi();
    }
    Game::CreateInstance();
    SplashScreen::SetSplashScreenLoaded(true);
}

void Main::ApplyVersionOverride() const {
    if (VersionOverride.empty()) {
        return;
    }
    // Fewer than three parts make at() throw, and parts after the third are ignored.
    const std::vector<std::string_view> numbers = engine::Split(VersionOverride, ".");
    engine::ParseField(numbers.at(0), LogicVersion::MAJOR);
    engine::ParseField(numbers.at(1), LogicVersion::MINOR);
    engine::ParseField(numbers.at(2), LogicVersion::ClientRevision);
}

bool Main::IsInLandscapeView() {
    return engine::Screen::IsLandscape();
}

void Main::RefreshMaintenance(bool inMaintenance, int32_t secondsRemainingFromNow) {
    InMaintenance = inMaintenance;
    MaintenanceSecondsRemainingBase = secondsRemainingFromNow;
    MaintenanceBaseTime = engine::Time::UnscaledNow();
}

int32_t Main::GetSecondsUntilMaintenance() {
    const auto elapsed = static_cast<int32_t>(engine::Time::UnscaledNow() - MaintenanceBaseTime);
    // With 300 seconds reported, after 120 the result is 300 - 120 = 180; after 400 it is 400 -
    // 400 = 0.
    return std::max(MaintenanceSecondsRemainingBase, elapsed) - elapsed;
}
