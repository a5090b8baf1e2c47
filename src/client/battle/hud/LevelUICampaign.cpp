#include <utility>

#include "Logic/level/LogicLevel.h"
#include "Logic/level/campaign/LevelBehaviorCampaignScript.h"
#include "Logic/level/objects/LogicNavPoint.h"
#include "client/battle/hud/LevelUI.h"
#include "client/battle/hud/TutorialFingerIndicator.h"
#include "client/battle/hud/actions/ModuleButtonInGame.h"
#include "client/battle/hud/actions/MoveButton.h"
#include "client/battle/view/ClientLevel.h"
#include "client/battle/view/LevelAssets.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/Fader.h"
#include "client/ui/GameUI.h"
#include "client/ui/popups/GenericUIHighlight.h"
#include "engine/Prelude.h"
#include "engine/scene/templates/Placement.h"

namespace {

constexpr double kSecondsBetweenHints = 5;
constexpr float kHintHighlightSeconds = 3;
constexpr float kDragHintHighlightSeconds = 1;
constexpr float kHintGlowSeconds = 2.2f;

} // namespace

void LevelUI::UpdateCampaign(const LevelBehaviorCampaignScript& script) {
    engine::Time::SetScale(script.ShouldBePaused(*m_logicLevel) ? 0 : 1);
    // The hints only point at the button and its place; the whole gesture waits for a tap on the empty map.
    if (std::exchange(m_updateHighlightsImmediately, false) ||
        engine::Time::UnscaledNow() - m_lastHighlightTs > kSecondsBetweenHints) {
        m_lastHighlightTs = engine::Time::UnscaledNow();
        ShowHints(script);
    }
    MarkNewlySuggestedNavPoint(script);
    if (script.GetCurrentStage() != m_lastCustomStageUpdated && OwnShipView()) {
        m_lastCustomStageUpdated = script.GetCurrentStage();
        DisableModuleButtonsExcept(script.Client_GetVisibleModuleButtonsForCurrentStage(OwnShip()));
    }
}

void LevelUI::ShowHints(const LevelBehaviorCampaignScript& script) {
    LogicVector2 position;
    int32_t moduleIndex = 0;
    if (script.GetSuggestedModulePlacement(position, moduleIndex) && moduleIndex >= 0) {
        const ModuleButtonInGame* button = GetButtonForModule(moduleIndex);
        if (button && (button->IsSelected() || button->IsDragging())) {
            ShowInGameGlow(ShellUtils::logicVector2ToShellVector3(position), kHintGlowSeconds);
        } else {
            ShowHighlightOverModuleButton(moduleIndex);
        }
    }

    int32_t navPointId = 0;
    if (m_hasMoveButton && script.GetSuggestedMoveNavpointID(navPointId, *m_logicLevel)) {
        if (!MoveButton->IsSelected()) {
            GenericUIHighlight::AddToElementForLimitedTime(kHintHighlightSeconds, MoveButton->GetNode());
        }
        // The mark shows again with each hint while the level waits for the move, the button tapped or not.
        const LogicNavPoint* navPoint = m_logicLevel->GetNavPointByObjectId(navPointId);
        if (navPoint && (MoveButton->IsSelected() || script.ShouldBePaused(*m_logicLevel))) {
            ShowInGameGlow(ShellUtils::logicVector2ToShellVector3(navPoint->GetPosition()), kHintGlowSeconds);
        }
    }
}

// A move lesson's prompt sends the player to "the marked nav point": the mark comes with the prompt, not a hint's
// interval later, and whether or not the move button has been tapped.
void LevelUI::MarkNewlySuggestedNavPoint(const LevelBehaviorCampaignScript& script) {
    int32_t navPointId = kNoNavPoint;
    // Only while the level waits for the move: not while a level entered again runs through its past.
    if (!m_hasMoveButton || !script.ShouldBePaused(*m_logicLevel) ||
        !script.GetSuggestedMoveNavpointID(navPointId, *m_logicLevel)) {
        navPointId = kNoNavPoint;
    }
    if (std::exchange(m_markedNavPointId, navPointId) == navPointId || navPointId == kNoNavPoint) {
        return;
    }
    if (const LogicNavPoint* navPoint = m_logicLevel->GetNavPointByObjectId(navPointId)) {
        ShowInGameGlow(ShellUtils::logicVector2ToShellVector3(navPoint->GetPosition()), kHintGlowSeconds);
    }
}

void LevelUI::OnNothingTapped() {
    // A replay takes no orders, so there is nothing to point the viewer to.
    if (m_isReplay) {
        return;
    }
    if (m_logicLevel->CustomBehavior && ShowSuggestedDrag(*m_logicLevel->CustomBehavior)) {
        return;
    }
    ActionButtonsHighlight->SetEnabled(true);
    ActionButtonsHighlight->Restart();
    GameUI::Instance->AddHUDMessage(Loc("TID_NO_ACTION_SELECTED"), true);
}

bool LevelUI::ShowSuggestedDrag(const LevelBehaviorCampaignScript& script) {
    if (int32_t navPointId = 0; script.GetSuggestedMoveNavpointID(navPointId, *m_logicLevel)) {
        const LogicNavPoint* navPoint = m_logicLevel->GetNavPointByObjectId(navPointId);
        if (m_hasMoveButton && navPoint) {
            GenericUIHighlight::AddToElementForLimitedTime(kDragHintHighlightSeconds, MoveButton->GetNode());
            FingerIndicator->ShowAnimation(MoveButton->GetNode(), navPoint->GetPosition());
        }
        return true;
    }

    LogicVector2 position;
    int32_t moduleIndex = 0;
    if (!script.GetSuggestedModulePlacement(position, moduleIndex)) {
        return false;
    }
    if (ModuleButtonInGame* button = GetButtonForModule(moduleIndex)) {
        GenericUIHighlight::AddToElementForLimitedTime(kDragHintHighlightSeconds, button->GetNode());
        button->ShowDragHint(position);
    }
    return true;
}

void LevelUI::PlaceTutorialPrompt() {
    engine::Node& prompt = TutorialPrompt->GetNode();
    if (!m_tutorialPromptPortraitArea) {
        m_tutorialPromptPortraitArea = prompt.Parent();
        m_tutorialPromptPortraitIndex = prompt.SiblingIndex();
    }
    const bool isLandscape = engine::Screen::IsLandscape();
    engine::Node& area = isLandscape ? *TutorialPromptLandscapeArea : *m_tutorialPromptPortraitArea;
    if (prompt.Parent() == &area) {
        return;
    }
    prompt.SetParent(&area);
    if (!isLandscape) {
        prompt.SetSiblingIndex(m_tutorialPromptPortraitIndex);
    }
    // The template says how the prompt stands in each place.
    prompt.Get<engine::OrientedPlacement>()->Apply();
}

void LevelUI::SetTutorialPromptText(std::string_view tid) {
    if (!tid.empty()) {
        TutorialPrompt->SetActive(true);
        TutorialPrompt->StartFadeIn();
        TutorialPromptText->SetKey(std::string(tid));
    } else if (TutorialPrompt->IsActive()) {
        TutorialPrompt->StartFadeOut(Bind([this] { TutorialPrompt->SetActive(false); }));
    }
}

void LevelUI::ShowHighlightOverModuleButton(int32_t moduleDataIndex) {
    if (const ModuleButtonInGame* button = GetButtonForModule(moduleDataIndex)) {
        GenericUIHighlight::AddToElementForLimitedTime(kHintHighlightSeconds, button->GetNode());
    }
}

void LevelUI::DisableModuleButtonsExcept(int32_t moduleDataIndex) {
    for (const auto& button : ModuleButtons()) {
        if (!button->Module) {
            continue;
        }
        const bool isEnabled =
            moduleDataIndex == LevelBehaviorCampaignScript::kAllModuleButtons || button->HasModule(moduleDataIndex);
        // A disabled button hears nothing, not even the end of its own drag.
        if (!isEnabled && (button->IsDragging() || button->IsSelected())) {
            CancelAllPendingDrags();
        }
        button->SetModuleButtonEnabled(isEnabled);
    }
}

void LevelUI::ShowInGameGlow(engine::Vec3 worldPosition, float lifetime) {
    if (!m_inGameGlow) {
        m_inGameGlow = m_level->SpawnEffect(LevelAssets::Current().InGameGlow, worldPosition);
    }
    if (m_inGameGlow) {
        m_ingameGlowLifetime = lifetime;
        m_inGameGlow->SetWorldPosition(worldPosition);
        m_inGameGlow->SetActive(true);
    }
}

void LevelUI::UpdateInGameGlow() {
    m_ingameGlowLifetime -= engine::Time::UnscaledDelta();
    if (m_inGameGlow && m_ingameGlowLifetime <= 0) {
        m_inGameGlow->SetActive(false);
    }
}
