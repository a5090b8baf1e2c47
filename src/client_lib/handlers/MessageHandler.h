#pragma once

#include <cstdint>
#include <map>
#include <memory>

class LogicMessage;

/// Deals with one type of message from the server, on the main thread.
class MessageHandler {
public:
    virtual ~MessageHandler() = default;

    virtual void HandleMessage(const LogicMessage& msg) = 0;
};

/// The handlers by the type id of their message.
using MessageHandlers = std::map<int32_t, std::unique_ptr<MessageHandler>>;

/// One handler for every message that the client acts on.
MessageHandlers InitMessageHandlers();
