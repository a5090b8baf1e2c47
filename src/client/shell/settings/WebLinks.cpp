/*
 * Reads links.json from the resources and turns it into a WebLinks.
 */
#include "client/shell/settings/WebLinks.h"

#include <nlohmann/json.hpp>

#include "Logic/io/Files.h"
#include "engine/platform/Resources.h"

WebLinks WebLinks::Load() {
    const auto record = nlohmann::ordered_json::parse(Files::Read(engine::Resources::Root() / "links.json"));
    // A missing name gives an empty address, but a value that is not a string throws.
    const auto address = [&record](const char* name) { return record.value(name, std::string()); };
    // Filled by position, so the order must follow the fields of WebLinks.
    return {address("store"),  address("discord"),    address("facebook"), address("twitter"),
            address("twitch"), address("newsletter"), address("velkoris")};
}
