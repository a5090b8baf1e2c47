/*
 * Shows one campaign level as won, playable or locked, and asks the server to start it when
 * pressed. SetIndex must come first, as the press handler and the request both work from the index
 * it stores.
 */
#include "client/home/combat/CombatCampaignNode.h"

#include <string>

#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/MatchMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/ClientTutorialManager.h"
#include "client/home/influence/ZoneProgressionScreen.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/widgets/GameButton.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(CombatCampaignNode, NodeIdx, Text, Description, StatusImg, Button, OnNodeButtonPressed);

void CombatCampaignNode::SetIndex(int idx) {
    NodeIdx = idx;
    Text->SetText(std::to_string(idx + 1));
    Description->SetText(Loc(Tables().m_lstCampaigns[idx].TitleTID));

    const LogicCampaignManager& campaign = *LocalPlayer().Campaign;
    // UnlockedLevel is also the number of levels won: at 3, rows 0 to 2 are won and row 3 is next.
    // The label counts from 1, so row 3 reads 4.
    const bool isWon = idx < campaign.UnlockedLevel();
    StatusImg->SetPicture(isWon ? "icons/check" : campaign.CanStartPlayingLevel(idx) ? "icons/play" : "icons/lock");
    GameUI::SetGrayscaleUI(GetNode(), isWon);
}

void CombatCampaignNode::OnNodeButtonPressed() {
    const LogicCampaignManager& campaign = *LocalPlayer().Campaign;
    if (!campaign.CanStartPlayingLevel(NodeIdx)) {
        // The lock is tested first, so the branches below deal only with levels that can be
        // started.
        GameUI::Instance->AddHUDMessage(Loc("TID_CAMPAING_LEVEL_LOCKED"), true);
    } else if (NodeIdx < campaign.UnlockedLevel()) {
        // Nothing is sent until the player confirms. This path does not look at the room for
        // research points; only a level not yet won does.
        GameUI::Instance->ShowConfirmDialog(Loc("TID_CONFIRM_OLD_CAMPAIGN"),
                                            Bind(&CombatCampaignNode::StartCampaignLevelNow));
    } else if (ClientTutorialManager::HasRoomForResearchPoints()) {
        StartCampaignLevelNow();
    } else {
        // What is to be done first is on the research page, under the track.
        DialogContent::CancelIfOpen(ZoneProgressionScreen::Instance);
    }
}

void CombatCampaignNode::StartCampaignLevelNow() {
    LogicMessageStartCampaignMap request;
    request.CampaignNodeID = NodeIdx;
    SendToServer(request);
    Button->SetLoadingAnimationVisible(true);
}
