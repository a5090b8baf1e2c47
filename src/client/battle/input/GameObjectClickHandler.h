#pragma once

#include "engine/input/Pointer.h"

class BattleshipModel;

/// Sits beside a battleship model's collider, and lights the model while the mouse is over it.
class GameObjectClickHandler : public engine::Component, public engine::HoverHandler {
public:
    void OnPointerEnter(const engine::Pointer&) override { SetHovered(true); }
    void OnPointerExit(const engine::Pointer&) override { SetHovered(false); }

protected:
    void OnStarted() override;

private:
    void SetHovered(bool hovered);

    engine::Handle<BattleshipModel> m_battleship;
};
