/*
 * Shows the profile card of one player. InitializeForPlayer notes the wanted id and then gets the
 * card, from local data for the player's own profile or from the server for another's. Either way
 * it ends in OnPlayerDataReceived, which fills the texts and pictures while the content is
 * transparent. Update then fades it in, and does nothing until a card has come.
 */
#include "client/home/profile/PlayerInfoDialog.h"

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "Logic/math/LogicMath.h"
#include "Logic/messages/PlayerMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/corporation/AllianceMemberItem.h"
#include "client/home/corporation/CorporationBadge.h"
#include "client/home/profile/ChangeNameAndPortraitDialog.h"
#include "client/home/profile/PlayerBadge.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/models/RenderObjectOverUI.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(PlayerInfoDialog, FadeGroup, FadeInSpeed, LoadingIndicator, Badge, PlayerName, EditIndicator, CorpArea,
                 CorpBadge, CorpName, CorpRole, CorpRoleImage, XPFillImage, XPLevel, ProgressTowardsNextXPLevel,
                 TotalInfluenceAmt, XPPopupRoot, InfluencePopupRoot, FeaturedShipRoot, ShipRenderer,
                 OnEditAppearanceClicked, OnCorpButtonPressed, OnXPClicked, OnTotalInfluenceClicked);

namespace {
constexpr float kFeaturedShipScale = 120;
} // namespace

void GameUI::ShowPlayerInfoDialog(int64_t playerId) {
    DialogContent::CancelIfOpen(PlayerInfoDialog::Instance);
    const auto dialog = engine::Instantiate<PlayerInfoDialog>(UIAssets::PlayerInfoDialogPrefab);
    // Runs before CreateDialog, so one's own card is filled in before the dialog has been built
    // around it.
    dialog->InitializeForPlayer(playerId);
    CreateDialog(Loc("TID_PLAYER_INFO_DLG"), *dialog);
}

void PlayerInfoDialog::InitializeForPlayer(int64_t playerId) {
    Instance = this;
    // Set before any card can arrive, because OnPlayerDataReceived compares each card with it.
    m_playerInfo.PlayerID = playerId;
    FadeGroup->Alpha = 0;
    LoadingIndicator->SetActive(true);

    IsForLocalPlayer = playerId == LocalPlayer().Id();
    if (IsForLocalPlayer) {
        OnPlayerDataReceived(LocalPlayer().CreateNewPlayerInfo());
        return;
    }
    ShellUtils::AskServerForPlayerInfo(playerId, Bind([this](const LogicMessagePlayerInfoResponse& answer) {
                                           OnPlayerDataReceived(answer.PlayerInfoResponse);
                                       }));
}

void PlayerInfoDialog::OnPlayerDataReceived(const LogicPlayerInfo& card) {
    if (!card.Equals(m_playerInfo)) {
        return;
    }
    // ShowCorporation and ShowExperience read m_playerInfo, so the card is stored before they are
    // called.
    m_playerInfo = card;
    m_hasCard = true;
    LoadingIndicator->SetActive(false);
    // A card that arrives again starts the fade from the beginning.
    FadeGroup->Alpha = 0;

    Badge->RefreshFromPlayerInfo(card);
    PlayerName->SetText(card.PlayerName);
    EditIndicator->SetActive(IsForLocalPlayer);
    ShellUtils::SpawnShipOverUI(Tables().GetShipByIndex(0).Model, *ShipRenderer, *FeaturedShipRoot, kFeaturedShipScale,
                                true);
    ShowCorporation();
    ShowExperience();
    TotalInfluenceAmt->SetText(std::to_string(card.InfluenceScore));
    // One's own card arrives before CreateDialog is called, when there may be no frame to fit yet.
    if (Frame) {
        Frame->FitHeight();
    }
}

void PlayerInfoDialog::ShowCorporation() {
    // An id of 0 means no corporation; the area is hidden and its old contents are left untouched.
    CorpArea->SetActive(m_playerInfo.AllianceID != 0);
    if (m_playerInfo.AllianceID == 0) {
        return;
    }
    CorpBadge->SetBadge(m_playerInfo.AllianceBadge);
    CorpName->SetText(m_playerInfo.AllianceName);
    CorpRole->SetText(AllianceMemberItem::GetAllianceRoleDescription(m_playerInfo.AllianceRole));
    CorpRoleImage->Picture = AllianceMemberItem::GetAllianceRoleImage(m_playerInfo.AllianceRole);
    // A role without an image hides the picture, so no empty box is drawn.
    CorpRoleImage->SetActive(CorpRoleImage->Picture != nullptr);
}

void PlayerInfoDialog::ShowExperience() {
    const int32_t xp = std::max(m_playerInfo.PlayerXP, 0);
    const int32_t perLevel = Tables().Globals.XPPerLevel;
    // The XP gathered since the last full level. With 100 XP per level, 250 XP leaves 50: the bar
    // is half full and the text reads "50 / 100".
    const int32_t progress = LogicMath::Mod(xp, perLevel);
    const int32_t level = LogicHumanPlayer::GetOneBasedXPLevel(xp);
    XPFillImage->Color = PlayerBadge::GetColorForXPLevel(level);
    XPFillImage->FillAmount = engine::Clamp01(static_cast<float>(progress) / static_cast<float>(perLevel));
    XPLevel->SetText(Loc("TID_PLAYER_XP_LEVEL", level));
    ProgressTowardsNextXPLevel->SetText(fmt::format("{} / {}", progress, perLevel));
}

void PlayerInfoDialog::Update() {
    if (m_hasCard) {
        // Unscaled time keeps the fade going when game time is slowed or stopped. At a speed of 2
        // it takes half a second.
        FadeGroup->Alpha = engine::Clamp01(FadeGroup->Alpha + engine::Time::UnscaledDelta() * FadeInSpeed);
    }
}

void PlayerInfoDialog::OnEditAppearanceClicked() {
    if (IsForLocalPlayer) {
        // The editor hides this dialog while it is open and shows it again when its own frame is
        // destroyed, so the profile is not closed here.
        const auto editor = engine::Instantiate<ChangeNameAndPortraitDialog>(UIAssets::RenamePrefab);
        GameUI::Instance->CreateDialog(Loc("TID_EDIT_APPEARANCE_DLG"), *editor);
    }
}

void PlayerInfoDialog::OnCorpButtonPressed() {
    GameUI::Instance->ShowAllianceInfoDialog(m_playerInfo.AllianceID);
}

void PlayerInfoDialog::OnXPClicked() {
    m_xpPopup.Toggle(Loc("TID_XP_HINT"), *XPPopupRoot);
}

void PlayerInfoDialog::OnTotalInfluenceClicked() {
    m_influencePopup.Toggle(Loc("TID_TOTAL_INFLUENCE_HINT"), *InfluencePopupRoot);
}
