/*
 * Keeps a static host behind Instance, so logic can report before any is installed.
 */
#include "Logic/LogicCallbacks.h"

#include "Logic/LogicLevelListener.h"

namespace {
LogicCallbacks silentHost;
} // namespace

LogicCallbacks* LogicCallbacks::Instance = &silentHost;

std::unique_ptr<LogicLevelListener> LogicCallbacks::CreateLevelListener() {
    return nullptr;
}
