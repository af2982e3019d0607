#pragma once
// Keyboard keys by their place on the keyboard (a US layout names them), so that lane keys stay
// under the same fingers whatever the layout.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::input {

// clang-format off
/// A keyboard key.
enum class KeyCode : std::uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    LeftArrow, DownArrow, UpArrow, RightArrow,
    Escape, Return, Space, Backspace, Tab,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count ///< number of key codes, not a key
};
// clang-format on

/// Number of key codes.
inline constexpr int KEY_CODE_COUNT = static_cast<int>(KeyCode::Count);

/// The key of a name, case-insensitive: "D", "7", "Left" or "LeftArrow", "Esc" or "Escape",
/// "Enter" or "Return", "Space", "F5", ... Empty when there is none.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
/// The canonical name of a key ("D", "Alpha7", "LeftArrow", "Escape").
std::string_view KeyCodeName(KeyCode key);

} // namespace engine::input
