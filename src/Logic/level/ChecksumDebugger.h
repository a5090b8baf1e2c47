#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "Logic/OrderedMap.h"

class BinaryReader;
class BinaryWriter;

/// Folds a 64-bit player id into the 32-bit term that stands for it in checksums.
constexpr int32_t PlayerIdChecksum(int64_t playerId) {
    return static_cast<int32_t>(playerId % INT32_MAX);
}

/// Records every input of the level checksum under a name, so that two peers that disagree can tell where.
class ChecksumDebugger {
public:
    /// A name recorded twice keeps its first place and its last value.
    void addParam(const std::string& uniqueName, int32_t value);
    /// Records each value under the prefix followed by its own suffix.
    void addParams(const std::string& prefix, std::initializer_list<std::pair<const char*, int32_t>> values) {
        for (const auto& [suffix, value] : values) {
            addParam(prefix + suffix, value);
        }
    }

    void package(BinaryWriter& writer) const;
    void unpackage(BinaryReader& reader);

    const OrderedMap<std::string, int32_t>& Values() const { return m_values; }

private:
    OrderedMap<std::string, int32_t> m_values;
};
