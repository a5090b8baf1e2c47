#include "CorporationStore.h"

#include <fmt/format.h>

#include "Logic/io/BinaryWriter.h"
#include "Logic/save/SaveRecordObjects_generated.h"
#include "local_server/player/Player.h"
#include "local_server/player/Players.h"
#include "local_server/social/Corporation.h"
#include "local_server/social/Stream.h"
#include "local_server/store/Store.h"
#include "support/logic/ShippedTables.h"

namespace {

/// As the server summarises it for its lists.
void SaveCorporation(Store& store, const LogicAllianceSaveDataT& record) {
    auto header = FromRecord<LogicAllianceHeader>(*record.Header);
    header.m_numMembers = static_cast<uint8_t>(record.Members.size());
    for (const auto& member : record.Members) {
        header.m_leaderboardScore += member->ScoreContributed;
    }
    BinaryWriter bytes;
    header.Package(bytes);
    store.SaveAlliance(header.m_allianceId, PackToBytes(record),
                       {.Season = header.m_leaderboardSeason,
                        .Score = header.m_leaderboardScore,
                        .Name = header.m_allianceName,
                        .Members = header.m_numMembers,
                        .Header = bytes.TakeBytes()});
}

} // namespace

CorporationStore::CorporationStore(const std::filesystem::path& folder, int corporations, bool isPastFirstLevel) {
    EnsureTablesAreLoaded();
    Store store(folder);
    store.Transact([&] {
        Player model = Player::CreateNew(0, "", 0, 0);
        model.Record.NameSet = true;
        model.Record.Campaign->UnlockedLevel = isPastFirstLevel ? 1 : 0;
        for (int corporation = 0; corporation < corporations; ++corporation) {
            LogicAllianceSaveDataT record;
            record.Header = std::make_unique<LogicAllianceHeaderSaveDataT>();
            record.Header->AllianceId = store.AddAlliance();
            record.Header->AllianceName = fmt::format("Corporation {}", record.Header->AllianceId);
            record.Header->Badge = ToRecord<LogicBadgeSaveDataT>(LogicBadge::GetDefaultBadge());
            record.Header->LeaderboardSeason = Corporation::CurrentSeason();
            std::vector<Player> members;
            std::vector<AccountInfo>& accounts = Members.emplace_back();
            for (int member = 0; member < kMembers; ++member) {
                const int64_t id = store.AddPlayer();
                accounts.push_back({id, store.IssuePassword(id).Password});
                model.Record.Name = fmt::format("Player {}", id);
                model.Record.AllianceId = record.Header->AllianceId;
                model.Record.AllianceName = record.Header->AllianceName;
                model.Record.AllianceRole =
                    static_cast<int32_t>(member == 0 ? AllianceMemberRole::Leader : AllianceMemberRole::Member);
                Player player(id, PlayerRecord(model.Record));
                store.SavePlayer(id, PackToBytes(player.Record), Players::StandingOf(player));
                auto& entry = record.Members.emplace_back(std::make_unique<LogicAllianceMemberSaveDataT>());
                entry->Player = std::make_unique<LogicPlayerInfoSaveDataT>();
                entry->Player->Id = id;
                entry->ScoreContributed = static_cast<int32_t>(id * 7919 % 5003);
                members.push_back(std::move(player));
            }
            SaveCorporation(store, record);
            for (int line = 0; line < kLines; ++line) {
                LogicStreamEntry entry = Stream::NewEntry(StreamEntryType::ChatLine, members[line % kMembers]);
                entry.entryLine = fmt::format("Line {} of corporation {}", line, record.Header->AllianceId);
                entry.ID = store.AddStreamEntry(record.Header->AllianceId, static_cast<int32_t>(entry.EntryType),
                                                entry.sender->PlayerID);
                BinaryWriter writer;
                entry.package(writer);
                store.SaveStreamEntry(entry.ID, writer.Bytes());
            }
        }
        const int64_t outsider = store.AddPlayer();
        Outsider = {outsider, store.IssuePassword(outsider).Password};
        model.Record.Name = fmt::format("Player {}", outsider);
        model.Record.AllianceId = 0;
        model.Record.AllianceName.clear();
        model.Record.AllianceRole = static_cast<int32_t>(AllianceMemberRole::Member);
        store.SavePlayer(outsider, PackToBytes(model.Record), Players::StandingOf(model));
    });
}
