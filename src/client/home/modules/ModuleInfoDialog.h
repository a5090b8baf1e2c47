#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/ui/dialogs/DialogContent.h"
#include "client/ui/popups/InfoPopupToggle.h"
#include "engine/scene/Template.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class ClientLevel;
class LogicEffectAreaData;
class LogicModuleData;
class LogicSceneData;
class ModuleBlueprintsItem;
class SimpleRTRenderer;

/// All about one module: a looping scene of it at work, its statistics, and the button that upgrades it.
class ModuleInfoDialog : public DialogContent {
public:
    /// Receives a line's localised name and its value.
    using StatSink = std::function<void(const std::string& name, const std::string& value)>;

    /// In brightness a second.
    static constexpr float FadeInSpeed = 1;
    static constexpr float FadeOutSpeed = 0.5f;

    int32_t ModuleIndex = 0;

    engine::Handle<engine::Image> SceneRT;
    engine::Handle<engine::Text> Description;
    engine::Handle<engine::Text> NumBlueprints;
    engine::Handle<engine::Node> UpgradeButton;
    engine::Handle<engine::Text> UpgradeButtonText;
    engine::Handle<engine::Text> UpgradePrice;
    /// The price together with its currency's icon.
    engine::Handle<engine::Node> UpgradePriceArea;
    engine::Handle<engine::Text> TypeText;
    engine::Handle<engine::Text> RarityText;
    engine::Handle<ModuleBlueprintsItem> Item;
    engine::Template StatItemPrefab;
    engine::Handle<engine::Node> StatItemContainer;
    engine::Handle<engine::Node> RarityPopupRoot;
    engine::Handle<engine::Node> TypePopupRoot;
    engine::Handle<engine::Node> BlueprintsPopupRoot;

    // In ModuleInfoStats.cpp. With `showUpgrade`, a value is followed by what the next level adds to it.

    static void AddStats(const LogicModuleData& md, int32_t moduleLevel, bool showUpgrade, const StatSink& AddStatFunc);
    static void AddEffectStats(const LogicEffectAreaData& effect, bool showUpgrade, int32_t moduleLevel,
                               int32_t nextLevel, const StatSink& AddStatFunc);

    void InitializeContent() override;
    void OnFrameDestroyed() override;

    void AddStat(const std::string& name, const std::string& value);
    /// Null for a module without a scene.
    const ClientLevel* GetPreviewLevel() const { return m_level.get(); }

    void ShowRarityPopup();
    void ShowTypePopup();
    void ShowBlueprintsPopup();
    void OnUpgradePressed();

protected:
    void Update() override;
    void OnDestroyed() override;

private:
    const LogicModuleData& Module() const;
    void ShowCard();
    void ShowType();
    void ShowProgress();
    void ShowUpgradeButton(int32_t level, bool canUpgrade);
    void ShowPopup(const std::string& descrTID, engine::Node& attachRoot);
    void SendUpgrade();

    void StartPreview();
    engine::Routine FadeIn();
    engine::Routine FadeOutAndReplay();
    void SetBrightness(float brightness);

    engine::Handle<SimpleRTRenderer> m_renderer;
    std::shared_ptr<ClientLevel> m_level;
    const LogicSceneData* m_sceneData = nullptr;
    std::string m_typeTID;
    /// Seconds that have not been turned into ticks yet.
    float m_tickTimer = 0;
    engine::RoutineHandle m_fadeIn;
    engine::RoutineHandle m_fadeOut;
    int m_itemIndex = 0;
    InfoPopupToggle m_popup;
};
