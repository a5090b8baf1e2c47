#pragma once

#include <cstdint>

#include "Logic/data/LogicPlayerInfo.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/player/alliance/LogicAllianceHeader.h"

/// A row of the players' leaderboard, which goes by the influence on the card.
class LogicPlayerLeaderboardEntry {
public:
    LogicPlayerInfo PlayerInfo;

    void Fields(auto& stream) { stream(PlayerInfo); }
    void Package(BinaryWriter& writer) const { writer(*this); }
    void Unpackage(BinaryReader& reader) { reader(*this); }
};

/// A row of one battleship's leaderboard.
class LogicShipLeaderboardEntry {
public:
    LogicPlayerInfo OwnerPlayer;
    int32_t ShipID = 0;
    int32_t ShipScore = 0;

    void Fields(auto& stream) { stream(OwnerPlayer, ShipID, ShipScore); }
    void Package(BinaryWriter& writer) const { writer(*this); }
    void Unpackage(BinaryReader& reader) { reader(*this); }
};

/// A row of the corporations' leaderboard, which goes by the score in the header.
class LogicAllianceLeaderboardEntry {
public:
    LogicAllianceHeader AllianceInfo;

    void Fields(auto& stream) { stream(AllianceInfo); }
    void Package(BinaryWriter& writer) const { writer(*this); }
    void Unpackage(BinaryReader& reader) { reader(*this); }
};
