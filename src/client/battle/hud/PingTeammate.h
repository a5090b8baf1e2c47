#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class Text;
}

class ClientNavPoint;
class LevelUI;
class LogicLevelParticipant;
class PlayerBadge;

/// Lets two teammates point each other to a nav point. A ping goes through the server but not through the simulation,
/// and comes back to its sender too.
class PingTeammate : public engine::Component {
public:
    static constexpr float GLOW_PERIOD = 1;

    engine::Handle<::LevelUI> LevelUI;
    engine::Handle<engine::Node> PingButtonRoot;
    engine::Handle<engine::Node> PingOptionsPanel;
    engine::Handle<engine::Node> WaitingForConfirmationPanel;
    engine::Handle<engine::Text> WaitinfForConfirmationText;
    engine::Handle<engine::Text> TeammateName;
    engine::Handle<PlayerBadge> TeammateBadge;
    engine::Handle<engine::Text> TeammateSays;
    engine::Template PingRouteIndicatorPrefab;

    void OnPingButtonClicked();
    void OnPingOptionClicked(int option);
    void OnClosePingPromptClicked();
    /// A message has been chosen, and the next nav point tapped is its place.
    bool IsPlacementPending() const { return m_pendingPlacement; }
    void OnNavpointTapped(const ClientNavPoint& navPoint);
    void ResetStatus();
    /// Whether there was something to close.
    bool OnBackKeyPressed();

    void ShowPing(int32_t pingType, int32_t targetNavpointID, int64_t senderId);

protected:
    void OnStarted() override;
    void Update() override;

private:
    const LogicLevelParticipant* FindTeammate() const;
    bool HasTeammate() const { return m_teammatePlayerID != 0; }
    const engine::Node* FindLineStart(int32_t pingType) const;
    void SetNavpointsGlowing(bool glowing) const;

    int64_t m_teammatePlayerID = 0;
    bool m_pendingPlacement = false;
    uint8_t m_command = 0;
    float m_glowTimer = 2;
    /// While this runs, the ping button also takes the camera to the last ping received.
    float m_GoToPosTimer = 0;
    engine::Vec2 PosToGoTo{0};
};
