#include "client/home/modules/ModuleUnlockedOverlay.h"

#include <algorithm>

#include "Logic/data/simulation/LogicModuleData.h"
#include "client/home/HomeUI.h"
#include "client/home/modules/ModuleButton.h"
#include "client/home/research/ModuleBlueprintsItem.h"
#include "client/home/research/PageResearch.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/aids/TapShield.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ModuleUnlockedOverlay, MB, ModuleName, OnOverlayClicked);

void ModuleUnlockedOverlay::CreateForModule(const LogicModuleData& md, float lifetimeSec) {
    UILayer& layer = GameUI::Instance->GetUILayer(UILayerType::UILayer_TopmostPersistent);
    // The end screen announces the module that it hands out, and the home screen after it may learn of that module
    // only once it is up: one notice is enough.
    const auto shown = layer.GetNode().GetAllInChildren<ModuleUnlockedOverlay>();
    if (std::ranges::any_of(shown, [&md](const auto& other) { return other->m_module == &md; })) {
        return;
    }
    const auto overlay = engine::Instantiate<ModuleUnlockedOverlay>(UIAssets::ModuleUnlockedOverlayPrefab);
    overlay->MB->InitializeModuleButton(md);
    overlay->ModuleName->SetKey(md.TID);
    overlay->m_lifetime = lifetimeSec;
    overlay->m_module = &md;
    layer.AddObject(overlay->GetNode());
}

void ModuleUnlockedOverlay::Update() {
    const int32_t moduleId = m_module->DataIndex();
    const auto home = HomeUI::Instance;
    if (!m_hasEnded) {
        if (const auto card = home ? home->ResearchPage->FindModuleItem(moduleId) : nullptr) {
            card->SetPendingAmount(1);
        }
        m_lifetime -= engine::Time::UnscaledDelta();
        if (m_lifetime > 0 && !m_isTapped) {
            return;
        }
        m_hasEnded = true;
        if (home) {
            HomeUI::ModuleAnimationStartPos = MB->GetNode().WorldRect().Center();
            home->OnModuleAmountChanged(moduleId, 1);
        }
    }
    // Ended by itself, it fades away rather than vanish from under a finger that is on its way to it.
    if (!m_isTapped && !TapShield::FadeAway(GetNode())) {
        return;
    }
    TapShield::Raise();
    DestroyNode();
}
