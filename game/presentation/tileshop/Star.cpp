#include "game/presentation/tileshop/Star.h"

#include "engine/core/Transform.h"
#include "engine/debug/Log.h"
#include "engine/phys/Collider3D.h"
#include "engine/phys/Physics3D.h"
#include "engine/phys/PhysicsLayers.h"

#include <cmath>

namespace game {

void Star::FixedUpdate() {
    auto* own = gameObject()->GetComponent<engine::phys::Collider3D>();
    if (!own || IsDestroyRequested()) return;
    const engine::Vec3 scale = transform()->lossyScale();
    const engine::Vec3 half{0.5f * own->size.x * std::abs(scale.x), 0.5f * own->size.y * std::abs(scale.y),
                            0.5f * own->size.z * std::abs(scale.z)};
    touching_.clear();
    // The player is the scene's ball, on its own layer: asking for that layer alone keeps the
    // platforms the star's box touches out of the narrow phase, every fixed step.
    static const std::uint32_t playerLayer =
        engine::phys::PhysicsLayers::Bit(engine::phys::PhysicsLayers::NameToLayer(PLAYER_LAYER));
    engine::phys::Physics3D::OverlapBox(own->WorldCenter(), half, playerLayer, touching_);
    for (engine::phys::Collider3D* other : touching_)
        if (other != own && other->gameObject()->tag == PLAYER_TAG) {
            Collect();
            return;
        }
}

void Star::Collect() {
    ++collectedCount;
    ENGINE_LOG_INFO("tile hop: a star taken ({} so far)", collectedCount);
    // One burst at a time, moved to each star taken: play makes no objects.
    if (engine::GameObject* effect = collectedEffect.Get()) {
        effect->transform()->SetPosition(transform()->position());
        effect->SetActive(false);
        effect->SetActive(true);
    }
    // Gone from the track; the track takes it back for a later star.
    gameObject()->SetActive(false);
}

} // namespace game
