#pragma once
// Marks one object of a stage's animation lists: whether a cut-short sequence may skip it and
// whether it has started playing.

#include "engine/core/Component.h"
#include "engine/res/Fields.h"

namespace game {

/// Play state of a stage animation object.
class InGameAnimationControl : public engine::Component {
public:
    ENGINE_COMPONENT(InGameAnimationControl)

    /// The object may be skipped when a sequence is cut short.
    bool canIgnore = true;
    /// The object has started playing.
    bool isPlayed = false;

    /// The data fields.
    static void describe(engine::res::Fields<InGameAnimationControl>& f) {
        f.Field("canIgnore", &InGameAnimationControl::canIgnore)
            .Field("isPlayed", &InGameAnimationControl::isPlayed);
    }
};

} // namespace game
