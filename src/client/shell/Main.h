#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/Sorting.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class Picture;
}

class LevelAssets;

/// The root of the first scene. It starts the game, and holds the colours and the registries that all screens share.
class Main : public engine::Component {
public:
    static constexpr const char* kScene = "scenes/Main";

    static constexpr auto BattleshipSortingLayerID = engine::SortingLayer::Battleships;
    static constexpr auto ShadowsSortingLayerID = engine::SortingLayer::Shadows;
    static constexpr auto FighterShadowsSortingLayerID = engine::SortingLayer::FighterShadows;
    static constexpr auto LevelBackgroundSortingLayerID = engine::SortingLayer::LevelBackground;
    static constexpr auto EffectSortingLayerID = engine::SortingLayer::Effects;
    static constexpr auto UISortingLayerID = engine::SortingLayer::UI;
    static constexpr std::array FighterSortingLayerIDs = {
        engine::SortingLayer::Fighters_0, engine::SortingLayer::Fighters_1, engine::SortingLayer::Fighters_2,
        engine::SortingLayer::Fighters_3, engine::SortingLayer::Fighters_4};
    static constexpr std::string_view ShipTurretFireAnimState = "shipTurretFire";

    static inline engine::Handle<Main> Instance;
    /// The server has announced that it will shut down.
    static inline bool InMaintenance = false;

    /// Three integers joined by dots, which replace the running version.
    std::string VersionOverride;
    /// Keeps the account in this folder of the user's documents, apart from the one that is played with.
    std::string DevAccountFolder;
    bool OfflineMode = false;

    engine::Color RedPreset, RedPreset_Dark, RedPreset_Light;
    engine::Color GreenPreset, GreenPreset_Dark, GreenPreset_Light;
    engine::Color BluePreset, BluePreset_Dark, BluePreset_Light;
    engine::Color YellowPreset, YellowPreset_Dark, YellowPreset_Light;
    engine::Color PurplePreset, PurplePreset_Dark, PurplePreset_Light;
    engine::Color GrayPreset;

    engine::Handle<LevelAssets> LevelAssetsPrefab;
    engine::Template MusicPlayerPrefab;
    engine::Template SFXManagerPrefab;

    const engine::Picture* CorpLeaderIcon = nullptr;
    const engine::Picture* CorpColeaderIcon = nullptr;
    const engine::Picture* CorpElderIcon = nullptr;
    const engine::Picture* CorpMemberIcon = nullptr;

    static bool IsInLandscapeView();
    static bool UseSteam() { return false; }
    float DPI() const { return m_dpi; }

    static void RefreshMaintenance(bool inMaintenance, int32_t secondsRemainingFromNow);
    /// Never below 0.
    static int32_t GetSecondsUntilMaintenance();

protected:
    void OnCreated() override;

private:
    void ApplyVersionOverride() const;

    static inline int32_t MaintenanceSecondsRemainingBase = 0;
    static inline double MaintenanceBaseTime = 0;

    float m_dpi = 120;
};
