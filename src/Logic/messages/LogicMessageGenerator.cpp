/*
 * Turns a type id into a new, empty message of the matching class. The list of classes is expanded
 * at compile time into one constant array of ids and creator functions, sorted by id, so a lookup
 * is a binary search and nothing has to be registered at run time. The message comes back with its
 * default values and is still to be filled through its virtual Unpackage. A new message class
 * needs its header included above and its name put into the list at the place its id demands.
 */
#include "Logic/messages/LogicMessageGenerator.h"

#include <algorithm>
#include <array>
#include <functional>

#include "Logic/Admin/AdminMessages.h"
#include "Logic/messages/AccountMessages.h"
#include "Logic/messages/AllianceMessages.h"
#include "Logic/messages/ChatMessages.h"
#include "Logic/messages/ConnectionMessages.h"
#include "Logic/messages/EquipmentMessages.h"
#include "Logic/messages/LeaderboardMessages.h"
#include "Logic/messages/LockstepMessages.h"
#include "Logic/messages/MatchMessages.h"
#include "Logic/messages/PlayerMessages.h"
#include "Logic/messages/RewardMessages.h"

namespace {

// One row of the table. Create is a plain function pointer, which can be a compile-time constant,
// so the whole array can be constexpr.
struct Factory {
    int32_t Type;
    std::unique_ptr<LogicMessage> (*Create)();
};

// Instantiated once for each class in the list. Since every instance has the same signature,
// unlike classes fit into one array. The caller owns the result and may delete it through the base
// pointer, because LogicMessage has a virtual destructor.
template <class Message>
std::unique_ptr<LogicMessage> Create() {
    // Needs a default constructor, so a message class that declares any other constructor must
    // declare that one too.
    return std::unique_ptr<LogicMessage>(new Message);
}

// Expands the classes in the order given and takes the array's size from their number.
// LogicMessageKeepAlive and LogicMessageRequestLogin alone would give two rows, with the ids 10000
// and 10001.
template <class... Messages>
constexpr std::array<Factory, sizeof...(Messages)> kFactoriesOf{Factory{Messages::kType, &Create<Messages>}...};

// The groups share one array, so the ids must go on rising across the headings, as from 10131 at
// the end of the first group to 20000 at the start of the second. A class left out of the list
// still compiles, but its id then yields null.
constexpr auto kFactories = kFactoriesOf<
    // Client to server
    LogicMessageKeepAlive, LogicMessageRequestLogin, LogicMessageRequestNewAccount, LogicMessageTestServerCompatibility,
    LogicMessageCreateAlliance, LogicMessageJoinAlliance, LogicMessageLeaveAlliance, LogicMessageValidateClientTurn,
    LogicMessageClientRequestsDisconnect, LogicMessageChangePlayerNameAndPortrait, LogicMessageAskForLeaderboards,
    LogicMessageStartMPCombat, LogicMessageStartCampaignMap, LogicMessageUpdateDevicePushNotificationToken,
    LogicMessageAskForAllianceInfo, LogicMessageAskForRecommendedAlliances, LogicMessageSendAllianceChatLine,
    LogicMessageDeleteEvent, LogicMessageRequestCsv, LogicMessageAskForPlayerInfo,
    LogicMessagePromoteOrDemoteAllianceMember, LogicMessageEditAlliance, LogicMessageRespondToAllianceJoinRequest,
    LogicMessageBindGameCenterId, LogicMessageKickAllianceMember, LogicMessageSetLastAllianceStreamEntrySeen,
    LogicMessageAddCommand, LogicMessageBindGooglePlayId, LogicMessageLinkToDeviceWithCode,
    LogicMessageRequestNewLinkCode, LogicMessageSendAllianceInboxMessage, LogicMessageAskForReplayData,
    LogicMessageShareReplay, LogicMessageSendAllianceInvite, LogicMessageAcceptAllianceInvite,
    LogicMessageSearchForAlliance, LogicMessageUnbindSteam, LogicMessageBuyArtifact, LogicMessageUpgradeModule,
    LogicMessageInstallModuleOnSlot, LogicMessageCancelMatchmaking, LogicMessageAskForLiveEvents,
    LogicMessagePurchaseCredits, LogicMessageInstallTurretOnSlot, LogicMessageRemoveTurretFromSlot,
    LogicMessageUpgradeBattleship, LogicMessageClaimDailyOffer, LogicMessageUpgradeTurret, LogicMessageSetChatIdSeen,
    LogicMessageSetChatReaction, LogicMessageRequestHandshake, LogicMessageSetCustomTurretName,
    LogicMessageApplyTurretBoost, LogicMessageCollectZoneProgressionReward, LogicMessageCollectRPReward,
    LogicMessagePickBattleship, LogicMessageAskForAllianceTeammate, LogicMessageCancelAskForAllianceTeammate,
    LogicMessageJoinTeammateToCombat, LogicMessageClaimObjective, LogicMessageRequestEarlyExitFromLevel,
    LogicMessageSendTeammatePing, LogicMessageSetSelectedGameMode, LogicMessageMarkEventsAsRead,
    // Server to client
    LogicMessageCheckpoint, LogicMessageScheduleCommands, LogicMessageLevelData, LogicMessageLoginResult,
    LogicMessageFullPlayerUpdate, LogicMessageDisconnectForReason, LogicMessagePlayerLeaderboardsList,
    LogicMessageAllianceInfo, LogicMessageRecommendedAlliances, LogicMessageAllianceChatEntries, LogicMessageCsvFile,
    LogicMessagePlayerInfoResponse, LogicMessageSimpleInfo, LogicMessageFoundOtherBoundAccount,
    LogicMessageGameCenterIdBoundSuccessfully, LogicMessageAllianceLeaderboardsList,
    LogicMessageGooglePlayIdBoundSuccessfully, LogicMessageNotifyClientOfLinkCode, LogicMessagePartialReplayResponse,
    LogicMessageAlliancesSearchResponse, LogicMessagePartialPlayerUpdate, LogicMessageMatchmakingStatusUpdate,
    LogicMessageLiveEventsResponse, LogicMessageHandshakeComplete, LogicMessageArtifactRewards,
    LogicMessageTurretUpgradeInfo, LogicMessageShipLeaderboardsList, LogicMessageStreamEntryDeleted,
    LogicMessagePingedFromTeammate, LogicMessageAllianceMembersOnline,
    // Administration
    AdminMessageRequestAuthenticate, AdminMessagePlayerCommand, AdminMessageSetMaintenanceMode,
    AdminMessageRequestServerStatus, AdminMessageSetPlayerBinary, AdminMessageSendCustomInboxMessage,
    AdminMessageStartGracefulShutdown, AdminMessagerAllianceCommand, AdminMessageSetLiveParamValue,
    AdminMessageRequestLiveParams, AdminMessageRequestClientGlobals, AdminMessageSetClientGlobalValue,
    AdminMessageTextResponse, AdminMessageAuthenticateSuccess, AdminMessageServerStatusResponse,
    AdminMessageLiveParamsResponse, AdminMessageLogicVersion, AdminMessageClientGlobalsResponse>;

// Looks for a neighbouring pair whose left id is not below the right one, and stops the build if
// there is one. The equal case matters as well: two classes that share an id would otherwise pass,
// and the search would only ever find the first.
static_assert(std::ranges::adjacent_find(kFactories, std::greater_equal{}, &Factory::Type) == kFactories.end(),
              "List the messages by rising id, each id once");

} // namespace

std::unique_ptr<LogicMessage> LogicMessageGenerator::createMessageFromType(int32_t type) {
    // Finds the first row whose id is not below the one asked for. An unused id such as 20002
    // therefore lands on the next row, LogicMessageLevelData with 20003.
    const auto factory = std::ranges::lower_bound(kFactories, type, {}, &Factory::Type);
    // An id above the last row gives end(), which must be ruled out before the row is read. The
    // comparison then turns away an id that fell into a gap. Callers have to expect null, since
    // the id may come from a peer.
    return factory != kFactories.end() && factory->Type == type ? factory->Create() : nullptr;
}
