#include "client/ui/popups/ActionsPopup.h"

#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/aids/TapShield.h"
#include "client/ui/widgets/GameButton.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ActionsPopup, ActionPrefab, Container);

void ActionsPopup::Toggle(engine::Handle<ActionsPopup>& popup, engine::Node& anchor,
                          const std::function<void(ActionsPopup&)>& fill) {
    if (popup) {
        std::exchange(popup, nullptr)->ClosePopup();
        return;
    }
    popup = engine::Instantiate<ActionsPopup>(UIAssets::ActionsPrefab);
    fill(*popup);
    GameUI::Instance->AddPopup(*popup, &anchor);
}

void ActionsPopup::AddAction(const std::string& text, std::function<void()> cb) {
    const auto button = engine::Instantiate<GameButton>(ActionPrefab, Container);
    button->SetLabel(text);
    button->MyButton->OnClick.Add(this, std::move(cb));
}

void ActionsPopup::UpdatePopup() {
    PopupBase::UpdatePopup();
    // The menu hangs over the items below its own, and would take the taps meant for them; so a press beside it closes
    // it. Once it is closing, taps go where they land again.
    if (IsClosing()) {
        DropShield();
    } else if (!m_shield) {
        m_shield = TapShield::Beneath(GetNode(), Bind([this] { ClosePopup(); }));
    }
}

void ActionsPopup::OnDestroyed() {
    DropShield();
    PopupBase::OnDestroyed();
}

void ActionsPopup::DropShield() {
    if (m_shield) {
        std::exchange(m_shield, nullptr)->DestroyNode();
    }
}
