/*
 * Sets up the UI layers on the bare driver and supplies what they would otherwise get from a
 * running game: tables, text lookup, preset colours, a splash screen and the GameUI instance.
 * These are in place before InitializeUI runs, and BeforeFrame then updates the UI by hand.
 */
#include "support/client/UIStage.h"

#include "client/shell/Shortcuts.h"
#include "client/ui/UIAssets.h"
#include "engine/scene/templates/TemplateLibrary.h"
#include "support/logic/ShippedTables.h"

UIStage::UIStage(glm::ivec2 screenSize) : Driver(screenSize) {
    LoadShippedTables();
    engine::SetTextResolver([](const std::string& key) { return Loc(key); });
    m_main.RedPreset = m_main.RedPreset_Light = engine::ThemeColor("enemy");
    m_main.YellowPreset = engine::ThemeColor("gold");
    Main::Instance = m_main;

    // The real splash screen would wait for a login.
    engine::Scene::Current().Templates().Define(std::string(UIAssets::SplashScreenPrefab), "<Node/>");
    GameUI::Instance = &UI;
    UI.InitializeUI(engine::Node::Create("UI"));
    BeforeFrame = [this] {
        UI.CheckForScreenResize();
        UI.Update();
        UI.GetDialogLayer().UpdateModal();
    };
    Step();
}

UIStage::~UIStage() {
    // Clears the scene while UI and m_main still exist, as members are destroyed after this body.
    engine::Scene::Current().Clear();
}

engine::Node& UIStage::AddToHUD(std::string xml) {
    engine::Node& node = ShowXml(std::move(xml));
    UI.GetUILayer(UILayerType::UILayer_HUD).AddObject(node);
    Step();
    return node;
}
