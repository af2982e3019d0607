#pragma once
// After-images of a sprite: every few tenths of a second a tinted copy is left where the sprite
// is and fades out behind it. The copies are pooled and reused.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/res/Fields.h"
#include "game/core/objects/SceneObjectPool.h"

#include <memory>
#include <string>

namespace game {

class EchoFX : public engine::Component {
public:
    ENGINE_COMPONENT(EchoFX)

    EchoFX() = default;
    /// A copy keeps the settings and starts with a pool of its own.
    EchoFX(const EchoFX& other);

    /// The after-images.
    std::shared_ptr<SceneObjectPool> echoPool = std::make_shared<SceneObjectPool>();
    /// Seconds between two after-images.
    float timeBtwSpawns = 0.1f;
    /// Seconds since the last after-image.
    float spawnElapsed = 0.0f;
    /// Seconds an after-image takes to fade out.
    float timeExist = 0.4f;
    /// Tint of the after-images.
    engine::Color colorChange = engine::Color::White();
    /// The sprite object that leaves after-images.
    engine::Ref<engine::GameObject> subject;
    /// A stage names its subject by its path below the effect's object.
    std::string subjectPath;

    void Update() override;
    /// Steps by `dt` seconds (the frame step uses the frame time).
    void Step(float dt);
    /// Leaves one after-image now.
    void SpawnEcho();

    static void describe(engine::res::Fields<EchoFX>& f);
    /// Lets stage files name "EchoFX".
    static void RegisterComponentType();
};

} // namespace game
