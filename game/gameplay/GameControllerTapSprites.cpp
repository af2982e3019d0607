// The stage's tappable sprites follow play: a paused or ended song takes no taps on them.

#include "game/gameplay/GameController.h"
#include "game/gameplay/effects/OnTapSprite.h"

namespace game {

void GameController::EnableTapSprites(bool enable) {
    for (const auto& ref : OnTapSprite::All())
        if (OnTapSprite* sprite = ref.Get(); sprite && sprite->enabled() != enable)
            sprite->SetEnabled(enable);
}

bool GameController::TapSpriteTakes(engine::Vec3 world) const {
    for (const auto& ref : OnTapSprite::All()) {
        const OnTapSprite* sprite = ref.Get();
        if (sprite && sprite->isActiveAndEnabled() && sprite->isPreventTouchNoteBehide &&
            sprite->Contains(world))
            return true;
    }
    return false;
}

} // namespace game
