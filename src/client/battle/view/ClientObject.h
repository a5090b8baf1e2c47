#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Logic/level/objects/ILogicGameObjectListener.h"
#include "engine/render/Sorting.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

class ClientLevel;
class LogicGameObject;

/// The view of one game object. It is that object's listener and only ever reads it. It shares ownership of the
/// object, because a view lasts to the end of the frame in which the level lets its object go.
class ClientObject : public engine::Component, public ILogicGameObjectListener {
public:
    /// Null for a sector, and for a copy that serves as a ghost.
    LogicGameObject* GetLogicGameObject() const { return m_logicGameObject.get(); }
    virtual void SetLogicGameObject(LogicGameObject& object);
    /// Empty once the level is gone.
    engine::Handle<ClientLevel> GetLevelView() const { return m_levelView; }
    /// The colour of the object's owner.
    engine::Color GetOwnerColor() const;

    /// Puts everything below on the layer, at its template's order plus the base.
    virtual void SetSortingOrder(engine::SortingLayer sortingLayer, int32_t baseOrder);

    virtual engine::Vec3 GetSelectionPosition() const { return GetNode().WorldPosition(); }
    virtual engine::Rect GetUnscaledBounds() const;
    /// How much the bounds grow when the camera is nearest and farthest.
    virtual void GetBoundsGrowFactors(float& min, float& max) const;
    engine::Rect GetCurrentScaledBounds() const;
    bool BoundsContainsWorldPos(engine::Vec2 worldPosition) const;

    /// Plays an effect at this view. Empty when there is no such effect or no level to play it in.
    engine::Handle<engine::Node> SpawnFx(const std::string& path);
    void PlayEffect(const std::string& path) final { SpawnFx(path); }
    void PlayEffectWithAOEScale(const std::string& path, int32_t logicRadius) final;
    void OnObjectDestroyed() final;

protected:
    /// Called once, however often the simulation reports the object's end.
    virtual void OnLogicObjectDestroyed() { DestroyNode(); }
    void OnDestroyed() override { ReleaseLogicGameObject(); }

    void ReleaseLogicGameObject();
    void MoveToLogicPosition();

private:
    std::shared_ptr<LogicGameObject> m_logicGameObject;
    engine::Handle<ClientLevel> m_levelView;
    int32_t m_baseOrder = 0;
    bool m_isObjectDestroyed = false;
};
