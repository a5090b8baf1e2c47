/*
 * Carries a player's card to and from a binary stream and a FlatBuffers save record. The save
 * format is written out field by field, so a new field to be saved must be added to both SaveToFB
 * and LoadFromFB.
 */
#include "Logic/data/LogicPlayerInfo.h"

#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/save/FlatBufferHelper.h"

void LogicPlayerInfo::Write(BinaryWriter& writer) const {
    writer(*this);
}

void LogicPlayerInfo::Read(BinaryReader& reader) {
    reader(*this);
}

flatbuffers::Offset<LogicPlayerInfoSaveData> LogicPlayerInfo::SaveToFB(flatbuffers::FlatBufferBuilder& builder) const {
    // The strings and the badge are finished before the record is begun, because FlatBuffers can't
    // build another object while a table is open.
    const auto name = builder.CreateString(PlayerName);
    const auto allianceName = builder.CreateString(AllianceName);
    const auto badge = AllianceBadge.SaveToFB(builder);

    LogicPlayerInfoSaveDataBuilder record(builder);
    record.add_Id(PlayerID);
    record.add_Name(name);
    record.add_PortraitDataIdx(PortraitDataIdx);
    record.add_PortraitBgColorIdx(PortraitBgColorIdx);
    record.add_PortraitDetailColorIdx(PortraitDetailColorIdx);
    record.add_AllianceId(AllianceID);
    record.add_AllianceName(allianceName);
    // The role is saved as its number and cast straight back on loading, so renumbering the enum
    // would change the roles in existing saves.
    record.add_AllianceRole(static_cast<uint8_t>(AllianceRole));
    record.add_Badge(badge);
    record.add_Xp(PlayerXP);
    record.add_InfluenceScore(InfluenceScore);
    return record.Finish();
}

void LogicPlayerInfo::LoadFromFB(const LogicPlayerInfoSaveData& record) {
    PlayerID = record.Id();
    PlayerName = LoadString(record.Name());
    PortraitDataIdx = record.PortraitDataIdx();
    PortraitBgColorIdx = record.PortraitBgColorIdx();
    PortraitDetailColorIdx = record.PortraitDetailColorIdx();
    AllianceID = record.AllianceId();
    AllianceName = LoadString(record.AllianceName());
    AllianceRole = static_cast<AllianceMemberRole>(record.AllianceRole());
    // A record may lack a badge, in which case the pointer is null and the default badge replaces
    // whatever this object held.
    AllianceBadge = record.Badge() ? LoadOne<LogicBadge>(*record.Badge()) : LogicBadge::GetDefaultBadge();
    PlayerXP = record.Xp();
    InfluenceScore = record.InfluenceScore();
}
