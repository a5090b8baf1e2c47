#pragma once

#include <string>

#include "client/shell/Main.h"
#include "client/ui/GameUI.h"
#include "support/engine/Driver.h"

/// The interface's layers on the test driver, with the game's texts but with no game, player or server behind them.
class UIStage : public engine::Driver {
public:
    explicit UIStage(glm::ivec2 screenSize = kPortrait);
    ~UIStage();

    GameUI UI;

    /// Makes a template that is given as text, puts it on the HUD and runs a frame.
    engine::Node& AddToHUD(std::string xml);
    /// Runs long enough for a dialog to slide or a popup to fade.
    void Settle() { Run(0.6); }

private:
    /// Only holds the colours. Outside the scene, it starts no game.
    Main m_main;
};
