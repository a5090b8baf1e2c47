/*
 * Shows one row of the zone progression table and carries out the claim of its reward. SetData
 * must come first, since the press handlers read the row it stores. A press is checked against the
 * player's influence and the last claimed row, and then either explains itself in a popup or goes
 * on to DoClaimReward. Most rewards are requested from the server at once; ship experience first
 * passes through a choice of ship and a confirmation, which leave the chosen index in
 * m_selectedShipIdx for the request.
 */
#include "client/home/influence/ZoneProgressionMarker.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/RewardMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/combat/pickers/PickBattleshipDialog.h"
#include "client/home/influence/ZoneInfoPopup.h"
#include "client/home/rewards/RewardDisplay.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/dialogs/SimpleDialog.h"
#include "client/ui/popups/GenericUIHighlight.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ZoneProgressionMarker, InfluenceAmount, RewardName, RewardImage, ClaimedIndicator, PopupRoot,
                 ZoneInfoButton, ZoneInfoPrefab, OnRewardButtonClicked, OnZoneInfoClicked);

namespace {

constexpr float kClaimHighlightSeconds = 5;

template <class Row>
std::string NameOfRow(const LogicReward& reward) {
    // The cast gives null both for a missing row and for a row of another type, and either way the
    // name is empty.
    const auto* row = dynamic_cast<const Row*>(reward.RewardDataRef);
    return row ? Loc(row->TID) : std::string();
}

std::string NameOfReward(const LogicReward& reward) {
    using Type = LogicReward::_RewardType;
    switch (reward.RewardType) {
        case Type::ZoneUnlock: return Loc("TID_REWARD_NEW_ZONE");
        case Type::Credits: return Loc("TID_REWARD_CREDITS");
        case Type::Crystals: return Loc("TID_REWARD_CRYSTALS");
        case Type::ShipXP: return Loc("TID_REWARD_SHIP_XP");
        case Type::Artifact: return NameOfRow<LogicArtifactData>(reward);
        case Type::Battleship: return NameOfRow<LogicBattleshipData>(reward);
        case Type::Module: return NameOfRow<LogicModuleData>(reward);
        case Type::CZArtifactSmall: return Loc("TID_ARTIFACT_SMALL_CACHE");
        case Type::CZArtifactRegular: return Loc("TID_ARTIFACT_LARGE_CACHE");
        // Any other type of reward gets an empty name rather than an error.
        default: return {};
    }
}

} // namespace

void ZoneProgressionMarker::SetData(const LogicZoneProgressionData& markData) {
    // Only the address is kept, so the row has to outlive the marker. Rows taken from the data
    // tables are passed in here.
    m_markData = &markData;
    InfluenceAmount->SetText(std::to_string(markData.InfluenceAmount));
    RewardName->SetText(NameOfReward(markData.Reward));
    RewardImage->SetReward(markData.Reward, true);
    RewardImage->SetCanCollect(LocalPlayer().InfluencePoints() >= markData.InfluenceAmount);
    ZoneInfoButton->SetActive(markData.Reward.RewardType == LogicReward::_RewardType::ZoneUnlock);
}

void ZoneProgressionMarker::SetHighlighted(bool highlight) {
    if (highlight) {
        // Passing false does nothing, since the highlight is given its whole lifetime when it is
        // added.
        GenericUIHighlight::AddToElementForLimitedTime(kClaimHighlightSeconds, RewardImage->GetNode());
    }
}

void ZoneProgressionMarker::OnRewardButtonClicked() {
    const LogicHumanPlayer& player = LocalPlayer();
    // InfluenceRewardClaimed is the index of the last claimed row. If it is 3, row 4 has previous
    // 3 and can be claimed, row 5 has previous 4 and must wait, and row 3 has previous 2 and is
    // already claimed. Row 0 has previous -1, so it is due only while the player's value is -1.
    const int32_t previous = m_markData->DataIndex() - 1;
    if (player.InfluencePoints() < m_markData->InfluenceAmount) {
        ShowPopup(Loc("TID_MUST_REACH_INFLUENCE_FOR_REWARD", m_markData->InfluenceAmount));
    } else if (player.InfluenceRewardClaimed == previous) {
        DoClaimReward();
    } else if (player.InfluenceRewardClaimed < previous) {
        ShowPopup(Loc("TID_MUST_CLAIM_PREVIOUS_REWARD"));
    } else {
        ShowPopup(Loc("TID_ALREADY_CLAIMED"));
    }
}

void ZoneProgressionMarker::OnZoneInfoClicked() {
    if (m_zonePopup) {
        return m_zonePopup->ClosePopup();
    }
    m_zonePopup = engine::Instantiate<ZoneInfoPopup>(ZoneInfoPrefab);
    // For a zone unlock the reward's amount is the zone's number, not a quantity. The button that
    // leads here is shown for that type alone.
    m_zonePopup->SetZone(m_markData->Reward.RewardAmount);
    GameUI::Instance->AddPopup(*m_zonePopup, ZoneInfoButton);
}

void ZoneProgressionMarker::DoClaimReward() {
    if (m_markData->Reward.RewardType == LogicReward::_RewardType::ShipXP) {
        GameUI::Instance->ShowPickBattleshipDialog(true, Bind(&ZoneProgressionMarker::ConfirmShip));
    } else {
        SendCollectRewardMessage();
    }
}

void ZoneProgressionMarker::ConfirmShip(int32_t shipDataIdx) {
    // The index is captured by value because the answer to the confirmation comes after
    // ConfirmShip has returned. It must be stored before the request is sent, which reads it from
    // the member.
    const auto claim = [this, shipDataIdx] {
        m_selectedShipIdx = shipDataIdx;
        SendCollectRewardMessage();
        DialogContent::CancelIfOpen(PickBattleshipDialog::Instance);
    };
    const std::string ship = Loc(Tables().GetShipByIndex(shipDataIdx).TID);
    GameUI::Instance->ShowConfirmDialog(Loc("TID_CONFIRM_SHIP_TO_GIVE_XP_TO", ship), Bind(claim));
}

void ZoneProgressionMarker::SendCollectRewardMessage() {
    // The display is prepared before the request goes out, so that it is ready when the server's
    // answer arrives.
    ShellUtils::PrepareForRewardDisplay(m_markData->Reward, RewardImage->GetNode());
    LogicMessageCollectZoneProgressionReward request;
    request.ZoneProgressionIdx = m_markData->DataIndex();
    // This is still -1 for a reward that needs no ship.
    request.ReferencedShipIdx = m_selectedShipIdx;
    SendToServer(request);
}

void ZoneProgressionMarker::ShowPopup(const std::string& text) {
    m_popup.Toggle(text, *PopupRoot);
}
