/*
 * Frames a dialog's body, sizes itself to it and slides in and out. OnStarted starts the slide and
 * lets the body initialise, and a frame later FitHeight measures the result. Confirming and
 * cancelling both go through CloseWith, which runs the matching callback once and then FadeOut;
 * the slide out ends by destroying the node, and OnDestroyed tells the owner and the body. The
 * slide routines only change m_yOffset and the opacity, while LateUpdate applies the offset to the
 * node.
 */
#include "client/ui/dialogs/DialogFrame.h"

#include "client/shell/audio/SFXManager.h"
#include "client/ui/GameUI.h"
#include "client/ui/UISound.h"
#include "client/ui/dialogs/ModalBackground.h"
#include "client/ui/popups/PopupBase.h"
#include "client/ui/widgets/LocalizedLabel.h"
#include "engine/Prelude.h"

namespace {

constexpr float kSlideInSeconds = 0.09f;
// Leaving takes a quarter of the time of arriving, 0.0225 seconds.
constexpr float kSlideOutSeconds = kSlideInSeconds / 4;
constexpr float kSlideDistance = 100;
constexpr float kSlideSnapDistance = 1;

} // namespace

ENGINE_COMPONENT(DialogFrame, FadeAnimationTarget, ContentRoot, OKButton, CancelButton, CloseButtonRoot, OKButtonLoc,
                 OKButtonText, Title, Subtitle, OKCancelButtonAreaHeight, BaseHeight, OnConfirm, OnCancelled,
                 OnBackButtonPressed);

void DialogFrame::SetContent(DialogContent& content) {
    m_content = content;
    content.GetNode().SetParent(ContentRoot);
}

void DialogFrame::SetSubtitle(const std::string& text) {
    Subtitle->SetActive(true);
    Subtitle->SetText(text);
    // Moves the title to the bottom of its box, next to the subtitle that now shows.
    Title->VerticalAlign = engine::VerticalAlign::Bottom;
}

void DialogFrame::SetNotCancelable() {
    // The flag does more than the hidden buttons: OnCancelled obeys it for other callers too, and
    // OnStarted reads it so as not to show the cancel button again. OnConfirm still closes the
    // dialog.
    CannotCancel = true;
    CloseButtonRoot->SetActive(false);
    CancelButton->SetActive(false);
}

void DialogFrame::OnStarted() {
    FadeIn();
    if (m_content) {
        // Before the buttons are set, so the body can still change ShowOKButton and
        // ShowCancelButton here.
        m_content->InitializeContent();
    }
    OKButton->SetActive(ShowOKButton);
    CancelButton->SetActive(ShowCancelButton && !CannotCancel);
    // By then the body has been laid out.
    After(engine::NextFrame(), [this] { FitHeight(); });
    PlayUISound(&SFXManager::OnDialogOpened);
}

void DialogFrame::FitHeight() {
    // Remembers the height it was fitted to, so that LateUpdate can tell when the reference height
    // has changed.
    m_fittedTo = GameUI::UIReferenceHeight;
    const bool hasButtons = ShowOKButton || ShowCancelButton;
    OKButton->Parent()->SetActive(hasButtons);
    if (m_content && m_content->FullScreenDialog) {
        GetNode().FillParent();
        return;
    }
    // Settles pending layout first, since the body's height is read on the next line.
    engine::SettleLayout(GetNode());
    const float bodyHeight = m_content ? m_content->GetContentVerticalHeight() : 0;
    // BaseHeight includes the row of buttons. With a base of 300, a row of 80 and a body of 500,
    // the frame is 800 high with buttons and 720 without.
    GetNode().SetHeight(BaseHeight + bodyHeight - (hasButtons ? 0 : OKCancelButtonAreaHeight));
}

void DialogFrame::LateUpdate() {
    // Zero means that the first fit has not happened yet, and this must not run ahead of it.
    if (m_fittedTo != 0 && m_fittedTo != GameUI::UIReferenceHeight) {
        FitHeight();
    }
    GetNode().SetY(m_yOffset);
}

void DialogFrame::OnConfirm() {
    CloseWith(OnDialogConfirm);
}

void DialogFrame::OnCancelled() {
    if (!CannotCancel) {
        CloseWith(OnDialogCancel);
    }
}

// Runs the cancel callback alone: the frame is neither marked as closing nor faded out.
void DialogFrame::HandleCancel() {
    if (const auto callback = OnDialogCancel) {
        callback();
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, because the callback may replace itself as it runs.
void DialogFrame::CloseWith(std::function<void()> callback) {
    // Marked before the callback runs, so a callback that confirms or cancels again returns here
    // and does not start a second round.
    if (std::exchange(m_isClosing, true)) {
        return;
    }
    // Guarded, because a frame that is marked as closing and never leaves would lock the player out.
    if (callback) {
        engine::RunGuarded(*this, callback);
    }
    FadeOut();
}

void DialogFrame::FadeIn() {
    if (!m_isClosing) {
        m_slide.Stop();
        m_slide = StartRoutine(SlideIn());
    }
}

void DialogFrame::FadeOut() {
    m_isClosing = true;
    // Needs its own flag, because CloseWith has already set m_isClosing by the time it gets here.
    if (std::exchange(m_isSlidingOut, true)) {
        return;
    }
    if (!m_content || !m_content->SkipCloseSound) {
        PlayUISound(&SFXManager::OnDialogClosed);
    }
    // The body's own buttons must not act twice either.
    FadeAnimationTarget->BlocksPointer = false;
    m_slide.Stop();
    m_slide = StartRoutine(SlideOut());
    // If the routine could not start, nothing else would remove the frame.
    if (!m_slide) {
        DestroyNode();
    }
}

engine::Routine DialogFrame::SlideIn() {
    float velocity = kSlideDistance / kSlideInSeconds;
    m_yOffset = -kSlideDistance;
    SetAlpha(0, false);
    // The exact comparison relies on Glide returning the target itself once it arrives.
    while (m_yOffset != 0) {
        co_await engine::NextFrame();
        m_yOffset = engine::Glide(m_yOffset, 0, velocity, kSlideInSeconds, kSlideSnapDistance);
        // Opacity follows the position: at an offset of -25 it is 0.75, and at 0 it is 1.
        SetAlpha(m_yOffset / kSlideDistance + 1, false);
    }
}

engine::Routine DialogFrame::SlideOut() {
    float velocity = -kSlideDistance / kSlideOutSeconds;
    // Starts from the resting place at full opacity, even if the slide in was cut short.
    m_yOffset = 0;
    SetAlpha(1, true);
    while (m_yOffset != -kSlideDistance) {
        co_await engine::NextFrame();
        m_yOffset = engine::Glide(m_yOffset, -kSlideDistance, velocity, kSlideOutSeconds, kSlideSnapDistance);
        SetAlpha(m_yOffset / kSlideDistance + 1, true);
    }
    DestroyNode();
}

void DialogFrame::SetAlpha(float alpha, bool isForFadeOut) {
    FadeAnimationTarget->Alpha = alpha;
    if (!ModalBackground::Instance) {
        return;
    }
    // The dimming comes with the first dialog and goes with the last.
    const UILayer& layer = *ModalBackground::Instance->OwnerLayer;
    // Only the bottom dialog moves the dimming, so opening a second one over it does not make the
    // background flicker. When that bottom dialog leaves while others remain, the dimming stays
    // for them.
    if (layer.GetBottomModalDialog() == this && (!isForFadeOut || layer.GetNumModalChildren() == 1)) {
        ModalBackground::Instance->SetAlpha(alpha);
    }
}

void DialogFrame::OnDestroyed() {
    // Taken out before the call, so it cannot run twice. The owner hears of the end before the
    // body does.
    if (const auto callback = std::exchange(OnDialogDestroyed, nullptr)) {
        callback();
    }
    if (m_content) {
        m_content->OnFrameDestroyed();
    }
    // The frame may outlive the interface, for example when everything is torn down together.
    if (GameUI::Instance) {
        GameUI::Instance->CloseAllPopups(PopupToKeepOpenOnWindowClose);
    }
}
