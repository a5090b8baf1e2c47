#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

/// Where the servers are and what both ends must agree on to talk, as assets/network.json gives it.
struct NetworkSettings {
    /// Production, staging and development.
    std::array<std::string, 3> Hosts;
    std::array<uint16_t, 2> Ports{};
    std::string Key;
    std::string IV;
    uint8_t Handshake = 0;
    /// The server-status file; empty if there is none.
    std::string StatusUrl;

    /// Throws, naming the file, if a setting is missing or out of range.
    static NetworkSettings Load(const std::filesystem::path& path);
};
