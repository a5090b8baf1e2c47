/*
 * Builds the table of message handlers: each group adds its own to one registry, which is then
 * returned.
 */
#include "client_lib/handlers/MessageHandler.h"

#include "client_lib/handlers/HandlerOf.h"

MessageHandlers InitMessageHandlers() {
    MessageHandlers registry;
    RegisterAccountHandlers(registry);
    RegisterPlayerHandlers(registry);
    RegisterLevelHandlers(registry);
    RegisterNotificationHandlers(registry);
    return registry;
}
