#pragma once
// Plugs the resources into the frame loop: background loads finish at the pumps of a later frame,
// and the cache is dropped when the engine shuts down (its templates die with the world).

#include "engine/core/Engine.h"

#include <memory>

namespace engine::res {

/// The resources' part of the frame loop.
class ResourceSystem final : public EngineSystem {
public:
    /// Adds the system to the engine unless it is already there; Resources calls it on use.
    static void EnsureInstalled();

    void OnPumps() override;
    void OnShutdown() override;
};

} // namespace engine::res
