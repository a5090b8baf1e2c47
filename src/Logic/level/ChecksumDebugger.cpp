/*
 * Keeps named values in a list with a name-to-index map beside it, writes that list to a stream,
 * and rebuilds it through the same insertion path.
 */
#include "Logic/level/ChecksumDebugger.h"

#include <stdexcept>

#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"

void ChecksumDebugger::addParam(const std::string& uniqueName, int32_t value) {
    // The size is read before the append, so a new name maps to the slot filled next.
    const auto [place, isNew] = m_indexByName.try_emplace(uniqueName, m_values.size());
    if (isNew) {
        m_values.emplace_back(uniqueName, value);
    } else {
        m_values[place->second].second = value;
    }
}

void ChecksumDebugger::package(BinaryWriter& writer) const {
    writer.WriteInt32(static_cast<int32_t>(m_values.size()));
    for (const auto& [name, value] : m_values) {
        writer(name, value);
    }
}

void ChecksumDebugger::unpackage(BinaryReader& reader) {
    for (size_t left = reader.ReadCount(); left > 0; --left) {
        const std::string name = reader.ReadString();
        // Checked here because addParam would silently overwrite; names recorded before the call
        // count as well.
        if (m_indexByName.contains(name)) {
            throw std::runtime_error("Checksum dump names an entry twice: " + name);
        }
        addParam(name, reader.ReadInt32());
    }
}
