/*
 * Hands mapData to TestStageHook on waking and clears it on destruction, unless a later TestMap
 * has become the Instance meanwhile.
 */
#include "game/tools/TestMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "game/gameplay/TestStageHook.h"
#include "game/songs/MapData.h"

namespace game {

void TestMap::Awake() {
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
    TestStageHook::Stage() = mapData;
}

void TestMap::OnDestroy() {
    if (Instance.Get() == this) TestStageHook::Stage() = {};
}

} // namespace game
