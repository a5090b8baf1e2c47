#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "Logic/player/activity/LeaderboardEntries.h"
#include "client/ui/dialogs/DialogContent.h"
#include "engine/scene/Template.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class RenderObjectOverUI;

/// The best players, the best pilots of one battleship, and the best corporations. It asks for one list at a time, and
/// keeps what it has received for as long as it is open. The modes are those of LogicMessageAskForLeaderboards.
class LeaderboardDialog : public DialogContent {
public:
    static inline engine::Handle<LeaderboardDialog> Instance;
    /// Negative until the server has named one.
    static inline int32_t NextCorpSeasonEndTs = -1;

    engine::Template PlayerPrefab;
    engine::Template ShipPrefab;
    engine::Template CorpPrefab;
    engine::Handle<engine::Node> LeaderboardItemsRoot;
    engine::Handle<engine::Node> LoadingIndicator;
    engine::Handle<engine::Node> EmptyIndicator;
    std::vector<engine::Handle<engine::Image>> ImagesPerMode;

    engine::Handle<engine::Node> SelectBattleshipArea;
    engine::Handle<engine::Node> ShipImageRoot;
    engine::Handle<RenderObjectOverUI> ShipRenderer;
    engine::Handle<engine::Text> ShipName;

    engine::Handle<engine::Node> CorporationLeaderboardsInfoArea;
    engine::Handle<engine::Text> CorpSeasonEndTime;

    int initialMode = 0;

    void InitializeContent() override;

    /// Does nothing while a list is awaited.
    void RequestLeaderboards(int mode);
    void SetSelectedBattleship(int shipDataIdx);

    void SetPlayerLeaderboardEntries(const std::vector<LogicPlayerLeaderboardEntry>& entries);
    void SetShipLeaderboardEntries(const std::vector<LogicShipLeaderboardEntry>& entries, int32_t shipId);
    void SetCorporationLeaderboardEntries(const std::vector<LogicAllianceLeaderboardEntry>& entries);

    void OnTopPlayersClicked();
    void OnTopBattleshipsClicked();
    void OnTopCorporationsClicked();
    void OnSelectBattleshipClicked();

private:
    static constexpr int kNoShip = -1;

    void ShowMode(int mode);
    /// False when the server has to be asked.
    bool ListCached(int mode);
    void AskServer(int mode);
    void SetWaiting(bool waiting);
    void ClearRows();
    /// Ends the wait, and fills the list by calling `addRow(position, entry)`.
    void List(const auto& entries, const auto& addRow);

    std::optional<std::vector<LogicPlayerLeaderboardEntry>> CachedPlayerLeaderboards;
    std::map<int32_t, std::vector<LogicShipLeaderboardEntry>> CachedShipLeaderboards;
    std::optional<std::vector<LogicAllianceLeaderboardEntry>> CachedCorpLeaderboards;
    int m_SelectedShipIdx = kNoShip;
    bool m_waitingForResults = false;
    bool m_shipPickedWhileWaiting = false;
};
