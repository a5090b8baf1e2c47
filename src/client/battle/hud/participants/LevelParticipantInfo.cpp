/*
 * Fills one row of the participant list and turns a tap on it into a camera move. SetInfo must run
 * first, because OnButtonClicked dereferences the Info pointer it stores.
 */
#include "client/battle/hud/participants/LevelParticipantInfo.h"

#include "Logic/level/LogicLevelParticipant.h"
#include "client/battle/hud/LevelUI.h"
#include "client/battle/hud/participants/Participants.h"
#include "client/battle/input/MapPointer.h"
#include "client/battle/ships/ClientBattleship.h"
#include "client/battle/view/ClientLevel.h"
#include "client/home/profile/PlayerBadge.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(LevelParticipantInfo, PlayerName, PlayerDeadIndicator, FinalStanding, PlayerBadge, OnButtonClicked);

void LevelParticipantInfo::SetInfo(const LogicLevelParticipant& participant) {
    Info = &participant;
    const auto& colors = GetInParents<LevelUI>()->GetLevel().PlayerColors;
    const auto color = colors.find(participant.PlayerID());
    PlayerName->SetText(ParticipantName(participant));
    // A player with no entry in PlayerColors gets the clear colour, so the name is set but not
    // seen.
    PlayerName->Color = color != colors.end() ? color->second : engine::Color::Clear();
    FinalStanding->SetText(ParticipantStanding(participant, "#"));
    // The comparison is strict, so the winner's row is not marked as dead.
    PlayerDeadIndicator->SetActive(participant.FinalPositionInlevel > LogicLevelParticipant::kFirstPlace);
    PlayerBadge->RefreshFromPlayerInfo(participant.Player);
}

void LevelParticipantInfo::OnButtonClicked() {
    // Once the ship has no view the tap does nothing.
    if (const ClientBattleship* view = FindShipView(GetInParents<LevelUI>()->GetLogicLevel(), *Info)) {
        MapPointer::FocusOn(view->GetNode().WorldPosition());
    }
}
