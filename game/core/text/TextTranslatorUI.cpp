/*
 * Keeps a label in the player's language by remembering its original text and font and translating
 * again whenever onLanguageChanged fires. Awake, Attach or Show records the label first and sets
 * isReady_; until then an update does nothing. shown_ holds the text last written here, which
 * tells this component's own text from one that other code has put in since.
 */
#include "game/core/text/TextTranslatorUI.h"

#include "engine/core/GameObject.h"
#include "game/core/config/GameConfig.h"
#include "game/core/settings/SettingController.h"
#include "game/core/text/LanguageEvents.h"
#include "game/core/text/TextTranslator.h"

namespace game {

void TextTranslatorUI::Record() {
    if (engine::ui::Text* text = textUI.Get()) {
        baseFont_ = text->font;
        originText_ = text->text();
        shown_ = originText_;
    }
}

void TextTranslatorUI::Awake() {
    // Attach or Show may have recorded the label already; recording again could take a later text
    // for the original.
    if (!isReady_) {
        if (!textUI) textUI = GetComponent<engine::ui::Text>();
        Record();
        isReady_ = true;
    }
    // The handler captures a Ref and tests it, so a signal that arrives after the component is
    // gone does nothing.
    engine::Ref<TextTranslatorUI> self(this);
    connection_ = onLanguageChanged.Connect([self] {
        if (self) self->OnUpdateTextLandguage();
    });
}

void TextTranslatorUI::Start() {
    if (TranslatesOnStart()) OnUpdateTextLandguage();
}

void TextTranslatorUI::OnDestroy() {
    onLanguageChanged.Disconnect(connection_);
}

void TextTranslatorUI::OnUpdateTextLandguage() {
    engine::ui::Text* text = textUI.Get();
    if (!isReady_ || !text || GameConfig::SETTING_LANGUAGE_ENABLE < 1) return;
    const std::string& now = text->text();
    // With original "Play" and shown "Jouer", a label that now reads "3/5" was set by other code
    // and keeps its text; the font below still follows the language.
    if (now == shown_ || now == originText_) {
        const std::string translated =
            TextTranslator::Instance()->GetCurrentLanguageTextByContentDefault(originText_);
        if (!translated.empty()) {
            text->SetText(translated);
            shown_ = translated;
        }
    }
    text->font = SettingController::CurrentLanguageCode() == "en"
                     ? baseFont_
                     : std::string(TextTranslator::BUILT_IN_FONT);
}

// Takes just the font, because the original text is given through Show.
void InScriptTextTranslatorUI::Record() {
    if (engine::ui::Text* text = textUI.Get()) baseFont_ = text->font;
}

TextTranslatorUI* TextTranslatorUI::Attach(engine::ui::Text& text) {
    auto* translator = text.gameObject()->AddComponent<TextTranslatorUI>();
    if (!translator->isReady_) {
        // An object built inactive wakes later, when code may already have filled the label.
        translator->textUI = &text;
        translator->Record();
        translator->isReady_ = true;
    }
    return translator;
}

InScriptTextTranslatorUI* InScriptTextTranslatorUI::Show(engine::ui::Text& text, const std::string& english) {
    auto* translator = text.gameObject()->GetComponent<InScriptTextTranslatorUI>();
    if (!translator) {
        translator = text.gameObject()->AddComponent<InScriptTextTranslatorUI>();
        translator->textUI = &text;
        // The font is read only when the component is added; on later calls the label may already
        // carry the built-in font.
        translator->baseFont_ = text.font;
        translator->isReady_ = true;
    }
    translator->SetOriginText(english);
    // Code chose this text: it is the label's own from now on.
    text.SetText(english);
    // shown_ must match the label before the update, or the update would take the text for foreign
    // and leave it. With translation off, the English set above stays.
    translator->shown_ = english;
    translator->OnUpdateTextLandguage();
    return translator;
}

} // namespace game
