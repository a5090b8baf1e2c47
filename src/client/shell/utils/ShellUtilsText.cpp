/*
 * Turns numbers, times and colours into the text that the interface shows. The functions for
 * upgrades share one path: WithDifference writes the current value and, in colour, the step to the
 * next one, and Wrapped sets the result into a localised or given pattern where the caller may
 * pass one. They differ in the way a number is formatted and in the colour tag. Durations in ticks
 * are first turned into milliseconds and then shown as seconds.
 */
#include <cmath>
#include <cstdlib>

#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client_lib/ClientUtils.h"

namespace {

constexpr std::string_view kUpgradeTag = "<color=#fee340ff>";
constexpr std::string_view kValueUpgradeTag = "<color=#FFF043>";
constexpr std::string_view kFloatUpgradeTag = "<color=#FFF043FF>";

/// The current value and, in colour, the way from there to the next.
template <class Value, class Format>
std::string WithDifference(bool showUpgrade, Value current, Value next, std::string_view colorTag, Format format) {
    // Without a step to show, the value stands alone and no colour tag is opened.
    if (!showUpgrade || next == current) {
        return format(current);
    }
    // The sign is written apart from the number, which is why the format gets the absolute
    // difference. From 100 to 120 the coloured part reads "+ 20", and from 120 to 100 it reads "-
    // 20".
    return fmt::format("{}{} {} {}</color>", format(current), colorTag, next > current ? '+' : '-',
                       format(std::abs(next - current)));
}

std::string Wrapped(const std::string& text, std::string_view wrapTid, std::string_view wrapString) {
    // The text id wins if both patterns are given, and with neither the text comes back as it is.
    if (!wrapTid.empty()) {
        return Loc(wrapTid, text);
    }
    return wrapString.empty() ? text : ShellUtils::ReplaceAll(std::string(wrapString), "{0}", text);
}

std::string ThousandthsDisplay(int64_t thousandths) {
    return ShellUtils::FormatDecimal(static_cast<double>(thousandths) / LogicMath::kOneFP);
}

} // namespace

std::string ShellUtils::FormatPriceForDisplay(int64_t value, std::string_view groupSeparator) {
    constexpr size_t kGroupSize = 3;
    std::string text = std::to_string(value);
    const size_t signSize = value < 0 ? 1 : 0;
    // Works from the right, so the places still to come don't shift: with a comma, 1234567 becomes
    // 1234,567 and then 1,234,567. Counting the sign keeps -123 from getting a separator right
    // after the minus.
    for (size_t end = text.size(); end > signSize + kGroupSize;) {
        end -= kGroupSize;
        text.insert(end, groupSeparator);
    }
    return text;
}

std::string ShellUtils::FormatDecimal(double value, int decimals) {
    // Lifts a half that a float holds a hair too low, such as 0.35f, back to the half that was meant.
    constexpr double kNudge = 1 + 1e-7;
    const double scale = std::pow(10.0, decimals);
    // With one decimal, 0.35f is scaled to just under 3.5. The nudge lifts it just over, so it
    // rounds to 4 and gives 0.4.
    const double rounded = std::round(value * scale * kNudge) / scale;
    // A small negative number such as -0.04 rounds to minus zero, which would print as -0.0, so
    // zero is put in its place.
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string ShellUtils::ColorToHex(engine::Color color) {
    return color.ToHex();
}

std::string ShellUtils::ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. An empty search text would match everywhere without end, so it
    // changes nothing.
    for (size_t at = text.find(from); !from.empty() && at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string ShellUtils::ReplaceColorBlock(std::string block, engine::Color color, std::string_view blockName) {
    // Puts in only the opening tag, so the block has to bring the closing one itself.
    return ReplaceAll(std::move(block), blockName, fmt::format("<color=#{}>", ColorToHex(color)));
}

std::string ShellUtils::ReplaceSingleQuotesWithDoubleQuotes(std::string text) {
    // Only two single quotes in a row are replaced, and a lone apostrophe stays.
    return ReplaceAll(std::move(text), "''", "\"");
}

int32_t ShellUtils::ConvertTicksToMs(int32_t ticks) {
    return ticks * LogicTime::MillisecondsPerTick;
}

std::string ShellUtils::GetTicksDisplayTime(int32_t ticks) {
    return GetUpgradedTicksDisplayTime(false, ticks, ticks);
}

std::string ShellUtils::GetRangeDisplay(int32_t range) {
    return FormatPriceForDisplay(range);
}

std::string ShellUtils::GetFPAmtDisplay(int32_t amountFP) {
    return ThousandthsDisplay(amountFP);
}

std::string ShellUtils::GetUpgradedPercent(bool showUpgrade, int32_t current, int32_t next) {
    const auto format = [](int64_t value) { return std::to_string(value); };
    // Calculated in 64 bits, so the difference of two 32-bit values can't overflow. The percent
    // sign follows the whole text and serves both numbers: 10 and 15 read as "10 + 5%".
    return WithDifference<int64_t>(showUpgrade, current, next, kUpgradeTag, format) + "%";
}

std::string ShellUtils::GetUpgradedValueDisplay(bool showUpgrade, int32_t current, int32_t next,
                                                std::string_view WrapTID, std::string_view wrapString) {
    const auto format = [](int64_t value) { return FormatPriceForDisplay(value); };
    return Wrapped(WithDifference<int64_t>(showUpgrade, current, next, kValueUpgradeTag, format), WrapTID, wrapString);
}

std::string ShellUtils::GetUpgradedFloatValueDisplay(bool showUpgrade, float current, float next,
                                                     std::string_view WrapTID, std::string_view WrapString,
                                                     bool twoDigits) {
    const auto format = [twoDigits](float value) { return FormatDecimal(value, twoDigits ? 2 : 1); };
    return Wrapped(WithDifference(showUpgrade, current, next, kFloatUpgradeTag, format), WrapTID, WrapString);
}

std::string ShellUtils::GetUpgradedTicksDisplayTime(bool showUpgrade, int32_t ticksCurrent, int32_t ticksNext) {
    // Milliseconds are thousandths of a second, so the fixed-point display yields seconds. The
    // unit is added once, behind the coloured part.
    return WithDifference<int64_t>(showUpgrade, ConvertTicksToMs(ticksCurrent), ConvertTicksToMs(ticksNext),
                                   kUpgradeTag, ThousandthsDisplay) +
           Loc("TID_SECOND_ABBREVIATION");
}

std::string ShellUtils::GetUpgradeTimeDisplay(bool showUpgrade, int32_t currentSeconds, int32_t nextLevelSeconds) {
    const auto format = [](int32_t seconds) { return ClientUtils::getFormattedTime(seconds, true, false, false); };
    return WithDifference(showUpgrade, currentSeconds, nextLevelSeconds, kUpgradeTag, format);
}

std::string ShellUtils::GetFPAmtDisplay(bool showUpgrade, int32_t currentAmountFP, int32_t nextLevelAmountFP) {
    return WithDifference<int64_t>(showUpgrade, currentAmountFP, nextLevelAmountFP, kUpgradeTag, ThousandthsDisplay);
}
