#pragma once

#include <memory>
#include <string>

#include "Logic/TextFileReader.h"

/// The settings a host makes before the data tables load.
class LogicConfig {
public:
    LogicConfig() = delete;

    static inline bool IsServer = false;
    /// The language asked for. Loading the tables replaces it with the one that was chosen.
    static inline std::string LanguageCode = "en";
    /// The device's language name, which decides when the language asked for is unknown.
    static inline std::string DeviceLocale;
    /// The folder that holds the "csv" folder.
    static inline std::string DataFolder;
    /// Every data file is read through this.
    static inline std::shared_ptr<ITextFileReader> CustomTextReader = std::make_shared<StreamTextFileReader>();

    static void initialize(bool isServer, const std::string& dataFolder) {
        IsServer = isServer;
        DataFolder = dataFolder;
    }
};
