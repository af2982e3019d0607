/*
 * Builds one button per entry of GameConfig::LANGUAGE_CODES a single time and afterwards only
 * relights them. A click stores the language index through SettingController at once, while this
 * class emits onLanguageChanged only in Hide. shownLanguage_ links the two: OnEnable records the
 * language on opening, and Hide compares against it.
 */
#include "game/screens/popups/LanguageSettingPopup.h"

#include "engine/debug/Log.h"
#include "game/core/config/GameConfig.h"
#include "game/core/settings/SettingController.h"
#include "game/core/text/LanguageEvents.h"

#include <algorithm>

namespace game {
namespace {
constexpr engine::Color LIT{1, 1, 1, 1};
constexpr engine::Color DIM{0.45f, 0.45f, 0.5f, 1};
} // namespace

void LanguageSettingPopup::Start() {
    Build();
}

void LanguageSettingPopup::Build() {
    // Without a prefab isBuilt stays false, so a later call can still build; once set, it keeps a
    // second call from adding the tabs twice.
    if (isBuilt || !prefab) return;
    isBuilt = true;
    engine::GameObject* holder = container ? container.Get() : gameObject();
    engine::Transform* parent = holder->transform();
    if (!tabController) {
        auto* strip = holder->GetComponent<TabController>();
        tabController = strip ? strip : holder->AddComponent<TabController>();
    }
    engine::Ref<LanguageSettingPopup> self(this);
    for (std::size_t i = 0; i < GameConfig::LANGUAGE_CODES.size(); ++i) {
        engine::ui::Button* tab = prefab(parent, static_cast<int>(i));
        if (!tab) continue;
        tab->gameObject()->SetActive(true);
        auto* header = tab->gameObject()->GetComponent<TabHeader>();
        if (!header) header = tab->gameObject()->AddComponent<TabHeader>();
        if (auto* label = tab->gameObject()->GetComponentInChildren<engine::ui::Text>()) {
            label->SetText(i < GameConfig::LANGUAGE_NAMES.size() ? GameConfig::LANGUAGE_NAMES[i] : "");
            header->label = label;
        }
        const std::string code = GameConfig::LANGUAGE_CODES[i];
        engine::Ref<TabHeader> headerRef(header);
        // The listener outlives this loop pass, so it holds its own copy of the code, and refs
        // that are tested at click time.
        tab->onClick.AddListener([self, code, headerRef] {
            if (self) self->OnSelectLanguage(code);
            if (headerRef) headerRef->setActive(true);
        });
        languageTabs.emplace_back(tab);
        languageHeaders.emplace_back(header);
    }
    tabController->Init();
    // The call from OnEnable may have run with empty lists and lit nothing, so the finished tabs
    // are lit here.
    LightCurrentTab();
}

void LanguageSettingPopup::OnEnable() {
    shownLanguage_ = SettingController::CurrentLanguage();
    LightCurrentTab();
}

void LanguageSettingPopup::LightCurrentTab() {
    // An index outside the list dims every tab and activates no header.
    const int current = SettingController::CurrentLanguage();
    for (std::size_t i = 0; i < languageTabs.size(); ++i)
        if (engine::ui::Button* tab = languageTabs[i].Get())
            tab->colors.normalColor = static_cast<int>(i) == current ? LIT : DIM;
    if (current >= 0 && static_cast<std::size_t>(current) < languageHeaders.size())
        if (TabHeader* header = languageHeaders[static_cast<std::size_t>(current)].Get())
            header->setActive(true);
}

void LanguageSettingPopup::OnSelectLanguage(const std::string& code) {
    const auto& codes = GameConfig::LANGUAGE_CODES;
    const auto found = std::find(codes.begin(), codes.end(), code);
    if (found == codes.end()) {
        // Storing -1 would leave every later lookup on an index outside the list.
        ENGINE_LOG_WARN("language: unknown code '{}' ignored", code);
        return;
    }
    SettingController::CurrentLanguage(static_cast<int>(found - codes.begin()));
    ENGINE_LOG_INFO("language: {}", code);
    LightCurrentTab();
}

void LanguageSettingPopup::Show() {
    gameObject()->SetActive(true);
}

void LanguageSettingPopup::Hide() {
    gameObject()->SetActive(false);
    // Opened on index 2, a switch to 0 and back to 2 emits nothing; ending on 0 emits once.
    // Updating shownLanguage_ before the Emit keeps a listener that calls Hide again from emitting
    // a second time.
    if (SettingController::CurrentLanguage() != shownLanguage_) {
        shownLanguage_ = SettingController::CurrentLanguage();
        onLanguageChanged.Emit();
    }
}

} // namespace game
