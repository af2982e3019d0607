/*
 * Reads and writes a colour through four sliders in the order red, green, blue, alpha, and passes
 * each slider change on as one whole colour once Start has connected them.
 */
#include "game/selection/ColorPicker.h"

namespace game {

engine::Color ColorPicker::CurrentColor() const {
    // A channel without a slider reads as 1.
    float v[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < channels.size(); ++i)
        if (engine::ui::Slider* s = channels[i].Get()) v[i] = s->value();
    return {v[0], v[1], v[2], v[3]};
}

void ColorPicker::SetStartingColor(engine::Color color) {
    const float v[4] = {color.r, color.g, color.b, color.a};
    // Set without notifying, so onColorChanged hears nothing of a colour that was only shown.
    for (std::size_t i = 0; i < channels.size(); ++i)
        if (engine::ui::Slider* s = channels[i].Get()) s->SetValueWithoutNotify(v[i]);
}

void ColorPicker::Start() {
    if (connected_) return;
    connected_ = true;
    engine::Ref<ColorPicker> self(this);
    for (auto& channel : channels)
        if (engine::ui::Slider* s = channel.Get())
            s->onValueChanged.AddListener([self](float) {
                if (ColorPicker* picker = self.Get(); picker && picker->onColorChanged)
                    picker->onColorChanged(picker->CurrentColor());
            });
}

} // namespace game
