/*
 * Ties each message type to the class that handles it. Register files one new instance of each
 * handler under its message's type id, and HandleMessage casts the incoming message to that type
 * before calling Handle.
 */
#pragma once

#include "Logic/LogicCallbacks.h"
#include "Logic/messages/LogicMessage.h"
#include "client_lib/ClientApplication.h"
#include "client_lib/handlers/MessageHandler.h"

/// The base of the concrete handlers: it gives each its message under the message's own type.
template <class Message>
class HandlerOf : public MessageHandler {
public:
    static constexpr int32_t kMessageType = Message::kType;

    // The cast is unchecked, so the caller must pick the handler by the message's own type id.
    void HandleMessage(const LogicMessage& msg) final { Handle(static_cast<const Message&>(msg)); }

protected:
    using Msg = Message;

    virtual void Handle(const Message& msg) = 0;

    // Both instances must exist before any message is handled.
    static ClientApplication& App() { return *ClientApplication::Instance; }
    static LogicCallbacks& Host() { return *LogicCallbacks::Instance; }
};

// As emplace keeps an existing entry, the first handler registered for an id stays.
template <class... Handlers>
void Register(MessageHandlers& registry) {
    (registry.emplace(Handlers::kMessageType, std::make_unique<Handlers>()), ...);
}

void RegisterAccountHandlers(MessageHandlers& registry);
void RegisterPlayerHandlers(MessageHandlers& registry);
void RegisterLevelHandlers(MessageHandlers& registry);
void RegisterNotificationHandlers(MessageHandlers& registry);
