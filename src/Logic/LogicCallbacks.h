#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

class LogicAllianceHeader;
class LogicAllianceLeaderboardEntry;
class LogicLevelListener;
class LogicMessageArtifactRewards;
class LogicMessageLiveEventsResponse;
class LogicMessageMatchmakingStatusUpdate;
class LogicMessagePlayerInfoResponse;
class LogicMessageTurretUpgradeInfo;
class LogicPlayerLeaderboardEntry;
class LogicReplay;
class LogicShipLeaderboardEntry;
class LogicStreamEntry;

/// Everything the logic tells its host. The host overrides what it cares about; the rest is dropped.
/// The log operations are called from any thread, all others from the main thread.
class LogicCallbacks {
public:
    /// The installed host, which must not be null while any logic runs. It starts as one that ignores everything.
    static LogicCallbacks* Instance;

    virtual ~LogicCallbacks() = default;

    /// The client must start again from scratch: its data files or its account changed.
    virtual void ReloadGame() {}
    /// Later table loads must read this text under this name.
    virtual void SaveCSVFile(const std::string& /*fileName*/, const std::string& /*data*/) {}
    virtual void OnPingReceived(int64_t /*levelID*/, int32_t /*targetObjectID*/, uint8_t /*pingType*/,
                                int64_t /*senderPlayerId*/) {}
    virtual void OnTurretUpgradeInfoReceived(const LogicMessageTurretUpgradeInfo&) {}
    virtual void OnArtifactRewardsReceived(const LogicMessageArtifactRewards&) {}
    virtual void HandlePlayerInfoResponse(const LogicMessagePlayerInfoResponse&) {}
    virtual void HandleLiveEventsResponse(const LogicMessageLiveEventsResponse&) {}
    virtual void OnRecommendedAlliancesReceived(const std::vector<LogicAllianceHeader>&) {}
    virtual void OnAllianceSearchResultsRetrieved(const std::vector<LogicAllianceHeader>&) {}
    virtual void OnMatchmakingUpdated(const LogicMessageMatchmakingStatusUpdate&) {}
    virtual void OnAllianceChatReceived(const LogicStreamEntry&) {}
    virtual void OnAllianceChatDeleted(int64_t /*streamEntryID*/) {}
    /// The data is the corporation's save record.
    virtual void OnAllianceInfoRetrieved(int64_t /*allianceId*/, std::span<const uint8_t> /*allianceData*/) {}
    virtual void SetCorpLeaderboardSeasonEndTs(int32_t /*corpLeaderboardSeasonEndTs*/) {}
    virtual void SetRankedLevelDataIdx(int32_t /*rankedLevelDataIdx*/) {}
    /// A silent server is reported again on every frame, until the host stops updating the client.
    virtual void onServerConnectionLost(int32_t /*reason*/) {}
    /// Called before the data tables load.
    virtual void OnStartup() {}
    virtual void OnSimpleInfoReceived(int32_t /*simpleInfoType*/, const std::string& /*param*/, bool /*error*/,
                                      const std::string& /*tid*/) {}
    /// Follows the notice of a refusal that names the type of its request. What waits for that request's answer stops
    /// here, since a server need not send more than its notice.
    virtual void OnRequestRefused(int32_t /*requestType*/) {}
    virtual void OnLocalPlayerRefreshed(bool /*oldPlayerExisted*/, int32_t /*dirtyFields*/) {}
    /// The client's own check refused a command before it was sent.
    virtual void OnCommandFailed(const std::string& /*TID*/, const std::string& /*stringParams*/) {}
    virtual void OnBattleshipUnlocked(int32_t /*shipIdx*/) {}
    /// A host that joins levels must return a new listener for each.
    virtual std::unique_ptr<LogicLevelListener> CreateLevelListener();
    /// The replay is null when there was an error.
    virtual void OnReplayDataReceived(const std::shared_ptr<LogicReplay>& /*replay*/, bool /*error*/) {}
    virtual void ReceivePlayerLeaderboards(const std::vector<LogicPlayerLeaderboardEntry>&) {}
    virtual void ReceiveAllianceLeaderboards(const std::vector<LogicAllianceLeaderboardEntry>&) {}
    virtual void ReceiveShipLeaderboards(const std::vector<LogicShipLeaderboardEntry>&, int32_t /*shipId*/) {}
    virtual void LogMessage(const std::string& /*msg*/) {}
    virtual void LogWarning(const std::string& /*msg*/) {}
    virtual void LogError(const std::string& /*msg*/) {}
    virtual void ShowHUDMessage(const std::string& /*msg*/) {}
    virtual void OnAllianceOnlineMembersUpdated(int32_t /*numOnline*/, int32_t /*numTotal*/,
                                                int32_t /*leaderboardScore*/, int32_t /*positionOnLeaderboards*/) {}
    virtual void OnDeviceLinkCodeReceived(const std::string& /*code*/, int32_t /*seconds*/) {}

    template <class... Args>
    void LogErrorFormat(fmt::format_string<Args...> msg, Args&&... args) {
        LogError(fmt::format(msg, std::forward<Args>(args)...));
    }

    template <class... Args>
    void LogDebugFormat(fmt::format_string<Args...> msg, Args&&... args) {
        LogMessage(fmt::format(msg, std::forward<Args>(args)...));
    }
};
