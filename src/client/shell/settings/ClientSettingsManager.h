#pragma once

#include <filesystem>
#include <string>

class KeyBinding;

/// The player's own choices, and the file "settings.txt" that keeps them.
class ClientSettingsManager {
public:
    using KeyBinding = ::KeyBinding;

    struct Settings {
        bool MusicEnabled = false;
        bool SFXEnabled = false;
        /// Empty lets the device's language decide.
        std::string LanguageCode;
        bool BatterySaverMode = false;
        /// Keeps the game from signing in to the game services by itself.
        bool IsSignedOutOfGameCenter = false;
    };

    Settings m_settings;

    /// Without a readable file, music and sound are on. A file that cannot be read is kept aside.
    void ReadSettings();
    /// A failure is only logged.
    void SaveSettings();
    /// Takes over whether music and sound are on now.
    void RefreshSettings();
    void SetBatterySavingMode(bool enabled);

    const std::string& GetLanguageCode() const { return m_settings.LanguageCode; }
    static std::filesystem::path GetSettingsFileFullPath();
    /// Where a settings file that cannot be read is kept.
    static std::filesystem::path UnreadableFilePath();

private:
    void UseFirstStartSettings();
};
