#include "client/ui/popups/ActionsPopup.h"

#include <algorithm>
#include <vector>

#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/widgets/GameButton.h"
#include "engine/Prelude.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"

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
    // The press of the tap that opened the menu may still be under way in its first frame.
    const int64_t frame = engine::Time::FrameCount();
    if (m_firstFrame < 0) {
        m_firstFrame = frame;
    }
    // The menu hangs over the items below its own, and would take the taps meant for them.
    if (frame != m_firstFrame && WasPressedElsewhere()) {
        ClosePopup();
    }
}

bool ActionsPopup::WasPressedElsewhere() const {
    const engine::Rect menu = (TransformToKeepOnScreen ? *TransformToKeepOnScreen : GetNode()).WorldRect();
    std::vector<const engine::Pointer*> pointers = engine::Input::Touches();
    pointers.push_back(&engine::Input::GetPointer(engine::kLeftMouseButton));
    return std::ranges::any_of(pointers, [&](const engine::Pointer* pointer) {
        return engine::Input::WasPointerPressed(pointer->Id) && !menu.Contains(pointer->Position);
    });
}
