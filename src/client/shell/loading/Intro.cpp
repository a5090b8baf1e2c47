#include "client/shell/loading/Intro.h"

#include "client/shell/loading/IntroPage.h"
#include "client/ui/aids/TapShield.h"
#include "client_lib/ClientApplication.h"
#include "engine/Engine.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(Intro, Pages);

void Intro::OnStarted() {
    engine::Engine::Current().GetWindow().KeepAwake(true);
    Instance = this;
    ShowPage(0);
    engine::Time::SetScale(1);
}

void Intro::OnDestroyed() {
    engine::Engine::Current().GetWindow().KeepAwake(false);
}

void Intro::OnPointerClick(const engine::Pointer&) {
    Pages.at(m_currentPage)->Advance();
}

void Intro::AdvancePage() {
    if (m_currentPage + 1 < Pages.size()) {
        ShowPage(m_currentPage + 1);
        return;
    }
    if (ClientApplication::SendNewAccountRequestAfterIntro) {
        ClientApplication::Instance->SendNewAccountRequest();
    }
    // The first level comes in beneath it at once, and a tap meant for the last page must not land on the map.
    TapShield::Raise();
    DestroyNode();
}

void Intro::ShowPage(size_t index) {
    m_currentPage = index;
    for (size_t i = 0; i < Pages.size(); ++i) {
        Pages[i]->SetActive(i == index);
    }
}
