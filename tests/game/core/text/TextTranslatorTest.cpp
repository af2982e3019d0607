/*
 * Checks how TextTranslator picks a text: by its English content or by id, in a language given by
 * the caller or taken from the settings. Small tables loaded through WithTable cover the gaps and
 * malformed input, while the packaged table is checked for completeness and matching placeholders.
 * The translator, the settings and GameConfig are reached as shared state, so the fixture gives
 * each test a new preference file and default configuration.
 */
#include "game/core/text/TextTranslator.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/config/GameConfig.h"
#include "game/core/settings/SettingController.h"
#include "game/core/text/PackagedText.h"
#include "game/progression/common/InterfaceTexts.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string_view>
#include <vector>

namespace {
namespace fs = std::filesystem;
using engine::store::PreferenceStore;
using game::GameConfig;
using game::SettingController;
using game::TextTranslator;

class TextTranslatorTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A random number in the name keeps runs from sharing a folder.
        root_ = fs::temp_directory_path() / ("ostrebay-tr-" + std::to_string(std::random_device{}()));
        fs::create_directories(root_);
        ASSERT_TRUE(PreferenceStore::OpenDefault(root_ / "prefs.db"));
        // SETTING_LANGUAGE_ENABLE is static and one test switches it off, so the defaults are
        // restored on both sides of a test.
        GameConfig::ResetToDefaults();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::RoutineScheduler::SetPhase(0, 0); // leaves no stale stamp for the next engine
        PreferenceStore::CloseDefault();
        GameConfig::ResetToDefaults();
        fs::remove_all(root_);
    }
    // Settings hold the language as an index into LANGUAGE_CODES. A code that is not listed gives
    // the list's size, one past the last valid index.
    static void Language(const std::string& code) {
        const auto& codes = GameConfig::LANGUAGE_CODES;
        SettingController::CurrentLanguage(
            static_cast<int>(std::find(codes.begin(), codes.end(), code) - codes.begin()));
    }
    // A translator holding only this table.
    static TextTranslator& WithTable(const char* table) {
        // This is the shared instance, so a later call replaces the table behind references handed
        // out earlier.
        TextTranslator& t = *TextTranslator::Instance();
        t.LoadTable(table);
        return t;
    }

    fs::path root_;
};

// Entries here carry one gap each: an empty text, a number, a value that is no object, a null. The
// Japanese text under text_3007 differs from the one under "Successfully", so a result shows which
// entry it came from.
constexpr const char* kTable = R"({
    "Successfully": {"en": "Successfully", "ja": "成功しました", "fr": ""},
    "Clear {0} in STORY MODE to unlock this mode": {"en": "Clear {0} in STORY MODE to unlock this mode",
                                                    "de": "Schließe {0} im STORYMODUS ab"},
    "Odd": {"en": "Odd", "ja": 7},
    "Flat": "not an object",
    "text_3007": {"en": "Successfully", "ja": "成功", "ko": null}
})";

TEST_F(TextTranslatorTest, PackagedTableCoversEveryLanguageForEveryEntry) {
    const auto text = game::LoadPackagedText(TextTranslator::TABLE_RESOURCE_NAME);
    ASSERT_TRUE(text);
    const auto table = nlohmann::json::parse(*text);
    ASSERT_TRUE(table.is_object());
    EXPECT_FALSE(table.empty());
    for (const auto& [key, entry] : table.items()) {
        SCOPED_TRACE(key);
        for (const std::string& code : GameConfig::LANGUAGE_CODES) {
            // The ASSERT must come first: the entry is const, and indexing a const JSON object
            // with a missing key is undefined.
            ASSERT_TRUE(entry.contains(code)) << code;
            EXPECT_TRUE(entry[code].is_string() && !entry[code].get<std::string>().empty()) << code;
        }
        // Keys without the "text_" prefix are the English texts themselves, so the "en" value has
        // to repeat the key exactly or a lookup by content would show different English.
        if (key.rfind("text_", 0) != 0) {
            EXPECT_EQ(entry["en"], key);
        }
    }
    Language("ja");
    EXPECT_EQ(TextTranslator::Instance()->GetCurrentLanguageText("text_3007", "Successfully"),
              "成功しました");
}

TEST_F(TextTranslatorTest, ContentLookupFallsBackToEnglishForEveryGap) {
    TextTranslator& t = WithTable(kTable);
    const struct {
        const char* language;
        const char* content;
        const char* expected;
    } cases[] = {
        {"ja", "Successfully", "成功しました"},
        {"ko", "Successfully", "Successfully"}, // no entry for the language
        {"fr", "Successfully", "Successfully"}, // empty entry
        {"ja", "Odd", "Odd"},                   // not text
        {"ja", "Flat", "Flat"},                 // entry is not an object
        {"ja", "Unknown", "Unknown"},           // no entry at all
        {"de", "Clear {0} in STORY MODE to unlock this mode", "Schließe {0} im STORYMODUS ab"},
        {"en", "Successfully", "Successfully"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.content);
        // The table is loaded once and only the setting changes between rows, so the lookup has to
        // read the current language on each call.
        Language(c.language);
        EXPECT_EQ(t.GetCurrentLanguageTextByContentDefault(c.content), c.expected);
        // text_0000 is not in the table, yet the content's translation is still found.
        EXPECT_EQ(t.GetCurrentLanguageText("text_0000", c.content), c.expected) << "the id is not used";
    }
}

TEST_F(TextTranslatorTest, TranslationOffKeepsEnglishAndTheCallersFont) {
    TextTranslator& t = WithTable(kTable);
    Language("ja");
    EXPECT_EQ(t.GetFontByCurrentLanguage("Title.ttf"), "Arial.ttf");
    // The switch outranks the setting: Japanese is still selected, but texts and fonts act as if
    // there were no translation.
    GameConfig::SETTING_LANGUAGE_ENABLE = 0;
    EXPECT_EQ(t.GetCurrentLanguageTextByContentDefault("Successfully"), "Successfully");
    // Naming "ja" in the call does not get round the switch either, although text_3007 has a
    // Japanese text.
    EXPECT_EQ(t.GetText("text_3007", "Successfully", "ja"), "Successfully");
    EXPECT_EQ(t.GetFontByCurrentLanguage("Title.ttf"), "Title.ttf");
    GameConfig::SETTING_LANGUAGE_ENABLE = 1;
    // With translation on again, English keeps the caller's font, where Japanese was given the
    // default one.
    Language("en");
    EXPECT_EQ(t.GetFontByCurrentLanguage("Title.ttf"), "Title.ttf");
    EXPECT_EQ(t.DefaultFont(), "Arial.ttf");
}

TEST_F(TextTranslatorTest, MissingOrMalformedTableActsAsAnEmptyOne) {
    Language("ja");
    // The first and third texts do not parse; the array and the number do, but are not objects.
    // All four must end up as an empty object.
    for (const char* table : {"{\"Successfully\": {\"ja\": ", "[\"Successfully\"]", "", "42"}) {
        SCOPED_TRACE(table);
        TextTranslator& t = WithTable(table);
        EXPECT_TRUE(t.translationTable.is_object());
        EXPECT_TRUE(t.translationTable.empty());
        EXPECT_EQ(t.GetCurrentLanguageTextByContentDefault("Successfully"), "Successfully");
        // Without an English text in the call there is nothing to fall back on, so the result is
        // empty.
        EXPECT_EQ(t.GetText("text_3007", "ja"), "");
    }
    EXPECT_FALSE(game::LoadPackagedText("NoSuchTable"));
    // A name that leads out of the packaged folder loads nothing, just like an unknown name.
    EXPECT_FALSE(game::LoadPackagedText("../CMakeLists"));
}

TEST_F(TextTranslatorTest, IdLookupChecksTheEnglishText) {
    TextTranslator& t = WithTable(kTable);
    EXPECT_EQ(t.GetText("text_3007", "ja"), "成功");
    EXPECT_EQ(t.GetText("text_3007", "ko"), "") << "null reads as no text";
    EXPECT_EQ(t.GetText("text_9999", "ja"), "");
    EXPECT_EQ(t.GetText("text_3007", "Successfully", "ja"), "成功");
    // The English passed in acts as a check on the id. If it differs from the table's "en" value,
    // the translation may belong to another sentence, so the caller's text is returned.
    EXPECT_EQ(t.GetText("text_3007", "Success!", "ja"), "Success!")
        << "English differs: the game's text wins";
    // A known id with no text for the language falls back to English, while an unknown id gives an
    // empty text even though English was passed.
    EXPECT_EQ(t.GetText("text_3007", "Successfully", "vi"), "Successfully");
    EXPECT_EQ(t.GetText("text_9999", "Successfully", "ja"), "");
}

TEST_F(TextTranslatorTest, OutOfRangeLanguageIndexReadsAsEnglish) {
    TextTranslator& t = WithTable(kTable);
    // An index past the end of the language list must not be used to read from it; both text and
    // font behave as for English.
    SettingController::CurrentLanguage(99);
    EXPECT_EQ(t.GetCurrentLanguageTextByContentDefault("Successfully"), "Successfully");
    EXPECT_EQ(t.GetFontByCurrentLanguage("Title.ttf"), "Title.ttf");
}

} // namespace

// The interface catalogue is in the packaged table, and every text there keeps its placeholders
// and colour tags in each language (a translation without "{0}" would drop the number it shows).
TEST_F(TextTranslatorTest, PackagedTableHoldsTheInterfaceTextsWithTheirPlaceholders) {
    const auto text = game::LoadPackagedText(TextTranslator::TABLE_RESOURCE_NAME);
    ASSERT_TRUE(text);
    const auto table = nlohmann::json::parse(*text);
    // Gathers the plain texts and the English side of the messages into one list, so that a single
    // loop can look for each as a key.
    std::vector<std::string_view> catalogue(game::InterfaceTexts::CONTENT_TEXTS.begin(),
                                            game::InterfaceTexts::CONTENT_TEXTS.end());
    for (const auto& message : game::InterfaceTexts::MESSAGES) catalogue.push_back(message.english);
    for (std::string_view english : catalogue) EXPECT_TRUE(table.contains(std::string(english))) << english;
    // Collects numbered placeholders: "{0} of {1}" gives {0} and {1}. A multiset ignores order, so
    // a translation may move them, but it still counts repeats, so one used twice must stay twice.
    // A brace without a digit after it, or without a closing brace, is skipped.
    const auto fields = [](const std::string& s) {
        std::multiset<std::string> found;
        for (std::size_t at = s.find('{'); at != std::string::npos; at = s.find('{', at + 1)) {
            const std::size_t close = s.find('}', at);
            // The size check comes before s[at + 1] is read. The cast matters because isdigit is
            // undefined for negative values, which a UTF-8 byte can be as a plain char.
            if (close != std::string::npos && at + 1 < s.size() &&
                std::isdigit(static_cast<unsigned char>(s[at + 1])))
                found.insert(s.substr(at, close - at + 1));
        }
        return found;
    };
    // Counts opening colour tags only, so a changed colour value or a lost closing tag does not
    // show up here.
    const auto tags = [](const std::string& s) {
        std::size_t n = 0;
        for (std::size_t at = s.find("<color"); at != std::string::npos; at = s.find("<color", at + 1)) ++n;
        return n;
    };
    for (const auto& [key, entry] : table.items()) {
        // These keys are ids, not English sentences, so they have no placeholders to compare with.
        if (key.rfind("text_", 0) == 0) continue;
        for (const auto& [code, value] : entry.items()) {
            // Reading a value that is not a string as one would throw and end the test before the
            // remaining entries are checked.
            if (!value.is_string()) continue;
            SCOPED_TRACE(key + " / " + code);
            EXPECT_EQ(fields(value.get<std::string>()), fields(key));
            EXPECT_EQ(tags(value.get<std::string>()), tags(key));
        }
    }
}
