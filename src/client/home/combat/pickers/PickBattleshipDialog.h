#pragma once

#include <functional>
#include <vector>

#include "client/ui/dialogs/DialogContent.h"
#include "engine/scene/Template.h"

class PickBattleshipItem;

/// Lists the player's battleships, and below them those still to be won.
class PickBattleshipDialog : public DialogContent {
public:
    static inline engine::Handle<PickBattleshipDialog> Instance;

    engine::Handle<engine::Node> UnlockedContainer;
    engine::Handle<engine::Node> LockedContainer;
    engine::Handle<engine::Node> LockedLabel;
    engine::Template ItemPrefab;

    /// Takes the row of the ship that was tapped, in place of opening its details.
    std::function<void(int)> OnBattleshipSelectedCustomHandler;

    void SetShowUnlockedShipsOnly(bool unlockedOnly) { m_showUnlockedShipsOnly = unlockedOnly; }
    void InitializeContent() override;
    /// Shows every ship as the player has it now.
    void OnLocalPlayerRefreshed();

private:
    void ShowShips();

    bool m_showUnlockedShipsOnly = false;
    /// By ship row; none for a row that has no card.
    std::vector<engine::Handle<PickBattleshipItem>> m_items;
};
