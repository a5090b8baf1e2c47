#pragma once

#include <cstdint>
#include <string>

/// Writes durations, such as "1h 02m ", in the player's language.
class ClientUtils {
public:
    static inline std::string secString;
    static inline std::string minString;
    static inline std::string hourString;
    static inline std::string dayString;

    /// Fetches the units' abbreviations from the loaded tables.
    static void ReloadStrings();

    /// Condensing drops the minutes from one day up and the hours from three. The entire thing also shows the units
    /// that are zero, from the largest one down.
    static std::string getFormattedTime(int32_t seconds, bool showSeconds, bool condenseLongStrings,
                                        bool showEntireThing);
};
