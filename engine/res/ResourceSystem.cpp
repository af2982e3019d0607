#include "engine/res/ResourceSystem.h"

#include "engine/res/Resources.h"

namespace engine::res {

void ResourceSystem::EnsureInstalled() {
    // The engine owns its systems and drops them at shutdown; a weak handle tells when a new
    // run needs the system again.
    static std::weak_ptr<ResourceSystem> installed;
    if (!installed.expired()) return;
    auto system = std::make_shared<ResourceSystem>();
    installed = system;
    Engine::Instance().AddSystem(system);
}

void ResourceSystem::OnPumps() {
    Resources::PumpAsync();
}

void ResourceSystem::OnShutdown() {
    Resources::Clear();
}

} // namespace engine::res
