/*
 * Keeps the settings as a JSON file and applies those that take effect at once. ForEachSetting
 * lists the members for both reading and writing, so a new setting needs its entry there to be
 * kept. Reading ends by setting the frame rate, and saving begins by taking over the live state of
 * music and sound. Failures to read, parse or write are logged and do not reach the caller.
 */
#include "client/shell/settings/ClientSettingsManager.h"

#include <nlohmann/json.hpp>

#include "Logic/io/Files.h"
#include "client/shell/Game.h"
#include "client/shell/audio/MusicPlayer.h"
#include "client/shell/audio/SFXManager.h"
#include "engine/Engine.h"
#include "engine/scene/Log.h"

namespace {

using Settings = ClientSettingsManager::Settings;

constexpr int kFrameRate = 60;
constexpr int kBatterySavingFrameRate = 24;

/// The members of the file, in their order.
void ForEachSetting(auto& settings, const auto& visit) {
    // The names are the keys in the file. Renaming one makes existing files lose that choice,
    // because the old key is no longer looked up.
    visit("MusicEnabled", settings.MusicEnabled);
    visit("SFXEnabled", settings.SFXEnabled);
    visit("LanguageCode", settings.LanguageCode);
    visit("BatterySaverMode", settings.BatterySaverMode);
    visit("IsSignedOutOfGameCenter", settings.IsSignedOutOfGameCenter);
}

Settings ParseSettings(const std::string& text) {
    Settings settings;
    // Empty text is not valid JSON and would make parse throw, so it yields the defaults of
    // Settings instead.
    if (!text.empty()) {
        const auto record = nlohmann::ordered_json::parse(text);
        // A missing key keeps the member's default, so a file written before a setting existed
        // still loads. A value of the wrong type throws, which ReadSettings treats as an
        // unreadable file.
        ForEachSetting(settings, [&record](const char* name, auto& value) { value = record.value(name, value); });
    }
    return settings;
}

std::string WriteSettings(const Settings& settings) {
    nlohmann::ordered_json record;
    ForEachSetting(settings, [&record](const char* name, const auto& value) { record[name] = value; });
    return record.dump();
}

} // namespace

std::filesystem::path ClientSettingsManager::GetSettingsFileFullPath() {
    return Game::GetStorageFolder() / "settings.txt";
}

void ClientSettingsManager::ReadSettings() {
    const std::filesystem::path file = GetSettingsFileFullPath();
    try {
        if (const auto text = Files::TryRead(file)) {
            // The assignment happens only after the whole text has been parsed, so a failure
            // halfway leaves no mixture of old and new values.
            m_settings = ParseSettings(*text);
        } else {
            UseFirstStartSettings();
        }
    } catch (const std::exception& error) {
        // The next save would overwrite it, and with it whatever the player might still want to take from it.
        engine::LogWarning("The settings cannot be read, so the defaults apply and {} is kept aside: {}",
                           UnreadableFilePath().string(), error.what());
        UseFirstStartSettings();
        // With an error code, rename reports a failure instead of throwing. An exception thrown
        // inside this handler would leave ReadSettings before the frame rate is set.
        std::error_code renameError;
        std::filesystem::rename(file, UnreadableFilePath(), renameError);
        if (renameError) {
            engine::LogWarning("Cannot keep the unreadable settings aside: {}", renameError.message());
        }
    }
    // Reached on every path, so the engine gets a target frame rate even when the defaults apply:
    // 24 with the battery saver on, otherwise 60.
    SetBatterySavingMode(m_settings.BatterySaverMode);
}

std::filesystem::path ClientSettingsManager::UnreadableFilePath() {
    return Game::GetStorageFolder() / "settings.txt.unreadable";
}

void ClientSettingsManager::UseFirstStartSettings() {
    // Music and sound are off in a fresh Settings, so a first start has to turn them on; the other
    // members keep their values.
    m_settings.MusicEnabled = true;
    m_settings.SFXEnabled = true;
}

void ClientSettingsManager::SaveSettings() {
    if (!Game::Instance) {
        return;
    }
    // Music and sound can be switched without going through m_settings, so without this step the
    // file could receive outdated values.
    RefreshSettings();
    try {
        Files::WriteAtomically(GetSettingsFileFullPath(), WriteSettings(m_settings));
    } catch (const std::exception& error) {
        engine::LogWarning("Error saving settings: {}", error.what());
    }
}

void ClientSettingsManager::RefreshSettings() {
    // The two players come into being in the game's first frame.
    if (Game::Instance && Game::Instance->SFX) {
        // The test of SFX stands for both players, since they come into being together. Before
        // that, the values read from the file stay as they are, so an early save does not replace
        // them.
        m_settings.MusicEnabled = Game::Instance->m_musicPlayer->IsActive();
        m_settings.SFXEnabled = Game::Instance->SFX->SFXEnabled;
    }
}

void ClientSettingsManager::SetBatterySavingMode(bool enabled) {
    // Changes the setting and the running engine, but not the file; that takes a call of
    // SaveSettings.
    m_settings.BatterySaverMode = enabled;
    engine::Engine::Current().TargetFrameRate = enabled ? kBatterySavingFrameRate : kFrameRate;
}
