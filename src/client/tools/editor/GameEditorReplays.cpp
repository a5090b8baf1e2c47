// The replay of the editor's level, and the slots on disk.

#include <fmt/format.h>

#include "Logic/LogicCallbacks.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/io/Bytes.h"
#include "Logic/io/Files.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/commands/LogicReplay.h"
#include "client/tools/editor/GameEditor.h"
#include "client/ui/GameUI.h"
#include "client_lib/ClientApplication.h"
#include "engine/platform/System.h"

// The slot goes into the name unchecked, so slot 2 gives replay2.bin; keeping it within
// kReplaySlots is up to the caller.
std::filesystem::path GameEditor::ReplayFile(int slot) {
    return engine::System::DocumentsFolder() / "Tessaryn" / fmt::format("replay{}.bin", slot);
}

// The snapshot taken here is where the replay begins, so whatever happened in the level earlier is
// part of the starting state and is not replayed.
void GameEditor::OnLevelCreated(std::shared_ptr<LogicLevel> level) {
    level->StartRecordingReplay(level->SaveSnapshot());
    level->Tools_TurnOffDamage = TurnOffDamage;
    // Sharing ownership keeps the level and its recording available after the battle. The next
    // level takes its place.
    m_replayLevel = std::move(level);
}

// Needs m_replayLevel, which both callers check first. It stamps the end at the current tick, 900
// if the level has reached tick 900, and returns the level's own recording rather than a copy, so
// a later call moves the end of the same object.
const std::shared_ptr<LogicReplay>& GameEditor::ReplayUpToNow() {
    m_replayLevel->RecordedReplay->EndTick = m_replayLevel->CurrentTick;
    return m_replayLevel->RecordedReplay;
}

void GameEditor::PlayReplay(const std::shared_ptr<LogicReplay>& replay) const {
    LogicCallbacks::Instance->OnReplayDataReceived(replay, false);
    // A snapshot does not hold this, and without it the replay would be another battle.
    if (ClientApplication::Instance->CurrentReplay == replay) {
        // This is the switch as it stands now, not as it was when the replay was recorded. For a
        // replay from disk it must be set as it was then. The comparison above keeps it off the
        // current level if the client has not taken up this replay.
        ClientApplication::Instance->CurrentLevel->Tools_TurnOffDamage = TurnOffDamage;
    }
}

void GameEditor::EnterReplayMode() {
    if (m_replayLevel) {
        PlayReplay(ReplayUpToNow());
    } else {
        GameUI::Instance->AddHUDMessage("No editor replay data found", true);
    }
}

void GameEditor::SaveReplay(int slot) {
    if (!m_replayLevel) {
        return;
    }
    // The whole replay is serialised in memory before the disk is touched.
    BinaryWriter writer;
    ReplayUpToNow()->Save(writer);
    try {
        Files::WriteAtomically(ReplayFile(slot), AsText(writer.Bytes()));
    } catch (const std::exception& error) {
        GameUI::Instance->AddHUDMessage(fmt::format("Cannot save the replay on slot {}: {}", slot, error.what()), true);
        return;
    }
    GameUI::Instance->AddHUDMessage(fmt::format("Replay saved on slot {}", slot));
}

// Fills a new replay, so the recording of the current level is untouched, and plays it only once
// it has loaded completely. An absent file and an unreadable one get different messages.
void GameEditor::LoadReplay(int slot) {
    const auto replay = std::make_shared<LogicReplay>();
    try {
        const std::optional<std::string> file = Files::TryRead(ReplayFile(slot));
        if (!file) {
            GameUI::Instance->AddHUDMessage(fmt::format("No replay is saved on slot {}", slot), true);
            return;
        }
        BinaryReader reader(AsBytes(*file));
        replay->Load(reader);
    } catch (const std::exception& error) {
        GameUI::Instance->AddHUDMessage(fmt::format("Cannot read the replay on slot {}: {}", slot, error.what()), true);
        return;
    }
    PlayReplay(replay);
}
