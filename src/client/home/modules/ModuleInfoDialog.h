#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "client/home/modules/PreviewDialog.h"
#include "client/ui/popups/InfoPopupToggle.h"
#include "engine/scene/Template.h"

namespace engine {
class Text;
}

class LogicEffectAreaData;
class LogicModuleData;
class LogicSceneData;
class ModuleBlueprintsItem;

/// All about one module: a looping scene of it at work, its statistics, and the button that upgrades it.
class ModuleInfoDialog : public PreviewDialog {
public:
    /// Receives a line's localised name and its value.
    using StatSink = std::function<void(const std::string& name, const std::string& value)>;

    int32_t ModuleIndex = 0;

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

    void ShowRarityPopup();
    void ShowTypePopup();
    void ShowBlueprintsPopup();
    void OnUpgradePressed();

protected:
    void BuildPreview() override;
    bool HasPreviewEnded(int32_t tick) const override;
    /// The scene's sounds fade with its picture.
    void SetBrightness(float brightness) override;
    void OnDestroyed() override;

private:
    const LogicModuleData& Module() const;
    void ShowCard();
    void ShowType();
    void ShowProgress();
    void ShowUpgradeButton(int32_t level, bool canUpgrade);
    void ShowPopup(const std::string& descrTID, engine::Node& attachRoot);
    void SendUpgrade();

    const LogicSceneData* m_sceneData = nullptr;
    std::string m_typeTID;
    int m_itemIndex = 0;
    InfoPopupToggle m_popup;
};
