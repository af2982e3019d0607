#pragma once
// The typed base of the player-data sections that live in the preference store. Only 32-bit ints,
// floats and strings can be stored; any other type is refused when the call is compiled, so an
// unsigned or 64-bit value cannot be cut down or dropped at run time.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

/// Base of the preference-backed player-data sections.
class PrefsStore {
protected:
    PrefsStore() = default;
    ~PrefsStore() = default;

    /// Stores an int.
    static void SetValue(std::string_view key, std::int32_t value);
    /// Stores a float.
    static void SetValue(std::string_view key, float value);
    /// Stores a string.
    static void SetValue(std::string_view key, std::string_view value);
    /// Stores a string.
    static void SetValue(std::string_view key, const std::string& value) {
        SetValue(key, std::string_view(value));
    }
    /// Stores a string.
    static void SetValue(std::string_view key, const char* value) { SetValue(key, std::string_view(value)); }
    /// Every other type cannot be stored.
    template <class T>
    static void SetValue(std::string_view key, const T& value) = delete;

    /// The stored value of T (int32, float or string), or `defaultValue` when missing.
    template <class T>
    static T GetValue(std::string_view key, T defaultValue) {
        if constexpr (std::is_same_v<T, std::int32_t>) {
            return GetInt(key, defaultValue);
        } else if constexpr (std::is_same_v<T, float>) {
            return GetFloat(key, defaultValue);
        } else {
            static_assert(std::is_same_v<T, std::string>, "only int32, float and string values are stored");
            return GetString(key, defaultValue);
        }
    }
    /// Deletes the key.
    static void DeleteValue(std::string_view key);

private:
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
};

} // namespace game
