#pragma once

// Short ways to what nearly every screen needs.

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

class LogicDataTables;
class LogicHumanPlayer;
class LogicMessage;
class SFXManager;

const LogicDataTables& Tables();
SFXManager& Sfx();

bool HasLocalPlayer();
/// Throws before the login. An update replaces the player's parts, so keep no pointer into it.
LogicHumanPlayer& LocalPlayer();

void SendToServer(std::shared_ptr<const LogicMessage> message);

template <std::derived_from<LogicMessage> Message>
void SendToServer(Message message) {
    SendToServer(std::shared_ptr<const LogicMessage>(std::make_shared<Message>(std::move(message))));
}

std::string Loc(std::string_view key, const std::vector<std::string>& replacements);

/// The text of a key in the player's language, with texts or numbers in place of "{0}", "{1}" and so on.
template <class... Args>
std::string Loc(std::string_view key, const Args&... args) {
    return Loc(key, std::vector<std::string>{fmt::format("{}", args)...});
}
