#include "game/presentation/widgets/ImageScaleTick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void ImageScaleTick::Awake() {
    const engine::Vec3 s = transform()->localScale();
    baseScale = {s.x, s.y};
}

void ImageScaleTick::Tick(int /*bpm*/) {
    engine::Transform* t = transform();
    // The z scale stays the object's own: a flat image does not need it, and a zero would make its
    // transform singular for hit tests.
    const float z = t->localScale().z;
    if (pulse_.IsActive()) pulse_.Kill();
    t->SetLocalScale({baseScale.x, baseScale.y, z});
    // A handle and a float fit the callback's own storage, so each beat's pulse allocates nothing.
    const engine::ObjectHandle self = Handle();
    pulse_ = engine::tween::Scale(t, engine::Vec3{scale.x, scale.y, z}, time).OnComplete([self, z] {
        auto* me = static_cast<ImageScaleTick*>(engine::ObjectRegistry::Get(self));
        if (!me) return;
        me->pulse_ = engine::tween::Scale(me->transform(), engine::Vec3{me->baseScale.x, me->baseScale.y, z},
                                          me->time);
    });
}

} // namespace game
