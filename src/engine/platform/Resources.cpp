/*
 * Builds paths below one root folder, which is chosen at first use and shared by the whole program
 * until SetRoot replaces it. Find checks the name before it touches the disk.
 */
#include "engine/platform/Resources.h"

#include <algorithm>
#include <string>

#include "BuildPaths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path DefaultRoot() {
    std::error_code error;
    // This link leads to the running program, so the working directory does not matter once it is
    // read.
    const fs::path installed = fs::read_symlink("/proc/self/exe", error).parent_path() / "assets";
    return fs::is_directory(installed, error) ? installed : fs::path(build_paths::kAssets);
}

fs::path& CurrentRoot() {
    static fs::path root = DefaultRoot();
    return root;
}

} // namespace

const fs::path& Resources::Root() {
    return CurrentRoot();
}

void Resources::SetRoot(fs::path root) {
    CurrentRoot() = std::move(root);
}

std::optional<fs::path> Resources::Find(std::string_view folder, std::string_view name, std::string_view extension) {
    if (!IsSafeName(name)) {
        return std::nullopt;
    }
    fs::path path = Root() / folder / std::string(name).append(extension);
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return std::nullopt;
    }
    return path;
}

bool Resources::IsSafeName(std::string_view name) {
    if (std::ranges::any_of(name, [](unsigned char c) { return c < ' ' || c == '\\' || c == ':'; })) {
        return false;
    }
    // Going on while start equals the size catches empty last pieces: both "" and "fx/" are
    // refused. A leading dot rules out ".." as well as hidden files.
    for (size_t start = 0; start <= name.size();) {
        const size_t end = std::min(name.find('/', start), name.size());
        if (end == start || name[start] == '.') {
            return false;
        }
        start = end + 1;
    }
    return true;
}

} // namespace engine
