/*
 * Reaches the tables, the sounds, the player and the server through their global instances. Tables
 * and LocalPlayer throw when theirs is absent, whereas SendToServer drops the message and Loc
 * returns an empty text. Sfx makes no check, so it may only be called while the game instance
 * exists.
 */
#include "client/shell/Shortcuts.h"

#include <stdexcept>

#include "Logic/data/LogicDataTables.h"
#include "client/shell/Game.h"
#include "client_lib/ClientApplication.h"

const LogicDataTables& Tables() {
    if (!LogicDataTables::Instance) {
        throw std::logic_error("The tables are not loaded");
    }
    return *LogicDataTables::Instance;
}

SFXManager& Sfx() {
    return *Game::Instance->SFX;
}

bool HasLocalPlayer() {
    return ClientApplication::Instance && ClientApplication::Instance->LocalPlayer();
}

// Code that can run before the login asks HasLocalPlayer first.
LogicHumanPlayer& LocalPlayer() {
    if (!HasLocalPlayer()) {
        throw std::logic_error("No player has logged in");
    }
    return *ClientApplication::Instance->LocalPlayer();
}

void SendToServer(std::shared_ptr<const LogicMessage> message) {
    if (ClientApplication::Instance) {
        ClientApplication::Instance->SendMessageToServer(std::move(message));
    }
}

std::string Loc(std::string_view key, const std::vector<std::string>& replacements) {
    // The interface is created before the tables are loaded.
    return LogicDataTables::Instance ? LogicDataTables::Instance->GetLocString(key, replacements) : std::string();
}
