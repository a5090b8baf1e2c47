#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace engine {

class Atlas;
class Camera;
class Device;
class DrawList;
class Node;
class RenderTexture;

/// Walks the scene into one draw list and has the graphics device draw that. There is one at a time; it needs the
/// window's context for as long as it lives.
class Renderer {
public:
    /// Null while there is none.
    static Renderer* Current();

    Renderer();
    ~Renderer();

    /// Draws the tree into the window through the main camera; without one, a world unit is a pixel. A large picture
    /// whose size has changed is shown from its old pixels until another thread has made the new ones.
    void DrawFrame(Node& root, glm::ivec2 windowSize);
    /// The same frame as pixels, with every picture sharp. Needs no visible window.
    Bitmap Capture(Node& root, glm::ivec2 size);
    void DrawToTexture(Node& root, const Camera& camera, RenderTexture& target);

    /// The part of a frame that comes before the driver: walks, sorts and batches.
    const DrawList& Collect(Node& root, const Camera* camera, glm::ivec2 size);

private:
    void Fill(Node& root, const Camera* camera, glm::ivec2 size);

    std::unique_ptr<Device> m_device;
    std::unique_ptr<Atlas> m_atlas;
    std::unique_ptr<DrawList> m_list;
};

} // namespace engine
