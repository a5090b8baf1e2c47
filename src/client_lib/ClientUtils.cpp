/*
 * Turns a number of seconds into short text built from localized unit abbreviations. ReloadStrings
 * has to run first, since getFormattedTime reads the four shared strings it fills.
 */
#include "client_lib/ClientUtils.h"

#include <fmt/format.h>

#include "Logic/data/LogicDataTables.h"

namespace {

constexpr int32_t kMinute = 60;
constexpr int32_t kHour = 60 * kMinute;
constexpr int32_t kDay = 24 * kHour;

// Pads to two digits after a larger unit: 2 minutes give "02m" after hours but "2m" alone.
std::string Amount(int32_t count, const std::string& unit, bool followsLargerUnit) {
    return fmt::format("{}{}{}", followsLargerUnit && count <= 9 ? "0" : "", count, unit);
}

} // namespace

void ClientUtils::ReloadStrings() {
    const LogicDataTables& tables = *LogicDataTables::Instance;
    secString = tables.GetLocString("TID_SECOND_ABBREVIATION");
    minString = tables.GetLocString("TID_MINUTE_ABBREVIATION");
    hourString = tables.GetLocString("TID_HOUR_ABBREVIATION");
    dayString = tables.GetLocString("TID_DAY_ABBREVIATION");
}

std::string ClientUtils::getFormattedTime(int32_t seconds, bool showSeconds, bool condenseLongStrings,
                                          bool showEntireThing) {
    const int32_t days = seconds / kDay;
    const int32_t hours = seconds % kDay / kHour;
    const int32_t minutes = seconds % kHour / kMinute;
    const int32_t rest = seconds % kMinute;

    std::string text;
    // Looks at the text written so far, so a zero is shown only once a larger unit stands before
    // it.
    const auto showsZeros = [&] { return showEntireThing && !text.empty(); };
    if (days > 0) {
        text += Amount(days, dayString, false) + ' ';
    }
    if ((showsZeros() || hours > 0) && !(condenseLongStrings && days >= 3)) {
        text += Amount(hours, hourString, !text.empty()) + ' ';
    }
    if ((showsZeros() || minutes > 0) && !(condenseLongStrings && days != 0)) {
        text += Amount(minutes, minString, !text.empty()) + ' ';
    }
    // Seconds count only below an hour, and not as a zero after minutes: 120 gives "2m ", 0 gives
    // "0s", and 3605 leaves out its 5 seconds unless the entire thing is asked for.
    const bool secondsMatter = showSeconds && days <= 0 && hours <= 0 && !(rest == 0 && minutes > 0);
    if (showsZeros() || secondsMatter) {
        text += Amount(rest, secString, !text.empty());
    }
    return text;
}
