/*
 * Declares the payloads exchanged when a player buys, claims or is given something. The requests
 * carry at most two indexes, or an index and a flag, while the two messages for the other
 * direction carry the awards and the running live events. Each class with a payload names its
 * fields once in Fields, which the base runs for writing as well as reading. The order of the
 * arguments is therefore the order on the wire, and reordering them breaks the exchange with a
 * peer built on the old order.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Logic/messages/TypedMessage.h"
#include "Logic/player/activity/LogicLiveEvent.h"
#include "Logic/player/inventory/LogicOwnedTurretInfo.h"
#include "Logic/player/inventory/LogicTurretBoost.h"

// Buying, claiming and receiving rewards.

class LogicMessageBuyArtifact : public TypedRequest<LogicMessageBuyArtifact, 10100> {
public:
    int32_t ArtifactDataIdx = 0;

    void Fields(auto& stream) { stream(ArtifactDataIdx); }
};

class LogicMessagePurchaseCredits : public TypedRequest<LogicMessagePurchaseCredits, 10108> {
public:
    /// An index into the global CRPurchaseRewards.
    int32_t OfferIndex = 0;

    void Fields(auto& stream) { stream(OfferIndex); }
};

class LogicMessageClaimDailyOffer : public TypedRequest<LogicMessageClaimDailyOffer, 10113> {
public:
    int32_t OfferIdx = 0;

    void Fields(auto& stream) { stream(OfferIdx); }
};

class LogicMessageCollectZoneProgressionReward : public TypedRequest<LogicMessageCollectZoneProgressionReward, 10120> {
public:
    int32_t ZoneProgressionIdx = 0;
    // Starts at -1, unlike the other indexes here, so leaving it unset does not send index 0.
    int32_t ReferencedShipIdx = -1;

    void Fields(auto& stream) { stream(ZoneProgressionIdx, ReferencedShipIdx); }
};

// The inherited Fields is empty, so the plain body is just the two bytes of the type id.
class LogicMessageCollectRPReward : public TypedRequest<LogicMessageCollectRPReward, 10121> {};

class LogicMessageClaimObjective : public TypedRequest<LogicMessageClaimObjective, 10126> {
public:
    /// The objective's place in its list.
    int32_t MsgIdx = 0;
    bool OnHighFreqList = false;

    void Fields(auto& stream) { stream(MsgIdx, OnHighFreqList); }
};

/// Everything that an artifact or another award gave. Each list of rows is parallel to its list of amounts.
class LogicMessageArtifactRewards : public TypedMessage<LogicMessageArtifactRewards, 20103> {
public:
    int32_t ArtifactDataIdx = 0;
    int32_t Credits = 0;
    int32_t Crystals = 0;
    std::vector<int32_t> ModuleBlueprintIDs;
    std::vector<int32_t> ModuleBlueprintAmounts;
    std::vector<LogicOwnedTurretInfo> Turrets;
    std::optional<LogicTurretBoost> Boost;
    // Set both ship XP lists or neither: one presence check covers the pair, and Fields then
    // dereferences both.
    std::optional<std::vector<int32_t>> ShipXpAwardDataIdx;
    std::optional<std::vector<int32_t>> ShipXPAmounts;

    void Fields(auto& stream) {
        stream(ArtifactDataIdx, Credits, Crystals, wire::Pairs{ModuleBlueprintIDs, ModuleBlueprintAmounts},
               wire::Lenient{Turrets}, Boost);
        // This part comes last, so when Presence returns false nothing more of the message follows
        // on the wire.
        if (wire::Presence(stream, ShipXpAwardDataIdx, ShipXPAmounts)) {
            stream(wire::Pairs{*ShipXpAwardDataIdx, *ShipXPAmounts});
        }
    }
};

class LogicMessageAskForLiveEvents : public TypedRequest<LogicMessageAskForLiveEvents, 10105> {};

class LogicMessageLiveEventsResponse : public TypedMessage<LogicMessageLiveEventsResponse, 20101> {
public:
    std::vector<LogicLiveEvent> ActiveEvents;

    void Fields(auto& stream) { stream(ActiveEvents); }
};
