/*
 * Runs one cell of the hexagonal map: its geometry, its lists of objects, its capture progress and
 * the pushing apart of overlapping fighters. Tick advances the capture, searches for overlapping
 * pairs every few ticks and pushes the remembered pairs on each tick in between as well. Pairs are
 * kept as object IDs in m_lstPenetrations, which is part of the checksum and of the save record
 * together with the countdown. The object lists are not saved, so objects must be added again
 * after loading.
 */
#include "Logic/level/map/LogicSector.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/ILogicGameObjectListener.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicEffectArea.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/level/objects/LogicNavPoint.h"
#include "Logic/math/LogicMath.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {

constexpr int32_t kUnitFP = LogicMath::kOneFP;
// Thousandths again: half the root of three is 866, the whole root 1732.
constexpr int32_t kOneAndAHalfFP = 1500;
constexpr int32_t kHalfRootOfThreeFP = 866;
constexpr int32_t kRootOfThreeFP = 1732;

/// Each two neighbouring axes span one of the three rhombi that make up a hexagon.
constexpr std::array<LogicVector2, 3> AxisVectors{{{-1000, 0}, {500, 866}, {500, -866}}};

/// What the search for overlaps needs of a fighter, packed tightly because every pair is compared.
struct Disc {
    LogicVector2 Center;
    int32_t Radius;
    int32_t PushLayer;
    int32_t ObjectID;

    // Compares squares to do without a root. Discs that merely touch do not overlap: radii 100 and
    // 150 at distance 250 give 62500 < 62500, which is false. Fighters of different push layers
    // pass through each other.
    bool Overlaps(const Disc& other) const {
        const int32_t reach = Radius + other.Radius;
        return LogicVector2::DistanceSquared(Center, other.Center) < reach * reach && PushLayer == other.PushLayer;
    }
};

// The constructor of a sector reads this too, so the data tables must be loaded before any sector
// is made, even one about to be filled from a record.
const LogicGlobals& Globals() {
    return LogicDataTables::Instance->Globals;
}

} // namespace

// The coordinates stagger the countdown, so that the sectors do not all look for overlaps on the same tick.
LogicSector::LogicSector(int32_t sectorQ, int32_t sectorR)
    : q(sectorQ), r(sectorR), m_nextPenetrationResolveTicks(LogicMath::Mod(q + 2 * r, Globals().PNTResolveTicks + 1)) {}

// Half the sum of the three cube differences, which is always even. From (0, 0) to (2, -1) they
// are 2, 1 and 1, so the distance is 2.
int32_t LogicSector::DistanceFrom(int32_t otherQ, int32_t otherR) const {
    const int32_t dq = q - otherQ;
    const int32_t dr = r - otherR;
    return (LogicMath::Abs(dq) + LogicMath::Abs(dq + dr) + LogicMath::Abs(dr)) / 2;
}

LogicVector2 LogicSector::GetCenterPosition(const LogicHexGridMap& map) const {
    const int64_t qFP = q * kUnitFP;
    const int64_t rFP = r * kUnitFP;
    // The products outgrow 32 bits, hence the 64-bit operands. With an edge of 1000, cell (1, 0)
    // has its centre at (1500, 866) and cell (0, 1) at (0, 1732).
    const int64_t x = qFP * map.EdgeSize * kOneAndAHalfFP / (kUnitFP * kOneFP);
    const int64_t y = (qFP * kHalfRootOfThreeFP + rFP * kRootOfThreeFP) * map.EdgeSize / (kUnitFP * kOneFP);
    return {static_cast<int32_t>(x), static_cast<int32_t>(y)};
}

LogicVector2 LogicSector::GetRandomPositionInSector(LogicVector2 centerPos, const LogicHexGridMap& map,
                                                    LogicRandom& rng, int32_t maxPaddingFromBorder) const {
    // Three numbers are drawn in a fixed order: the rhombus, then the way along each of its two
    // sides. Another order or count would shift every later draw from the same generator.
    const auto rhombus = static_cast<size_t>(rng.Next(static_cast<int32_t>(AxisVectors.size())));
    const LogicVector2 u = AxisVectors[rhombus];
    const LogicVector2 w = AxisVectors[(rhombus + 1) % AxisVectors.size()];
    // The padding shortens both sides, which keeps the point off the outer border. In rhombus 0,
    // 400 along u and 200 along w give the offset (-300, 173).
    const int32_t alongU = rng.Next(map.EdgeSize - maxPaddingFromBorder);
    const int32_t alongW = rng.Next(map.EdgeSize - maxPaddingFromBorder);
    return centerPos + LogicVector2((alongU * u.x + alongW * w.x) / kUnitFP, (alongU * u.y + alongW * w.y) / kOneFP);
}

void LogicSector::AddNavPoint(LogicNavPoint& navPoint) {
    SortedNavPoints.AddOrThrow(navPoint, "SortedNavPoints");
}

void LogicSector::AddEffectArea(LogicEffectArea& area) {
    SortedEffectAreas.AddOrThrow(area, "SortedEffectAreas");
}

void LogicSector::AddBattleship(LogicBattleship& ship) {
    SortedBattleships.AddOrThrow(ship, "SortedBattleships");
}

void LogicSector::AddFighter(LogicFighter& fighter) {
    SortedFighters.AddOrThrow(fighter, "SortedFighters");
}

// Removal goes by ObjectID, as in the three methods below, so an object must keep its ID while it
// is listed.
void LogicSector::RemoveNavPoint(const LogicNavPoint& navPoint) {
    SortedNavPoints.Remove(navPoint.ObjectID);
}

void LogicSector::RemoveEffectArea(const LogicEffectArea& area) {
    SortedEffectAreas.Remove(area.ObjectID);
}

void LogicSector::RemoveBattleship(const LogicBattleship& ship) {
    SortedBattleships.Remove(ship.ObjectID);
}

void LogicSector::RemoveFighter(const LogicFighter& fighter) {
    SortedFighters.Remove(fighter.ObjectID);
}

void LogicSector::Tick(LogicLevel& lvl) {
    if (Capture) {
        Capture->Tick(*this);
    }
    const int32_t resolveTicks = Globals().PNTResolveTicks;
    // Zero or less in the globals turns off the search and the pushing, but not the capture above.
    if (resolveTicks <= 0) {
        return;
    }
    // The countdown may start at 0 and drop to -1 on the first tick, so the test is not for
    // equality. With 3 resolve ticks, a search is followed by two ticks without one.
    if (--m_nextPenetrationResolveTicks <= 0) {
        CalculatePenetrations();
        m_nextPenetrationResolveTicks = resolveTicks;
    }
    ApplyPenetrationForces(lvl);
}

// Replaces the remembered pairs with those that overlap now. Only fighters listed in this sector
// are compared, so a pair on two sides of a border is not found here.
void LogicSector::CalculatePenetrations() {
    // Kept between calls to spare the allocation.
    thread_local std::vector<Disc> discs;
    discs.clear();
    for (const LogicFighter* fighter : SortedFighters) {
        if (!fighter->GetMovementComponent().GetScript().DisablePenetrationTest()) {
            const LogicFighterData& row = fighter->GetFighterData();
            discs.push_back({fighter->GetPosition(), row.BoundingCircleRadius, row.PushLayer, fighter->ObjectID});
        }
    }

    m_lstPenetrations.clear();
    const auto end = discs.cend();
    for (auto a = discs.cbegin(); a != end; ++a) {
        // Starting behind a gives each pair once and no fighter with itself: 20 discs make 190
        // comparisons. The pairs come out in list order, which the checksum depends on.
        for (auto b = a + 1; b != end; ++b) {
            if (a->Overlaps(*b)) {
                m_lstPenetrations.push_back({a->ObjectID, b->ObjectID});
            }
        }
    }
}

void LogicSector::ApplyPenetrationForces(LogicLevel& lvl) {
    // Pushing may move a fighter to another sector and so change SortedFighters; the loop is
    // unaffected because it walks the pairs. Positions are read afresh for each pair, so earlier
    // pushes count in later ones and the order of pairs matters.
    for (const Penetration& pair : m_lstPenetrations) {
        auto* a = ObjectCast<LogicFighter>(lvl.GetGameObjectById(pair.fighterAId));
        auto* b = ObjectCast<LogicFighter>(lvl.GetGameObjectById(pair.fighterBId));
        // The pair may be several ticks old, and either fighter may have left the level since.
        if (!a || !b) {
            continue;
        }
        LogicVector2 push = b->GetPosition() - a->GetPosition();
        // A fighter launched far off the map is kept in a sector, where its wrapped distance passes for an overlap.
        if (push.NormalizeAnyLength() == 0) {
            // Two fighters on the same spot give no direction. Without this one along y they would
            // never part.
            push = {0, kUnitFP};
        }
        push.MultiplyByScalarFP(Globals().PNTDisplacement);
        a->SetPositionAndRefreshSector(a->GetPosition() - push);
        b->SetPositionAndRefreshSector(b->GetPosition() + push);
    }
}

// Picks a random start and walks round the list from there: with 5 nav points and start 3 it tries
// 3, 4, 0, 1, 2. If all are taken, nothing happens.
void LogicSector::SpawnRelic(LogicRandom& rng) {
    const int32_t count = SortedNavPoints.Count();
    const int32_t start = rng.Next(count);
    for (int32_t step = 0; step < count; ++step) {
        LogicNavPoint& navPoint = *SortedNavPoints[static_cast<size_t>((start + step) % count)];
        if (navPoint.HasRelic || navPoint.GetLevel()->IsNavPointClaimed(navPoint.ObjectID)) {
            continue;
        }
        // Set before the listener is told, so that the listener already finds the relic there.
        navPoint.HasRelic = true;
        if (navPoint.Listener) {
            navPoint.Listener->OnRelicSpawned();
        }
        return;
    }
}

// Adds to the caller's running sum. Most terms are weighted by the cell's number, 111 for cell (1,
// 2), and each pair by its place in the list, so the same pairs in another order give another sum.
void LogicSector::CalculateChecksum(int32_t& checksum) const {
    const int32_t number = ChecksumNumber();
    checksum += SectorDataIndex;
    checksum += number * (SortedBattleships.Count() + SortedFighters.Count() + SortedNavPoints.Count() +
                          SortedEffectAreas.Count());
    checksum += number * m_nextPenetrationResolveTicks;
    if (Capture) {
        Capture->CalculateChecksum(checksum, number);
    }

    checksum += number * static_cast<int32_t>(m_lstPenetrations.size());
    int32_t pairNumber = 0;
    for (const Penetration& pair : m_lstPenetrations) {
        ++pairNumber;
        checksum += pair.fighterAId * pairNumber + pair.fighterBId * pairNumber * LogicMath::Primes[3];
    }
}

// Lists the values behind CalculateChecksum by name, such as SECTOR_SDI_2_-1 for cell (2, -1),
// with the four object counts kept apart. A value added to one method belongs in the other too.
void LogicSector::CalculateChecksumDebugInfo(ChecksumDebugger& h) const {
    const std::string cell = fmt::format("{}_{}", q, r);
    h.addParam("SECTOR_SDI_" + cell, SectorDataIndex);
    h.addParam("SECTOR_NUMSH_" + cell, SortedBattleships.Count());
    h.addParam("SECTOR_NUMFT_" + cell, SortedFighters.Count());
    h.addParam("SECTOR_NUMPM_" + cell, SortedNavPoints.Count());
    h.addParam("SECTOR_NUMEA_" + cell, SortedEffectAreas.Count());
    h.addParam("SECTOR_NPRT_" + cell, m_nextPenetrationResolveTicks);
    if (Capture) {
        Capture->CalculateChecksumDebugInfo(h, ChecksumNumber());
    }

    h.addParam("SECTOR_NUMPENE_" + cell, static_cast<int32_t>(m_lstPenetrations.size()));
    int32_t pairNumber = 0;
    for (const Penetration& pair : m_lstPenetrations) {
        ++pairNumber;
        h.addParam(fmt::format("SECTOR_{}_PNT_{}_a", cell, pairNumber), pair.fighterAId);
        h.addParam(fmt::format("SECTOR_{}_PNT_{}_b", cell, pairNumber), pair.fighterBId);
    }
}

flatbuffers::Offset<LogicSectorSaveData> LogicSector::SaveToFB(flatbuffers::FlatBufferBuilder& fbb) const {
    const auto savePair = [&fbb](const Penetration& pair) {
        return CreatePenetrationSaveData(fbb, pair.fighterAId, pair.fighterBId);
    };
    // A FlatBuffers table cannot be started while its children are being written, so these come
    // first.
    const auto capture = SaveOptional(fbb, Capture);
    // A zero offset leaves the field out of the record.
    const auto penetrations = m_lstPenetrations.empty() ? 0 : SaveAll(fbb, m_lstPenetrations, savePair);
    return CreateLogicSectorSaveData(fbb, q, r, SectorDataIndex, capture, m_nextPenetrationResolveTicks, penetrations);
}

// Changes q and r, so a map must rebuild its lookup array afterwards. The restored countdown keeps
// the next search on the tick it would have had without the save.
void LogicSector::LoadFromFB(const LogicSectorSaveData& record) {
    q = record.Q();
    r = record.R();
    SectorDataIndex = record.SectorDataIndex();
    Capture.reset();
    if (record.CaptureData()) {
        Capture = LoadOne<LogicSectorCapture>(*record.CaptureData());
    }
    m_nextPenetrationResolveTicks = record.NextPenetrationResolveTicks();
    m_lstPenetrations.clear();
    for (const PenetrationSaveData& pair : Items(record.Penetrations())) {
        m_lstPenetrations.push_back({pair.FighterAId(), pair.FighterBId()});
    }
}
