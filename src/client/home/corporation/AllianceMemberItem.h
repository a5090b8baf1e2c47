#pragma once

#include <string>

#include "Logic/player/alliance/LogicAllianceMember.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Picture;
class Text;
} // namespace engine

class ActionsPopup;
class PlayerBadge;

/// One member in a corporation's details. A tap opens what the player may do with that member.
class AllianceMemberItem : public engine::Component {
public:
    engine::Handle<engine::Text> PositionText;
    engine::Handle<engine::Text> Name;
    engine::Handle<engine::Node> Highlight;
    engine::Handle<engine::Image> RoleImage;
    engine::Handle<engine::Text> RelicsContributed;
    engine::Handle<engine::Image> RelicsFillbar;
    engine::Handle<engine::Node> PopupRoot;
    engine::Handle<PlayerBadge> Badge;
    engine::Handle<engine::Image> ActivityIndicator;

    /// Empty, and none, for an unknown role.
    static std::string GetAllianceRoleDescription(AllianceMemberRole role);
    static const engine::Picture* GetAllianceRoleImage(AllianceMemberRole role);

    void SetElement(int index, const LogicAllianceMember& member, bool showActivityIndicator);
    void OnItemClicked();

private:
    LogicAllianceMember m_entry;
    engine::Handle<ActionsPopup> m_popup;
};
