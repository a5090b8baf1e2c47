/*
 * Maps the names that code uses for templates to their resource paths, and a few colour roles to
 * entries of the theme. The paths are compile-time constants, views of string literals that last
 * as long as the program, so reading one allocates and loads nothing; the work starts when a
 * caller hands the path to engine::Instantiate. The compiler checks the constant's name but not
 * the text behind it, so a template that moves needs its path changed here too. The colours are
 * functions instead, and ask engine::ThemeColor again on each call.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Template.h"

/// The templates and colours that code asks for by name: `engine::Instantiate<HomeUI>(UIAssets::HomeUIPrefab)`.
struct UIAssets {
    using Path = std::string_view;

    // The framework
    static constexpr Path UILayerBasePrefab = "ui/UILayer";
    // UILayer::SetModal makes one of these under a modal layer's Root and keeps it. The constant
    // shares its name with the component class, so the UIAssets:: qualifier is what tells the path
    // from the type in that call.
    static constexpr Path ModalBackground = "ui/ModalBackground";
    static constexpr Path HUDNotificationItemPrefab = "ui/NotificationItem";
    // Both TapShield::Raise and TapShield::Beneath instantiate this, so the template has to suit a
    // shield over the whole interface as well as one laid under a single menu.
    static constexpr Path TapShieldPrefab = "ui/TapShield";
    static constexpr Path RTRenderScenePrefab = "ui/RTRenderScene";
    static constexpr Path UIHighlight = "widgets/Highlight";
    static constexpr Path VertScrollbarPrefab = "widgets/VerticalScrollbar";
    static constexpr Path HorizScrollbarPrefab = "widgets/HorizontalScrollbar";
    static constexpr Path GameDialogFrame = "dialogs/DialogFrame";
    static constexpr Path SimpleDialogContent = "dialogs/SimpleDialog";
    static constexpr Path ConfirmDialogWithTogglePrefab = "dialogs/ConfirmDialogWithToggle";
    static constexpr Path InfoPopupPrefab = "popups/InfoPopup";
    static constexpr Path ButtonPopupPrefab = "popups/PopupWithButton";
    static constexpr Path ActionsPrefab = "popups/ActionsPopup";

    // The shell
    static constexpr Path IntroPrefab = "shell/Intro";
    static constexpr Path SplashScreenPrefab = "shell/SplashScreen";
    static constexpr Path ConnectionIssuePrefab = "shell/ConnectionIssue";
    static constexpr Path PreviewBackdrop = "shell/PreviewBackdrop";
    static constexpr Path SettingsDialogPrefab = "shell/SettingsDialog";
    static constexpr Path ResolutionsDialogPrefab = "shell/ResolutionsDialog";
    static constexpr Path ConfigureKeysDialogPrefab = "shell/ConfigureKeysDialog";
    static constexpr Path LinkDeviceDialogPrefab = "shell/LinkDeviceDialog";
    static constexpr Path DebugMenuPrefab = "tools/DebugMenu";

    // Battles
    static constexpr Path MPCombatEndScreenPrefab = "battle/MPCombatEndScreen";
    static constexpr Path CampaignEndScreenPrefab = "battle/CampaignEndScreen";
    // Indexed from zero while the template names count from one: index 2 gives
    // battle/TurretDamage3. Valid indexes are 0 to 4, and operator[] does not check them, so a
    // rating has to be brought into that range first.
    static constexpr std::array<Path, 5> TurretDamageVisualPrefabPerRating{
        "battle/TurretDamage1", "battle/TurretDamage2", "battle/TurretDamage3", "battle/TurretDamage4",
        "battle/TurretDamage5"};

    // The home screen
    static constexpr Path HomeUIPrefab = "home/HomeUI";
    static constexpr Path HyperspaceBackground = "home/HyperspaceBackground";
    static constexpr Path PickBattleshipDialogPrefab = "home/PickBattleshipDialog";
    // Constant and path differ in wording here, as in several entries below. Search for the
    // constant to find its uses, and for the path to find its template.
    static constexpr Path PickModeDialogPrefab = "home/PickGameModeDialog";
    static constexpr Path MaintenancePrefab = "home/MaintenanceArea";
    static constexpr Path MaintenceInfoPopupPrefab = "home/MaintenanceInfoPopup";

    // Progress and profiles
    static constexpr Path ZoneProgressionScreen = "home/influence/ZoneProgressionScreen";
    static constexpr Path CampaignNode = "home/progress/CampaignNode";
    static constexpr Path HomeUIRPAwarded = "home/rewards/RPAwardedIndicator";
    static constexpr Path ModuleImageAnimation = "home/rewards/FlyingModule";
    static constexpr Path PlayerInfoDialogPrefab = "home/profile/PlayerInfoDialog";
    static constexpr Path LeaderboardDialogPrefab = "home/profile/LeaderboardDialog";
    static constexpr Path RenamePrefab = "home/profile/RenameDialog";
    static constexpr Path ForceSetNameDialog = "home/profile/ForceSetNameDialog";

    // Modules and resources
    static constexpr Path ModuleInfoContent = "home/modules/ModuleInfoDialog";
    static constexpr Path ModuleUnlockedOverlayPrefab = "home/modules/ModuleUnlockedOverlay";
    static constexpr Path ObjectivesDialogPrefab = "home/research/ObjectivesDialog";
    static constexpr Path ArtifactRewardsPopup = "home/resources/ArtifactRewardsPopup";
    static constexpr Path ArtifactInfoDialogPrefab = "home/resources/ArtifactInfoDialog";
    static constexpr Path ConfirmDailyOfferDialogPrefab = "home/resources/ConfirmDailyOfferDialog";
    // Endings such as Content, Prefab, Dialog and Popup make no difference to the type: each of
    // these is a plain Path, and the compiler will not object to one used in place of another.
    static constexpr Path BuyCreditsContent = "home/resources/BuyMissingResourcesDialog";
    static constexpr Path ConfirmCreditSpendContent = "home/resources/ConfirmCreditsSpendDialog";
    static constexpr Path NotEnoughCrystalsDialogPrefab = "home/resources/NotEnoughCrystalsDialog";

    // Turrets and ships
    static constexpr Path TurretButtonOnShipPrefab = "home/turrets/TurretButtonOnShip";
    static constexpr Path TurretPopup = "home/turrets/TurretPopup";
    static constexpr Path TurretUpgradeInfoStatHeader = "home/turrets/TurretUpgradeInfoStatHeader";
    static constexpr Path TurretInfoContent = "home/turrets/TurretInfoDialog";
    static constexpr Path ChangeTurretNameDialog = "home/turrets/ChangeTurretNameDialog";
    static constexpr Path BoostInfoContent = "home/turrets/BoostInfoDialog";
    static constexpr Path PickTurretDialogPrefab = "home/turrets/PickTurretDialog";
    // Parallel to TurretDamageVisualPrefabPerRating, with the same length and the same zero-based
    // index: index 4 gives widgets/damage/Dot5 here and battle/TurretDamage5 there. A change in
    // the number of ratings has to reach both arrays, since each states its own size.
    static constexpr std::array<Path, 5> TurretDamageDotPrefabPerRating{"widgets/damage/Dot1", "widgets/damage/Dot2",
                                                                        "widgets/damage/Dot3", "widgets/damage/Dot4",
                                                                        "widgets/damage/Dot5"};
    static constexpr Path BSInfoContent = "home/ships/BattleshipInfoDialog";
    static constexpr Path BattleshipUnlockedOverlayPrefab = "home/ships/BattleshipUnlockedOverlay";
    static constexpr Path ShipXPOverlayPrefab = "home/ships/ShipXPOverlay";

    // Corporations
    static constexpr Path AllianceItemPrefab = "home/corporation/AllianceItem";
    static constexpr Path CorpDialogPrefab = "home/corporation/AllianceInfoDialog";
    static constexpr Path CorporationBadgePrefab = "home/corporation/CorporationBadge";
    static constexpr Path EditCorpBadgeDialogPrefab = "home/corporation/EditBadgePage";
    static constexpr Path SelectRegionPrefab = "home/corporation/SelectRegionDialog";
    static constexpr Path ReactionButtonsPrefab = "home/corporation/ReactionsButtons";
    static constexpr Path ShareReplayDialogPrefab = "home/corporation/ShareReplayDialog";

    // Colours
    static engine::Color ActionColor() { return engine::ThemeColor("gold"); }
    // Returned by value, so a caller that stores the result keeps that colour and has to ask again
    // to pick up a different one.
    static engine::Color GrayColor() { return engine::ThemeColor("quiet"); }
    static engine::Color InfoStream_Join() { return engine::ThemeColor("ally"); }
    // Shares the theme entry "quiet" with GrayColor, so retuning that entry changes both.
    static engine::Color InfoStream_Left() { return engine::ThemeColor("quiet"); }
    static engine::Color InfoStream_Promoted() { return engine::ThemeColor("own"); }
    static engine::Color InfoStream_Demoted() { return engine::ThemeColor("warning"); }
    static engine::Color InfoStream_Kicked() { return engine::ThemeColor("enemy"); }
    static engine::Color InfoStream_SettingsChanged() { return engine::ThemeColor("crystal"); }
    static engine::Color Sprite_Highlight_Color() { return engine::ThemeColor("highlight"); }
    // Builds a new array on each call; a loop does better to keep the result than to call again
    // for each index.
    static std::array<engine::Color, 5> PortraitBarColors() {
        using engine::ThemeColor;
        // The order matters, because callers can tell the entries apart only by index: 0 is "own",
        // 2 is "gold", 4 is "enemy". These theme entries also serve the functions above, so a
        // change to one of them in the theme shows in both places.
        return {ThemeColor("own"), ThemeColor("ally"), ThemeColor("gold"), ThemeColor("crystal"), ThemeColor("enemy")};
    }
};
