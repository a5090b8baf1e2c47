// The handlers that only pass a message on to the host.

#include "Logic/messages/AccountMessages.h"
#include "Logic/messages/AllianceMessages.h"
#include "Logic/messages/ChatMessages.h"
#include "Logic/messages/EquipmentMessages.h"
#include "Logic/messages/LeaderboardMessages.h"
#include "Logic/messages/MatchMessages.h"
#include "Logic/messages/PlayerMessages.h"
#include "Logic/messages/RewardMessages.h"
#include "client_lib/handlers/HandlerOf.h"

namespace {

// Passes on a general notice, and for a refusal makes a second call, so that the host can also
// settle the request that was turned down.
class LogicMessageSimpleInfoHandler : public HandlerOf<LogicMessageSimpleInfo> {
    void Handle(const Msg& msg) override {
        Host().OnSimpleInfoReceived(static_cast<int32_t>(msg.SimpleInfoType), msg.Param, msg.IsError, msg.TID);
        // A refused request of 0 means that the error belongs to no particular request, and then
        // only the notice is given.
        if (msg.IsError && msg.RefusedRequest != 0) {
            Host().OnRequestRefused(msg.RefusedRequest);
        }
    }
};

// The host gets the message itself, not single fields, so a new field in it needs no change here.
class LogicMessageMatchmakingStatusUpdateHandler : public HandlerOf<LogicMessageMatchmakingStatusUpdate> {
    void Handle(const Msg& msg) override { Host().OnMatchmakingUpdated(msg); }
};

// Makes one call for each entry, in the order of the message, so the host needs no separate path
// for a batch. An empty list makes no call.
class LogicMessageAllianceChatEntriesHandler : public HandlerOf<LogicMessageAllianceChatEntries> {
    void Handle(const Msg& msg) override {
        for (const auto& entry : msg.m_lstChatEntries) {
            Host().OnAllianceChatReceived(entry);
        }
    }
};

class LogicMessageRecommendedAlliancesHandler : public HandlerOf<LogicMessageRecommendedAlliances> {
    void Handle(const Msg& msg) override { Host().OnRecommendedAlliancesReceived(msg.RecommendedAlliances); }
};

// The id goes beside the data, so the host can match the answer to an alliance without looking
// into the data.
class LogicMessageAllianceInfoHandler : public HandlerOf<LogicMessageAllianceInfo> {
    void Handle(const Msg& msg) override { Host().OnAllianceInfoRetrieved(msg.AllianceId, msg.AllianceData); }
};

// Only the results are passed on, with nothing to say which search they answer.
class LogicMessageAlliancesSearchResponseHandler : public HandlerOf<LogicMessageAlliancesSearchResponse> {
    void Handle(const Msg& msg) override { Host().OnAllianceSearchResultsRetrieved(msg.SearchResults); }
};

class LogicMessageLiveEventsResponseHandler : public HandlerOf<LogicMessageLiveEventsResponse> {
    void Handle(const Msg& msg) override { Host().HandleLiveEventsResponse(msg); }
};

class LogicMessageArtifactRewardsHandler : public HandlerOf<LogicMessageArtifactRewards> {
    void Handle(const Msg& msg) override { Host().OnArtifactRewardsReceived(msg); }
};

// The handler's name is plural but its message type is the singular
// LogicMessagePlayerInfoResponse, whose id is the one it is registered under.
class LogicMessagePlayerInfosResponseHandler : public HandlerOf<LogicMessagePlayerInfoResponse> {
    void Handle(const Msg& msg) override { Host().HandlePlayerInfoResponse(msg); }
};

class LogicMessageTurretUpgradeInfoHandler : public HandlerOf<LogicMessageTurretUpgradeInfo> {
    void Handle(const Msg& msg) override { Host().OnTurretUpgradeInfoReceived(msg); }
};

// Players, alliances and ships each have their own message type and host call, so the host never
// has to work out which kind of list it was given.
class LogicMessagePlayerLeaderboardsListHandler : public HandlerOf<LogicMessagePlayerLeaderboardsList> {
    void Handle(const Msg& msg) override { Host().ReceivePlayerLeaderboards(msg.LeaderboardEntries); }
};

class LogicMessageAllianceLeaderboardsListHandler : public HandlerOf<LogicMessageAllianceLeaderboardsList> {
    void Handle(const Msg& msg) override { Host().ReceiveAllianceLeaderboards(msg.LeaderboardEntries); }
};

// Unlike the other two leaderboards, this one exists per ship, so the ship's id goes along with
// the entries.
class LogicMessageShipLeaderboardsListHandler : public HandlerOf<LogicMessageShipLeaderboardsList> {
    void Handle(const Msg& msg) override { Host().ReceiveShipLeaderboards(msg.LeaderboardEntries, msg.ShipId); }
};

// Carries only the id of the entry, so the host has to find the entry among those it was given
// earlier.
class LogicMessageStreamEntryDeletedHandler : public HandlerOf<LogicMessageStreamEntryDeleted> {
    void Handle(const Msg& msg) override { Host().OnAllianceChatDeleted(msg.StreamEntryID); }
};

// The level id is passed on without being compared with the current level, unlike in
// LogicMessageScheduleCommandsHandler, so telling a late ping from a current one is left to the
// host.
class LogicMessagePingedFromTeammateHandler : public HandlerOf<LogicMessagePingedFromTeammate> {
    void Handle(const Msg& msg) override {
        // The host takes the ping type as one byte, so its values have to stay within 0 to 255;
        // 258 would arrive as 2.
        Host().OnPingReceived(msg.LevelID, msg.TargetObjectID, static_cast<uint8_t>(msg.m_pingType),
                              msg.SenderPlayerId);
    }
};

// The member counts and the leaderboard standing go in one call, so the host can update them
// together.
class LogicMessageAllianceMembersOnlineHandler : public HandlerOf<LogicMessageAllianceMembersOnline> {
    void Handle(const Msg& msg) override {
        Host().OnAllianceOnlineMembersUpdated(msg.NumOnline, msg.NumTotal, msg.LeaderboardScore,
                                              msg.PositionOnLeaderboards);
    }
};

// The code's life is given as seconds left, not as a time of day, so showing it does not depend on
// the device's clock agreeing with the server's.
class LogicMessageNotifyClientOfLinkCodeHandler : public HandlerOf<LogicMessageNotifyClientOfLinkCode> {
    void Handle(const Msg& msg) override { Host().OnDeviceLinkCodeReceived(msg.Code, msg.NumSecondsRemaining); }
};

} // namespace

// Defining a handler class registers nothing by itself: a new one has to be added to this list, or
// its message type gets no entry in the table.
void RegisterNotificationHandlers(MessageHandlers& registry) {
    Register<LogicMessageSimpleInfoHandler, LogicMessageMatchmakingStatusUpdateHandler,
             LogicMessageAllianceChatEntriesHandler, LogicMessageRecommendedAlliancesHandler,
             LogicMessageAllianceInfoHandler, LogicMessageAlliancesSearchResponseHandler,
             LogicMessageLiveEventsResponseHandler, LogicMessageArtifactRewardsHandler,
             LogicMessagePlayerInfosResponseHandler, LogicMessageTurretUpgradeInfoHandler,
             LogicMessagePlayerLeaderboardsListHandler, LogicMessageAllianceLeaderboardsListHandler,
             LogicMessageShipLeaderboardsListHandler, LogicMessageStreamEntryDeletedHandler,
             LogicMessagePingedFromTeammateHandler, LogicMessageAllianceMembersOnlineHandler,
             LogicMessageNotifyClientOfLinkCodeHandler>(registry);
}
