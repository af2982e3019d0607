#pragma once
// How a configuration field is described to code that reaches it by name: the remote configuration
// (by remote key) and scene data (by field name).

#include <string_view>

namespace game {

/// The value type of a configuration field.
enum class ConfigFieldType { INT, FLOAT, BOOL, STRING, COLOR, STRING_LIST };

/// One configuration field as seen from outside.
struct ConfigFieldInfo {
    /// The field's name as spelled in code, e.g. "BASE_BOX_SPEED".
    std::string_view name;
    /// The remote-configuration key that overwrites the field; empty when the field is fixed.
    std::string_view key;
    /// The field's value type.
    ConfigFieldType type = ConfigFieldType::INT;
};

/// A remote key whose value is replaced by a fixed text in development builds.
struct ConfigOverride {
    /// The remote key.
    std::string_view key;
    /// The text used instead of the remote value.
    std::string_view value;
};

/// The type's name for messages: "int", "float", "bool", "string", "colour" or "string list".
std::string_view ConfigFieldTypeName(ConfigFieldType type);

} // namespace game
