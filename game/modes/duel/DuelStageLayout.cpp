#include "game/modes/duel/DuelStageLayout.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/HealthBar.h"
#include "game/songs/MapData.h"
#include "game/songs/Singer.h"

#include <algorithm>
#include <limits>
#include <set>

namespace game {

namespace {

// World units between the band's lower edge and a singer's top: the singers' poses reach a little
// higher than the pose they are measured in.
constexpr float GAP = 0.3f;

// The top of what a singer draws, or none when it draws nothing yet.
bool DrawnTop(const Singer& singer, float& top) {
    bool any = false;
    for (const engine::gfx::SpriteRenderer* r :
         singer.gameObject()->GetComponentsInChildren<engine::gfx::SpriteRenderer>()) {
        if (!r->enabled() || !r->sprite) continue;
        const engine::Rect b = r->bounds();
        top = any ? std::max(top, b.y + b.height) : b.y + b.height;
        any = true;
    }
    return any;
}

} // namespace

void KeepSingersClearOfScoreBar(MapData& stage, const HealthBar& scoreBar,
                                const engine::gfx::Camera& camera) {
    float bandBottom = std::numeric_limits<float>::max();
    for (engine::ui::RectTransform* rect :
         scoreBar.gameObject()->GetComponentsInChildren<engine::ui::RectTransform>())
        bandBottom = std::min(bandBottom, rect->GetScreenRect().y);
    if (bandBottom == std::numeric_limits<float>::max()) return;
    const float clearY = camera.ScreenToWorldPoint({0, bandBottom, 0}).y - GAP;

    std::set<Singer*> singers;
    for (const engine::Ref<Singer>* one : {&stage.myPlayer, &stage.opPlayer, &stage.partnerPlayer})
        if (Singer* s = one->Get()) singers.insert(s);
    for (const auto* list : {&stage.myPlayers, &stage.opPlayers, &stage.partnerPlayers})
        for (const engine::Ref<Singer>& ref : *list)
            if (Singer* s = ref.Get()) singers.insert(s);
    for (Singer* singer : singers) {
        float top = 0;
        if (!DrawnTop(*singer, top) || top <= clearY) continue;
        engine::Transform* t = singer->transform();
        engine::Vec3 p = t->position();
        p.y -= top - clearY;
        t->SetPosition(p);
    }
}

} // namespace game
