#pragma once
// Rows of a screen laid out from the top that must stay clear of the bottom banner: whenever the
// scene's banner area changes size, the rows move up together just far enough that the lowest of
// them ends above the banner. Once the banner has shown in a run its space stays kept, also while
// it is hidden: buttons that jump each time an ad comes and goes are tapped by mistake. The rows
// never move onto what stands above them: a screen too full to make room leaves them where the
// room ends.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace game {

/// Keeps a group of top-anchored rows above the banner.
class BannerClearance : public engine::Component {
public:
    ENGINE_COMPONENT(BannerClearance)

    /// The rows that move together (anchored to the top of the canvas).
    std::vector<engine::Ref<engine::ui::RectTransform>> rows;
    /// What stands above the rows and must stay uncovered (anchored to the top of the canvas).
    std::vector<engine::Ref<engine::ui::RectTransform>> above;
    /// The most the banner has covered in this run, in canvas units.
    static inline float reserved = 0.0f;
    /// How far the rows are lifted now, in canvas units.
    float lift = 0.0f;

    void Start() override;
    void OnDestroy() override;
    /// Moves the rows so that their lowest edge is at least `covered` (or the space kept for the
    /// banner) above the canvas bottom.
    void Clear(float covered);

private:
    engine::SignalConnection connection_ = 0;
};

} // namespace game
