/*
 * Declares the strip's interface, with its element handles and templates public and its running
 * state private. Two kinds of state meet here: the static amounts belong to the class and are
 * shared by every header, while the counters, popup handles and saved panel placements are made
 * anew with each one. Presses, landed reward elements, matchmaking messages and changes of the
 * screen's shape enter through the On... methods. Code that resets the display has to deal with
 * the statics explicitly, because building a new header leaves them as they were.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "client/home/header/CurrencyCounter.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class Graphic;
class Image;
class Layout;
class Text;
} // namespace engine

class Fillbar;
class GameButton;
class LogicMessageMatchmakingStatusUpdate;
class MatchmakingPanel;
class PlayerBadge;
class PopupBase;
class RewardDisplay;
class ZoneIndicator;

/// The strip at the top of the home screen: who the player is, what they own and how far they have come. While a match
/// is being found, it shows the matchmaking panel instead.
class HomeUIHeader : public engine::Component {
public:
    /// An element's place as its template gives it.
    struct RectTransformSavedData {
        // All four values belong to one placement and have to be taken and put back together: a
        // position or size delta means something different under other anchors.
        engine::Vec2 AnchorMin{0};
        engine::Vec2 AnchorMax{0};
        engine::Vec2 AnchoredPosition{0};
        engine::Vec2 SizeDelta{0};

        static RectTransformSavedData CreateFrom(const engine::Node& element);
        // Restoring leaves the snapshot unchanged, so one saved copy can serve for any number of
        // turns of the screen.
        void RestoreTo(engine::Node& element) const;
    };

    // The side widths are unequal, 700 units here against 340 on the right, so neither can stand
    // in for the other.
    static constexpr float LeftAreaWidthInLandscape = 700;
    static constexpr float RightAreaWidthInLandscape = 340;

    // Currencies
    engine::Handle<engine::Text> NumCredits;
    engine::Handle<engine::Text> NumCrystals;
    engine::Handle<engine::Node> CreditsAnimationDestination;
    engine::Handle<engine::Node> CrystalAnimationDestination;
    /// These two may be left out.
    engine::Handle<engine::Node> CreditsGlow;
    engine::Handle<engine::Node> CrystalsGlow;
    engine::Template CreditPopupPrefab;
    engine::Template CrystalPopupPrefab;
    engine::Handle<engine::Node> CreditPopupRoot;
    engine::Handle<engine::Node> CrystalPopupRoot;
    engine::Handle<engine::Node> ScreenSpaceAnimationsContainer;

    // The player
    /// The two halves of the XP bar.
    std::vector<engine::Handle<engine::Image>> ProgressToNextLevel;
    std::vector<engine::Handle<engine::Node>> ToShowWhenPlayerNameSet;
    engine::Handle<engine::Text> PlayerName;
    engine::Handle<PlayerBadge> LocalPlayerBadge;
    std::vector<engine::Handle<engine::Image>> ColoredWithPortrait;
    engine::Template PlayerMenuPopupPrefab;
    engine::Handle<engine::Node> PlayerMenuRoot;

    // Influence
    engine::Handle<engine::Text> InfluenceNumber;
    engine::Handle<engine::Node> ZoneProgressionArea;
    engine::Handle<ZoneIndicator> ZoneInfo;
    engine::Handle<Fillbar> ZoneProgressFillbar;
    engine::Handle<engine::Text> ZoneProgressInfluenceText;
    engine::Handle<RewardDisplay> NextReward;
    engine::Handle<engine::Node> ZoneRewardReadyIndicator;
    engine::Handle<engine::Node> RankedProgressionArea;
    engine::Handle<engine::Text> RankedInfluenceAmount;
    engine::Handle<engine::Text> RankedSeasonEndText;

    // Finding a match
    engine::Handle<MatchmakingPanel> MatchmakingIndicator;
    engine::Handle<engine::Node> HideDuringMatchmaking;
    engine::Handle<engine::Node> MMTeammateArea;
    engine::Handle<PlayerBadge> MMTeammateBadge;
    engine::Handle<engine::Text> MMTeammateName;
    engine::Handle<engine::Node> WaitingForTeammateArea;
    engine::Handle<GameButton> CancelTeammateButton;

    // What changes with the orientation
    engine::Handle<engine::Layout> ContentTarget;
    engine::Handle<engine::Node> LeftArea;
    engine::Handle<engine::Node> RightArea;
    std::vector<engine::Handle<engine::Graphic>> HideOnLandscape;
    engine::Handle<engine::Node> CreditsArea;
    engine::Handle<engine::Node> CrystalsArea;
    // These hold one position per currency and orientation. All four stay at zero until they are
    // given a value.
    engine::Vec2 CreditsPos_Landscape{0};
    engine::Vec2 CrystalPos_Landscape{0};
    engine::Vec2 CreditsPos_Portrait{0};
    engine::Vec2 CrystalPos_Portrait{0};

    bool MatchmakingActive = false;

    /// At the login: starts the counters at what the player has, so that none of it flies in.
    static void InitializeDisplay();

    void OnLocalPlayerRefreshed();
    // Zones count from 1 here, as they do in ZoneIndicator, which subtracts 1 to find the table
    // row.
    void SetPlayerZone(int oneBasedZone);
    void SetProgressToNextLevel(float t);
    void OnXPAnimatedElementLanded();
    void OnCurrencyElementLanded(bool isCrystals, int32_t amount);
    void PlayCrystalsPulseAnimation();
    void PlayCreditsPulseAnimation();
    void OnMatchmakingUpdated(const LogicMessageMatchmakingStatusUpdate& m);
    void OnScreenOrientationChanged();
    // A changed safe zone takes the same path as a turn of the screen, so
    // OnScreenOrientationChanged must cope with being called when the orientation is still the
    // same.
    void OnSafeZoneAdjusted() { OnScreenOrientationChanged(); }

    void OnCrystalsClicked();
    void OnCreditsClicked();
    // True means credits here, but crystals in OnCurrencyElementLanded. Handing one flag on as the
    // other without negating it would swap the currencies.
    void OnAddResourcesPressed(bool isCredits);
    void OnPlayerNamePressed();
    void OnZoneClicked();
    void OnRankedProgressionClicked();
    void OnCancelMatchmakingPressed();
    void OnCancelWaitForTeammateClicked();
    void DBG_OnStartMatchNowClicked();

protected:
    void OnCreated() override;
    void Update() override;

private:
    // Zero would be an empty bar, which is a real state, so the marker for "nothing shown yet" is
    // negative.
    static constexpr float kNotShownYet = -1;

    void UpdateWaitingForTeammate();
    void UpdateXP();
    void ShowMatchmaking(const LogicMessageMatchmakingStatusUpdate& m);
    // The handle comes in by reference so that the popup opened here can be stored in the caller's
    // member and found again at the next press.
    void ToggleCurrencyPopup(engine::Handle<PopupBase>& popup, const engine::Template& prefab, engine::Node& root,
                             bool isCredits);
    void LayOutForLandscape();
    void LayOutForPortrait();

    // These outlive the header, so that what was won in a battle flies in afterwards, and only once.
    static inline int32_t s_lastCrystalAmt = 0;
    static inline int32_t s_lastCreditsAmt = 0;
    static inline int32_t s_displayCrystalAmt = 0;
    static inline int32_t s_displayCreditsAmt = 0;
    static inline double s_fpCrystalAmt = 0;
    static inline double s_fpCreditAmt = 0;
    // This is static in spite of its prefix: all headers share it, and it keeps its value when one
    // is destroyed.
    static inline int32_t m_lastXP = 0;
    // Both progress values start at the marker once per run of the program, not once per header. A
    // later header finds whatever the last one left.
    static inline float s_displayProgressToNextLevel = kNotShownYet;
    static inline float s_targetProgressToNextLevel = kNotShownYet;

    // The order inside the braces matters. The first two amounts are both int32_t, so swapping
    // them would still compile. The flag after them is true for crystals and false for credits.
    CurrencyCounter m_crystals{{s_lastCrystalAmt, s_displayCrystalAmt, s_fpCrystalAmt}, true};
    CurrencyCounter m_credits{{s_lastCreditsAmt, s_displayCreditsAmt, s_fpCreditAmt}, false};
    float m_levelSpeed = 0;
    // Each popup has a handle of its own, so whether one is open can be told apart from the
    // others.
    engine::Handle<PopupBase> m_crystalPopup;
    engine::Handle<PopupBase> m_creditPopup;
    engine::Handle<PopupBase> m_playerMenu;
    // Both placements are all zeros until a result of CreateFrom is assigned, so they must be
    // filled before RestoreTo is used on them.
    RectTransformSavedData LeftPanel;
    RectTransformSavedData RightPanel;
};
