#pragma once

#include <cstdint>
#include <string>

#include "Logic/math/LogicVector2.h"

class LogicCommand;
class LogicGameObject;
class LogicLevel;
class LogicLevelParticipant;
class LogicSpawner;

/// What one level tells its host during a tick or a load. A host that wants none of it passes this class itself.
class LogicLevelListener {
public:
    /// Set by the level that receives this listener.
    LogicLevel* Level = nullptr;

    virtual ~LogicLevelListener() = default;

    virtual void OnSpawnerActivated(LogicSpawner&) {}
    /// Follows every scheduled command, whether it was executed or refused.
    virtual void PostProcessCommand(const LogicCommand&, bool /*success*/) {}
    /// The snapshot is loaded and its pending commands are scheduled.
    virtual void Client_OnLevelDataReceived(LogicLevel&) {}
    virtual void OnPlayerDefeated(LogicLevelParticipant&) {}
    virtual void OnMatchEnded(bool /*singlePlayerSuccess*/) {}
    /// Not called for the objects of a snapshot.
    virtual void OnObjectSpawnedDynamically(LogicGameObject&) {}
    virtual void OnBattleshipLost() {}
    virtual void ShowSiegeMessage_ShipSpawning(int32_t /*team0score*/, int32_t /*team1Score*/) {}
    virtual void PlayEffectAtPosition(const std::string& /*fx*/, LogicVector2 /*pos*/) {}
    /// An empty key means no prompt.
    virtual void ShowTutorialPrompt(const std::string& /*tid*/) {}
    virtual void PlayCameraAnimation(const std::string& /*animation*/) {}
    virtual void QueueCameraInterpolation(int32_t /*lifetimeTicks*/, LogicVector2 /*logicPos*/,
                                          int32_t /*zoomPercent*/) {}
    virtual void ShowHighlightOverModuleButton(int32_t /*moduleId*/) {}
    virtual void DisableModuleButtonsExcept(int32_t /*moduleToKeepActive*/) {}
};
