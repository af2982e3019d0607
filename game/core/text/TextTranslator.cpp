/*
 * Loads one JSON table when the translator is created and answers look-ups from it by English text
 * or by text id. All look-ups read an entry through LanguageText, which turns a malformed entry or
 * a missing language into an empty string. The callers then decide what empty means: most fall
 * back to the English text they were given, while the look-ups by id can return empty. LoadTable
 * swaps the whole table, so later look-ups use the new one at once.
 */
#include "game/core/text/TextTranslator.h"

#include "engine/debug/Log.h"
#include "engine/res/BoundedJson.h"
#include "game/core/config/GameConfig.h"
#include "game/core/settings/SettingController.h"
#include "game/core/text/PackagedText.h"

namespace game {

namespace {

// The entry's text in a language; empty when the entry is not an object or holds no text there.
std::string LanguageText(const nlohmann::json& entry, std::string_view language) {
    if (!entry.is_object()) return {};
    auto it = entry.find(std::string(language));
    // The type test keeps a number or null in the table from making get<std::string>() throw.
    if (it == entry.end() || !it->is_string()) return {};
    return it->get<std::string>();
}

} // namespace

void TextTranslator::OnInstanceCreated() {
    if (auto text = LoadPackagedText(TABLE_RESOURCE_NAME)) {
        LoadTable(*text);
    } else {
        ENGINE_LOG_WARN("translator: no \"{}\" table; texts stay in English", TABLE_RESOURCE_NAME);
    }
    defaultFont_ = std::string(BUILT_IN_FONT);
}

void TextTranslator::LoadTable(std::string_view text) {
    nlohmann::json parsed = engine::res::ParseBoundedJson(text, "translator");
    // Both a failed parse and valid JSON of another kind, such as an array, end in an empty
    // object, so an earlier table does not survive a bad load.
    if (parsed.is_discarded() || !parsed.is_object()) {
        ENGINE_LOG_WARN("translator: the \"{}\" table is not a JSON object; texts stay in English",
                        TABLE_RESOURCE_NAME);
        translationTable = nlohmann::json::object();
        return;
    }
    translationTable = std::move(parsed);
}

std::string TextTranslator::GetCurrentLanguageText(std::string_view, std::string_view defaultText) const {
    return GetCurrentLanguageTextByContentDefault(defaultText);
}

std::string TextTranslator::GetCurrentLanguageTextByContentDefault(std::string_view content) const {
    if (GameConfig::SETTING_LANGUAGE_ENABLE == 0) return std::string(content);
    // The key is the whole English text, matched exactly: a change of case, space or punctuation
    // in the caller's text misses the entry and shows English.
    auto entry = translationTable.find(std::string(content));
    if (entry == translationTable.end()) {
        ENGINE_LOG_DEBUG("Không có data ngôn ngữ của content = {}", content);
        return std::string(content);
    }
    const std::string code = SettingController::CurrentLanguageCode();
    std::string text = LanguageText(*entry, code);
    // An empty translation counts as missing, so a blank table cell shows English and not an empty
    // label.
    if (!text.empty()) return text;
    ENGINE_LOG_DEBUG("Không có data cho ngôn ngữ {} của content = {}", code, content);
    return std::string(content);
}

// This form ignores SETTING_LANGUAGE_ENABLE and has no fallback, so the caller must handle an
// empty result.
std::string TextTranslator::GetText(std::string_view textId, std::string_view language) const {
    auto entry = translationTable.find(std::string(textId));
    if (entry == translationTable.end()) return {};
    return LanguageText(*entry, language);
}

std::string TextTranslator::GetText(std::string_view textId, std::string_view defaultText,
                                    std::string_view language) const {
    if (GameConfig::SETTING_LANGUAGE_ENABLE <= 0) return std::string(defaultText);
    auto entry = translationTable.find(std::string(textId));
    if (entry == translationTable.end()) {
        ENGINE_LOG_DEBUG("Không có data ngôn ngữ của text_id = {}", textId);
        return {};
    }
    const std::string english = LanguageText(*entry, "en");
    // The entry's English must equal the caller's. If the table says "Start" and the caller passes
    // "Begin", "Begin" is returned for every language, since the translations belong to another
    // wording. An entry without English fails the same way unless defaultText is empty.
    if (english != defaultText) {
        ENGINE_LOG_DEBUG("ERROR: text default trong game và trong data không giống nhau \n text_id = {} "
                         "text_default = {} -- text trong data = {}",
                         textId, defaultText, english);
        return std::string(defaultText);
    }
    std::string text = LanguageText(*entry, language);
    if (text.empty()) {
        ENGINE_LOG_DEBUG("Không có data cho ngôn ngữ {} của text_id = {}", language, textId);
        return std::string(defaultText);
    }
    return text;
}

std::string TextTranslator::GetFontByCurrentLanguage(std::string_view font) const {
    if (GameConfig::SETTING_LANGUAGE_ENABLE == 0 || SettingController::CurrentLanguageCode() == "en")
        return std::string(font);
    return defaultFont_;
}

} // namespace game
