#pragma once

/// The view of one turret.
class ILogicTurretListener {
public:
    virtual ~ILogicTurretListener() = default;

    virtual void SetDisabledIndicatorVisible(bool visible) = 0;
    virtual void SetAttackBoostIndicatorVisible(bool visible) = 0;
};
