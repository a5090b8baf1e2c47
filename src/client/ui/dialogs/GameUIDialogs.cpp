/*
 * Builds the standard dialogs by putting a body into a shared window frame. Each Show function
 * instantiates a body, fills it, hands it to CreateDialog and then sets callbacks and buttons on
 * the frame it gets back. That order matters, because CreateDialog writes the body's own button
 * flags to the frame and would overwrite anything set earlier. The Show functions return the body;
 * its Frame handle leads to the window.
 */
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/dialogs/ConfirmDialogWithToggle.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/dialogs/SimpleDialog.h"
#include "client/ui/widgets/LocalizedLabel.h"
#include "engine/Prelude.h"

engine::Handle<DialogFrame> GameUI::CreateDialog(const std::string& title, DialogContent& content,
                                                 bool surviveLevelTransition) {
    auto frame = engine::Instantiate<DialogFrame>(UIAssets::GameDialogFrame);
    frame->Title->SetText(title);
    frame->SetContent(content);
    // The link goes both ways: the frame has its body from SetContent, and the body needs this
    // handle to reach its window.
    content.Frame = frame;
    // These are only defaults from the body. A caller can still replace them on the returned frame
    // until it starts.
    frame->ShowOKButton = content.ShowOKButton;
    frame->ShowCancelButton = content.ShowCancelButton;
    frame->SurviveLevelTransitions = surviveLevelTransition;
    GetDialogLayer().AddObject(frame->GetNode());
    return frame;
}

void GameUI::CloseAllDialogs() {
    GetDialogLayer().CloseAllLayerModalDialogs();
}

engine::Handle<SimpleDialog> GameUI::ShowConfirmDialog(const std::string& text, Action callback,
                                                       bool surviveLevelTransition, Action onDialogCancelled,
                                                       Action onDialogDestroyed, bool preventCancel) {
    auto body = engine::Instantiate<SimpleDialog>(UIAssets::SimpleDialogContent);
    body->InitSimpleDialog(text);
    const auto frame = CreateDialog(Loc("TID_CONFIRM_POPUP"), *body, surviveLevelTransition);
    frame->OnDialogConfirm = std::move(callback);
    frame->OnDialogCancel = std::move(onDialogCancelled);
    frame->OnDialogDestroyed = std::move(onDialogDestroyed);
    frame->ShowOKButton = true;
    frame->ShowCancelButton = true;
    // This rules out the ways of cancelling other than the frame's buttons, so the Cancel button
    // shown above still works.
    frame->PreventCancellation = preventCancel;
    return body;
}

engine::Handle<SimpleDialog> GameUI::ShowSimpleDialog(const std::string& title, const std::string& text,
                                                      const std::string& confirmButtonText, Action callback,
                                                      bool surviveLevelTransition) {
    auto body = engine::Instantiate<SimpleDialog>(UIAssets::SimpleDialogContent);
    body->InitSimpleDialog(text);
    const auto frame = CreateDialog(title, *body, surviveLevelTransition);
    // One callback serves both outcomes, so dismissing the dialog runs it just as OK does. It is
    // copied here and moved only on its second use; moving it here would leave the cancel side
    // empty.
    frame->OnDialogConfirm = callback;
    frame->OnDialogCancel = std::move(callback);
    frame->ShowOKButton = true;
    frame->ShowCancelButton = false;
    // The button's localized label is switched off so that the custom text stands in its place. An
    // empty string keeps the label that the frame came with.
    if (!confirmButtonText.empty()) {
        frame->OKButtonLoc->SetEnabled(false);
        frame->OKButtonText->SetText(confirmButtonText);
    }
    return body;
}

engine::Handle<ConfirmDialogWithToggle> GameUI::ShowConfirmDialogWithToggle(const std::string& text,
                                                                            const std::string& toggleText,
                                                                            Action callback, Action cb_NoPressed,
                                                                            Action cb_destroyed) {
    auto body = engine::Instantiate<ConfirmDialogWithToggle>(UIAssets::ConfirmDialogWithTogglePrefab);
    body->ToggleText->SetText(toggleText);
    body->OnDialogDestroyed = std::move(cb_destroyed);
    // The callback is copied here because the frame takes it too, further down. The other two
    // callbacks go to the body alone.
    body->InitConfirmDialog(text, callback, std::move(cb_NoPressed));
    const auto frame = CreateDialog(Loc("TID_CONFIRM_POPUP"), *body);
    frame->OnDialogConfirm = std::move(callback);
    frame->ShowOKButton = true;
    frame->ShowCancelButton = true;
    return body;
}
