#pragma once
// The test-stage hook of a test scene: while it lives (it survives scene loads) every song is
// played on its stage instead of the song's own.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class MapData;

/// Puts one stage in place of every song's.
class TestMap : public engine::Component {
public:
    ENGINE_COMPONENT(TestMap)

    /// The run's hook (the last one created).
    static inline engine::Ref<TestMap> Instance;
    /// The stage to play on.
    engine::Ref<MapData> mapData;

    /// Becomes the instance, survives scene loads and hands its stage to the game's loading.
    void Awake() override;
    void OnDestroy() override;
};

} // namespace game
