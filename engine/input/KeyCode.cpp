/*
 * Converts between key codes and their names through one table indexed by the enum value, with a
 * few short aliases on the side for parsing.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>

namespace engine::input {

namespace {
// Must keep the exact order of the KeyCode enum, since both lookups use the position as the code.
constexpr std::array<std::string_view, KEY_CODE_COUNT> NAMES{
    "None",       "A",         "B",          "C",           "D",
    "E",          "F",         "G",          "H",           "I",
    "J",          "K",         "L",          "M",           "N",
    "O",          "P",         "Q",          "R",           "S",
    "T",          "U",         "V",          "W",           "X",
    "Y",          "Z",         "Alpha0",     "Alpha1",      "Alpha2",
    "Alpha3",     "Alpha4",    "Alpha5",     "Alpha6",      "Alpha7",
    "Alpha8",     "Alpha9",    "LeftArrow",  "DownArrow",   "UpArrow",
    "RightArrow", "Escape",    "Return",     "Space",       "Backspace",
    "Tab",        "LeftShift", "RightShift", "LeftControl", "RightControl",
    "LeftAlt",    "RightAlt",  "F1",         "F2",          "F3",
    "F4",         "F5",        "F6",         "F7",          "F8",
    "F9",         "F10",       "F11",        "F12"};
// A missing name would leave the last entry empty and fail here; two swapped names would go
// unnoticed.
static_assert(NAMES.back() == "F12", "one name per key code");

struct Alias {
    std::string_view name;
    KeyCode key;
};
constexpr Alias ALIASES[] = {
    {"left", KeyCode::LeftArrow},   {"down", KeyCode::DownArrow}, {"up", KeyCode::UpArrow},
    {"right", KeyCode::RightArrow}, {"esc", KeyCode::Escape},     {"enter", KeyCode::Return},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter: std::tolower is undefined for a negative char, which non-ASCII bytes can
    // be.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
} // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // A lone digit is not in the table, so it is computed: "7" gives Alpha0 + 7, which is Alpha7.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    for (const Alias& a : ALIASES)
        if (SameIgnoringCase(name, a.name)) return a.key;
    // Starts at 1, so the text "None" yields an empty result instead of a key.
    for (int i = 1; i < KEY_CODE_COUNT; ++i)
        if (SameIgnoringCase(name, NAMES[static_cast<std::size_t>(i)])) return static_cast<KeyCode>(i);
    return std::nullopt;
}

std::string_view KeyCodeName(KeyCode key) {
    auto i = static_cast<std::size_t>(key);
    // Count and anything beyond it fall back to "None" instead of reading past the table.
    return i < NAMES.size() ? NAMES[i] : "None";
}

} // namespace engine::input
