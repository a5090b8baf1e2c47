#pragma once

#include "client/ui/popups/PopupBase.h"
#include "engine/scene/Template.h"

/// The menu under the player's name.
class PlayerMenuPopup : public PopupBase {
public:
    engine::Template CombatLogPrefab;

    void OnCombatLogClicked();
    void OnProfileClicked();
    void OnSettingsClicked();
};
