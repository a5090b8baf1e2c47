#pragma once

class LogicHumanPlayer;

/// The gate between the campaign, which teaches the game, and matches against other players.
class ClientTutorialManager {
public:
    ClientTutorialManager() = delete;

    static bool IsCombatUnlocked();
    /// Makes a player who has finished the campaign choose a name and a portrait, unless his choice is on its way.
    static void ShowPlayerNameDialogIfNeeded(const LogicHumanPlayer& player);
    /// Until its answer, which is an update of the rarely changed fields or a refusal, since updates that answer other
    /// requests can come first.
    static void OnPlayerNameSent() { s_nameIsOnItsWay = true; }
    static void OnPlayerNameAnswered() { s_nameIsOnItsWay = false; }
    /// Whether the player is ready for the next campaign level. If not, it says what to do and shows where.
    static bool OnCampaignButtonClicked();
    /// Whether the bar of research points has room for what a level pays. If not, it asks for its reward to be
    /// collected, on the research page.
    static bool HasRoomForResearchPoints();

private:
    static inline bool s_nameIsOnItsWay = false;
};
