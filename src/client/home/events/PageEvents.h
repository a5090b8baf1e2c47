#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class Text;
}

class LogicLiveEvent;

/// The last page of the home screen: news, leaderboards and the community's channels. It is covered until the player
/// has the experience for it.
class PageEvents : public engine::Component {
public:
    static inline engine::Handle<PageEvents> Instance;

    engine::Template NewsDialogPrefab;
    engine::Template EventItemPrefab;
    engine::Handle<engine::Node> LiveEventsRoot;
    engine::Handle<engine::Node> NoLiveEventsIndicator;
    engine::Handle<engine::Node> PageLockedObject;
    engine::Handle<engine::Text> PageLockedText;

    // Each is hidden while it has no web address to lead to.
    engine::Handle<engine::Node> ChannelsArea;
    engine::Handle<engine::Node> ChatButton;
    engine::Handle<engine::Node> NewsletterButton;
    engine::Handle<engine::Node> DownloadButton;

    void OnLocalPlayerRefreshed();
    /// The page lists no live events, whatever the server announces.
    void OnLiveEventsRetrieved(const std::vector<LogicLiveEvent>&) {}

    void OnNewsClicked();
    void OnLeaderboardsClicked();
    void OnDiscordClicked();
    void OnNewsletterClicked();

protected:
    void OnStarted() override;

private:
    void ShowLinks();
};
