/*
 * Hooks into the button on its node to play a sound at each click and, if a delay is set, to block
 * further clicks until Update has counted it down. The label and loading state are set separately
 * by callers.
 */
#include "client/ui/widgets/GameButton.h"

#include "client/shell/audio/SFXManager.h"
#include "client/ui/UISound.h"
#include "client/ui/widgets/LocalizedLabel.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(GameButton, LoadingAnimation, ObjectsToHideDuringLoadingAnimation, RepeatClickDelay, Text, Loc);

void GameButton::OnCreated() {
    MyButton = Get<engine::Button>();
    if (MyButton) {
        MyButton->OnClick.Add(this, &GameButton::OnClicked);
    }
}

void GameButton::OnClicked() {
    PlayUISound(&SFXManager::OnButtonClicked);
    if (RepeatClickDelay > 0) {
        StartRepeatClickDelay(RepeatClickDelay);
    }
}

void GameButton::StartRepeatClickDelay(float seconds) {
    RepeatClickDelay = seconds;
    m_repeatDelayCounter = seconds;
    // Needs MyButton. The new delay also applies to later clicks.
    MyButton->Interactable = seconds <= 0;
}

void GameButton::Update() {
    // Returning here leaves Interactable to others while no delay is running.
    if (m_repeatDelayCounter <= 0) {
        return;
    }
    m_repeatDelayCounter -= engine::Time::UnscaledDelta();
    if (m_repeatDelayCounter <= 0) {
        MyButton->Interactable = true;
    }
}

void GameButton::SetLoadingAnimationVisible(bool visible) {
    if (LoadingAnimation) {
        LoadingAnimation->SetActive(visible);
    }
    for (const auto& object : ObjectsToHideDuringLoadingAnimation) {
        object->SetActive(!visible);
    }
}

void GameButton::SetLabel(const std::string& label) {
    // A label that is still localizing could overwrite the text set here.
    if (Loc) {
        Loc->SetEnabled(false);
    }
    Text->SetText(label);
}
