#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A 128-bit identifier, all zeros by default. Account passwords have this form.
struct Guid {
    std::array<uint8_t, 16> Bytes{};

    /// A fresh value that cannot be guessed.
    static Guid NewRandom();
    /// Reads 32 hexadecimal digits in groups of 8-4-4-4-12.
    static std::optional<Guid> TryParse(std::string_view text);

    std::string ToString() const;

    bool operator==(const Guid&) const = default;
};
