#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class LogicLevel;

using Input = std::vector<uint8_t>;

// Each program defines these two. The shipped tables are loaded before either is called.

/// Well-formed inputs for the search to start from. They are made anew each time, so they follow the tables.
std::vector<Input> MakeSamples();
/// May refuse the input by throwing, but must not crash, hang or leak.
void Consume(std::span<const uint8_t> input);

// What several of them need.

/// Every multiplayer mode and campaign level, each some way into its fight.
std::vector<std::shared_ptr<LogicLevel>> MakeRunningLevels();
/// Ticks a level for a moment, and then does all that a client or server does with one.
void Exercise(LogicLevel& level);
Input MakePlayerRecord();
