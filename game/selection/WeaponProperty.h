#pragma once
// Placement values that travel with the shooting mode's models: WeaponProperty on a weapon model,
// PlayerProperty on the player model of the weapon preview. The weapon panel's preview and the
// shooting game put the weapon's picture where its property says (Place).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/selection/WeaponSelectCell.h"

#include <string>

namespace game {

/// A weapon model's placement and description.
class WeaponProperty : public engine::Component {
public:
    ENGINE_COMPONENT(WeaponProperty)

    float scale = 1.0f;
    engine::Vec3 offsetPosition{};
    engine::Vec3 offsetRotation{};
    engine::Vec3 offsetScale{1, 1, 1};
    std::string description;

    /// The model's name with every "-" as a space.
    std::string weaponName() const { return WeaponDisplayName(gameObject()->name); }

    /// Puts a weapon's picture at its offsets from its holder: moved by `offsetPosition` (times
    /// `unitsToLocal`, the holder's units per world unit: screen pixels for a picture on a
    /// canvas), turned by `offsetRotation` and sized `scale` × `offsetScale`.
    void Place(engine::Transform& picture, float unitsToLocal = 1.0f) const;
};

/// The preview player model's placement.
class PlayerProperty : public engine::Component {
public:
    ENGINE_COMPONENT(PlayerProperty)

    float scale = 1.0f;
    engine::Vec3 offsetPosition{};
};

} // namespace game
