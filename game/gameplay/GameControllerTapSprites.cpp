// The stage's tappable sprites follow play: a paused or ended song takes no taps on them.

#include "game/gameplay/GameController.h"
#include "game/gameplay/effects/OnTapSprite.h"

namespace game {

void GameController::EnableTapSprites(bool enable) {
    for (const auto& ref : OnTapSprite::All())
        if (OnTapSprite* sprite = ref.Get(); sprite && sprite->enabled() != enable)
            sprite->SetEnabled(enable);
}

} // namespace game
