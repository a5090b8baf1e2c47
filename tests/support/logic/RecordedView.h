/*
 * Turns each listener call into one line of text, so that a test can compare what the logic
 * reported with plain strings. The overrides of both interfaces go through Keep(), which appends
 * to the one list in Events, so the order of calls is kept across the object and turret sides.
 * Only() and Count() read that list by prefix.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "Logic/level/combat/ILogicTurretListener.h"
#include "Logic/level/objects/ILogicGameObjectListener.h"

/// Stands in for the view of an object or a turret, and keeps what it is told as lines such as "OnImpact 300".
class RecordedView : public ILogicGameObjectListener, public ILogicTurretListener {
public:
    std::vector<std::string> Events;

    /// The events that begin with the given text.
    std::vector<std::string> Only(std::string_view start) const {
        // Works on a copy, so Events keeps its lines. The match is by leading text and not by
        // whole name: "OnImpact 3" finds both "OnImpact 3" and "OnImpact 300", and an empty text
        // finds every event.
        std::vector<std::string> events = Events;
        std::erase_if(events, [start](const std::string& event) { return !event.starts_with(start); });
        return events;
    }
    int32_t Count(std::string_view start) const { return static_cast<int32_t>(Only(start).size()); }

    void OnTargetsChanged() override { Keep("OnTargetsChanged"); }
    // The module itself is not recorded, so activations of different modules give the same line.
    void OnModuleActivated(const LogicModule&) override { Keep("OnModuleActivated"); }
    void OnStartingTeleport(LogicVector2 to) override { Keep("OnStartingTeleport", to.x, to.y); }
    void PlayEffectWithAOEScale(const std::string& fx, int32_t scale) override {
        Keep("PlayEffectWithAOEScale", fx, scale);
    }
    void SetPassiveAbilityWarmupFxVisible(bool visible) override { Keep("SetPassiveAbilityWarmupFxVisible", visible); }
    void OnImpact(int32_t maxRange) override { Keep("OnImpact", maxRange); }
    void OnObjectDestroyed() override { Keep("OnObjectDestroyed"); }
    void OnHealthChanged(int32_t diff) override { Keep("OnHealthChanged", diff); }
    void UpdateClientPrediction(LogicVector2 now, LogicVector2 next) override {
        Keep("UpdateClientPrediction", now.x, now.y, next.x, next.y);
    }
    void UpdateDirectWeaponDamage(int32_t amount, LogicVector2 pos, int32_t mode, bool primary) override {
        Keep("UpdateDirectWeaponDamage", amount, pos.x, pos.y, mode, primary);
    }
    void OnObjectSpawning() override { Keep("OnObjectSpawning"); }
    void OnLaunchCompleted() override { Keep("OnLaunchCompleted"); }
    void OnGameObjectDisabled() override { Keep("OnGameObjectDisabled"); }
    void OnProjectileFired(int32_t turretIndex) override { Keep("OnProjectileFired", turretIndex); }
    void SetAttackBoostIndicatorVisible(bool visible) override { Keep("SetAttackBoostIndicatorVisible", visible); }
    void SetDecayIndicatorVisible(bool visible) override { Keep("SetDecayIndicatorVisible", visible); }
    void SetDisabledIndicatorVisible(bool visible) override { Keep("SetDisabledIndicatorVisible", visible); }
    void OnHydroProduced(int32_t amountFP) override { Keep("OnHydroProduced", amountFP); }
    void OnAreaShieldAbsorbedDamage() override { Keep("OnAreaShieldAbsorbedDamage"); }
    void OnFixedFighterLaunched() override { Keep("OnFixedFighterLaunched"); }
    void OnRelicSpawned() override { Keep("OnRelicSpawned"); }
    void OnRelicRemoved() override { Keep("OnRelicRemoved"); }

private:
    // Adds each argument after a space, in the order given: Keep("OnStartingTeleport", 5, 7)
    // stores "OnStartingTeleport 5 7". fmt writes a bool as true or false, and with no arguments
    // the bare name is stored.
    template <class... Arguments>
    void Keep(std::string event, const Arguments&... arguments) {
        ((event += fmt::format(" {}", arguments)), ...);
        Events.push_back(std::move(event));
    }
};
