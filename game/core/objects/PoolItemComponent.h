#pragma once
// Marks an object made by a SceneObjectPool, so that the object can return itself.

#include "engine/core/Component.h"

namespace game {

class SceneObjectPool;

/// The pooled-item component: knows the pool that made its object.
class PoolItemComponent : public engine::Component {
public:
    ENGINE_COMPONENT(PoolItemComponent)
    /// The pool that made this object (set by the pool; the pool outlives its copies' use).
    SceneObjectPool* pool = nullptr;
};

} // namespace game
