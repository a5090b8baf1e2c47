/*
 * Runs a page through its way in, a wait and its way out, then has the parent Intro move on. Taps
 * and the timer both go through Advance, and Update starts whatever is due once no clip plays.
 */
#include "client/shell/loading/IntroPage.h"

#include <utility>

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
    // The first tap also books the way out, so that it follows the hurried way in at once.
    if (!std::exchange(m_outroQueued, true) && !PageAnimation->IsPlaying()) {
        PlayOutro();
    } else if (PageAnimation->IsPlaying()) {
        PageAnimation->Speed = kFastForwardSpeed;
    }
}

void IntroPage::PlayOutro() {
    m_outroStarted = true;
    // A tap during the way in may have left the speed at 20.
    PageAnimation->Speed = 1;
    PageAnimation->Play(PageAnimation->Clips.at(kOutroClip));
}

void IntroPage::Update() {
    if (PageAnimation->IsPlaying()) {
        return;
    }
    if (m_outroStarted) {
        GetInParents<Intro>()->AdvancePage();
    } else if (m_outroQueued) {
        // The timer runs only between the clips.
        PlayOutro();
    } else if (m_autoAdvanceTimer += engine::Time::Delta(); m_autoAdvanceTimer > kAutoAdvanceSeconds) {
        Advance();
    }
}
