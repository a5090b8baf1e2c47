#pragma once

#include <cstdint>
#include <map>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class Fader;
class LevelParticipantInfo;
class LevelParticipantPortrait;
class LevelUI;
class LogicBattleship;
class LogicLevelParticipant;

/// Who is in the match, friends and foes apart: a portrait for each, and a list with names that can be unfolded.
class LevelUIParticipants : public engine::Component {
public:
    engine::Handle<engine::Node> FriendlyPortraitsContainer;
    engine::Handle<engine::Node> EnemyPortraitsContainer;
    engine::Template PortaitPrefab;
    engine::Template ParticipantPrefab;
    engine::Handle<engine::Node> ParticipantInfoItemContainer_Friendly;
    engine::Handle<engine::Node> ParticipantInfoItemContainer_Enemy;
    engine::Handle<Fader> ParticipantInfoDetailsWindow;
    engine::Handle<engine::Node> ExpandParticipantsArrow;

    /// By player id.
    std::map<int64_t, engine::Handle<LevelParticipantPortrait>> Portraits;
    std::map<int64_t, engine::Handle<LevelParticipantInfo>> PlayerUIs;

    void InitializePortraits(LevelUI& levelUI);
    void RefreshPlayerHealth(const LogicBattleship& ship);
    void RefreshInfo();
    void OnButtonClicked();

private:
    void AddParticipant(const LogicLevelParticipant& participant);

    engine::Handle<LevelUI> m_levelUI;
    bool m_listShowing = false;
};
