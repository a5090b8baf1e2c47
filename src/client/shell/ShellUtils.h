#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Logic/math/LogicVector2.h"
#include "engine/render/Sorting.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Image;
} // namespace engine

class ClientLevel;
class CorporationBadge;
class LogicBattleshipData;
class LogicMessagePlayerInfoResponse;
class LogicReward;
class LogicSceneData;
class LogicTurretValues;
class RenderObjectOverUI;
class SimpleRTRenderer;

/// Small operations that the whole client uses. The bodies are in the folder "utils", by subject.
class ShellUtils {
public:
    using OnPlayerInfoRetrievedCallback = std::function<void(const LogicMessagePlayerInfoResponse&)>;

    static constexpr float kEngineUnitsPerLogicUnit = 0.002f;
    static constexpr int32_t MaxFusionLevel = 10;
    static constexpr int32_t LogicUnitsToKm = 10000;

    ShellUtils() = delete;

    // Coordinates.

    static float LogicToClientWorldCoordinate(int32_t logicCoord) {
        return static_cast<float>(logicCoord) * kEngineUnitsPerLogicUnit;
    }
    static int32_t ClientToLogicWorldCoordinate(float clientCoord);
    static engine::Vec3 logicVector2ToShellVector3(LogicVector2 v, float z = 0);
    static LogicVector2 createLogicVector(engine::Vec2 v);
    static engine::Vec3 screenToWorldPos(engine::Vec2 screenPoint, const engine::Camera& camera);

    /// In pixels, from the top-left corner: the height is negative.
    static engine::Rect GetScreenRect(const engine::Node& element);
    /// The same in reference units.
    static engine::Rect GetUISpaceRect(const engine::Node& element);
    static engine::Vec2 ConvertScreenPointToUIRefPoint(engine::Vec2 screenPoint);
    static engine::Vec3 ConvertScreenPointToUIRefPoint(engine::Vec3 screenPoint);
    static bool TouchPositionEquals(engine::Vec2 p1, engine::Vec2 p2);
    static engine::Routine WaitForRealSeconds(float time);

    // Texts.

    static std::string FormatPriceForDisplay(int64_t value, std::string_view groupSeparator = " ");
    /// With a full stop whatever the locale, and halves rounded away from zero.
    static std::string FormatDecimal(double value, int decimals = 1);
    static std::string ColorToHex(engine::Color color);
    static std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
    static std::string ReplaceColorBlock(std::string block, engine::Color color,
                                         std::string_view blockName = "<color>");
    static std::string ReplaceSingleQuotesWithDoubleQuotes(std::string text);
    static int32_t ConvertTicksToMs(int32_t ticks);
    static std::string GetTicksDisplayTime(int32_t ticks);
    static std::string GetRangeDisplay(int32_t range);
    static std::string GetFPAmtDisplay(int32_t amountFP);

    // A value, followed on request by what the next level adds to it. A wrapping has "{0}" where all that goes.

    static std::string GetUpgradedPercent(bool showUpgrade, int32_t current, int32_t next);
    static std::string GetUpgradedValueDisplay(bool showUpgrade, int32_t current, int32_t next,
                                               std::string_view WrapTID = {}, std::string_view wrapString = {});
    static std::string GetUpgradedFloatValueDisplay(bool showUpgrade, float current, float next,
                                                    std::string_view WrapTID = {}, std::string_view WrapString = {},
                                                    bool twoDigits = false);
    static std::string GetUpgradedTicksDisplayTime(bool showUpgrade, int32_t ticksCurrent, int32_t ticksNext);
    static std::string GetUpgradeTimeDisplay(bool showUpgrade, int32_t currentSeconds, int32_t nextLevelSeconds);
    static std::string GetFPAmtDisplay(bool showUpgrade, int32_t currentAmountFP, int32_t nextLevelAmountFP);

    // Scene objects.

    /// The children leave `root` at once, so that it can be refilled.
    static void DestroyAllChildrenOf(engine::Node& root, const engine::Node* toKeepAlive = nullptr);
    static void SetObjectActive(engine::Node& obj, bool active) { obj.SetActive(active); }
    /// From -1, black, through 0, unchanged, to 1, white.
    static engine::Color ChangeColorBrightness(engine::Color color, float factor);
    /// Turns the node so that its top points from one position to the other.
    static void SetOrientation(engine::Vec2 startPos, engine::Vec2 endPos, engine::Node& t);
    static void SetOrientationFromGameAngleFP(int32_t gameAngleFP, engine::Node& t);
    static void DisableObjectsWithTag(engine::Node& parent, std::string_view tag);
    /// Spares the drawables tagged "dont_set_layer".
    static void AdjustSortingLayerForAllRenderers(engine::Node& obj, engine::SortingLayer sortingLayerID,
                                                  int32_t baseOrderInLayer);
    static void SetObjectLayerRecursive(engine::Node* root, int layer);
    static void AddMaskingSupport(engine::Node& obj);
    static engine::Handle<engine::Node> SpawnShipOverUI(std::string_view modelName, RenderObjectOverUI& shipRender,
                                                        engine::Node& ShipTransform, float shipScale,
                                                        bool addMaskingSupport);
    static engine::Handle<CorporationBadge> CreateCorporationBadge(engine::Node& parent, float scale);
    /// Notes the element as the place from which the reward will fly in.
    static void PrepareForRewardDisplay(const LogicReward& reward, const engine::Node& element);

    // Other players' cards.

    /// Replaces a callback that still waits for the same player. Make it with Bind, as the answer may come late.
    static void AskServerForPlayerInfo(int64_t playerId, OnPlayerInfoRetrievedCallback callback);
    static void OnPlayerInfoRetrieved(const LogicMessagePlayerInfoResponse& msg);

    // Turrets.

    /// The last two are 0 for a turret that treats stealthed and unstealthed targets alike.
    static void GetAverageTurretDPS(const LogicTurretValues& stats, int32_t& averageDPS,
                                    int32_t& averageDPSAgainstUnstealthed, int32_t& averageDPSAgainstStealthed);
    static int32_t GetAverageTurretDPS(const LogicTurretValues& stats);
    /// From 0 to 5.
    static int32_t CalculateTurretDisplayRating(const LogicTurretValues& stats);

    // Preview scenes. `level` receives the new view and keeps its level alive; an empty `renderer` receives a new one.
    // The caller ticks the level, and destroys the renderer when it is done.

    static void ReCreateBattleshipScene(const LogicBattleshipData& bsData, std::shared_ptr<ClientLevel>& level,
                                        engine::Handle<SimpleRTRenderer>& renderer, engine::Image& SceneRT);
    /// Leaves both as they are when there is no scene.
    static void RecreateClientScene(const LogicSceneData* sceneData, std::shared_ptr<ClientLevel>& level,
                                    engine::Handle<SimpleRTRenderer>& renderer, engine::Image& SceneRT);
    static void SetPreviewSceneCameraAnimation(const LogicSceneData& sceneData, engine::Camera& camera);
};
