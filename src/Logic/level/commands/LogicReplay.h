#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class BinaryReader;
class BinaryWriter;
class LogicCommand;

/// A level snapshot and the commands that succeeded on it. Scheduling each on its tick plays the match again.
class LogicReplay {
public:
    std::vector<uint8_t> LevelInitialStatus;
    std::vector<std::shared_ptr<LogicCommand>> Commands;
    int32_t ReplayVersion = 0;
    /// Set by whoever saves the replay.
    int32_t EndTick = 0;
    int64_t LevelID = 0;

    explicit LogicReplay(std::vector<uint8_t> initialData = {}) : LevelInitialStatus(std::move(initialData)) {}

    /// The format has no place for checksums, so `includeChecksums` changes nothing.
    void Save(BinaryWriter& writer, bool includeChecksums = false) const;
    /// Throws on a damaged replay.
    void Load(BinaryReader& reader, bool includeChecksums = false);
};
