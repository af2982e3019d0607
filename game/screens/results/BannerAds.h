#pragma once
// A cross-promotion banner strip placed in a scene: it carries the id its clicks are counted under
// and shows the title it was given.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

/// A cross-promotion banner.
class BannerAds : public engine::Component {
public:
    ENGINE_COMPONENT(BannerAds)

    /// The id its clicks are counted under.
    std::string id;
    /// The banner's title.
    engine::Ref<engine::ui::Text> title;

    /// Shows the banner with `text` as its title.
    void Show(const std::string& text);
    void Hide();
    /// Counts the click under the banner's id.
    void OnClick();
};

} // namespace game
