/*
 * Asks the desktop for folders, language, device, links and clipboard, through the environment,
 * POSIX and SDL. The folder lookups fall back step by step, from a variable to a path below the
 * home folder.
 */
#include "engine/platform/System.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

#include <SDL.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

/// The XDG rules say to ignore a relative path.
fs::path FolderFromEnvironment(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? fs::path(value) : fallback;
}

fs::path HomeFolder() {
    // The user may have no entry, which gives null; the current folder then stands in for the home
    // folder.
    const passwd* user = getpwuid(getuid());
    return FolderFromEnvironment("HOME", user ? user->pw_dir : ".");
}

} // namespace

fs::path System::DataFolder(std::string_view application) {
    return FolderFromEnvironment("XDG_DATA_HOME", HomeFolder() / ".local/share") / application;
}

fs::path System::DocumentsFolder() {
    constexpr std::string_view kEntry = "XDG_DOCUMENTS_DIR=\"";
    constexpr std::string_view kHome = "$HOME/";
    std::ifstream folders(FolderFromEnvironment("XDG_CONFIG_HOME", HomeFolder() / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(folders, line);) {
        if (line.starts_with(kEntry)) {
            // Cuts out what lies between the quotes: "$HOME/Papers" becomes Papers below the home
            // folder. A folder that starts with a slash replaces the home folder when the two are
            // joined.
            const std::string folder = line.substr(kEntry.size(), line.rfind('"') - kEntry.size());
            return HomeFolder() / (folder.starts_with(kHome) ? folder.substr(kHome.size()) : folder);
        }
    }
    // Also reached when the file is missing, as the first getline then fails.
    return HomeFolder() / "Documents";
}

std::string System::Language() {
    const SdlOwned<SDL_Locale> locale(SDL_GetPreferredLocales(), SDL_free);
    const std::string_view language = locale && locale->language ? locale->language : "C";
    // These locales name no language, so English is used.
    if (language == "C" || language == "POSIX") {
        return "en";
    }
    // The country may be null: the result is "de-AT" with one and "de" without.
    return locale->country ? fmt::format("{}-{}", language, locale->country) : std::string(language);
}

std::string System::DeviceModel() {
    // Zeroed, so that the fields are empty strings if uname fails.
    utsname system{};
    uname(&system);
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

bool System::OpenLink(const std::string& url) {
    // The check comes first, so the desktop's opener gets web addresses only and no files or other
    // schemes.
    return IsWebAddress(url) && SDL_OpenURL(url.c_str()) == 0;
}

bool System::IsWebAddress(std::string_view url) {
    return (url.starts_with("https://") || url.starts_with("http://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

std::string System::ClipboardText() {
    const SdlOwned<char> text(SDL_GetClipboardText(), SDL_free);
    // SDL allocates the text, so it is copied into the string before the owner frees it.
    return text ? text.get() : "";
}

void System::SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

} // namespace engine
