#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Files {

enum class Access { Shared, OwnerOnly };

/// The whole file, or nothing if it does not exist. Any other failure throws.
std::optional<std::string> TryRead(const std::filesystem::path& path);
/// The whole file; throws if it is missing.
std::string Read(const std::filesystem::path& path);

/// Writes aside, flushes and renames, so that a crash or a full disk leaves the old file whole.
/// Creates missing folders, and throws on failure.
void WriteAtomically(const std::filesystem::path& path, std::string_view content, Access access = Access::Shared);

/// Whether a name from outside, appended to a folder, stays inside that folder.
bool IsPlainName(std::string_view name);

} // namespace Files
