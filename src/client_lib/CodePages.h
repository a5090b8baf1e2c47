#pragma once

#include <cstdint>
#include <span>
#include <string>

/// Turns text in a numbered code page into UTF-8. Throws on an unknown page, or on bytes that are no text in it.
std::string DecodeCodePage(std::span<const uint8_t> bytes, int32_t codepage);
