/*
 * Joins a set of widget handles with the little state that ties requests to their answers: the id
 * asked for, the last record accepted and a flag for asking again. ShowAllianceInfo has to come
 * first, as the handlers compare with the id that it stores. Server events and button presses
 * enter through the public methods, and the private ones redraw from the stored state.
 */
#pragma once

#include <optional>
#include <vector>

#include "Logic/player/alliance/LogicAlliance.h"
#include "Logic/player/alliance/LogicStreamEntry.h"
#include "client/ui/dialogs/DialogContent.h"
#include "engine/scene/Template.h"

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

class CorporationBadge;

/// A corporation's settings and members, fetched from the server, with the buttons to join, leave or edit it.
class AllianceInfoDialog : public DialogContent {
public:
    // Set in OnCreated, so it refers to the dialog created last.
    static inline engine::Handle<AllianceInfoDialog> Instance;

    engine::Handle<engine::Text> AllianceName;
    engine::Handle<engine::Text> AllianceDescription;
    engine::Handle<engine::Text> AllianceRegion;
    engine::Handle<engine::Text> AllianceJoinType;
    engine::Handle<engine::Text> InactivityTolerance;
    engine::Handle<engine::Text> NumMembers;
    engine::Handle<engine::Node> BadgePlaceholder;
    engine::Handle<engine::Node> MembersListAreaContainer;
    engine::Handle<engine::Node> LeaveAllianceButton;
    engine::Handle<engine::Node> JoinButton;
    engine::Handle<engine::Node> EditButton;
    engine::Handle<engine::Node> SendMessageButton;
    engine::Handle<engine::Node> ActionButtonsArea;
    engine::Handle<engine::Node> SeparatorBeforeActionButtons;
    engine::Handle<engine::Node> LoadingIndicator;
    engine::Handle<engine::CanvasGroup> FadeGroup;
    engine::Template AllianceMemberItemPrefab;
    engine::Template EditDialogPrefab;
    // In alpha per second of unscaled time.
    float FadeInSpeed = 2;

    void ShowAllianceInfo(int64_t allianceId);
    void OnLocalPlayerRefreshed();
    void OnStreamEntryReceived(const LogicStreamEntry& entry);
    void OnAllianceDataReceived(const LogicAlliance& alliance);

    void OnJoinButtonPressed();
    void OnLeaveAllianceButtonPressed();
    void OnEditButtonPreseed();
    /// Leads to the chat.
    void OnSendAllianceMessageButtonPressed();

protected:
    void OnCreated() override;
    void Update() override;

private:
    bool IsOwn() const;
    void ShowSettings();
    void ShowMembers();
    void ShowButtons();
    void DoLeaveCorpNow();

    // Answers that carry another id are dropped.
    int64_t m_allianceId = 0;
    // Empty until the first matching answer. ShowSettings and ShowMembers must not be called
    // before that.
    std::optional<LogicAlliance> m_alliance;
    bool m_mustAskAgain = false;
    engine::Handle<CorporationBadge> m_badge;
    // The rows' nodes in the order of their numbers, rebuilt as a whole by ShowMembers.
    std::vector<engine::Handle<engine::Node>> MemberItems;
};
