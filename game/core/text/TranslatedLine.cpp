/*
 * Keeps a label's composed text current: attaching stores the label and its composing function,
 * subscribes to language changes and writes the text, and each later change runs the function
 * again.
 */
#include "game/core/text/TranslatedLine.h"

#include "engine/core/GameObject.h"
#include "game/core/text/LanguageEvents.h"
#include "game/core/text/TextTranslatorUI.h"

namespace game {

void TranslatedLine::Awake() {
    // Attach calls this directly and the engine may call it again on waking; the flag keeps it to
    // one subscription.
    if (connected_) return;
    connected_ = true;
    engine::Ref<TranslatedLine> self(this);
    connection_ = onLanguageChanged.Connect([self] {
        if (self) self->Apply();
    });
}

void TranslatedLine::OnDestroy() {
    if (connected_) onLanguageChanged.Disconnect(connection_);
}

void TranslatedLine::Apply() {
    if (engine::ui::Text* text = label.Get(); text && compose) text->SetText(compose());
}

TranslatedLine* TranslatedLine::Attach(engine::ui::Text& text, std::function<std::string()> compose) {
    if (auto* own = text.gameObject()->GetComponent<TextTranslatorUI>()) own->ForgetOrigin();
    auto* line = text.gameObject()->GetComponent<TranslatedLine>();
    // An existing component is reused, so attaching again replaces the composing function.
    if (!line) line = text.gameObject()->AddComponent<TranslatedLine>();
    line->label = &text;
    line->compose = std::move(compose);
    // Built inactive, it wakes later; the language may change before then.
    line->Awake();
    line->Apply();
    return line;
}

} // namespace game
