#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class BinaryReader;
class BinaryWriter;

/// Folds a 64-bit player id into the 32-bit term that stands for it in checksums.
constexpr int32_t PlayerIdChecksum(int64_t playerId) {
    return static_cast<int32_t>(playerId % INT32_MAX);
}

/// Records every input of the level checksum under a name, so that two peers that disagree can tell where.
class ChecksumDebugger {
public:
    using Entry = std::pair<std::string, int32_t>;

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

    /// In the order in which the names were first recorded.
    const std::vector<Entry>& Values() const { return m_values; }
    /// Throws for a name that was not recorded.
    int32_t ValueOf(const std::string& name) const { return m_values[m_indexByName.at(name)].second; }

private:
    std::vector<Entry> m_values;
    /// A busy level records tens of thousands of names, too many to search one by one.
    std::unordered_map<std::string, size_t> m_indexByName;
};
