/*
 * Hangs a highlight on an element, counts its time down in unscaled seconds, then fades it out and
 * destroys it.
 */
#include "client/ui/popups/GenericUIHighlight.h"

#include "client/ui/Fader.h"
#include "client/ui/UIAssets.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(GenericUIHighlight, Fade);

void GenericUIHighlight::AddToElementForLimitedTime(float duration, engine::Node& element) {
    for (const auto& previous : element.GetAllInChildren<GenericUIHighlight>()) {
        previous->DestroyNode();
    }
    engine::Instantiate<GenericUIHighlight>(UIAssets::UIHighlight, &element)->m_duration = duration;
}

void GenericUIHighlight::Update() {
    // Also keeps the fade from starting twice, since the count stays at or below 0 once it has run
    // out.
    if (m_duration <= 0) {
        return;
    }
    m_duration -= engine::Time::UnscaledDelta();
    if (m_duration <= 0) {
        Fade->StartFadeOut(Bind([this] { DestroyNode(); }));
    }
}
