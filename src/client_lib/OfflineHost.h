#pragma once

class LogicMessage;

/// Stands in for the server of an offline application. It starts the levels and confirms their checkpoints itself.
class OfflineHost {
public:
    /// Null wherever there is a server.
    static inline OfflineHost* Instance = nullptr;

    /// Whatever would have been sent to the server.
    virtual void HandleRequest(const LogicMessage& request) = 0;
    /// The player has left the level, and without a server there is no home screen to go to.
    virtual void OnLevelLeft() = 0;

protected:
    ~OfflineHost() = default;
};
