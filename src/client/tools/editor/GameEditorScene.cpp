/*
 * Turns a preview scene laid out by hand into its row of the scenes table, then registers the
 * level that plays a scene. Loading drives it all: cameras and renderers are prepared, the tables
 * reloaded, the row exported, the tables reloaded again and the generator installed. The export
 * gathers the entries of the spawn points under the nodes "friendly" and "enemy", checks each one,
 * and adds camera and timing. A problem found on the way throws before the row is written. While
 * the scene is open, Draw outlines what the preview camera will show.
 */
#include "client/tools/editor/GameEditorScene.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/tools/editor/EditorHost.h"
#include "client/tools/editor/GameEditor.h"
#include "client/tools/editor/GameEditorSceneObject.h"
#include "client/tools/editor/Gizmos.h"
#include "client/ui/models/SimpleRTRenderer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(GameEditorScene, SceneEndTick, CameraOffsetX, CameraOffsetY, CameraOffsetReachTime, Renderer, Camera);

namespace {

constexpr const char* kScenesFile = "scenes.csv";

// Positions of the cells in a row, which must match the order of columns in the file. Cell 0 is
// not listed because the export leaves it as it was read.
enum SceneColumn : size_t { kFriendlySpawns = 1, kEnemySpawns, kCameraPos, kCameraZoom, kCameraAnim, kEndTick };

/// The game would skip an unknown name silently, and refuse to start with an unknown kind.
void CheckSpawn(const std::string& name, const std::string& description) {
    // The name becomes part of a cell where '!' separates fields, '_' separates entries and ','
    // ends the cell. So "bs!Halcyon" passes, but "bs!Halcyon_2" is refused because it would be
    // split into two entries.
    if (std::ranges::count(name, '!') != 1 || name.find_first_of(",_") != std::string::npos) {
        throw std::runtime_error(fmt::format("The spawn point '{}' must be named bs!NAME, f!NAME or m!NAME", name));
    }
    // Parsing the finished entry back tests the name against the loaded tables, which is why they
    // must be loaded before the export.
    const LogicSceneData::SceneSpawnInfo spawn = LogicSceneData::ParseSpawn(description);
    if (!spawn.BattleshipToSpawn && !spawn.FighterToSpawn && !spawn.ModuleToSpawn) {
        throw std::runtime_error(fmt::format("The tables have no row for the spawn point '{}'", name));
    }
}

} // namespace

void GameEditorScene::OnCreated() {
    Instance = this;
    AdoptCamerasAndRenderers();
    // The export looks rows up, and the scene must then play what was exported: so once before, and once after.
    GameEditor::ReloadLogicDatatables();
    const LogicModuleData* module = Tables().GetModuleByName(CSVRow());
    // Checked before the export, so a scene file with a wrong name fails without changing the
    // scenes table.
    if (!module) {
        throw std::runtime_error(fmt::format("modules.csv has no row named {}, as the scene's file is", CSVRow()));
    }
    ExportSceneToCSV();
    GameEditor::ReloadLogicDatatables();
    GameEditor::RegisterScene(module->Scene, SceneEndTick);
}

// The file's name without its extension is the key for both tables: the row in modules.csv and the
// row in scenes.csv.
std::string GameEditorScene::CSVRow() {
    return EditorHost::SceneFile().stem();
}

// Climbs to the topmost node, so this component may sit at any depth of the scene. A node without
// a parent is its own root.
const engine::Node& GameEditorScene::SceneRoot() const {
    const engine::Node* root = &GetNode();
    while (root->Parent()) {
        root = root->Parent();
    }
    return *root;
}

// A missing side throws instead of counting as empty; otherwise a misspelt node name would wipe
// that side's spawn cell.
const engine::Node& GameEditorScene::FindSide(std::string_view name) const {
    const auto side = SceneRoot().Find(name);
    if (!side) {
        throw std::runtime_error(fmt::format("The scene has no node named '{}'", name));
    }
    return *side;
}

// Looks through each top-level object of the scene. If several hold a renderer, all those found
// are switched off and the last one is kept in Renderer.
void GameEditorScene::AdoptCamerasAndRenderers() {
    for (const auto& object : SceneRoot().Children()) {
        if (const auto camera = object->GetInChildren<engine::Camera>()) {
            camera->SetEnabled(true);
        }
        if (const auto renderer = object->GetInChildren<SimpleRTRenderer>()) {
            Renderer = renderer;
            // The qualified call runs the base class's version directly, passing over anything
            // SimpleRTRenderer defines under that name.
            renderer->Component::SetEnabled(false);
        }
    }
}

void GameEditorScene::ExportSceneToCSV() const {
    // Both hooks are needed. Without them nothing is exported and the scene plays from the row as
    // it already is.
    if (!ReadCsvRowCallback || !WriteCsvRowCallback) {
        return;
    }
    const LogicSceneData* row = Tables().GetSceneByName(CSVRow());
    if (!row) {
        throw std::runtime_error(fmt::format("{} has no row named {}, as the scene's file is", kScenesFile, CSVRow()));
    }
    std::vector<std::string> columns = CsvCell::Split(ReadCsvRowCallback(kScenesFile, row->DataIndex()), ',');
    // The last cell has index 6, so a shorter row is padded with empty cells to seven. A longer
    // one keeps its extra cells.
    columns.resize(std::max<size_t>(columns.size(), kEndTick + 1));
    columns[kFriendlySpawns] = GetFriendlySpawnsDescr();
    columns[kEnemySpawns] = GetEnemySpawnsDescr();
    // Without a camera, the position and zoom already in the row are kept.
    if (Camera) {
        const LogicVector2 position = ShellUtils::createLogicVector(Camera->GetNode().WorldPosition());
        columns[kCameraPos] = fmt::format("{}!{}", position.x, position.y);
        columns[kCameraZoom] = std::to_string(static_cast<int32_t>(Camera->OrthographicSize * LogicMath::kOneFP));
    }
    columns[kCameraAnim] = DescribeCameraGlide();
    columns[kEndTick] = std::to_string(SceneEndTick);
    // The row is written once, after everything that may throw, and goes back to the index it was
    // read from.
    WriteCsvRowCallback(kScenesFile, fmt::format("{}", fmt::join(columns, ",")), row->DataIndex());
}

std::string GameEditorScene::DescribeCameraGlide() const {
    // With no time to glide in, the offsets are ignored and the cell says that the camera stands
    // still.
    if (CameraOffsetReachTime <= 0) {
        return "0!0!0";
    }
    // The cast comes before the multiplication, so only whole seconds count: 2.5 gives the ticks
    // of 2 seconds.
    const int32_t ticks = static_cast<int32_t>(CameraOffsetReachTime) * LogicTime::TicksPerSecond;
    return fmt::format("{0}!{1}!{2}", CameraOffsetX, CameraOffsetY, ticks);
}

// Takes the direct children only, and each of them must be a spawn point. A side without children
// gives an empty cell.
std::string GameEditorScene::GetSpawnDescr(const engine::Node& root) {
    std::vector<std::string> descriptions;
    for (const auto& child : root.Children()) {
        const auto spawn = child->Get<GameEditorSceneObject>();
        if (!spawn) {
            throw std::runtime_error(fmt::format("{} is no GameEditorSceneObject", child->Path()));
        }
        // emplace_back returns the stored string, so the entry is kept and checked in one step; a
        // bad one abandons the whole export.
        CheckSpawn(child->Name, descriptions.emplace_back(spawn->GetCSVDescription()));
    }
    return fmt::format("{}", fmt::join(descriptions, "_"));
}

void GameEditorScene::Draw(const engine::DrawContext& context) {
    constexpr engine::Color kFrameColor{0, 1, 0, 1};
    if (!Camera) {
        return;
    }
    // Switched off, the renderer has not given the camera the texture that it would take its shape from.
    const float aspect = Renderer ? static_cast<float>(Renderer->ImageWidth) / static_cast<float>(Renderer->ImageHeight)
                                  : Camera->Aspect();
    // The orthographic size is half the height of the view: a size of 5 with an aspect of 2 gives
    // a box 20 wide and 10 high.
    const float height = 2 * Camera->OrthographicSize;
    Gizmos::DrawWireBox(context, Camera->GetNode().WorldPosition(), {height * aspect, height}, kFrameColor);
}
