#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Picture;
class Text;
} // namespace engine

class LogicModuleData;

/// A module's icon and hydrogen cost, on a tile whose shape tells its rarity. All but the tile may be left out.
class ModuleButton : public engine::Component {
public:
    static constexpr int kRare = 1;

    engine::Handle<engine::Text> HydroCostText;
    engine::Handle<engine::Node> HydroBackground;
    engine::Handle<engine::Image> IconIMG;
    engine::Handle<engine::Image> Mask;
    const engine::Picture* MaskToUseForRare = nullptr;

    void InitializeModuleButton(const LogicModuleData& md, const engine::Picture* overrideImage = nullptr);
    void SetHydroAreaVisible(bool visible);
    void SetModuleImageVisible(bool visible);

protected:
    void OnCreated() override;

private:
    const engine::Picture* m_commonMask = nullptr;
};
