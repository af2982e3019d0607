#pragma once
// A colour picker of four sliders (red, green, blue, alpha, each 0..1) that reports every change.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

#include <array>
#include <functional>

namespace game {

/// Four channel sliders.
class ColorPicker : public engine::Component {
public:
    ENGINE_COMPONENT(ColorPicker)

    /// Red, green, blue and alpha.
    std::array<engine::Ref<engine::ui::Slider>, 4> channels;
    /// Called with the colour after every change made on the sliders.
    std::function<void(engine::Color)> onColorChanged;

    /// The colour the sliders show.
    engine::Color CurrentColor() const;
    /// Shows a colour without reporting it.
    void SetStartingColor(engine::Color color);
    /// Connects the sliders (done once, when it starts).
    void Start() override;

private:
    bool connected_ = false;
};

} // namespace game
