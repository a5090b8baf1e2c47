#pragma once

#include <functional>
#include <string>

#include "client/ui/dialogs/DialogContent.h"

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

class LocalizedLabel;
class PopupBase;

/// The window around a dialog's body: its title and buttons, its entrance and exit, and a height that fits the body.
/// Whoever opens it may change the buttons, callbacks and flags until it starts.
class DialogFrame : public engine::Component {
public:
    using DialogConfirmCallback = std::function<void()>;

    DialogConfirmCallback OnDialogConfirm;
    std::function<void()> OnDialogCancel;
    std::function<void()> OnDialogDestroyed;
    /// Only its own buttons close it.
    bool PreventCancellation = false;
    /// Cancelling does nothing at all.
    bool CannotCancel = false;
    bool SurviveLevelTransitions = false;
    bool ShowOKButton = false;
    bool ShowCancelButton = false;
    engine::Handle<PopupBase> PopupToKeepOpenOnWindowClose;

    engine::Handle<engine::CanvasGroup> FadeAnimationTarget;
    engine::Handle<engine::Node> ContentRoot;
    engine::Handle<engine::Node> OKButton;
    engine::Handle<engine::Node> CancelButton;
    engine::Handle<engine::Node> CloseButtonRoot;
    engine::Handle<LocalizedLabel> OKButtonLoc;
    engine::Handle<engine::Text> OKButtonText;
    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> Subtitle;
    float OKCancelButtonAreaHeight = 140;
    /// What the frame adds to its body's height, buttons included.
    float BaseHeight = 400;

    engine::Handle<DialogContent> Content() const { return m_content; }
    void SetContent(DialogContent& content);
    void SetSubtitle(const std::string& text);
    void SetNotCancelable();
    /// Happens by itself after the start and when the screen changes; call it when the body's height has.
    void FitHeight();

    /// A frame that is closing ignores these.
    void OnConfirm();
    void OnCancelled();
    void OnBackButtonPressed() { OnCancelled(); }
    bool IsClosing() const { return m_isClosing; }
    /// Runs OnDialogCancel without closing.
    void HandleCancel();

    void FadeIn();
    /// Closes the dialog without confirming or cancelling it.
    void FadeOut();
    void SetYOffset(float y) { m_yOffset = y; }

protected:
    void OnStarted() override;
    void LateUpdate() override;
    void OnDestroyed() override;

private:
    void CloseWith(std::function<void()> callback);
    engine::Routine SlideIn();
    engine::Routine SlideOut();
    void SetAlpha(float alpha, bool isForFadeOut);

    engine::Handle<DialogContent> m_content;
    engine::RoutineHandle m_slide;
    float m_yOffset = 0;
    /// The reference height that the frame was last fitted to; 0 before the first fit.
    int m_fittedTo = 0;
    bool m_isClosing = false;
    bool m_isSlidingOut = false;
};
