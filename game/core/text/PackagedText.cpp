#include "game/core/text/PackagedText.h"

#include "engine/debug/Log.h"
#include "engine/store/FileIO.h"

#include <filesystem>

namespace game {

std::optional<std::string> LoadPackagedText(std::string_view name) {
    // Names are resource paths such as "TextTranslator" or "maps/week1"; nothing may climb out.
    const std::filesystem::path relative =
        std::filesystem::path(std::string(name) + ".json").lexically_normal();
    if (name.empty() || relative.is_absolute() || relative.empty() || *relative.begin() == "..") {
        ENGINE_LOG_WARN("resources: refused resource name \"{}\"", name);
        return std::nullopt;
    }
    return engine::store::ReadTextFile(std::filesystem::path(OSTREBAY_ASSETS_DIR) / relative);
}

} // namespace game
