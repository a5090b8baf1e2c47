/*
 * Runs the exchange of pings between the local player and one teammate. Sending goes from the ping
 * button to an option, which arms a placement, and then to a tapped nav point, which sends the
 * message and closes the prompt. ShowPing draws a ping that has arrived and, if it is the
 * teammate's, starts a timer during which the ping button also moves the camera. The pending flag
 * is shared with LevelUI, whose move display pauses while it is set.
 */
#include "client/battle/hud/PingTeammate.h"

#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/LogicNavPoint.h"
#include "Logic/messages/MatchMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/battle/hud/LevelUI.h"
#include "client/battle/hud/participants/Participants.h"
#include "client/battle/input/MapPointer.h"
#include "client/battle/map/ClientNavPoint.h"
#include "client/battle/ships/ClientBattleship.h"
#include "client/battle/view/ClientLevel.h"
#include "client/home/profile/PlayerBadge.h"
#include "client/shell/Main.h"
#include "client/shell/Shortcuts.h"
#include "client/shell/audio/SFXManager.h"
#include "client/ui/popups/GenericUIHighlight.h"
#include "client_lib/ClientApplication.h"
#include "engine/Prelude.h"
#include "engine/render/world/Line.h"

ENGINE_COMPONENT(PingTeammate, LevelUI, PingButtonRoot, PingOptionsPanel, WaitingForConfirmationPanel,
                 WaitinfForConfirmationText, TeammateName, TeammateBadge, TeammateSays, PingRouteIndicatorPrefab,
                 OnPingButtonClicked, OnPingOptionClicked, OnClosePingPromptClicked);

namespace {

/// Who is to go to the nav point, as the sender sees it.
constexpr int32_t kSenderMoves = 0;
constexpr int32_t kReceiverMoves = 1;
// Used for both the badge highlight and m_GoToPosTimer, so the highlight, the teammate's words and
// the camera shortcut last equally long.
constexpr float kPingAttentionSeconds = 5;

// One ping reads differently on each side. For type 0 the sender passes true and gets the IMOVE
// text, while the receiver compares 0 with kReceiverMoves, passes false and gets YOUMOVE.
const char* PingTextKey(bool localPlayerMoves) {
    return localPlayerMoves ? "TID_TEAMMATE_PING_IMOVE" : "TID_TEAMMATE_PING_YOUMOVE";
}

} // namespace

void PingTeammate::OnStarted() {
    PingOptionsPanel->SetActive(false);
    WaitingForConfirmationPanel->SetActive(false);
    const LogicLevelParticipant* teammate = FindTeammate();
    // If this fails, m_teammatePlayerID keeps its 0, which HasTeammate reads as no teammate: the
    // button is hidden, and the button and option handlers return at once.
    if (teammate && (teammate->PlayerID() > 0 || Main::Instance->OfflineMode)) {
        m_teammatePlayerID = teammate->PlayerID();
        TeammateBadge->RefreshFromPlayerInfo(teammate->Player);
        TeammateName->SetText(teammate->PlayerName());
    }
    PingButtonRoot->SetActive(HasTeammate());
}

const LogicLevelParticipant* PingTeammate::FindTeammate() const {
    const LogicLevel& level = LevelUI->GetLogicLevel();
    const LogicLevelParticipant* me = level.FindParticipant(LocalPlayer().Id());
    // Pinging needs a local participant in a team level that is being played, so spectators and
    // replays get no teammate.
    if (!me || !level.TeamBased || ClientApplication::Instance->CurrentReplay) {
        return nullptr;
    }
    for (const auto& [id, participant] : level.ParticipatingPlayerInfos) {
        // The first other participant with the same team id is taken; in a larger team the rest
        // are not considered.
        if (participant.TeamID == me->TeamID && &participant != me) {
            return &participant;
        }
    }
    return nullptr;
}

void PingTeammate::Update() {
    // Both timers run on unscaled time, so a changed time scale neither stretches nor shortens
    // them.
    if (m_GoToPosTimer > 0) {
        m_GoToPosTimer -= engine::Time::UnscaledDelta();
        if (m_GoToPosTimer <= 0) {
            m_GoToPosTimer = 0;
            TeammateSays->SetText("");
        }
    }
    if (m_pendingPlacement) {
        m_glowTimer -= engine::Time::UnscaledDelta();
        // Repeating the glow also reaches a nav point whose view did not exist when the option was
        // chosen; it lights up within about a second.
        if (m_glowTimer <= 0) {
            m_glowTimer = GLOW_PERIOD;
            SetNavpointsGlowing(true);
        }
    }
}

void PingTeammate::SetNavpointsGlowing(bool glowing) const {
    LevelUI->GetLogicLevel().IterateThroughAllNavPoints([glowing](const LogicNavPoint& navPoint) {
        if (ClientNavPoint* view = ClientNavPoint::Of(navPoint)) {
            view->GlowInstantly(glowing);
        }
    });
}

void PingTeammate::OnPingButtonClicked() {
    if (!HasTeammate()) {
        return;
    }
    // The timer is above 0 just while a received ping is recent, so PosToGoTo has been filled in
    // by ShowPing whenever it is used here.
    if (m_GoToPosTimer > 0) {
        MapPointer::FocusOn(PosToGoTo);
    }
    PingOptionsPanel->SetActive(!PingOptionsPanel->IsActive());
}

void PingTeammate::OnPingOptionClicked(int option) {
    if (!HasTeammate()) {
        return;
    }
    // Kept until a nav point is tapped, when it becomes the ping's type. Choosing another option
    // before that replaces it.
    m_command = static_cast<uint8_t>(option);
    m_pendingPlacement = true;
    m_glowTimer = GLOW_PERIOD;
    SetNavpointsGlowing(true);
    // Other options still arm the placement, but leave the waiting text as it was.
    if (option == kSenderMoves || option == kReceiverMoves) {
        WaitinfForConfirmationText->SetKey(PingTextKey(option == kSenderMoves));
    }
    WaitingForConfirmationPanel->SetActive(true);
    PingOptionsPanel->SetActive(false);
}

void PingTeammate::OnNavpointTapped(const ClientNavPoint& navPoint) {
    // Nothing is drawn here. The sender's own line appears when the ping comes back and reaches
    // ShowPing.
    LogicMessageSendTeammatePing ping;
    ping.LevelID = LevelUI->GetLogicLevel().LevelID;
    ping.TargetPlayerId = m_teammatePlayerID;
    ping.TargetObjectID = navPoint.GetLogicGameObject()->ObjectID;
    ping.m_pingType = m_command;
    SendToServer(ping);
    OnClosePingPromptClicked();
}

void PingTeammate::OnClosePingPromptClicked() {
    // Has to be cleared before UpdateMoveDisplay is called, which returns at once while a
    // placement is pending and would leave the nav points without their movement display.
    m_pendingPlacement = false;
    SetNavpointsGlowing(false);
    LevelUI->UpdateMoveDisplay();
    WaitingForConfirmationPanel->SetActive(false);
}

void PingTeammate::ResetStatus() {
    // The test keeps a plain reset from switching off glows and refreshing the move display;
    // LevelUI calls this at every change of movement mode.
    if (m_pendingPlacement) {
        OnClosePingPromptClicked();
    }
    PingOptionsPanel->SetActive(false);
}

bool PingTeammate::OnBackKeyPressed() {
    // Closes one thing per press, the pending placement before the options. False leaves the key
    // to whoever asked.
    if (m_pendingPlacement) {
        OnClosePingPromptClicked();
    } else if (PingOptionsPanel->IsActive()) {
        PingOptionsPanel->SetActive(false);
    } else {
        return false;
    }
    return true;
}

const engine::Node* PingTeammate::FindLineStart(int32_t pingType) const {
    const LogicLevel& level = LevelUI->GetLogicLevel();
    const LogicLevelParticipant* teammate = level.FindParticipant(m_teammatePlayerID);
    const ClientBattleship* view = nullptr;
    if (pingType == kReceiverMoves) {
        view = LevelUI->OwnShipView();
    } else if (pingType == kSenderMoves && teammate) {
        view = FindShipView(level, *teammate);
    }
    return view ? &view->GetNode() : nullptr;
}

void PingTeammate::ShowPing(int32_t pingType, int32_t targetNavpointID, int64_t senderId) {
    const bool isOwn = senderId == LocalPlayer().Id();
    // Besides the player's own pings, those of the known teammate alone are accepted.
    if (!isOwn && (!HasTeammate() || senderId != m_teammatePlayerID)) {
        return;
    }
    const engine::Node* start = FindLineStart(pingType);
    const LogicNavPoint* target = LevelUI->GetLogicLevel().GetNavPointByObjectId(targetNavpointID);
    // The nav point may have left the level while the ping was on its way, and it may have no
    // view; the ping is then dropped without effect or sound.
    const auto navPoint = target ? ClientNavPoint::Of(*target) : nullptr;
    if (!start || !navPoint) {
        return;
    }

    const engine::Vec2 destination = navPoint->GetNode().WorldPosition();
    navPoint->PlayEffect("fx/Ping_activate");
    if (const auto line = LevelUI->GetLevel().SpawnEffect(PingRouteIndicatorPrefab, destination)) {
        line->Get<engine::Line>()->SetEnds(start->WorldPosition(), destination);
        Sfx().OnInfoMessage();
    }
    // What follows is for the receiver: the sender needs no highlight, no words from the teammate
    // and no camera target.
    if (isOwn) {
        return;
    }
    GenericUIHighlight::AddToElementForLimitedTime(kPingAttentionSeconds, TeammateBadge->GetNode());
    m_GoToPosTimer = kPingAttentionSeconds;
    PosToGoTo = destination;
    TeammateSays->SetKey(PingTextKey(pingType == kReceiverMoves));
    // An incoming ping also cancels a placement the player had begun and closes the options.
    ResetStatus();
}
