#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// What the operating system knows about its user and machine.
class System {
public:
    /// The application's own folder below the user's XDG data folder. It is not created.
    static std::filesystem::path DataFolder(std::string_view application);
    static std::filesystem::path DocumentsFolder();

    /// The preferred language with its country if one is set, such as "de-AT" or "en".
    static std::string Language();
    /// Such as "Linux 6.1 x86_64".
    static std::string DeviceModel();

    /// Hands an http or https address to the user's browser, with no shell in between. Refuses anything else.
    static bool OpenLink(const std::string& url);
    static bool IsWebAddress(std::string_view url);

    static std::string ClipboardText();
    static void SetClipboardText(const std::string& text);
};

} // namespace engine
