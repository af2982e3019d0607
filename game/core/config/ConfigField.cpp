/*
 * Maps each field type to the word that messages show for it.
 */
#include "game/core/config/ConfigField.h"

namespace game {

std::string_view ConfigFieldTypeName(ConfigFieldType type) {
    switch (type) {
    case ConfigFieldType::INT:
        return "int";
    case ConfigFieldType::FLOAT:
        return "float";
    case ConfigFieldType::BOOL:
        return "bool";
    case ConfigFieldType::STRING:
        return "string";
    case ConfigFieldType::COLOR:
        return "colour";
    case ConfigFieldType::STRING_LIST:
        return "string list";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "unknown";
}

} // namespace game
