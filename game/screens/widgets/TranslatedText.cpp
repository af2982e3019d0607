/*
 * Keeps one label in the current language: Awake subscribes to onLanguageChanged, the signal runs
 * Apply, and OnDestroy drops the subscription.
 */
#include "game/screens/widgets/TranslatedText.h"

#include "engine/core/GameObject.h"
#include "game/core/text/LanguageEvents.h"
#include "game/core/text/TextTranslator.h"

namespace game {

void TranslatedText::Awake() {
    engine::Ref<TranslatedText> self(this);
    connection_ = onLanguageChanged.Connect([self] {
        if (self) self->Apply();
    });
}

void TranslatedText::OnDestroy() {
    onLanguageChanged.Disconnect(connection_);
}

void TranslatedText::Apply() {
    // Looked up on demand, so a component placed without a label finds its object's own Text at
    // the first Apply.
    if (!label) label = GetComponent<engine::ui::Text>();
    if (engine::ui::Text* text = label.Get())
        text->SetText(TextTranslator::Instance()->GetCurrentLanguageTextByContentDefault(content));
}

TranslatedText* TranslatedText::Attach(engine::ui::Text& text, const std::string& english) {
    auto* translated = text.gameObject()->AddComponent<TranslatedText>();
    // Has to precede Apply, which translates whatever content holds at that moment.
    translated->content = english;
    translated->label = &text;
    translated->Apply();
    return translated;
}

} // namespace game
