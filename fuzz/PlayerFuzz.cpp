// Player records, whole and as an update of a sound player, and corporation records.

#include "FuzzTarget.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "Logic/player/alliance/LogicAlliance.h"
#include "Logic/save/FlatBufferHelper.h"
#include "Logic/save/SaveRecordObjects_generated.h"

namespace {

/// The first byte of an input says what the rest is.
enum Kind : uint8_t { kWholePlayer, kShipUpdate, kCorporation };

Input Tagged(Kind kind, Input record) {
    record.insert(record.begin(), kind);
    return record;
}

} // namespace

std::vector<Input> MakeSamples() {
    LogicAllianceSaveDataT corporation;
    corporation.Header = std::make_unique<LogicAllianceHeaderSaveDataT>();
    corporation.Header->Badge = std::make_unique<LogicBadgeSaveDataT>();
    auto& member = corporation.Members.emplace_back(std::make_unique<LogicAllianceMemberSaveDataT>());
    member->Player = std::make_unique<LogicPlayerInfoSaveDataT>();
    member->Player->Badge = std::make_unique<LogicBadgeSaveDataT>();
    return {Tagged(kWholePlayer, MakePlayerRecord()), Tagged(kShipUpdate, MakePlayerRecord()),
            Tagged(kCorporation, PackToBytes(corporation))};
}

void Consume(std::span<const uint8_t> input) {
    if (input.empty()) {
        return;
    }
    const auto record = input.subspan(1);
    if (input[0] == kCorporation) {
        LogicAlliance().LoadFromFB(*SaveBuffer<LogicAllianceSaveData>(record));
        return;
    }
    LogicHumanPlayer player;
    if (input[0] == kShipUpdate) {
        static const Input sound = MakePlayerRecord();
        player.LoadFromFB(sound, PlayerSaveFields::All);
        player.LoadFromFB(record, ~PlayerSaveFields::ShipManager_All);
    } else {
        player.LoadFromFB(record, PlayerSaveFields::All);
    }
    player.CreateNewPlayerInfo();
    player.HasUnlockedRankedMatches();
}
