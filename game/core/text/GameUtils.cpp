/*
 * Turns seconds and plain numbers into display text and answers two small look-ups. Both time
 * formats take their fields from one splitter, so they agree on the parts and treat negative input
 * as 0. The number formats build their digits from integers, which keeps float noise out of the
 * text.
 */
#include "game/core/text/GameUtils.h"

#include "engine/anim/Animator.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace game {
namespace {
struct Parts {
    std::int64_t d, h, m, s;
};

// Each field is the total in its unit less what the larger units hold: 90061 gives d = 1, h = 25 -
// 24 = 1, m = 1441 - 1440 = 1 and s = 3661 - 60 - 3600 = 1.
Parts Split(std::int64_t t) {
    t = std::max<std::int64_t>(t, 0);
    const std::int64_t d = t / 86400;
    const std::int64_t h = t / 3600 - 24 * d;
    const std::int64_t m = (t - 3600 * h) / 60 - 1440 * d;
    const std::int64_t s = t % 86400 - 60 * m - 3600 * h;
    return {d, h, m, s};
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // Folds byte by byte in the current C locale; the unsigned char parameter keeps std::tolower
    // defined for bytes above 127.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
} // namespace

std::string GameUtils::FormatDuration(std::int64_t seconds) {
    const Parts p = Split(seconds);
    std::string out;
    if (seconds >= 86400) out += std::to_string(p.d) + "d ";
    if (p.h > 0) out += std::to_string(p.h) + "h ";
    if (p.m > 0) out += std::to_string(p.m) + "m ";
    out += std::to_string(p.s) + "sec";
    return out;
}

std::string GameUtils::FormatClockTime(std::int64_t seconds) {
    const Parts p = Split(seconds);
    std::string out;
    if (seconds >= 86400) out += std::to_string(p.d) + ":";
    // From an hour on the minutes always stand, in two digits, so 3605 reads 1:00:05 and not 1:05.
    const bool longForm = seconds >= 3600;
    if (p.h > 0 || seconds >= 86400) out += std::to_string(p.h) + ":";
    if (p.m > 0 || longForm) {
        if (p.m <= 9) out += "0";
        out += std::to_string(p.m) + ":";
    }
    if (p.s <= 9) out += "0";
    out += std::to_string(p.s);
    return out;
}

std::string GameUtils::FormatNumber(std::int64_t value) {
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes in where the digits left are a multiple of three: in 1234567, before i = 1
        // and i = 4.
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return value < 0 ? "-" + out : out;
}

std::string GameUtils::FormatHundredths(float value) {
    const long long hundredths = std::llround(static_cast<double>(value) * 100.0);
    const long long magnitude = hundredths < 0 ? -hundredths : hundredths;
    // The sign comes from the rounded count, so -0.001 prints "0" and not "-0".
    std::string out = (hundredths < 0 ? "-" : "") + std::to_string(magnitude / 100);
    const long long fraction = magnitude % 100;
    if (fraction == 0) return out;
    out += '.';
    out += static_cast<char>('0' + fraction / 10);
    // A count of 505 leaves 5 and prints "5.05"; 9750 leaves 50, whose last zero is dropped for
    // "97.5".
    if (fraction % 10 != 0) out += static_cast<char>('0' + fraction % 10);
    return out;
}

bool GameUtils::HasArrayItemIgnoreCase(const std::vector<std::string>& array, std::string_view text) {
    const std::string wanted = Lower(text);
    return std::any_of(array.begin(), array.end(),
                       [&](const std::string& item) { return Lower(item) == wanted; });
}

bool GameUtils::HasAnimatorParameter(std::string_view name, const engine::anim::Animator* animator) {
    return animator && animator->HasParameter(name);
}

} // namespace game
