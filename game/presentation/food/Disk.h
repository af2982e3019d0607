#pragma once
// A covered plate of the food mode: a lid over a plate that holds a dish once its song was won.
// The plate is a button; what a tap does is the controller's (onClick).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/core/records/Song.h"
#include "game/presentation/food/Food.h"

#include <functional>
#include <optional>

namespace game {

/// One plate.
class Disk : public engine::Component {
public:
    ENGINE_COMPONENT(Disk)

    /// The lid object.
    engine::Ref<engine::GameObject> diskUp;
    /// The dish's picture.
    engine::Ref<engine::ui::Image> sprFood;
    /// The song dealt to this plate.
    Song song;
    /// This plate's own dish, none until a stage was prepared for it.
    std::optional<Food> food;
    /// Called with this plate when it is tapped.
    std::function<void(Disk&)> onClick;
    /// The dish picture's local position when it was last shown.
    engine::Vec3 foodStartPosition{};

    /// No dish and the lid on.
    bool canOpen() const;
    /// The lid is off.
    bool isOpen() const;
    /// The dish is shown.
    bool hasFood() const;
    /// Lid off, with the confirm sound.
    void OpenAnim();
    /// Shows the dish (nothing without one) and remembers where its picture stands.
    void ShowFood();
    /// Lid on, dish hidden and put back where it was shown.
    void Close();
    /// The plate's button.
    void OnClick();
};

} // namespace game
