#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "Logic/save/FlatBufferHelper.h"
#include "Logic/save/SaveRecordObjects_generated.h"

// The logic's classes mostly only read their records. The server writes them too, so it works on the plain structs.

using PlayerRecord = LogicHumanPlayerSaveDataT;
using ShipRecord = LogicOwnedShipInfoSaveDataT;
using TurretRecord = LogicOwnedTurretInfoSaveDataT;

template <class Native>
std::unique_ptr<Native> UnpackRecord(std::span<const uint8_t> bytes) {
    return std::unique_ptr<Native>(SaveBuffer<typename Native::TableType>(bytes)->UnPack());
}

template <class Native, class Object>
std::unique_ptr<Native> ToRecord(const Object& object) {
    return UnpackRecord<Native>(SaveToBytes(object));
}

template <class Object, class Native>
Object FromRecord(const Native& native) {
    return LoadOne<Object>(*SaveBuffer<typename Native::TableType>(PackToBytes(native)));
}

/// Adds a default record to a list of them.
template <class Native>
Native& AppendRecord(std::vector<std::unique_ptr<Native>>& list) {
    return *list.emplace_back(std::make_unique<Native>());
}
