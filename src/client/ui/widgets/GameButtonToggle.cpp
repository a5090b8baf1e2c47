/*
 * Switches a button between two states shown by the color of its check image. A click proposes the
 * opposite state, and the callback may refuse it.
 */
#include "client/ui/widgets/GameButtonToggle.h"

#include "client/shell/audio/SFXManager.h"
#include "client/ui/UISound.h"
#include "client/ui/widgets/LocalizedLabel.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(GameButtonToggle, Checked, CheckImg, CheckedColor, UncheckedColor, Loc, Label, OnButtonClicked);

void GameButtonToggle::OnStarted() {
    // Applies the color for the initial value of Checked.
    SetChecked(Checked);
    if (const auto button = Get<engine::Button>()) {
        button->OnClick.Add(this, [] { PlayUISound(&SFXManager::OnToggleClicked); });
    }
}

void GameButtonToggle::SetChecked(bool checked) {
    Checked = checked;
    CheckImg->Color = checked ? CheckedColor : UncheckedColor;
}

void GameButtonToggle::SetLabel(const std::string& label) {
    if (Loc) {
        Loc->SetEnabled(false);
    }
    Label->SetText(label);
}

void GameButtonToggle::OnButtonClicked() {
    const bool requested = !Checked;
    // With no callback the change always goes through. If it returns false, state and color stay
    // as they were.
    if (const auto accepts = OnClickedCallback; !accepts || accepts(requested)) {
        SetChecked(requested);
    }
}
