/*
 * Checks how an alliance is loaded from its save record and what each member role may do. The
 * records are filled as FlatBuffers objects, packed to bytes and loaded from those, so fields that
 * were not set reach the loader as absent or with their defaults. The permission rules are
 * compared as strings of marks, where an x means allowed.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Logic/player/alliance/LogicAlliance.h"
#include "Logic/save/FlatBufferHelper.h"
#include "Logic/save/SaveRecordObjects_generated.h"

namespace {

LogicAlliance Load(const LogicAllianceSaveDataT& record) {
    return LoadOne<LogicAlliance>(*SaveBuffer<LogicAllianceSaveData>(PackToBytes(record)));
}

TEST(Alliance, LoadsItsHeaderAndMembers) {
    LogicAllianceSaveDataT record;
    // A record without a header loads and leaves the header empty, while a member without a card,
    // further down, is refused.
    EXPECT_FALSE(Load(record).m_header);

    record.Header = std::make_unique<LogicAllianceHeaderSaveDataT>();
    record.Header->AllianceName = "Lantern";
    record.InactivityTolerance = 3;
    // The reference points to a member that the record owns, so the card added later is part of
    // the next Load.
    auto& member = *record.Members.emplace_back(std::make_unique<LogicAllianceMemberSaveDataT>());
    member.Role = 2;
    EXPECT_THROW(Load(record), SaveRecordError) << "A member needs a card";

    member.Player = std::make_unique<LogicPlayerInfoSaveDataT>();
    member.Player->Id = 5;
    const LogicAlliance alliance = Load(record);
    EXPECT_EQ(alliance.m_header.value().m_allianceName, "Lantern");
    // The record has no badge, so the default one is used.
    EXPECT_EQ(alliance.m_header.value().m_badge, LogicBadge::GetDefaultBadge());
    // Setting 3 selects 604800 seconds, which is seven days.
    EXPECT_EQ(LogicAlliance::InactivityInSeconds.at(static_cast<size_t>(alliance.InactivityTolerance)), 604800);
    ASSERT_EQ(alliance.m_lstMembers.size(), 1u);
    EXPECT_EQ(alliance.m_lstMembers[0].PlayerInfo.PlayerID, 5);
    EXPECT_EQ(alliance.m_lstMembers[0].Role, AllianceMemberRole::Elder);
    // The last login was not set either, and -1 marks that.
    EXPECT_EQ(alliance.m_lstMembers[0].LastLoginTs, -1);
}

/// A group of four marks for each acting role, one mark for each target role, from the leader down.
std::string Grid(bool (*may)(AllianceMemberRole, AllianceMemberRole)) {
    std::string marks;
    for (int actor = 0; actor < 4; ++actor) {
        marks += actor > 0 ? " " : "";
        for (int target = 0; target < 4; ++target) {
            marks += may(AllianceMemberRole{actor}, AllianceMemberRole{target}) ? 'x' : '.';
        }
    }
    return marks;
}

/// One mark for each role, and for the number on either side of them.
std::string Row(bool (*may)(AllianceMemberRole)) {
    std::string marks;
    // The roles are 0 to 3, so the first and the last mark belong to -1 and 4, which are allowed
    // nothing.
    for (int role = -1; role <= 4; ++role) {
        marks += may(AllianceMemberRole{role}) ? 'x' : '.';
    }
    return marks;
}

TEST(Alliance, WhatEachRoleMayDo) {
    // The leader's group .xxx covers the three roles below, but not another leader. Each next role
    // reaches one role less, and the lowest none.
    EXPECT_EQ(Grid(LogicAllianceMember::CanPromote), ".xxx ..xx ...x ....");
    // The last column is empty because there is no role below the lowest to demote to.
    EXPECT_EQ(Grid(LogicAllianceMember::CanDemote), ".xx. ..x. .... ....");
    EXPECT_EQ(Grid(LogicAllianceMember::CanKick), ".xxx ..xx ...x ....");
    // The first mark is for -1, so .xx... allows the roles 0 and 1, and .xxx.. below also allows
    // role 2.
    EXPECT_EQ(Row(LogicAllianceMember::CanEditAllianceSettings), ".xx...");
    EXPECT_EQ(Row(LogicAllianceMember::CanSendAllianceMessages), ".xx...");
    EXPECT_EQ(Row(LogicAllianceMember::CanRespondToJoinRequests), ".xxx..");
    EXPECT_EQ(Row(LogicAllianceMember::CanInvite), ".xxx..");
}

} // namespace
