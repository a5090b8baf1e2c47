/*
 * Builds a portrait and a list row for each participant, then keeps them in step with the level.
 * InitializePortraits comes first: it stores the HUD handle, creates the views and has RefreshInfo
 * fill the rows. After that, health changes go straight to one portrait, while RefreshInfo updates
 * standings and eliminations for all of them. The button folds and unfolds the list.
 */
#include "client/battle/hud/participants/LevelUIParticipants.h"

#include <cmath>
#include <numbers>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/battle/hud/LevelUI.h"
#include "client/battle/hud/PingTeammate.h"
#include "client/battle/hud/participants/LevelParticipantInfo.h"
#include "client/battle/hud/participants/LevelParticipantPortrait.h"
#include "client/battle/view/ClientLevel.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/Fader.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(LevelUIParticipants, FriendlyPortraitsContainer, EnemyPortraitsContainer, PortaitPrefab,
                 ParticipantPrefab, ParticipantInfoItemContainer_Friendly, ParticipantInfoItemContainer_Enemy,
                 ParticipantInfoDetailsWindow, ExpandParticipantsArrow, OnButtonClicked);

void LevelUIParticipants::InitializePortraits(LevelUI& levelUI) {
    // Has to be set before the loop, since AddParticipant and RefreshInfo reach the level through
    // it.
    m_levelUI = levelUI;
    ParticipantInfoDetailsWindow->SetSceneAlpha(0);
    for (const auto& [id, participant] : levelUI.GetLogicLevel().ParticipatingPlayerInfos) {
        AddParticipant(participant);
    }
    // AddParticipant leaves the rows blank, so this call gives them their names and standings.
    RefreshInfo();
    // The arrow flips over as the list comes.
    ParticipantInfoDetailsWindow->AlphaChangedCallback = Bind([this](float alpha) {
        // Alpha 0 gives a scale of 1, alpha 0.5 gives 0 and alpha 1 gives -1, so the arrow is flat
        // halfway and upside down when the list is fully shown.
        ExpandParticipantsArrow->SetScale({1, std::cos(alpha * std::numbers::pi_v<float>)});
    });
}

void LevelUIParticipants::AddParticipant(const LogicLevelParticipant& participant) {
    const ClientLevel& view = m_levelUI->GetLevel();
    const int64_t id = participant.PlayerID();
    const bool isLocal = id == LocalPlayer().Id();
    // The check against kNoTeam matters when nobody has a team: equal team values would otherwise
    // make everyone a friend. The local player counts as a friend even then.
    const bool isFriend =
        isLocal || (participant.TeamID != LogicGameObject::kNoTeam && participant.TeamID == view.LocalPlayerTeam);

    const auto portrait = engine::Instantiate<LevelParticipantPortrait>(
        PortaitPrefab, isFriend ? FriendlyPortraitsContainer : EnemyPortraitsContainer);
    // The badge data comes from the participant's ship index and not from the ship object, so the
    // portrait can be drawn even if the lookup finds no ship.
    portrait->SetPlayerInfo(view.GetPlayerColor(id, participant.TeamID),
                            m_levelUI->GetLogicLevel().GetBattleshipByObjectId(participant.ShipInLevelObjectID),
                            Tables().GetShipByIndex(participant.ShipDataIndex));
    if (isLocal) {
        portrait->GetNode().SetAsFirstSibling();
    }
    // Both maps get the same key here. RefreshInfo relies on that when it walks Portraits and
    // looks up the row with at(), which throws on a missing key.
    Portraits[id] = portrait;
    PlayerUIs[id] = engine::Instantiate<LevelParticipantInfo>(
        ParticipantPrefab, isFriend ? ParticipantInfoItemContainer_Friendly : ParticipantInfoItemContainer_Enemy);
}

void LevelUIParticipants::RefreshPlayerHealth(const LogicBattleship& ship) {
    // A ship whose owner has no portrait is ignored.
    if (const auto portrait = Portraits.find(ship.OwnerPlayerId); portrait != Portraits.end()) {
        portrait->second->SetHealth(&ship);
    }
}

void LevelUIParticipants::RefreshInfo() {
    for (const auto& [id, portrait] : Portraits) {
        const LogicLevelParticipant* participant = m_levelUI->GetLogicLevel().FindParticipant(id);
        if (!participant) {
            continue;
        }
        // The winner is placed too, but its ship is still in the field.
        if (participant->FinalPositionInlevel > LogicLevelParticipant::kFirstPlace) {
            portrait->SetDead();
        }
        PlayerUIs.at(id)->SetInfo(*participant);
    }
}

void LevelUIParticipants::OnButtonClicked() {
    if (m_levelUI) {
        m_levelUI->PingTeammate->ResetStatus();
    }
    m_listShowing = !m_listShowing;
    if (m_listShowing) {
        ParticipantInfoDetailsWindow->StartFadeIn();
    } else {
        ParticipantInfoDetailsWindow->StartFadeOut();
    }
}
