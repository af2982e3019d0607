#include "game/gameplay/StageTicks.h"

#include "game/songs/BPMTick.h"
#include "game/songs/MapData.h"
#include "game/songs/Singer.h"

#include <functional>

namespace game {
namespace {
engine::GameObject* ObjectOf(const engine::Ref<Singer>& character) {
    Singer* c = character.Get();
    return c ? c->gameObject() : nullptr;
}

/// Visits the stage's listeners in registration order; `visit` ignores null objects.
void ForEachListener(const MapData& stage, const std::function<void(engine::GameObject*)>& visit) {
    auto visitOthers = [&](const std::vector<engine::Ref<Singer>>& list, const engine::Ref<Singer>& main) {
        for (const auto& member : list)
            if (member && member.Get() != main.Get()) visit(ObjectOf(member));
    };
    visit(ObjectOf(stage.myPlayer));
    visit(ObjectOf(stage.opPlayer));
    visitOthers(stage.myPlayers, stage.myPlayer);
    visitOthers(stage.opPlayers, stage.opPlayer);
    visit(stage.gameObject());
    for (const auto& tick : stage.listTick) visit(tick.Get());
    if (stage.partnerPlayer && stage.partnerPlayer.Get() != stage.opPlayer.Get())
        visit(ObjectOf(stage.partnerPlayer));
    visitOthers(stage.partnerPlayers, stage.partnerPlayer);
}
} // namespace

void AddTick(BPMTick& ticker, const MapData& stage) {
    ForEachListener(stage, [&](engine::GameObject* go) {
        if (go) ticker.Add(go);
    });
}

void RemoveTick(BPMTick& ticker, const MapData& stage) {
    // Every listener AddTick gave, the extra partners too: a stage taken off must not keep any of
    // its characters moving to the next stage's beat.
    ForEachListener(stage, [&](engine::GameObject* go) {
        if (go) ticker.Remove(go);
    });
}

} // namespace game
