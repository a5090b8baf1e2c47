#include "client/shell/loading/IntroPage.h"

#include "client/shell/loading/Intro.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(IntroPage, PageAnimation);

namespace {
constexpr size_t kIntroClip = 0;
constexpr size_t kOutroClip = 1;
constexpr float kFastForwardSpeed = 20;
constexpr float kAutoAdvanceSeconds = 10;
} // namespace

void IntroPage::OnStarted() {
    PageAnimation->Play(PageAnimation->Clips.at(kIntroClip));
}

void IntroPage::Advance() {
    if (PageAnimation->IsPlaying()) {
        PageAnimation->Speed = kFastForwardSpeed;
    } else if (!m_outroStarted) {
        m_outroStarted = true;
        PageAnimation->Speed = 1;
        PageAnimation->Play(PageAnimation->Clips.at(kOutroClip));
    }
}

void IntroPage::Update() {
    if (PageAnimation->IsPlaying()) {
        return;
    }
    if (m_outroStarted) {
        GetInParents<Intro>()->AdvancePage();
        return;
    }
    m_autoAdvanceTimer += engine::Time::Delta();
    if (m_autoAdvanceTimer > kAutoAdvanceSeconds) {
        Advance();
    }
}
