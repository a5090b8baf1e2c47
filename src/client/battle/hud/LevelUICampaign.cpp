#include <algorithm>
#include <utility>
#include <vector>

#include "Logic/level/LogicLevel.h"
#include "Logic/level/campaign/LevelBehaviorCampaignScript.h"
#include "Logic/level/objects/LogicNavPoint.h"
#include "client/battle/camera/GameCamera.h"
#include "client/battle/hud/LevelUI.h"
#include "client/battle/hud/TutorialFingerIndicator.h"
#include "client/battle/hud/actions/ModuleButtonInGame.h"
#include "client/battle/hud/actions/MoveButton.h"
#include "client/battle/ships/ClientBattleship.h"
#include "client/battle/ships/HealthBar.h"
#include "client/battle/view/ClientLevel.h"
#include "client/battle/view/LevelAssets.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/Fader.h"
#include "client/ui/GameUI.h"
#include "client/ui/popups/GenericUIHighlight.h"
#include "engine/Prelude.h"
#include "engine/render/Camera.h"
#include "engine/render/world/Label.h"
#include "engine/scene/templates/Placement.h"

namespace {

constexpr double kSecondsBetweenHints = 5;
constexpr float kHintHighlightSeconds = 3;
constexpr float kDragHintHighlightSeconds = 1;
constexpr float kHintGlowSeconds = 2.2f;
/// How far from the screen's edges and the HUD a mark counts as shown, as a share of the screen's height.
constexpr float kMarkMargin = 0.04f;
constexpr float kMarkZoomStep = 0.02f;
constexpr float kMarkIntoViewSeconds = 0.5f;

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
    MarkNewlySuggestedSpot(script);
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
        const bool isInHand = button && (button->IsSelected() || button->IsDragging());
        if (!isInHand) {
            ShowHighlightOverModuleButton(moduleIndex);
        }
        // Prompts send the player to "the marked spot": it shows while the level waits, the button in hand or not.
        if (isInHand || script.ShouldBePaused(*m_logicLevel)) {
            ShowInGameGlow(ShellUtils::logicVector2ToShellVector3(position), kHintGlowSeconds);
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
    if (navPointId == m_markedNavPointId) {
        return;
    }
    const LogicNavPoint* navPoint = m_logicLevel->GetNavPointByObjectId(navPointId);
    if (!navPoint) {
        m_markedNavPointId = kNoNavPoint;
        return;
    }
    // The camera takes in the mark once the ship's view is there and no flight of the level holds the camera.
    if (!OwnShipView() || !GameCamera::Instance || GameCamera::Instance->CustomAnimation->IsEnabled()) {
        return;
    }
    m_markedNavPointId = navPointId;
    m_isEnteredAgain = false;
    const engine::Vec3 mark = ShellUtils::logicVector2ToShellVector3(navPoint->GetPosition());
    ShowInGameGlow(mark, kHintGlowSeconds);
    BringMarkIntoView(engine::Vec2(mark));
}

// The same for a module lesson's spot: its mark comes with the prompt.
void LevelUI::MarkNewlySuggestedSpot(const LevelBehaviorCampaignScript& script) {
    LogicVector2 position;
    int32_t moduleIndex = 0;
    if (!script.ShouldBePaused(*m_logicLevel) || !script.GetSuggestedModulePlacement(position, moduleIndex) ||
        moduleIndex < 0) {
        m_markedSpotStage = kNoStage;
        return;
    }
    const engine::Vec3 mark = ShellUtils::logicVector2ToShellVector3(position);
    if (std::exchange(m_markedSpotStage, script.GetCurrentStage()) != script.GetCurrentStage()) {
        ShowInGameGlow(mark, kHintGlowSeconds);
    }
    // Entered again, the camera stands over the own ship and has missed its moves to the lesson's enemies: it turns to
    // take in the spot and them, as for a move lesson.
    const bool isCameraFree = GameCamera::Instance && !GameCamera::Instance->CustomAnimation->IsEnabled();
    if (m_isEnteredAgain && OwnShipView() && isCameraFree) {
        m_isEnteredAgain = false;
        BringMarkIntoView(engine::Vec2(mark));
    }
}

// A lesson entered again opens at the level's nearer zoom, where the marked point may lie beyond the edge of the
// screen or under the bar or the prompt: the camera then widens and turns until the ship and the mark both show. The
// enemy ships that the lesson speaks of come along, their hull figures clear of the goal, if a zoom can take them in.
void LevelUI::BringMarkIntoView(engine::Vec2 mark) {
    GameCamera& camera = *GameCamera::Instance;
    const engine::Vec2 screen = engine::Screen::Size();
    const engine::Rect safe = engine::Screen::SafeArea();
    const float margin = kMarkMargin * screen.y;
    engine::Vec2 lowest(safe.Min().x + margin, std::max(safe.Min().y, BarTopWhenShown()) + margin);
    engine::Vec2 highest = safe.Max() - engine::Vec2(margin);
    // Upright, the prompt spans the screen's width above the map; lying, it stands at one side, and the open middle
    // is wide enough.
    if (TutorialPrompt->IsActive() && !engine::Screen::IsLandscape()) {
        highest.y = std::min(highest.y, TutorialPrompt->GetNode().WorldRect().Min().y - margin);
    }
    if (highest.x <= lowest.x || highest.y <= lowest.y) {
        return;
    }
    const engine::Rect goal = CustomGoalDisplay->WorldRect();
    const bool hasGoal = CustomGoalDisplay->IsActiveInHierarchy();
    const auto isOpen = [&](engine::Vec2 point) {
        const bool isInside =
            point.x >= lowest.x && point.y >= lowest.y && point.x <= highest.x && point.y <= highest.y;
        return isInside && !(hasGoal && goal.Contains(point));
    };
    const std::vector<engine::Vec2> enemies = EnemyHullFigures();
    const engine::Vec2 ship(OwnShipView()->GetNode().WorldPosition());
    const engine::Vec2 openMiddle = 0.5f * (lowest + highest);
    const auto showsAll = [&](const std::vector<engine::Vec2>& points, engine::Vec2 lookAt, float pixelsPerUnit) {
        for (const engine::Vec2 point : points) {
            if (!isOpen(0.5f * screen + (point - lookAt) * pixelsPerUnit)) {
                return false;
            }
        }
        return true;
    };
    std::vector<engine::Vec2> subjects = enemies;
    subjects.push_back(mark);
    const float pixelsPerUnitNow = screen.y / (2 * camera.GetCamera().OrthographicSize);
    if (showsAll(subjects, camera.GetCameraPosition(), pixelsPerUnitNow)) {
        return;
    }
    // Where the enemies cannot be had, the mark alone.
    for (const std::vector<engine::Vec2>& wanted : {subjects, std::vector<engine::Vec2>{mark}}) {
        engine::Vec2 low = ship;
        engine::Vec2 high = ship;
        for (const engine::Vec2 point : wanted) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        for (float zoom = camera.GetZoomFactor(); zoom <= camera.MaxZoomFactor; zoom += kMarkZoomStep) {
            const float orthoSize = camera.OrthoSizeAt(zoom);
            const float pixelsPerUnit = screen.y / (2 * orthoSize);
            // The middle of all of them goes to the middle of the open part of the screen.
            engine::Vec2 lookAt = 0.5f * (low + high) - (openMiddle - 0.5f * screen) / pixelsPerUnit;
            lookAt = KeepOwnShipInView(lookAt, orthoSize);
            if (showsAll(wanted, lookAt, pixelsPerUnit)) {
                camera.InterpolateTo(lookAt, kMarkIntoViewSeconds);
                if (zoom != camera.GetZoomFactor()) {
                    camera.ZoomInterpolateTo(zoom, kMarkIntoViewSeconds, true);
                }
                return;
            }
        }
    }
}

std::vector<engine::Vec2> LevelUI::EnemyHullFigures() const {
    std::vector<engine::Vec2> points;
    const LogicBattleship* own = OwnShip();
    if (!own || !m_level->GetLevelRoot()) {
        return points;
    }
    for (const auto& view : m_level->GetLevelRoot()->GetAllInChildren<ClientBattleship>()) {
        const LogicBattleship& ship = view->GetShip();
        const bool isEnemy =
            m_logicLevel->TeamBased ? ship.TeamID != own->TeamID : ship.OwnerPlayerId != own->OwnerPlayerId;
        if (!isEnemy || !view->m_Healthbar || !view->m_Healthbar->HealthText) {
            continue;
        }
        const engine::Label& figures = *view->m_Healthbar->HealthText;
        const engine::Vec2 middle(figures.GetNode().WorldPosition());
        // The figures are a few characters wide and one high.
        const float height = figures.FontSize * figures.GetNode().WorldScale().y;
        for (const float across : {-2.0f, 2.0f}) {
            for (const float up : {-0.5f, 0.5f}) {
                points.push_back(middle + engine::Vec2(across, up) * height);
            }
        }
        // They hang under the ship; as much again above its middle is room enough for the hull.
        const engine::Vec2 hull(view->GetNode().WorldPosition());
        points.push_back(hull + engine::Vec2(0, std::max(hull.y - middle.y, 0.0f)));
    }
    return points;
}

void LevelUI::OnNothingTapped() {
    // A replay takes no orders, so there is nothing to point the viewer to.
    if (m_isReplay) {
        return;
    }
    if (m_logicLevel->CustomBehavior && ShowSuggestedDrag(*m_logicLevel->CustomBehavior)) {
        return;
    }
    // The message asks for a module. Before the own ship and its bar are there, as while the first level's opening
    // flight runs, or while a lesson has greyed out every module, there is none to take, and it says nothing.
    if (!CanUseAModule()) {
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
