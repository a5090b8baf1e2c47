#pragma once

#include "client/ui/popups/InfoPopupToggle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class GameButton;
class RenderObjectOverUI;
class RewardDisplay;

/// The player's research points, and the reward that a full bar is exchanged for. It counts toward the true amount,
/// less the points that are still flying to it.
class RPBar : public engine::Component {
public:
    /// How much of the remaining distance a frame covers grows by this much a second.
    static constexpr float BarAnimateSpeed = 0.2f;

    /// The bar that awarded points fly to.
    static inline engine::Handle<RPBar> Instance;

    engine::Handle<engine::Text> RPProgress;
    engine::Handle<engine::Image> RPFillbar;
    engine::Template FlaskPrefab;
    engine::Handle<engine::Node> RPIcon;
    engine::Handle<RenderObjectOverUI> Renderer;
    engine::Handle<engine::Node> RewardsArea;
    engine::Handle<engine::Node> CollectRewardGlow;
    engine::Handle<RewardDisplay> NextRewardDisplay;
    engine::Handle<GameButton> RewardButton;

    static void OnLocalPlayerRefreshed();

    void RefreshAwardDisplay();
    void RefreshDisplayedRP(float display);
    void OnCollectRewardPressed();

    void HoldOffForIncomingRP(float totalIncomingAmount) { m_totalIncoming += totalIncomingAmount; }
    void ApplyPartialIncomingAmount(float amount) { m_totalIncoming -= amount; }
    /// From now on shows the true amount at once, points still on their way included, for a player who will not wait.
    void StopCounting() { m_isCounting = false; }
    /// The reward can be collected, and the bar shows so.
    bool CanCollect() const { return m_canCollect; }

protected:
    void OnCreated() override { Instance = this; }
    void OnStarted() override;
    void Update() override;

private:
    static constexpr int kNeverSeen = -1;

    void CountToward(int target);
    void Collect();

    /// Kept across bars, so that a new one counts on from where the last one was.
    static inline int m_lastRP = kNeverSeen;

    float m_lastDisplayedRP = 0;
    float m_interpolateT = 0;
    float m_totalIncoming = 0;
    bool m_canCollect = false;
    bool m_isCounting = true;
    InfoPopupToggle m_popup;
};
