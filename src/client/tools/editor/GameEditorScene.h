#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

class SimpleRTRenderer;

/// A module's preview scene, laid out by hand in a file named after it. When it is loaded, it writes its spawn points,
/// camera and timing into its row of the scenes table, and then plays that row.
class GameEditorScene : public engine::Component {
public:
    static inline engine::Handle<GameEditorScene> Instance;

    // The hooks that the host installs.
    static inline std::function<std::string(const std::string& fileName, int32_t rowIndex)> ReadCsvRowCallback;
    static inline std::function<void(const std::string& fileName, const std::string& row, int32_t rowIndex)>
        WriteCsvRowCallback;

    int32_t SceneEndTick = 400;
    /// How far the preview's camera glides, in logic units, and in how many seconds.
    int32_t CameraOffsetX = 0;
    int32_t CameraOffsetY = 0;
    float CameraOffsetReachTime = 0;
    engine::Handle<SimpleRTRenderer> Renderer;
    engine::Handle<engine::Camera> Camera;

    static std::string CSVRow();
    /// Throws, and leaves the table alone, if the game could not load the row.
    void ExportSceneToCSV() const;
    std::string GetFriendlySpawnsDescr() const { return GetSpawnDescr(FindSide("friendly")); }
    std::string GetEnemySpawnsDescr() const { return GetSpawnDescr(FindSide("enemy")); }
    static std::string GetSpawnDescr(const engine::Node& root);

    void Draw(const engine::DrawContext& context) override;

protected:
    void OnCreated() override;

private:
    const engine::Node& SceneRoot() const;
    const engine::Node& FindSide(std::string_view name) const;
    void AdoptCamerasAndRenderers();
    std::string DescribeCameraGlide() const;
};
