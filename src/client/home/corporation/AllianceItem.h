#pragma once

#include <string_view>
#include <vector>

#include "Logic/player/alliance/LogicAllianceHeader.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
} // namespace engine

class ActionsPopup;
class CorporationBadge;

/// One corporation in a list.
class AllianceItem : public engine::Component {
public:
    engine::Handle<engine::Text> Name;
    /// These two are optional.
    engine::Handle<engine::Text> Members;
    engine::Handle<engine::Text> IndexText;
    engine::Handle<engine::Node> MyAllianceHighlight;
    engine::Handle<engine::Node> BadgeContainer;
    float BadgeScale = 0.36f;

    /// Makes the list hold one item for each corporation, numbered from `firstIndex`.
    static void FillList(engine::Node& list, std::string_view itemTemplate,
                         const std::vector<LogicAllianceHeader>& corporations, int firstIndex);

    void SetElement(int index, const LogicAllianceHeader& header);
    void OnViewAllianceClicked();

protected:
    LogicAllianceHeader m_entry;

private:
    engine::Handle<CorporationBadge> m_Badge;
};

/// One corporation on the leaderboard, which fills in its score.
class AllianceLeaderboardItem : public AllianceItem {
public:
    engine::Handle<engine::Text> RelicScore;
    engine::Handle<engine::Node> PopupRoot;

    void OnItemClicked();

private:
    engine::Handle<ActionsPopup> m_popup;
};
