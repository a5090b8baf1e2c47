/*
 * Reports a duplicate id in a sorted list, both to the log and as an exception with the same text.
 */
#include "Logic/level/SortedObjectList.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Logic/LogicCallbacks.h"
#include "Logic/level/LogicLevel.h"

// The object must already have its level, whose id goes into the message.
void RefuseDuplicateId(std::string_view listName, const LogicGameObject& object) {
    const std::string message = fmt::format("{} already contained key, key= {}, ssid={}", listName, object.ObjectID,
                                            object.GetLevel()->LevelID);
    LogicCallbacks::Instance->LogError(message);
    throw std::runtime_error(message);
}
