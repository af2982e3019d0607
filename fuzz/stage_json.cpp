// Stage files (maps/<song>.json): a template of game objects with the stage components, built and
// then instantiated into a scene as the game scene does.
#include "FuzzInput.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/StandardSystems.h"
#include "engine/core/World.h"
#include "engine/res/BoundedJson.h"
#include "engine/res/Template.h"
#include "game/songs/MapData.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    engine::EngineConfig config;
    config.headless = true;
    engine::Engine::Instance().Init(config);
    engine::InstallStandardSystems();
    engine::World::Instance().CreateScene("Fuzz");
    game::MapData::RegisterComponentTypes();
    // The engine is shut down as the game's main does, before the statics it uses go away; one
    // object made first brings the object registry's static into being ahead of the handler.
    engine::DestroyImmediate(engine::GameObject::Create("warm-up"));
    std::atexit([] { engine::Engine::Instance().Shutdown(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json tree = engine::res::ParseBoundedJson(fuzz::Text(data, size), "fuzz");
    if (tree.is_discarded()) return 0;
    auto stage = engine::res::Template::FromJson(tree, "maps/fuzz");
    if (!stage) return 0;
    if (engine::GameObject* copy = stage->Instantiate()) engine::DestroyImmediate(copy);
    return 0;
}
