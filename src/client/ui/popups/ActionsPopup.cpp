#include "client/ui/popups/ActionsPopup.h"

#include "client/ui/widgets/GameButton.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ActionsPopup, ActionPrefab, Container);

void ActionsPopup::AddAction(const std::string& text, std::function<void()> cb) {
    const auto button = engine::Instantiate<GameButton>(ActionPrefab, Container);
    button->SetLabel(text);
    button->MyButton->OnClick.Add(this, std::move(cb));
}
