/*
 * Declares the profile dialog, which is used in two steps: InitializeForPlayer names the player,
 * and OnPlayerDataReceived fills in the card, at once or when the server answers. Until then the
 * loading indicator shows and the content stays transparent.
 */
#pragma once

#include <cstdint>

#include "Logic/data/LogicPlayerInfo.h"
#include "client/ui/dialogs/DialogContent.h"
#include "client/ui/popups/InfoPopupToggle.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine

class CorporationBadge;
class PlayerBadge;
class RenderObjectOverUI;

/// A player's profile. One's own is shown at once; another's is fetched from the server.
class PlayerInfoDialog : public DialogContent {
public:
    // Set by InitializeForPlayer. The appearance editor uses it to hide the profile and bring it
    // back.
    static inline engine::Handle<PlayerInfoDialog> Instance;

    engine::Handle<engine::CanvasGroup> FadeGroup;
    // In opacity a second.
    float FadeInSpeed = 2;
    engine::Handle<engine::Node> LoadingIndicator;
    engine::Handle<PlayerBadge> Badge;
    engine::Handle<engine::Text> PlayerName;
    engine::Handle<engine::Node> EditIndicator;
    // Decides where the card comes from, and whether the appearance can be edited.
    bool IsForLocalPlayer = false;

    engine::Handle<engine::Node> CorpArea;
    engine::Handle<CorporationBadge> CorpBadge;
    engine::Handle<engine::Text> CorpName;
    engine::Handle<engine::Text> CorpRole;
    engine::Handle<engine::Image> CorpRoleImage;

    engine::Handle<engine::Image> XPFillImage;
    engine::Handle<engine::Text> XPLevel;
    engine::Handle<engine::Text> ProgressTowardsNextXPLevel;
    engine::Handle<engine::Text> TotalInfluenceAmt;
    engine::Handle<engine::Node> XPPopupRoot;
    engine::Handle<engine::Node> InfluencePopupRoot;

    engine::Handle<engine::Node> FeaturedShipRoot;
    engine::Handle<RenderObjectOverUI> ShipRenderer;

    // To be called once the layout's handles are filled, since it uses FadeGroup and
    // LoadingIndicator right away.
    void InitializeForPlayer(int64_t playerId);
    /// Drops the card of any other player.
    void OnPlayerDataReceived(const LogicPlayerInfo& card);

    void OnEditAppearanceClicked();
    void OnCorpButtonPressed();
    void OnXPClicked();
    void OnTotalInfluenceClicked();

protected:
    void Update() override;

private:
    void ShowCorporation();
    void ShowExperience();

    /// Until the card has arrived, only its id is known.
    LogicPlayerInfo m_playerInfo;
    // Holds back the fade in Update until there is something to show.
    bool m_hasCard = false;
    InfoPopupToggle m_xpPopup;
    InfoPopupToggle m_influencePopup;
};
