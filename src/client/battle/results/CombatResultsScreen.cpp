/*
 * Fills the result panel once from the level and the match result: the heading, the fanfare, the
 * player's own ship and the influence change. The heading depends on whether the level is team
 * based. The local player may not be among the participants, so `me` can be null and the parts
 * about the own ship are then hidden.
 */
#include "client/battle/results/CombatResultsScreen.h"

#include <string>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/battle/hud/participants/Participants.h"
#include "client/battle/results/MatchEndedScreen.h"
#include "client/battle/ships/BattleshipModel.h"
#include "client/battle/view/ClientLevel.h"
#include "client/home/profile/PlayerBadge.h"
#include "client/home/ships/ShipRankIndicator.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/models/RenderObjectOverUI.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(CombatResultsScreen, VictoryArea, DefeatArea, FinalRankArea, FinalRankText, Celebration,
                 InfluenceDiffText, LocalPlayer, LocalBattleshipRenderer, LocalShipRank);

void CombatResultsScreen::Populate(const ClientLevel& clientLevel, const LogicMatchResult& result) {
    const LogicLevel& level = *clientLevel.GetLogicLevel();
    // The global qualifier is needed, as the LocalPlayer field hides the function of that name
    // here.
    const LogicLevelParticipant* me = level.FindParticipant(::LocalPlayer().Id());
    const bool isFirst = me && me->FinalPositionInlevel == LogicLevelParticipant::kFirstPlace;
    VictoryArea->SetActive(level.TeamBased && isFirst);
    DefeatArea->SetActive(level.TeamBased && !isFirst);
    FinalRankArea->SetActive(!level.TeamBased);
    FinalRankText->SetText(me ? ParticipantStanding(*me, "#") : "");
    Celebration->SetActive(isFirst);
    // A gain in influence earns the victory sound even without a first place.
    MatchEndedScreen::PlayFanfare(isFirst || result.InfluenceDiff > 0);

    LocalPlayer->SetActive(me != nullptr);
    LocalShipRank->SetActive(me != nullptr);
    if (me) {
        LocalPlayer->RefreshFromLocalPlayer();
        ShowOwnShip(clientLevel, *me);
    }

    const int32_t change = result.InfluenceDiff;
    // to_string writes a minus but no plus: 12 becomes "+12", -7 stays "-7" and 0 stays "0".
    InfluenceDiffText->SetText((change > 0 ? "+" : "") + std::to_string(change));
    InfluenceDiffText->Color = engine::ThemeColor(change > 0 ? "ally" : change < 0 ? "enemy" : "text");
}

// Spawns the model over the UI, then colours it as in the level. The rank is set only if the
// player owns that ship.
void CombatResultsScreen::ShowOwnShip(const ClientLevel& clientLevel, const LogicLevelParticipant& me) {
    constexpr float kShipScale = 100;
    ShellUtils::SpawnShipOverUI(Tables().GetShipByIndex(me.ShipDataIndex).Model, *LocalBattleshipRenderer,
                                LocalBattleshipRenderer->GetNode(), kShipScale, false)
        ->GetInChildren<BattleshipModel>()
        ->SetPlayerColor(clientLevel.GetPlayerColor(me.PlayerID(), me.TeamID));
    if (const LogicOwnedShipInfo* owned = ::LocalPlayer().ShipManager->GetOwnedShip(me.ShipDataIndex)) {
        LocalShipRank->SetShip(*owned);
    }
}
