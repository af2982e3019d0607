#pragma once
// What an object source's load routine reports at its end.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <any>
#include <memory>

namespace game {

/// The loaded value: an object, or for the typed loads the asked-for component or asset.
struct LoadedObjectResult {
    engine::Ref<engine::GameObject> object;
    std::any value;
};

/// The load failed.
struct LoadObjectFailed {};

} // namespace game
