#pragma once

#include <cstdint>
#include <memory>

#include "Logic/messages/LogicMessage.h"

/// Makes the empty message that a received type id stands for.
class LogicMessageGenerator {
public:
    /// None for an id that is not part of the protocol.
    static std::unique_ptr<LogicMessage> createMessageFromType(int32_t type);
};
