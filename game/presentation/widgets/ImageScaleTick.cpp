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
    engine::Ref<ImageScaleTick> self(this);
    pulse_ = engine::tween::Scale(t, engine::Vec3{scale.x, scale.y, z}, time).OnComplete([self, z] {
        ImageScaleTick* me = self.Get();
        if (!me) return;
        me->pulse_ = engine::tween::Scale(me->transform(), engine::Vec3{me->baseScale.x, me->baseScale.y, z},
                                          me->time);
    });
}

} // namespace game
