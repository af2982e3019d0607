/*
 * Splits a text at its single at sign and runs both halves through one dot splitter, each with its
 * own rule for a run. The splitter also counts the runs, which is how the domain's minimum of two
 * labels is enforced. Nothing is kept between calls.
 */
#include "game/core/text/EmailAddress.h"

#include <cctype>
#include <string_view>

namespace game {
namespace {
// The cast is needed because std::isalnum is undefined for a negative char, which a UTF-8 byte can
// be.
bool IsAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

bool IsLocalCharacter(char c) {
    static constexpr std::string_view SPECIALS = "!#$%&'*+/=?^_`{|}~-";
    return IsAlnum(c) || SPECIALS.find(c) != std::string_view::npos;
}

// One or more runs of `allowed` characters separated by single dots.
template <class Check>
bool DotSeparated(std::string_view text, Check&& validRun, std::size_t& runs) {
    runs = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        // Two dots in a row, or a dot at either end, give an empty run here, which both checks
        // refuse.
        const std::string_view run =
            text.substr(start, dot == std::string_view::npos ? text.size() - start : dot - start);
        if (!validRun(run)) return false;
        ++runs;
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}

bool IsLocalGroup(std::string_view group) {
    if (group.empty()) return false;
    for (char c : group)
        if (!IsLocalCharacter(c)) return false;
    return true;
}

bool IsLabel(std::string_view label) {
    if (label.empty() || !IsAlnum(label.front()) || !IsAlnum(label.back())) return false;
    for (char c : label)
        if (!IsAlnum(c) && c != '-') return false;
    return true;
}
} // namespace

bool IsValidEmail(std::string_view text) {
    if (text.empty() || text.size() > MAX_EMAIL_LENGTH) return false;
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos || text.find('@', at + 1) != std::string_view::npos) return false;
    std::size_t runs = 0;
    if (!DotSeparated(text.substr(0, at), IsLocalGroup, runs)) return false;
    return DotSeparated(text.substr(at + 1), IsLabel, runs) && runs >= 2;
}

} // namespace game
