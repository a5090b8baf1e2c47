#pragma once

#include <vector>

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

class IntroPage;

/// The story that a player without an account is told, page by page. At its end the account is asked for.
class Intro : public engine::Component, public engine::ClickHandler {
public:
    static inline engine::Handle<Intro> Instance;

    std::vector<engine::Handle<IntroPage>> Pages;

    void AdvancePage();
    void OnPointerClick(const engine::Pointer&) override;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void ShowPage(size_t index);

    size_t m_currentPage = 0;
};
