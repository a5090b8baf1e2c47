/*
 * Runs the life of a popup from opening to removal. InitializePopup fills in missing handles and
 * sets the anchor, then UpdatePopup places the node on it each frame and pushes the bubble back
 * inside the screen. A click or an executed action leads to ClosePopup, which fades or destroys
 * the node, and OnDestroyed takes it off GameUI's books.
 */
#include "client/ui/popups/PopupBase.h"

#include "client/shell/ShellUtils.h"
#include "client/shell/audio/SFXManager.h"
#include "client/ui/Fader.h"
#include "client/ui/GameUI.h"
#include "client/ui/UISound.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(PopupBase, PopupFader, FadeAnimationTarget, TransformToKeepOnScreen, ClosePopup, ExecutePopupAction);

void PopupBase::InitializePopup(engine::Node* anchor) {
    if (!PopupFader) {
        PopupFader = Get<Fader>();
    }
    if (!FadeAnimationTarget) {
        FadeAnimationTarget = Get<engine::CanvasGroup>();
    }
    PlayUISound(&SFXManager::OnPopupOpen);
    TransformToTrack = anchor;
}

void PopupBase::UpdateTransform() {
    if (TransformToTrack) {
        GetNode().SetWorldPosition(TransformToTrack->WorldRect().Center());
    }
}

void PopupBase::UpdatePopup() {
    UpdateTransform();
    KeepOnScreen();
}

engine::Vec2 PopupBase::KeepOnScreen() {
    engine::Vec2 shift{0};
    if (!TransformToKeepOnScreen) {
        return shift;
    }
    // The rect is only meaningful once the layout has settled, so this is forced once, before the
    // first measurement.
    if (!std::exchange(m_isLaidOut, true)) {
        engine::SettleLayout(GetNode());
    }
    const engine::Rect bubble = ShellUtils::GetUISpaceRect(*TransformToKeepOnScreen);
    const float rightLimit = static_cast<float>(GameUI::UIReferenceWidth) - MinPadding;
    // A bubble whose left edge is at 5 moves 15 to the right, to reach 20. One too wide for both
    // limits is held at the left.
    if (bubble.Min().x < MinPadding) {
        shift.x = MinPadding - bubble.Min().x;
    } else if (bubble.Max().x > rightLimit) {
        shift.x = rightLimit - bubble.Max().x;
    }
    if (bubble.Min().y < MinPadding) {
        shift.y = MinPadding - bubble.Min().y;
    }
    TransformToKeepOnScreen->SetAnchoredPosition(TransformToKeepOnScreen->AnchoredPosition() + shift);
    return shift;
}

void PopupBase::ClosePopup() {
    // Only the first call gets through, so the fade and the destruction start once.
    if (std::exchange(m_closing, true)) {
        return;
    }
    // A second tap on a fading menu would repeat its action.
    SetPopupInteractive(false);
    if (PopupFader && PopupFader->IsActiveAndEnabled()) {
        PopupFader->StartFadeOut(Bind([this] { DestroyNode(); }));
    } else {
        DestroyNode();
    }
}

void PopupBase::ExecutePopupAction() {
    // The copy stays valid if the action changes CustomAction while it runs. Without an action the
    // popup stays open.
    if (const PopupAction action = CustomAction) {
        action();
        ClosePopup();
    }
}

void PopupBase::SetPopupInteractive(bool interactive) {
    if (FadeAnimationTarget) {
        FadeAnimationTarget->BlocksPointer = interactive;
    }
}

void PopupBase::OnPointerClick(const engine::Pointer&) {
    ClosePopup();
}

void PopupBase::OnDestroyed() {
    if (GameUI::Instance) {
        GameUI::Instance->RemovePopup(*this);
    }
}
