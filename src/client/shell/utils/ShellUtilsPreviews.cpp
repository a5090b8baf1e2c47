/*
 * Builds small scenes out of game logic and renders them into an image of the interface, showing
 * either one battleship or a scene from the data tables. Both ways make a fresh logic level, fill
 * it and hand it to ShowPreview, which replaces the client level and creates or reuses the
 * renderer. The camera is placed only after that, because there may be no renderer before. The
 * caller keeps the level and the renderer and passes the same handles again to have them replaced
 * or reused.
 */
#include <array>
#include <charconv>

#include "Logic/data/simulation/LogicSceneData.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/movement/LogicMovementComponent.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/math/LogicMath.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/battle/view/ClientLevel.h"
#include "client/shell/Game.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/UIAssets.h"
#include "client/ui/models/PreviewSceneCameraAnimation.h"
#include "client/ui/models/SimpleRTRenderer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

namespace {

constexpr int64_t kPreviewLevelId = 1000;
constexpr int32_t kPreviewSectorEdge = 3500;
constexpr int32_t kShipSceneSectors = 2;
constexpr int32_t kModuleSceneSectors = 3;
constexpr int32_t kShipHeadingFP = -45000;
constexpr float kPreviewFrameSeconds = 0.05f;

std::shared_ptr<LogicLevel> CreatePreviewLogic(int32_t sectorsAcross) {
    auto logic = LogicLevel::Create(kPreviewLevelId, std::make_shared<ClientLevel>());
    // The seed is fixed, so a scene starts from the same random state each time it is built.
    logic->InitializeRandom(0);
    logic->GenerateHexGrid(sectorsAcross, sectorsAcross, sectorsAcross, kPreviewSectorEdge);
    // Both participants join before the callers add objects, so an object can belong to either
    // side from the start.
    for (const int64_t playerId : {LocalPlayer().Id(), int64_t{LogicSceneData::EnemyPlayerId}}) {
        LogicLevelParticipant participant;
        participant.Player.PlayerID = playerId;
        logic->AddParticipant(std::move(participant));
    }
    return logic;
}

void ShowPreview(LogicLevel& logic, std::shared_ptr<ClientLevel>& level, engine::Handle<SimpleRTRenderer>& renderer,
                 engine::Image& output) {
    // The former preview is unloaded before its pointer is overwritten below, as this function
    // would have no way to reach it afterwards.
    if (level && level->IsLoaded()) {
        level->Unload();
    }
    level = ClientLevel::CreatePreviewLevel(logic);
    // Done only when the caller has no renderer yet. Later previews through the same handle keep
    // the image size and the backdrop chosen here.
    if (!renderer) {
        renderer = engine::Instantiate<SimpleRTRenderer>(UIAssets::RTRenderScenePrefab);
        renderer->FrameUpdateMs = kPreviewFrameSeconds;
        // Pixel for pixel, which also gives the camera the image's proportions.
        engine::SettleLayout(output.GetNode());
        // At least one pixel each way, because a node without extent would give an image without
        // pixels. A node of 300.4 by 199.6 gives 300 by 200.
        const glm::ivec2 pixels = glm::max(glm::round(output.GetNode().WorldRect().Size()), 1.0f);
        renderer->ImageWidth = pixels.x;
        renderer->ImageHeight = pixels.y;
        // The backdrop hangs under the camera's node, so it stays behind the scene wherever the
        // camera is placed or glides.
        renderer->SetBackgroundObject(
            engine::Instantiate(UIAssets::PreviewBackdrop, &renderer->RenderCamera->GetNode()));
    }
    renderer->RenderLayer = Game::PreviewSceneRTRenderer;
    renderer->SetObjectToRender(*level->GetLevelRoot());
    renderer->Output = output;
    // The glide of the scene before this one would go on moving the camera.
    if (const auto glide = renderer->RenderCamera->Get<PreviewSceneCameraAnimation>()) {
        glide->SetEnabled(false);
    }

    constexpr int32_t kHydrogenPerSecondFP = 3000;
    constexpr int32_t kHydrogenCapacity = 100;
    constexpr int32_t kBotPercent = 100;
    logic.InitializeHydrogen(kHydrogenPerSecondFP, kHydrogenCapacity, kBotPercent);
}

} // namespace

void ShellUtils::ReCreateBattleshipScene(const LogicBattleshipData& bsData, std::shared_ptr<ClientLevel>& level,
                                         engine::Handle<SimpleRTRenderer>& renderer, engine::Image& SceneRT) {
    const std::shared_ptr<LogicLevel> logic = CreatePreviewLogic(kShipSceneSectors);
    auto ship = std::make_shared<LogicBattleship>(&bsData, true, LogicGameObject::kNoTeam, 0);
    ship->OwnerPlayerId = LocalPlayer().Id();
    ship->SetPosition({});
    // The heading and the bounds get the same angle, so that the bounds fit the ship as it stands.
    ship->GetMovementComponent().SetHeadingAngleFP(kShipHeadingFP);
    ship->UpdateBounds({}, kShipHeadingFP);
    logic->AddObjectToScene(std::move(ship));

    ShowPreview(*logic, level, renderer, SceneRT);
    // A reused renderer may have its camera where the last scene put it, so it goes back to the
    // origin.
    renderer->RenderCamera->GetNode().SetLocalPosition(engine::Vec3(0));
}

void ShellUtils::RecreateClientScene(const LogicSceneData* sceneData, std::shared_ptr<ClientLevel>& level,
                                     engine::Handle<SimpleRTRenderer>& renderer, engine::Image& SceneRT) {
    // Returns before anything is touched, so the former preview stays on screen.
    if (!sceneData) {
        return;
    }
    const std::shared_ptr<LogicLevel> logic = CreatePreviewLogic(kModuleSceneSectors);
    sceneData->CreateSceneInLevel(*logic, LocalPlayer().Id());
    ShowPreview(*logic, level, renderer, SceneRT);

    engine::Camera& camera = *renderer->RenderCamera;
    camera.GetNode().SetLocalPosition(logicVector2ToShellVector3(sceneData->CameraPos));
    // Zero means that the table gives no zoom, and the camera keeps the size it has. Other values
    // are fixed point and are divided by kOneFP.
    if (sceneData->CameraZoom != 0) {
        camera.OrthographicSize = static_cast<float>(sceneData->CameraZoom) / LogicMath::kOneFP;
    }
    // ShowPreview has switched off any earlier glide, so the camera moves only if this scene
    // brings a glide of its own.
    SetPreviewSceneCameraAnimation(*sceneData, camera);
}

// Reads three whole numbers parted by exclamation marks: "100!-50!40" glides by x 100 and y -50
// over 40 ticks. Fields after the third are ignored.
void ShellUtils::SetPreviewSceneCameraAnimation(const LogicSceneData& sceneData, engine::Camera& camera) {
    const std::vector<std::string_view> fields = engine::Split(sceneData.CameraAnimNameOrData, "!");
    // A single field is the name of an animation, which a preview does not play.
    if (fields.size() < 2) {
        return;
    }
    // The tables may come from the server, and a broken entry must not take the dialog down with it.
    std::array<int32_t, 3> numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) {
        // A field that is not there is read as empty and then refused like a malformed one, so
        // "5!7" ends in the warning and no glide.
        const std::string_view field = i < fields.size() ? fields[i] : std::string_view();
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), numbers.at(i));
        // Parsing stops at the first character that does not belong to a number, so the end is
        // checked too: "12a" would otherwise pass as 12. A number too large for 32 bits is
        // reported through the error.
        if (field.empty() || error != std::errc() || end != field.data() + field.size()) {
            engine::LogWarning("The camera of the scene {} cannot glide by \"{}\"", sceneData.Name,
                               sceneData.CameraAnimNameOrData);
            return;
        }
    }
    const auto [x, y, ticks] = numbers;
    // Zero or negative ticks mean no glide, and the camera stays still without a warning.
    if (ticks > 0) {
        auto& glide = camera.GetNode().GetOrAdd<PreviewSceneCameraAnimation>();
        glide.SetEnabled(true);
        glide.Initialize(camera, x, y, ticks);
    }
}
