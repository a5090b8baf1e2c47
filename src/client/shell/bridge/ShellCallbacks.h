#pragma once

#include "Logic/LogicCallbacks.h"

/// Hands each notification of the logic to the screen that shows it, and drops it when that screen is not open.
class ShellCallbacks : public LogicCallbacks {
public:
    // The shell's own business.

    void ReloadGame() override;
    void SaveCSVFile(const std::string& fileName, const std::string& data) override;
    void onServerConnectionLost(int32_t reason) override;
    /// Drops the downloaded tables if another version of the game fetched them.
    void OnStartup() override;
    void OnSimpleInfoReceived(int32_t simpleInfoType, const std::string& param, bool error,
                              const std::string& tid) override;
    void OnRequestRefused(int32_t requestType) override;
    void OnLocalPlayerRefreshed(bool oldPlayerExisted, int32_t dirtyFlags) override;
    void OnCommandFailed(const std::string& tid, const std::string& stringParam1) override;
    void HandlePlayerInfoResponse(const LogicMessagePlayerInfoResponse& msgResponse) override;
    void OnDeviceLinkCodeReceived(const std::string& code, int32_t secondsRemaining) override;
    void LogMessage(const std::string& msg) override;
    void LogWarning(const std::string& msg) override;
    void LogError(const std::string& msg) override;
    void ShowHUDMessage(const std::string& msg) override;

    // Levels, in ShellCallbacksLevels.cpp.

    std::unique_ptr<LogicLevelListener> CreateLevelListener() override;
    void OnReplayDataReceived(const std::shared_ptr<LogicReplay>& replay, bool error) override;
    void OnPingReceived(int64_t levelID, int32_t targetObjectID, uint8_t pingType, int64_t senderPlayerId) override;

    // The home screen and its dialogs, in ShellCallbacksHome.cpp.

    void OnTurretUpgradeInfoReceived(const LogicMessageTurretUpgradeInfo& m) override;
    void OnBattleshipUnlocked(int32_t shipIdx) override;
    void OnArtifactRewardsReceived(const LogicMessageArtifactRewards& msgAwards) override;
    void HandleLiveEventsResponse(const LogicMessageLiveEventsResponse& msg) override;
    /// Waits for the home screen if that is not open.
    void OnMatchmakingUpdated(const LogicMessageMatchmakingStatusUpdate& m) override;
    void SetRankedLevelDataIdx(int32_t idx) override;
    void SetCorpLeaderboardSeasonEndTs(int32_t ts) override;
    void ReceivePlayerLeaderboards(const std::vector<LogicPlayerLeaderboardEntry>& entries) override;
    void ReceiveAllianceLeaderboards(const std::vector<LogicAllianceLeaderboardEntry>& entries) override;
    void ReceiveShipLeaderboards(const std::vector<LogicShipLeaderboardEntry>& entries, int32_t shipId) override;

    // Corporations, in ShellCallbacksCorporations.cpp.

    void OnRecommendedAlliancesReceived(const std::vector<LogicAllianceHeader>& corporations) override;
    void OnAllianceSearchResultsRetrieved(const std::vector<LogicAllianceHeader>& results) override;
    void OnAllianceChatReceived(const LogicStreamEntry& entry) override;
    void OnAllianceChatDeleted(int64_t streamEntryID) override;
    void OnAllianceInfoRetrieved(int64_t allianceId, std::span<const uint8_t> allianceData) override;
    void OnAllianceOnlineMembersUpdated(int32_t numOnline, int32_t numTotal, int32_t leaderboardScore,
                                        int32_t posOnLeaderboards) override;
};
