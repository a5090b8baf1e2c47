#pragma once

#include <filesystem>

#include "client_lib/OfflineHost.h"
#include "engine/scene/Component.h"

/// Runs an editor scene in a client that has no server. It gives the editor its hooks and a local player, loads the
/// scene's file, and then plays the server's part for the level that the scene asks for. A reload reads the file anew.
class EditorHost : public engine::Component, public OfflineHost {
public:
    /// Starts the client on a scene file, which may be anywhere. If the scene cannot be played, the reason is logged
    /// and the engine quits.
    static void Launch(std::filesystem::path sceneFile);
    static const std::filesystem::path& SceneFile() { return s_sceneFile; }
    static bool HasFailed() { return s_hasFailed; }

    /// Schedules commands, lets a campaign level be tried again, and ignores the rest.
    void HandleRequest(const LogicMessage& request) override;
    /// Starts the level over.
    void OnLevelLeft() override;
    void Draw(const engine::DrawContext& context) override;

protected:
    void OnStarted() override;
    void LateUpdate() override;
    void OnDestroyed() override;

private:
    static void Attempt(void (*step)());
    static void OpenScene();
    static void StartLevel();

    static inline std::filesystem::path s_sceneFile;
    static inline bool s_hasFailed = false;
};
