/*
 * Shows one of three rankings at a time, from its own cache when it can and from the server
 * otherwise. A tab click goes to RequestLeaderboards, which clears the rows and then calls
 * ListCached or AskServer. Cached and fresh lists both pass through the Set...Entries methods,
 * which store the list and let List build the rows. m_waitingForResults blocks new requests until
 * List ends the wait, and a ship picked in the meantime is requested from there.
 */
#include "client/home/profile/LeaderboardDialog.h"

#include <utility>

#include "Logic/data/LogicDataTables.h"
#include "Logic/math/LogicTime.h"
#include "Logic/messages/LeaderboardMessages.h"
#include "client/home/combat/pickers/PickBattleshipDialog.h"
#include "client/home/corporation/AllianceItem.h"
#include "client/home/profile/LeaderboardItems.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/models/RenderObjectOverUI.h"
#include "client_lib/ClientUtils.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(LeaderboardDialog, PlayerPrefab, ShipPrefab, CorpPrefab, LeaderboardItemsRoot, LoadingIndicator,
                 EmptyIndicator, ImagesPerMode, SelectBattleshipArea, ShipImageRoot, ShipRenderer, ShipName,
                 CorporationLeaderboardsInfoArea, CorpSeasonEndTime, OnTopPlayersClicked, OnTopBattleshipsClicked,
                 OnTopCorporationsClicked, OnSelectBattleshipClicked);

namespace {

using LeaderboardRequest = LogicMessageAskForLeaderboards;

constexpr float kChosenShipScale = 40;

} // namespace

void GameUI::ShowLeaderboardsDialog(int mode) {
    DialogContent::CancelIfOpen(LeaderboardDialog::Instance);
    const auto dialog = engine::Instantiate<LeaderboardDialog>(UIAssets::LeaderboardDialogPrefab);
    // InitializeContent reads the mode, so it has to be set before the dialog is created around
    // this content.
    dialog->initialMode = mode;
    CreateDialog(Loc("TID_LEADERBOARDS"), *dialog);
}

void LeaderboardDialog::InitializeContent() {
    Instance = this;
    LoadingIndicator->SetActive(true);
    RequestLeaderboards(initialMode);
}

void LeaderboardDialog::RequestLeaderboards(int mode) {
    // Returning before the tabs are recoloured keeps the highlight on the list that is actually
    // awaited.
    if (m_waitingForResults) {
        return;
    }
    // The images must stand in the order of the mode numbers: the image at index 1 lights up for
    // mode 1.
    for (int tab = 0; const auto& image : ImagesPerMode) {
        image->Color = tab++ == mode ? UIAssets::ActionColor() : UIAssets::GrayColor();
    }
    ClearRows();
    if (mode < LeaderboardRequest::kModePlayers || mode > LeaderboardRequest::kModeAlliances) {
        return;
    }
    ShowMode(mode);
    if (!ListCached(mode)) {
        AskServer(mode);
    }
}

void LeaderboardDialog::ShowMode(int mode) {
    SelectBattleshipArea->SetActive(mode == LeaderboardRequest::kModeShip);

    const bool showsSeason = mode == LeaderboardRequest::kModeAlliances && NextCorpSeasonEndTs >= 0;
    CorporationLeaderboardsInfoArea->SetActive(showsSeason);
    if (showsSeason) {
        // The time left is worked out once, when the tab is shown; it does not count down while
        // the tab stays open.
        const int32_t seconds = LogicTime::GetSecondsUntilFutureTimestamp(NextCorpSeasonEndTs);
        CorpSeasonEndTime->SetText(ClientUtils::getFormattedTime(seconds, true, false, false));
    }
}

// Hands the cached list to the same setter that takes the server's answer. The setter then assigns
// the list to itself, which leaves a vector unchanged. An empty list that was received counts as
// cached too, so it is not asked for again.
bool LeaderboardDialog::ListCached(int mode) {
    if (mode == LeaderboardRequest::kModePlayers && CachedPlayerLeaderboards) {
        SetPlayerLeaderboardEntries(*CachedPlayerLeaderboards);
    } else if (mode == LeaderboardRequest::kModeShip && CachedShipLeaderboards.contains(m_SelectedShipIdx)) {
        SetShipLeaderboardEntries(CachedShipLeaderboards[m_SelectedShipIdx], m_SelectedShipIdx);
    } else if (mode == LeaderboardRequest::kModeAlliances && CachedCorpLeaderboards) {
        SetCorporationLeaderboardEntries(*CachedCorpLeaderboards);
    } else {
        return false;
    }
    return true;
}

void LeaderboardDialog::AskServer(int mode) {
    LeaderboardRequest request;
    request.Mode = mode;
    if (mode == LeaderboardRequest::kModeShip) {
        // The answer is stored under the ship it names, so a later change of m_SelectedShipIdx
        // cannot file it under the wrong one.
        request.ShipId = m_SelectedShipIdx;
    }
    SendToServer(request);
    SetWaiting(true);
}

void LeaderboardDialog::SetWaiting(bool waiting) {
    m_waitingForResults = waiting;
    LoadingIndicator->SetActive(waiting);
}

void LeaderboardDialog::ClearRows() {
    LeaderboardItemsRoot->DestroyChildren();
    // Brings the list back to the top, or a new one would open at the scroll position of the last.
    LeaderboardItemsRoot->SetY(0);
    EmptyIndicator->SetActive(false);
}

void LeaderboardDialog::List(const auto& entries, const auto& addRow) {
    // The wait has to end first, because RequestLeaderboards does nothing while it lasts.
    SetWaiting(false);
    // The flag is cleared before the new request, since a cached list leads straight back into
    // this method and would otherwise repeat without end. Say ship 2 is awaited and the player
    // picks ship 5: the answer for 2 is cached but not drawn, and ship 5 is requested instead.
    if (std::exchange(m_shipPickedWhileWaiting, false)) {
        RequestLeaderboards(LeaderboardRequest::kModeShip);
        return;
    }
    ClearRows();
    EmptyIndicator->SetActive(entries.empty());
    // Ranks follow the order of the entries, counted from 1; nothing is sorted here.
    for (int position = 1; const auto& entry : entries) {
        addRow(position++, entry);
    }
}

void LeaderboardDialog::SetPlayerLeaderboardEntries(const std::vector<LogicPlayerLeaderboardEntry>& entries) {
    CachedPlayerLeaderboards = entries;
    List(entries, [this](int position, const LogicPlayerLeaderboardEntry& entry) {
        const auto row = engine::Instantiate<PlayerLeaderboardItem>(PlayerPrefab, LeaderboardItemsRoot);
        row->SetPlayer(position, entry.PlayerInfo);
    });
}

void LeaderboardDialog::SetShipLeaderboardEntries(const std::vector<LogicShipLeaderboardEntry>& entries,
                                                  int32_t shipId) {
    // Stored before List runs, so the entries are kept even when List skips drawing them for a
    // newer pick.
    CachedShipLeaderboards[shipId] = entries;
    List(entries, [this](int position, const LogicShipLeaderboardEntry& entry) {
        engine::Instantiate<ShipLeaderboardItem>(ShipPrefab, LeaderboardItemsRoot)->SetShip(position, entry);
    });
}

void LeaderboardDialog::SetCorporationLeaderboardEntries(const std::vector<LogicAllianceLeaderboardEntry>& entries) {
    CachedCorpLeaderboards = entries;
    List(entries, [this](int position, const LogicAllianceLeaderboardEntry& entry) {
        const auto row = engine::Instantiate<AllianceLeaderboardItem>(CorpPrefab, LeaderboardItemsRoot);
        row->SetElement(position, entry.AllianceInfo);
        row->RelicScore->SetText(std::to_string(entry.AllianceInfo.m_leaderboardScore));
    });
}

void LeaderboardDialog::SetSelectedBattleship(int shipDataIdx) {
    // Picking the same ship again keeps the rows and sends nothing.
    if (shipDataIdx == m_SelectedShipIdx) {
        return;
    }
    m_SelectedShipIdx = shipDataIdx;
    const LogicBattleshipData& ship = Tables().GetShipByIndex(shipDataIdx);
    ShellUtils::SpawnShipOverUI(ship.Model, *ShipRenderer, *ShipImageRoot, kChosenShipScale, true);
    ShipName->SetText(Loc(ship.TID));

    // Or else the list of the previous ship would appear under this one's name.
    m_shipPickedWhileWaiting = m_waitingForResults && SelectBattleshipArea->IsActive();
    // During a wait this returns at once, and the flag set above makes List repeat it. The flag
    // needs the ship area to be visible, so a ship chosen while another tab's list is awaited does
    // not replace that tab afterwards.
    RequestLeaderboards(LeaderboardRequest::kModeShip);
}

void LeaderboardDialog::OnTopPlayersClicked() {
    RequestLeaderboards(LeaderboardRequest::kModePlayers);
}

void LeaderboardDialog::OnTopBattleshipsClicked() {
    // The first visit has no ship yet, so ship 0 is chosen, which also fills in the model and the
    // name. Later visits keep the last ship.
    if (m_SelectedShipIdx == kNoShip) {
        SetSelectedBattleship(0);
    } else {
        RequestLeaderboards(LeaderboardRequest::kModeShip);
    }
}

void LeaderboardDialog::OnTopCorporationsClicked() {
    RequestLeaderboards(LeaderboardRequest::kModeAlliances);
}

void LeaderboardDialog::OnSelectBattleshipClicked() {
    const auto choose = [this](int shipDataIdx) {
        SetSelectedBattleship(shipDataIdx);
        CancelIfOpen(PickBattleshipDialog::Instance);
    };
    GameUI::Instance->ShowPickBattleshipDialog(false, Bind(choose));
}
