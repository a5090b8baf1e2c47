/*
 * Fills and drives the views for the kinds of stream entry: chat lines, notices, join requests,
 * teammate requests and shared replays. Each SetEntry first calls the base, which stores the entry
 * and fills the shared parts, then sets its own widgets from the entry's fields. The click
 * handlers that need the entry read the stored one back; they send requests to the server and
 * don't alter the entry themselves. Join requests also watch the local player's role while they
 * are open.
 */
#include "client/home/corporation/chat/StreamEntries.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/AllianceMessages.h"
#include "Logic/messages/MatchMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "Logic/player/alliance/LogicAllianceMember.h"
#include "client/home/HomeUI.h"
#include "client/home/corporation/chat/ChatCache.h"
#include "client/shell/Main.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/Fader.h"
#include "client/ui/UIAssets.h"
#include "client/ui/widgets/GameButton.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(StreamEntryChatLine, ChatLineText);
ENGINE_COMPONENT(StreamEntryInfo, InfoLabel, BackgroundColor);
ENGINE_COMPONENT(StreamEntryRequestJoin, JoinRequestStatus, AcceptRejectButtonsArea, OnJoinResponsePressed);
ENGINE_COMPONENT(StreamEntryRequestTeammate, JoinButton, CancelButton, LevelLabel, ZoneLabel, OnJoinButtonClicked,
                 OnCancelButtonClicked);
ENGINE_COMPONENT(StreamEntryShareReplay, ViewReplayButton, Message, OnViewSharedReplayClicked);

void StreamEntryChatLine::SetEntry(const LogicStreamEntry& entry) {
    StreamEntryBase::SetEntry(entry);
    ChatLineText->SetText(entry.entryLine);
}

void StreamEntryInfo::SetEntry(const LogicStreamEntry& entry) {
    StreamEntryBase::SetEntry(entry);
    // The name and StringParam are passed to each text, and a missing sender becomes an empty
    // name, so an entry without one can still be shown.
    const auto show = [&](std::string_view key, engine::Color color) {
        InfoLabel->SetText(Loc(key, entry.sender ? entry.sender->PlayerName : "", entry.StringParam));
        BackgroundColor->Color = color;
    };
    using enum StreamEntryType;
    switch (entry.EntryType) {
        case AllianceJoin: return show("TID_CHAT_ENTRY_JOIN", UIAssets::InfoStream_Join());
        case AllianceLeft: return show("TID_CHAT_ENTRY_LEFT", UIAssets::InfoStream_Left());
        case AllianceMemberPromoted: return show("TID_CHAT_ENTRY_PROMOTED", UIAssets::InfoStream_Promoted());
        case AllianceMemberDemoted: return show("TID_CHAT_ENTRY_DEMOTED", UIAssets::InfoStream_Demoted());
        case AllianceMemberKicked: return show("TID_CHAT_ENTRY_KICK", UIAssets::InfoStream_Kicked());
        case AllianceSettingsChanged:
            return show("TID_CHAT_ENTRY_CORP_SETTINGS_CHANGED", UIAssets::InfoStream_SettingsChanged());
        // A type with no case of its own still replaces both text and colour, so nothing of the
        // template's own look is left.
        default: InfoLabel->SetText("<STREAM_DNF>"); BackgroundColor->Color = Main::Instance->BluePreset_Dark;
    }
}

void StreamEntryRequestJoin::SetEntry(const LogicStreamEntry& entry) {
    StreamEntryBase::SetEntry(entry);
    // Sets status and buttons together. m_showsButtons records the last choice so that Update can
    // tell when the role no longer matches it.
    const auto show = [this](const std::string& status, bool canRespond = false) {
        JoinRequestStatus->SetText(status);
        // An empty status would leave a blank band where an officer has the buttons.
        JoinRequestStatus->SetActive(!status.empty());
        AcceptRejectButtonsArea->SetActive(canRespond);
        m_showsButtons = canRespond;
    };
    using enum JoinRequestState;
    // IntParam holds the state of the request. Only an open one can show the buttons, and
    // StringParam goes into the accepted and rejected texts.
    switch (static_cast<JoinRequestState>(entry.IntParam)) {
        case Open: return show("", CanRespond());
        case Accepted: return show(Loc("TID_CHAT_REQUEST_ACCEPT", entry.StringParam));
        case Rejected: return show(Loc("TID_CHAT_REQUEST_REJECT", entry.StringParam));
        case AllianceFull: return show(Loc("TID_CHAT_REQUEST_CORP_FULL"));
        case JoinedAnother: return show(Loc("TID_CHAT_REQUEST_FAIL_PLAYER_JOINED_ANOTHER"));
    }
}

void StreamEntryRequestJoin::Update() {
    StreamEntryBase::Update();
    // Setting the entry again stores the new CanRespond result in m_showsButtons, so the rebuild
    // runs once per change and not on every update. Requests that are no longer open are skipped,
    // because their status doesn't depend on the role.
    if (Entry().IntParam == static_cast<int32_t>(JoinRequestState::Open) && m_showsButtons != CanRespond()) {
        SetEntry(Entry());
    }
}

// Reads the role afresh on each call; a cached one would hide a promotion from Update.
bool StreamEntryRequestJoin::CanRespond() const {
    return LogicAllianceMember::CanRespondToJoinRequests(LocalPlayer().AllianceRole);
}

// A press leaves the buttons as they are. They go when ReplaceEntry brings a version whose state
// is no longer open, as OnEntryRefreshed then runs SetEntry.
void StreamEntryRequestJoin::OnJoinResponsePressed(bool isYes) {
    if (Entry().EntryType == StreamEntryType::AllianceRequestJoin) {
        LogicMessageRespondToAllianceJoinRequest answer;
        answer.RequestID = Entry().ID;
        answer.Response = isYes;
        SendToServer(answer);
    }
}

void StreamEntryRequestTeammate::SetEntry(const LogicStreamEntry& entry) {
    StreamEntryBase::SetEntry(entry);
    const bool isYours = ChatCache::IsFromLocalPlayer(entry);
    JoinButton->SetActive(!isYours);
    CancelButton->SetActive(isYours);

    constexpr int32_t kDefaultMode = 1;
    const auto& levels = Tables().m_lstLevels;
    // An id that isn't in the table gives null, and the label then uses the level at index 1
    // instead.
    const LogicLevelData* level = levels.Find(entry.LongParam);
    LevelLabel->SetText(Loc((level ? *level : levels[kDefaultMode]).TextHeader));
    ZoneLabel->SetText(Loc("TID_ZONE_TITLE", entry.IntParam));
}

void StreamEntryRequestTeammate::OnJoinButtonClicked() {
    LogicMessageJoinTeammateToCombat request;
    request.StreamEntryID = Entry().ID;
    // The same id that chose the level label, narrowed to 32 bits for the message.
    request.LevelID = static_cast<int32_t>(Entry().LongParam);
    SendToServer(request);
}

void StreamEntryRequestTeammate::OnCancelButtonClicked() {
    SendToServer(LogicMessageCancelAskForAllianceTeammate());
}

void StreamEntryShareReplay::SetEntry(const LogicStreamEntry& entry) {
    StreamEntryBase::SetEntry(entry);
    Message->SetText(entry.entryLine);
}

void StreamEntryShareReplay::OnViewSharedReplayClicked() {
    // A zero id means there is no replay to ask for, so neither the request nor the fade starts.
    if (Entry().LongParam == 0) {
        return;
    }
    LogicMessageAskForReplayData request;
    request.LevelId = Entry().LongParam;
    SendToServer(request);
    HomeUI::Instance->FadeInstance->StartFadeOut();
    StartRoutine(LoadWhileFading());
}

engine::Routine StreamEntryShareReplay::LoadWhileFading() {
    ViewReplayButton->SetLoadingAnimationVisible(true);
    // If the replay is gone the fade turns back, and the button must not wait for ever.
    const engine::Handle<Fader> fader = HomeUI::Instance->FadeInstance;
    // The handle is tested again each frame, since the fader may go away while the routine waits.
    // Either way the loop ends and the loading animation is switched off.
    while (fader && !fader->IsDoneFading()) {
        co_await engine::NextFrame();
    }
    ViewReplayButton->SetLoadingAnimationVisible(false);
}
