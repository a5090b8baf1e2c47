#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

class LogicLevel;

/// A match of the named level row with a bot in every seat. Throws for an unknown name.
std::shared_ptr<LogicLevel> CreateBotMatch(std::string_view levelName, int32_t seed, int32_t zone);
