#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

/// Finds files below the assets folder. Names come from tables that a server can replace, so no name leads out of it.
class Resources {
public:
    /// The folder "assets" beside the program if there is one, else that of the source tree, until it is set.
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);

    /// The file `folder`/`name``extension`, such as ("pictures", "fx/glow", ".svg"). Empty when the name is unsafe or
    /// there is no such file; the caller knows whether that is worth logging.
    static std::optional<std::filesystem::path> Find(std::string_view folder, std::string_view name,
                                                     std::string_view extension);

    /// Whether the name is made only of plain words with single slashes between them.
    static bool IsSafeName(std::string_view name);
};

} // namespace engine
