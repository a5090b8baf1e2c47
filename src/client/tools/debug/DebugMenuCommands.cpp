// The panel of categories and their buttons.

#include <algorithm>

#include <fmt/format.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/battle/hud/LevelUI.h"
#include "client/battle/ships/ClientBattleship.h"
#include "client/shell/Game.h"
#include "client/shell/Shortcuts.h"
#include "client/tools/debug/DebugCommandNames.h"
#include "client/tools/debug/DebugMenu.h"
#include "client/tools/editor/GameEditor.h"
#include "client/ui/scroll/GameScrollArea.h"
#include "client/ui/widgets/GameButton.h"
#include "client_lib/ClientApplication.h"
#include "engine/Prelude.h"

namespace {

// Tells when a category is offered; IsOffered evaluates it each time the list is built.
enum class CategoryShowType { OutsideLevel, InLevel, Always, InEditor };

// The name is more than a label: AddButtonsOf compares it to choose the builder and otherwise uses
// it as the prefix of command names. Renaming a category can therefore leave it without buttons.
struct Category {
    std::string_view Name;
    CategoryShowType ShowType;
};

// The order here is the order on the panel, and m_selectedCategory is an index into this array.
constexpr auto Categories = std::to_array<Category>({
    {"MATCH", CategoryShowType::OutsideLevel},
    {"TUTORIAL", CategoryShowType::Always},
    {"APP", CategoryShowType::Always},
    {"TIME", CategoryShowType::Always},
    {"LEVEL", CategoryShowType::InLevel},
    {"CURRENCY", CategoryShowType::OutsideLevel},
    {"PROGRESSION", CategoryShowType::OutsideLevel},
    {"MODULES", CategoryShowType::OutsideLevel},
    {"TURRETS", CategoryShowType::OutsideLevel},
    {"MATCHMAKING", CategoryShowType::OutsideLevel},
    {"INSTALL MODULE", CategoryShowType::InLevel},
    {"CHANGE ZONE", CategoryShowType::OutsideLevel},
    {"BATTLESHIPS", CategoryShowType::OutsideLevel},
    {"ARTIFACTS", CategoryShowType::OutsideLevel},
    {"EDITOR", CategoryShowType::InEditor},
});

// Without a local player the tutorial counts as unfinished, so its category stays on offer.
bool HasFinishedTutorial() {
    return HasLocalPlayer() && LocalPlayer().Campaign->UnlockedLevel() >= Tables().Globals.CombatUnlockLevel;
}

bool IsOffered(const Category& category) {
    switch (category.ShowType) {
        case CategoryShowType::OutsideLevel: return !Game::CurrentLevel();
        case CategoryShowType::InLevel: return Game::CurrentLevel();
        case CategoryShowType::InEditor: return GameEditor::Instance;
        case CategoryShowType::Always: break;
    }
    // Reached by the Always categories alone, of which TUTORIAL disappears once combat is
    // unlocked.
    return category.Name != "TUTORIAL" || !HasFinishedTutorial();
}

} // namespace

// The buttons are deleted in both directions and built anew on opening. The selected category is
// not cleared, so a reopened panel shows it unfolded again if it is still offered.
void DebugMenu::toggleDebugOptions() {
    m_showDebugMenu = !m_showDebugMenu;
    m_debugButtonsScrollArea->SetActive(m_showDebugMenu);
    m_debugButtonsScrollArea->DeleteAllItems();
    if (m_showDebugMenu) {
        LogsArea->SetActive(false);
        ShowDebugCmdButtons();
    }
}

void DebugMenu::Reset() {
    if (m_showDebugMenu) {
        toggleDebugOptions();
    }
}

// Goes back one step per press: first the open category is folded, then the panel is closed. False
// leaves the press to the caller.
bool DebugMenu::OnBackPressed() {
    if (m_selectedCategory != kNoCategory) {
        OnCategorySelected(m_selectedCategory);
    } else if (m_showDebugMenu) {
        toggleDebugOptions();
    } else {
        return false;
    }
    return true;
}

// Choosing the open category again folds it, which OnBackPressed relies on. Since a single index
// is kept, opening one category folds the other.
void DebugMenu::OnCategorySelected(int index) {
    m_selectedCategory = index == m_selectedCategory ? kNoCategory : index;
    ShowDebugCmdButtons();
}

// Adds the ID of the battleship selected in the battle, if there is one. The overload below sends
// a command as it is, so the row buttons, which call it directly, carry no selected object.
void DebugMenu::SendCommand(DebugCommandType commandType) {
    const auto command = std::make_shared<LogicCommandDebugCommand>(commandType);
    if (LevelUI::Instance && LevelUI::Instance->SelectedBattleship()) {
        command->SetSelectedObjectId(LevelUI::Instance->SelectedBattleship()->GetShip().ObjectID);
    }
    SendCommand(command);
}

void DebugMenu::SendCommand(const std::shared_ptr<LogicCommandDebugCommand>& command) {
    ClientApplication::Instance->SendClientCommand(command);
}

void DebugMenu::ShowDebugCmdButtons() {
    m_debugButtonsScrollArea->DeleteAllItems();
    for (int index = 0; index < std::ssize(Categories); ++index) {
        const Category& category = Categories[static_cast<size_t>(index)];
        if (!IsOffered(category)) {
            continue;
        }
        AddButton(DebugCategoryButtonPrefab, std::string(category.Name), [this, index] { OnCategorySelected(index); });
        // The buttons of the open category are added right after its own, so they unfold beneath
        // it. If the category is not offered at the moment, the loop has already skipped it,
        // though the selection is kept.
        if (index == m_selectedCategory) {
            AddButtonsOf(category.Name);
        }
    }
}

void DebugMenu::AddButtonsOf(std::string_view category) {
    if (category == "APP") {
        AddAppButtons();
    } else if (category == "INSTALL MODULE") {
        AddModuleButtons();
    } else if (category == "CHANGE ZONE") {
        AddZoneButtons();
    } else if (category == "BATTLESHIPS") {
        AddBattleshipButtons();
    } else if (category == "ARTIFACTS") {
        AddArtifactButtons();
    } else if (category == "EDITOR") {
        AddEditorButtons();
    } else {
        // The underscore keeps similar names apart: "MATCH_" does not fit a command that starts
        // with "MATCHMAKING_".
        AddButtonsWithPrefix(std::string(category) + '_');
    }
}

void DebugMenu::AddAppButtons() {
    AddButton("Reload App", [] { Game::Instance->ReloadGame(); });
    AddButton("Debug Safe Zone", [this] { CycleSafeZone(); });
    AddButton("UI Scale", [this] { CycleUIScale(); });
}

void DebugMenu::AddModuleButtons() {
    // The map sorts the buttons by their translated name. Should two modules share a name, the
    // later row replaces the earlier one and a single button remains.
    std::map<std::string, int32_t> rowsByName;
    for (const LogicModuleData& module : Tables().m_lstModuleData) {
        if (!module.Hide) {
            rowsByName[Loc(module.TID)] = module.DataIndex();
        }
    }
    for (const auto& [name, dataIndex] : rowsByName) {
        AddRowButton(name, DebugCommandType::ADD_MODULE, dataIndex);
    }
}

void DebugMenu::AddZoneButtons() {
    for (int32_t zone = 0; zone < Tables().m_lstZones.Count(); ++zone) {
        // Zones are numbered from 0 in the command but from 1 in the text, so the button for zone
        // 0 shows the title with number 1.
        AddRowButton(Loc("TID_ZONE_TITLE", zone + 1), DebugCommandType::SET_ZONE, zone);
    }
}

void DebugMenu::AddBattleshipButtons() {
    for (const LogicBattleshipData& ship : Tables().m_lstBattleshipData) {
        // IsPlayerShip in the loop's condition means that other ships get no buttons. Levels also
        // count from 0 in the command: the label ending in 3 sends level 2.
        for (int32_t level = 0; ship.IsPlayerShip && level < ship.NumLevels(); ++level) {
            AddRowButton(fmt::format("{} {}", ship.Name, level + 1), DebugCommandType::SET_BATTLESHIP_LEVEL,
                         ship.DataIndex(), level);
        }
    }
}

void DebugMenu::AddArtifactButtons() {
    for (const LogicArtifactData& artifact : Tables().m_lstArtifacts) {
        AddRowButton(artifact.Name, DebugCommandType::AWARD_ARTIFACT, artifact.DataIndex());
    }
}

void DebugMenu::AddEditorButtons() {
    AddButton("View Replay", [] { GameEditor::Instance->EnterReplayMode(); });
    for (int slot = 0; slot < GameEditor::kReplaySlots; ++slot) {
        // The slot is captured by value, because the loop variable is gone by the time the button
        // is clicked.
        AddButton(fmt::format("Load Replay (slot {})", slot), [slot] { GameEditor::Instance->LoadReplay(slot); });
    }
    for (int slot = 0; slot < GameEditor::kReplaySlots; ++slot) {
        AddButton(fmt::format("Save Replay (slot {})", slot), [slot] { GameEditor::Instance->SaveReplay(slot); });
    }
}

// The position of a name in the table is cast to the command type, so the table has to follow the
// enum's values. With the prefix "TIME_", the name "TIME_Fast_Forward_5_Sec" becomes the label
// "Fast Forward 5 Sec".
void DebugMenu::AddButtonsWithPrefix(const std::string& prefix) {
    for (size_t value = 0; value < kDebugCommandNames.size(); ++value) {
        if (kDebugCommandNames[value].starts_with(prefix)) {
            std::string label(kDebugCommandNames[value].substr(prefix.size()));
            std::ranges::replace(label, '_', ' ');
            AddButton(label, [value] { SendCommand(static_cast<DebugCommandType>(value)); });
        }
    }
}

void DebugMenu::AddRowButton(const std::string& label, DebugCommandType type, int32_t dataIndex, int64_t longParam) {
    // The command is created on the click and not with the button, so repeated clicks each send an
    // object of their own.
    AddButton(label, [=] {
        const auto command = std::make_shared<LogicCommandDebugCommand>(type);
        command->DataIndex = dataIndex;
        command->LongParam = longParam;
        SendCommand(command);
    });
}

void DebugMenu::AddButton(const engine::Template& prefab, const std::string& label, Action action) {
    const auto button = engine::Instantiate<GameButton>(prefab);
    button->SetLabel(label);
    button->MyButton->OnClick.Add(this, std::move(action));
    m_debugButtonsScrollArea->AddItem(button->GetNode());
}
