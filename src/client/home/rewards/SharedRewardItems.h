#pragma once

// The looks of each kind of reward. An item that is given no row stays empty.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class LogicArtifactData;
class LogicBattleshipData;
class LogicModuleData;
class ZoneIndicator;

/// An amount of credits, below a pile of coins if there is a place for one.
class SharedRewardItem_Credits : public engine::Component {
public:
    engine::Handle<engine::Text> AmountDisplay;
    engine::Handle<engine::Node> ModelContainer;
    float ModelScale = 30;

    void SetAmount(int32_t amount, bool addMaskingSupport);
};

/// An amount of crystals, which its creator writes.
class SharedRewardItem_Crystals : public engine::Component {
public:
    engine::Handle<engine::Text> AmountDisplay;
};

/// Blueprints of a module.
class SharedRewardItem_Module : public engine::Component {
public:
    engine::Handle<engine::Text> Amount;
    engine::Handle<engine::Image> ModuleImage;

    void SetModuleDetails(const LogicModuleData* module, int32_t amount);
};

/// The model of a battleship.
class SharedRewardItem_Battleship : public engine::Component {
public:
    float scale = 1;

    void SetBattleship(const LogicBattleshipData* ship, bool addMaskingSupport);
};

/// The model of an artifact, which comes alive once it can be collected.
class SharedRewardItem_Artifact : public engine::Component {
public:
    float scale = 1;

    void SetArtifact(const LogicArtifactData* artifact, bool addMaskingSupport);
    void SetCanCollect(bool canCollect);

private:
    engine::Handle<engine::Node> m_model;
    bool m_canCollect = false;
};

/// Experience for a battleship.
class SharedRewardItem_ShipXP : public engine::Component {
public:
    engine::Handle<engine::Text> AmountDisplay;

    void SetShipXP(int32_t amount);
};

/// A new zone, and the module that comes with it.
class SharedRewardItem_Zone : public engine::Component {
public:
    engine::Handle<ZoneIndicator> Zone;
    /// May be left out.
    engine::Handle<engine::Image> ModuleImage;

    void SetZone(int32_t oneBasedZone, const LogicModuleData* optionalUnlockModule);
};

/// A turret, which its creator fills in.
class SharedRewardItem_Turret : public engine::Component {
public:
    engine::Handle<engine::Text> Name;
    engine::Handle<engine::Image> TurretImage;
};

/// A turret boost, which its creator fills in.
class SharedRewardItem_Boost : public engine::Component {
public:
    engine::Handle<engine::Text> Name;
    engine::Handle<engine::Image> BoostImage;
};
