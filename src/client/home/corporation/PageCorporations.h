#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Text;
} // namespace engine

class CorpRecommendations;
class CorporationChat;
class Fader;

/// The home screen's page of corporations: the chat for a member, the ways to find or found one for everyone else.
class PageCorporations : public engine::Component {
public:
    static inline engine::Handle<PageCorporations> Instance;

    engine::Handle<Fader> NotInCorporationArea;
    engine::Handle<Fader> InCorporationArea;
    engine::Handle<engine::Node> PageLockedObject;
    engine::Handle<engine::Text> PageLockedText;

    void OnLocalPlayerRefreshed();
    /// Each time the player turns to this page.
    void OnPageSelected();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;

private:
    void GoToDefaultPageForCurrentPlayerCorporation();
    void SetActivePage(Fader& page);
    void RefreshLockStatus();

    std::vector<engine::Handle<Fader>> AllFaders;
    engine::Handle<Fader> m_activePage;
    int64_t m_oldAllianceId = 0;
};

/// The area that a member sees.
class InCorporationPage : public engine::Component {
public:
    static inline engine::Handle<InCorporationPage> Instance;

    engine::Handle<CorporationChat> Chat;
    engine::Handle<engine::Node> MyTransform;
    /// How far the area's top lies below the page's.
    float offsetY_Portrait = 176.41f;
    /// The same with the other sign.
    float offsetY_Landscape = 0;

    void OnPageActivated();
    void OnScreenOrientationChanged();

protected:
    void OnCreated() override { Instance = this; }
};

/// The area for a player without a corporation.
class NotInCorporationPage : public engine::Component {
public:
    engine::Handle<CorpRecommendations> Recommendations;

    void OnPageActivated();
};
