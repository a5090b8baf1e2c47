/*
 * Colors an experience icon by the local player's level when it is created, and gives FlyIn the
 * place of the experience in the home header as its target, or nothing while there is no home
 * screen. On arrival it first tells the header and then hides the listed parts.
 */
#include "client/home/rewards/UIAnimatedElementXP.h"

#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/HomeUI.h"
#include "client/home/header/HomeUIHeader.h"
#include "client/home/profile/PlayerBadge.h"
#include "client/shell/Shortcuts.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(UIAnimatedElementXP, ColorWithXP, ToHideWhenGoalReached);

namespace {

constexpr float kExperienceScatterSpeed = 1;
constexpr float kExperienceMinSpeed = 0.6f;
constexpr float kExperienceMaxSpeed = 1.4f;

} // namespace

UIAnimatedElementXP::UIAnimatedElementXP() : FlyIn(kExperienceScatterSpeed, kExperienceMinSpeed, kExperienceMaxSpeed) {}

void UIAnimatedElementXP::OnCreated() {
    ColorWithXP->Color = PlayerBadge::GetColorForXPLevel(LogicHumanPlayer::GetOneBasedXPLevel(LocalPlayer().XP));
}

std::optional<engine::Vec2> UIAnimatedElementXP::FindTarget() {
    if (!HomeUI::Instance) {
        return std::nullopt;
    }
    return HomeUI::Instance->GetXPPosInHeader();
}

void UIAnimatedElementXP::OnArrived() {
    HomeUI::Instance->Header->OnXPAnimatedElementLanded();
    // Just the listed parts vanish; the element's own node is not touched here.
    for (const auto& part : ToHideWhenGoalReached) {
        part->SetActive(false);
    }
}
