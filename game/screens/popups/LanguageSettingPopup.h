#pragma once
// The language picker: a strip of tabs, one per language, each labelled in its own script; the
// current one is the active tab. Choosing a tab sets the language; closing the picker makes the
// open screens translate again.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/selection/songs/TabHeader.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

/// The language picker.
class LanguageSettingPopup : public engine::Component {
public:
    ENGINE_COMPONENT(LanguageSettingPopup)

    /// Makes one tab header under `parent` for language `index` (its button, with a Text child).
    std::function<engine::ui::Button*(engine::Transform* parent, int index)> prefab;
    /// Where the tabs go.
    engine::Ref<engine::GameObject> container;
    /// The tabs' buttons, by language index.
    std::vector<engine::Ref<engine::ui::Button>> languageTabs;
    /// The strip of the tabs (on the container), and each tab's header, by language index.
    engine::Ref<TabController> tabController;
    std::vector<engine::Ref<TabHeader>> languageHeaders;
    bool isBuilt = false;

    /// Sets the language whose code is `code`; an unknown code changes nothing.
    void OnSelectLanguage(const std::string& code);
    /// Shows the picker.
    void Show();
    /// Hides the picker; a changed language reaches the open screens.
    void Hide();

    void Start() override;
    void OnEnable() override;

private:
    void Build();
    void LightCurrentTab();
    int shownLanguage_ = -1;
};

} // namespace game
