/*
 * Ties the names used in stage templates to the C++ component classes, through one call to the
 * resource system for each type.
 */
#include "game/gameplay/effects/StageEffectTypes.h"

#include "engine/res/Resources.h"
#include "game/gameplay/effects/HealthBarAnimation.h"
#include "game/gameplay/effects/OnTapSprite.h"
#include "game/gameplay/effects/ParallaxBackground.h"
#include "game/presentation/effects/CameraShake.h"
#include "game/presentation/effects/ColliderDetector.h"
#include "game/presentation/effects/ECdestroyMe.h"
#include "game/presentation/effects/MotionLoops.h"
#include "game/presentation/effects/ObjectEnableManager.h"
#include "game/presentation/effects/RandomEnable.h"

namespace game {

// Call it before loading templates that use these components. A new stage component needs its own
// line here.
void RegisterStageEffectTypes() {
    using engine::res::Resources;
    // The string is the key that templates refer to, independent of the class name: a class may be
    // renamed freely, but changing its string breaks the templates that already use it.
    Resources::RegisterComponentType<ECCameraShake>("ECCameraShake");
    Resources::RegisterComponentType<ECCameraShakeCaller>("ECCameraShakeCaller");
    Resources::RegisterComponentType<ParallaxBackground>("ParallaxBackground");
    Resources::RegisterComponentType<OnTapSprite>("OnTapSprite");
    Resources::RegisterComponentType<HealthBarAnimation>("HealthBarAnimation");
    Resources::RegisterComponentType<RandomEnable>("RandomEnable");
    Resources::RegisterComponentType<ECdestroyMe>("ECdestroyMe");
    Resources::RegisterComponentType<MovingLoop>("MovingLoop");
    Resources::RegisterComponentType<RotationLoop>("RotationLoop");
    Resources::RegisterComponentType<ColliderDetector>("ColliderDetector");
    Resources::RegisterComponentType<ObjectEnableManager>("ObjectEnableManager");
}

} // namespace game
