/*
 * Defines the messages for founding, finding, joining and running a corporation. Members are
 * listed in Fields, whose order is part of the message format; wrappers from the wire namespace
 * replace the plain encoding of a member where it needs another form. Searches and recommendations
 * return lists of headers, while the full record of one corporation comes as bytes in a message of
 * its own. Defaults are ordinary values that go out if the sender leaves them alone.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Logic/messages/TypedMessage.h"
#include "Logic/player/PlayerEnums.h"
#include "Logic/player/alliance/LogicAllianceHeader.h"

// Founding, finding, joining and running a corporation.

class LogicRegionData;

namespace wire {

/// A region as its row index. No region is -1, and any index outside the table reads as no region.
struct OptionalRegion {
    // A reference to the message's own pointer, so that Unpackage writes straight into the member.
    // The wrapper must therefore not outlive the message, and Fields cannot be const.
    const LogicRegionData*& Value;

    void Package(BinaryWriter& writer) const;
    void Unpackage(BinaryReader& reader);
};

} // namespace wire

class LogicMessageCreateAlliance : public TypedRequest<LogicMessageCreateAlliance, 10004> {
public:
    LogicMessageCreateAlliance() = default;
    LogicMessageCreateAlliance(LogicAllianceHeader alliance, std::string description, AllianceJoinType joinType,
                               int32_t region, int32_t minInfluence, InactivityToleranceType inactivityTolerance)
        : AllianceToCreate(std::move(alliance)),
          Description(std::move(description)),
          JoinType(joinType),
          Region(region),
          MinInfluence(minInfluence),
          InactivityTolerance(inactivityTolerance) {}

    LogicAllianceHeader AllianceToCreate;
    std::string Description;
    AllianceJoinType JoinType = AllianceJoinType::OpenToAll;
    // A plain number here, sent without the wire::OptionalRegion conversion that the search
    // message uses.
    int32_t Region = 0;
    int32_t MinInfluence = 0;
    InactivityToleranceType InactivityTolerance = InactivityToleranceType::Any;

    void Fields(auto& stream) {
        // The join type is narrowed to one byte, while the inactivity tolerance goes without that
        // wrapper. Adding or removing a wrapper changes the layout of what follows.
        stream(AllianceToCreate, Description, wire::OneByte{JoinType}, Region, MinInfluence, InactivityTolerance);
    }
};

class LogicMessageEditAlliance : public TypedRequest<LogicMessageEditAlliance, 10041> {
public:
    LogicAllianceHeader AllianceEditInfo;
    // An empty optional differs from an empty string, so "no new description" and "a blank
    // description" can be told apart. The other settings have no such state: a sender that changes
    // only one must fill in the rest, or their defaults are sent.
    std::optional<std::string> NewDescription;
    AllianceJoinType NewJoinType = AllianceJoinType::OpenToAll;
    int32_t Region = 0;
    int32_t MinInfluence = 0;
    InactivityToleranceType InactivityTolerance = InactivityToleranceType::Any;

    void Fields(auto& stream) {
        stream(AllianceEditInfo, NewDescription, wire::OneByte{NewJoinType}, Region, MinInfluence, InactivityTolerance);
    }
};

class LogicMessageJoinAlliance : public TypedRequest<LogicMessageJoinAlliance, 10005> {
public:
    int64_t AllianceId = 0;

    void Fields(auto& stream) { stream(AllianceId); }
};

// Carries no corporation id, unlike the request to join.
class LogicMessageLeaveAlliance : public TypedRequest<LogicMessageLeaveAlliance, 10006> {};

class LogicMessageAskForAllianceInfo : public TypedRequest<LogicMessageAskForAllianceInfo, 10028> {
public:
    LogicMessageAskForAllianceInfo() = default;
    explicit LogicMessageAskForAllianceInfo(int64_t allianceId) : AllianceId(allianceId) {}

    int64_t AllianceId = 0;

    void Fields(auto& stream) { stream(AllianceId); }
};

class LogicMessageAllianceInfo : public TypedMessage<LogicMessageAllianceInfo, 20014> {
public:
    // Stands outside the record, so a receiver can tell which corporation is meant without
    // decoding AllianceData.
    int64_t AllianceId = 0;
    /// A corporation record.
    std::vector<uint8_t> AllianceData;

    void Fields(auto& stream) { stream(AllianceId, AllianceData); }
};

class LogicMessageAskForRecommendedAlliances : public TypedRequest<LogicMessageAskForRecommendedAlliances, 10029> {
public:
    // The default is -1, not the 0 of the create and edit requests.
    int32_t Region = -1;

    void Fields(auto& stream) { stream(Region); }
};

class LogicMessageRecommendedAlliances : public TypedMessage<LogicMessageRecommendedAlliances, 20015> {
public:
    std::vector<LogicAllianceHeader> RecommendedAlliances;

    // Uses the same list wrapper as the search response, so both lists of headers share one
    // encoding.
    void Fields(auto& stream) { stream(wire::ShortList{RecommendedAlliances}); }
};

class LogicMessageSearchForAlliance : public TypedRequest<LogicMessageSearchForAlliance, 10074> {
public:
    std::string SearchTerm;
    // Points into the region table after reading and is not owned by the message. Null means no
    // region and is sent as -1.
    const LogicRegionData* Region = nullptr;
    int32_t MinMembers = 0;
    // Fields sends the limits as they stand and does not check that a minimum is below its
    // maximum. As the maximums start at 0, a sender has to set them on purpose.
    int32_t MaxMembers = 0;
    int32_t MinInfluence = 0;
    int32_t MaxInfluence = 0;

    void Fields(auto& stream) {
        stream(SearchTerm, wire::OptionalRegion{Region}, MinMembers, MaxMembers, MinInfluence, MaxInfluence);
    }
};

class LogicMessageAlliancesSearchResponse : public TypedMessage<LogicMessageAlliancesSearchResponse, 20034> {
public:
    std::vector<LogicAllianceHeader> SearchResults;

    void Fields(auto& stream) { stream(wire::ShortList{SearchResults}); }
};

class LogicMessageSendAllianceInvite : public TypedRequest<LogicMessageSendAllianceInvite, 10071> {
public:
    int64_t InvitedPlayerId = 0;

    void Fields(auto& stream) { stream(InvitedPlayerId); }
};

class LogicMessageAcceptAllianceInvite : public TypedRequest<LogicMessageAcceptAllianceInvite, 10072> {
public:
    // Names the corporation, not the invitation.
    int64_t AllianceID = 0;

    void Fields(auto& stream) { stream(AllianceID); }
};

class LogicMessageRespondToAllianceJoinRequest : public TypedRequest<LogicMessageRespondToAllianceJoinRequest, 10045> {
public:
    /// The stream entry that holds the request.
    int64_t RequestID = 0;
    /// True accepts it.
    bool Response = false;

    void Fields(auto& stream) { stream(RequestID, Response); }
};

class LogicMessagePromoteOrDemoteAllianceMember
    : public TypedRequest<LogicMessagePromoteOrDemoteAllianceMember, 10040> {
public:
    int64_t TargetPlayerId = 0;
    // False, which is also the default, asks for a demotion.
    bool Promote = false;

    void Fields(auto& stream) { stream(TargetPlayerId, Promote); }
};

class LogicMessageKickAllianceMember : public TypedRequest<LogicMessageKickAllianceMember, 10048> {
public:
    int64_t TargetPlayerId = 0;

    void Fields(auto& stream) { stream(TargetPlayerId); }
};

class LogicMessageAllianceMembersOnline : public TypedMessage<LogicMessageAllianceMembersOnline, 20108> {
public:
    // The narrow types set the ranges: score and position fit in 16 signed bits, up to 32767, and
    // both member counts end at 255.
    int16_t LeaderboardScore = 0;
    // Signed, so that -1 can stand for a position that has not been filled in.
    int16_t PositionOnLeaderboards = -1;
    uint8_t NumOnline = 0;
    uint8_t NumTotal = 0;

    void Fields(auto& stream) { stream(LeaderboardScore, PositionOnLeaderboards, NumOnline, NumTotal); }
};
