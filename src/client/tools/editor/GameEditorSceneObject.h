#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

/// One spawn point of a preview scene. Its node's name says what appears there: "bs!Halcyon" is a battleship, "f!Wasp"
/// a fighter, and "m!Sentry" the use of a module.
class GameEditorSceneObject : public engine::Component {
public:
    static constexpr bool kIsElement = true;

    /// In seconds.
    float TimeToSpawn = 0;

    /// In whole degrees.
    int32_t Rotation() const { return static_cast<int32_t>(GetNode().Rotation()); }
    void SetRotation(int32_t degrees) { GetNode().SetRotation(static_cast<float>(degrees)); }
    /// The entry for a spawn list of the scenes table.
    std::string GetCSVDescription() const;
    void SetGizmoColor(engine::Color color);

    void Draw(const engine::DrawContext& context) override;

protected:
    void OnCreated() override;

private:
    bool IsFighter() const { return GetNode().Name.starts_with('f'); }
    bool IsModule() const { return GetNode().Name.starts_with('m'); }

    engine::Color m_gizmoColor;
};
