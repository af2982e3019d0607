#pragma once
// Localised text lookup. The game is written with English texts; this gives each one in the player's
// current language (SettingController::CurrentLanguageCode) from one translation table, the packaged
// resource "TextTranslator":
//     { "Successfully": { "en": "Successfully", "ja": "...", ... }, "text_3007": { ... }, ... }
// Keys are English texts exactly as the game passes them (placeholders such as "{0}" kept), or text
// ids; values map language codes to texts. The English text is the fallback for every gap: a
// missing or malformed table, entry or language. Translation is on while SETTING_LANGUAGE_ENABLE >= 1.
// It also names the font for texts: the caller's own for English, the built-in one otherwise.

#include "game/core/objects/Singleton.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace game {

/// The run-long translator.
class TextTranslator : public Singleton<TextTranslator> {
public:
    /// Name of the packaged translation table.
    static constexpr std::string_view TABLE_RESOURCE_NAME = "TextTranslator";
    /// The built-in font that texts in languages other than English are drawn with.
    static constexpr std::string_view BUILT_IN_FONT = "Arial.ttf";

    /// The translation table; an empty object until one is loaded.
    nlohmann::json translationTable = nlohmann::json::object();

    /// The content lookup of defaultText; textId is carried for the caller's reference only.
    std::string GetCurrentLanguageText(std::string_view textId, std::string_view defaultText) const;
    /// The English text `content` in the current language; `content` itself when translation is
    /// off or the table has no non-empty text for it in that language.
    std::string GetCurrentLanguageTextByContentDefault(std::string_view content) const;
    /// The entry at textId for the language; empty when there is none.
    std::string GetText(std::string_view textId, std::string_view language) const;
    /// The id lookup checked against the English text: defaultText when translation is off, the
    /// entry's English differs from it, or the language has no text; empty when the id is unknown.
    std::string GetText(std::string_view textId, std::string_view defaultText,
                        std::string_view language) const;
    /// The font for a text that had `font`: `font` itself for English or when translation is off,
    /// else DefaultFont.
    std::string GetFontByCurrentLanguage(std::string_view font) const;
    /// The font for texts in languages other than English.
    const std::string& DefaultFont() const { return defaultFont_; }

    /// Replaces the table by the parse of `text`. Text that is not a JSON object gives an empty
    /// table (logged), so every lookup falls back to English.
    void LoadTable(std::string_view text);

protected:
    /// Loads the packaged table and picks the built-in font.
    void OnInstanceCreated() override;

private:
    std::string defaultFont_ = std::string(BUILT_IN_FONT);
};

} // namespace game
