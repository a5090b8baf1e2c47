#pragma once

#include "client/ui/popups/ActionsPopup.h"
#include "engine/scene/Template.h"

/// The menu under the player's name. Its actions are fixed in its template; like any menu, it keeps the press beside
/// it from what lies beneath.
class PlayerMenuPopup : public ActionsPopup {
public:
    engine::Template CombatLogPrefab;

    void OnCombatLogClicked();
    void OnProfileClicked();
    void OnSettingsClicked();
};
