/*
 * Finds the local player's turrets, in storage or on a ship, and words some of their values for
 * display. The lookups read the player's data at each call, so an index is only as good as the
 * list at that moment. ConfirmTurretInstall deals with this by keeping the turret itself while the
 * question is open, then finding its place by value before it sends the request.
 */
#include "client/home/turrets/OwnedTurrets.h"

#include <algorithm>
#include <tuple>

#include "Logic/data/meta/LogicTurretAppearanceData.h"
#include "Logic/messages/EquipmentMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "engine/scene/Log.h"

namespace {

// Leaves the custom name out, so a caller who cares about it has to compare it as well. std::tie
// holds references, so nothing is copied for the comparison.
bool DiffersAtMostInName(const LogicOwnedTurretInfo& a, const LogicOwnedTurretInfo& b) {
    const auto values = [](const LogicOwnedTurretInfo& turret) {
        return std::tie(turret.m_stats, turret.Quality, turret.FusionLevel, turret.PrimaryStat, turret.SecondaryStats,
                        turret.NumBoostsUsedOnTurret);
    };
    return values(a) == values(b);
}

} // namespace

const std::vector<TurretRef>& StoredTurrets() {
    return LocalPlayer().TurretManager->OwnedTurrets;
}

TurretRef StoredTurret(int inventoryIdx) {
    // The test for negatives comes before the cast to size_t, which would turn -1 into a huge
    // index.
    const bool exists = inventoryIdx >= 0 && inventoryIdx < std::ssize(StoredTurrets());
    return exists ? StoredTurrets()[static_cast<size_t>(inventoryIdx)] : nullptr;
}

TurretRef InstalledTurret(int shipDataIdx, int slotIdx) {
    const LogicOwnedShipInfo* ship = LocalPlayer().ShipManager->GetOwnedShip(shipDataIdx);
    if (!ship || slotIdx < 0 || slotIdx >= std::ssize(ship->InstalledTurretsBySlot)) {
        return nullptr;
    }
    const TurretRef& turret = ship->InstalledTurretsBySlot[static_cast<size_t>(slotIdx)];
    // An empty slot is a null entry. With the weak turret in its place, a null result is left to
    // mean an unknown ship or slot.
    return turret ? turret : LogicOwnedTurretInfo::CreateDefaultWeakTurret();
}

TurretRef FindTurret(int inventoryIdx, int shipDataIdx, int slotIdx) {
    return inventoryIdx == -1 ? InstalledTurret(shipDataIdx, slotIdx) : StoredTurret(inventoryIdx);
}

std::optional<int> FindStoredAgain(const LogicOwnedTurretInfo& turret, int formerIdx) {
    const auto isSame = [&turret](const TurretRef& other) {
        return other && DiffersAtMostInName(*other, turret) && other->CustomName == turret.CustomName;
    };
    // The former place is tried first because equal turrets can't be told apart: with twins at 2
    // and 5 and a former index of 5, a search from the start would answer 2. If the list has
    // shrunk past that place, StoredTurret gives null, which isSame rejects.
    if (isSame(StoredTurret(formerIdx))) {
        return formerIdx;
    }
    const auto found = std::ranges::find_if(StoredTurrets(), isSame);
    return found == StoredTurrets().end() ? std::nullopt
                                          : std::optional(static_cast<int>(found - StoredTurrets().begin()));
}

std::string TurretIconPath(const LogicOwnedTurretInfo& turret) {
    return "turrets/Icons/" + turret.m_stats.GetAppearance().Icon;
}

std::string FusionLevelDisplay(const LogicOwnedTurretInfo& turret) {
    return fmt::format("{} / {}", turret.FusionLevel + 1, ShellUtils::MaxFusionLevel);
}

bool IsFullyFused(const LogicOwnedTurretInfo& turret) {
    // Levels count from 0, so if the maximum is 10, level 9 is displayed as "10 / 10" and counts
    // as full.
    return turret.FusionLevel + 1 >= ShellUtils::MaxFusionLevel;
}

std::string FireTypeKey(const LogicOwnedTurretInfo& turret) {
    switch (turret.m_stats.FireType) {
        case LogicTurretValues::TurretFireType::Projectile: return "TID_TURRET_TYPE_PROJECTILE";
        case LogicTurretValues::TurretFireType::Rocket: return "TID_TURRET_TYPE_ROCKET";
        case LogicTurretValues::TurretFireType::Beam: return "TID_TURRET_TYPE_BEAM";
    }
    // Reached only by a value outside the cases above. Callers must test for the empty key before
    // they add a suffix to it.
    engine::LogError("Unknown turret fire type");
    return {};
}

void ConfirmTurretInstall(int inventoryIdx, int shipDataIdx, int slotIdx, const std::function<void()>& onConfirmed) {
    const TurretRef turret = StoredTurret(inventoryIdx);
    if (!turret) {
        return;
    }
    // The lambda copies the shared pointer and onConfirmed, so both outlast this call, and the
    // turret's values stay readable even if the list drops it.
    GameUI::Instance->ShowConfirmDialog(Loc("TID_BIND_TURRET_CONFIRM"), [=] {
        if (const std::optional<int> currentIdx = FindStoredAgain(*turret, inventoryIdx)) {
            LogicMessageInstallTurretOnSlot request;
            request.ShipIdx = shipDataIdx;
            request.TurretSlotIdx = slotIdx;
            request.TurretInventoryIdx = *currentIdx;
            SendToServer(request);
        }
        // Runs even when the turret is gone and nothing was sent, so the caller can leave its
        // install mode either way.
        onConfirmed();
    });
}
