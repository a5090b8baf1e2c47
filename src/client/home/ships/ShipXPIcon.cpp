/*
 * Starts the renderer with the prefab's path, this node and the scale once the component has
 * started.
 */
#include "client/home/ships/ShipXPIcon.h"

#include "client/ui/models/RenderObjectOverUI.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ShipXPIcon, Renderer, IconPrefab, Scale);

void ShipXPIcon::OnStarted() {
    Renderer->Initialize(IconPrefab.Path, GetNode(), Scale);
}
