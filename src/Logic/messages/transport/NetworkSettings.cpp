/*
 * Reads the connection settings from a JSON file and checks them before anyone uses them. A
 * failure while parsing or checking is thrown again with the path in front, so the helpers need to
 * name only the setting.
 */
#include "Logic/messages/transport/NetworkSettings.h"

#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Logic/io/Files.h"
#include "Logic/messages/transport/LogicEncryption.h"

namespace {

template <class T>
T ReadNumber(const nlohmann::json& value, std::string_view name) {
    constexpr T kLargest = std::numeric_limits<T>::max();
    // Negative numbers, fractions and strings fail the first test. Comparing as 64 bits comes
    // before narrowing, so a port of 70000 is refused instead of wrapping to 4464.
    if (!value.is_number_unsigned() || value.get<uint64_t>() > kLargest) {
        throw std::runtime_error(fmt::format("'{}' takes whole numbers from 0 to {}", name, kLargest));
    }
    return value.get<T>();
}

std::string ReadCipherText(const nlohmann::json& file, const char* name) {
    auto text = file.at(name).get<std::string>();
    // This counts bytes, so a character outside ASCII takes up more than one of the 16.
    if (text.size() != LogicEncryption::kBlockSize) {
        throw std::runtime_error(fmt::format("'{}' must be {} ASCII characters", name, LogicEncryption::kBlockSize));
    }
    return text;
}

} // namespace

NetworkSettings NetworkSettings::Load(const std::filesystem::path& path) {
    const std::string text = Files::Read(path);
    try {
        // The parser's own message would quote the text, which may be the key.
        const auto file = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
        // Text that does not parse yields a discarded value, which is no object either, so bad
        // syntax also ends here.
        if (!file.is_object()) {
            throw std::runtime_error("not a JSON object");
        }
        NetworkSettings settings;
        file.at("hosts").get_to(settings.Hosts);
        for (size_t i = 0; i < settings.Ports.size(); ++i) {
            settings.Ports[i] = ReadNumber<uint16_t>(file.at("ports").at(i), "ports");
        }
        settings.Key = ReadCipherText(file, "key");
        settings.IV = ReadCipherText(file, "iv");
        settings.Handshake = ReadNumber<uint8_t>(file.at("handshake"), "handshake");
        // The one optional setting: the others use at, which throws when the name is missing.
        settings.StatusUrl = file.value("status_url", "");
        return settings;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
    }
}
