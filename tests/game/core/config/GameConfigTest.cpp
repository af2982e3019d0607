/*
 * Checks the process-wide table of configuration fields through its lookups, its setters and the
 * static members other code reads, all of which must see the same storage. ReadByName turns a
 * field into one variant type by the type its table row states, and ExpectValue compares the held
 * type first and the value second. Rows of data drive the tests for defaults, for accepted values
 * and for refused ones. The fields outlive a test, so the fixture puts the defaults back on both
 * sides of it.
 */
#include "game/core/config/GameConfig.h"

#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <variant>

namespace game {
namespace {

using Value = std::variant<int, float, bool, std::string, ConfigColor>;

class GameConfigTest : public ::testing::Test {
protected:
    // Guards against values left behind by tests of other fixtures in the same process; the reset
    // in TearDown keeps this test's writes from reaching them.
    void SetUp() override { GameConfig::ResetToDefaults(); }
    void TearDown() override { GameConfig::ResetToDefaults(); }
};

// Reads any scalar field by name, so a test can compare values without knowing the field's type.
std::optional<Value> ReadByName(std::string_view name) {
    const ConfigFieldInfo* info = GameConfig::FindByName(name);
    if (!info) return std::nullopt;
    // The stated type picks the getter, so its optional is taken to hold a value and is
    // dereferenced without a check.
    switch (info->type) {
    case ConfigFieldType::INT:
        return Value{*GameConfig::GetIntByName(name)};
    case ConfigFieldType::FLOAT:
        return Value{*GameConfig::GetFloatByName(name)};
    case ConfigFieldType::BOOL:
        return Value{*GameConfig::GetBoolByName(name)};
    case ConfigFieldType::STRING:
        return Value{*GameConfig::GetStringByName(name)};
    case ConfigFieldType::COLOR:
        // A color is read through the field's key and not its name, so a color field needs a
        // remote key to be readable here, as MAIN_COLOR has maColor.
        return Value{*GameConfig::GetColorByKey(info->key)};
    case ConfigFieldType::STRING_LIST:
        // Value has no alternative for a list, so a list field answers the same as an unknown
        // name. Tests look at LANGUAGE_CODES directly instead.
        return std::nullopt;
    }
    return std::nullopt;
}

// Compares the alternative before the value, so an int 1 and a float 1.0 count as different. A
// failed ASSERT leaves only this helper; the calling test goes on with its next row.
void ExpectValue(const Value& expected, const std::optional<Value>& actual, std::string_view label) {
    ASSERT_TRUE(actual.has_value()) << label;
    ASSERT_EQ(expected.index(), actual->index()) << label;
    // A float may differ by a few units in the last place. A ConfigColor takes the exact
    // comparison below, which is why expected channels are written as divisions such as 160.0f /
    // 255.0f and not as rounded decimals.
    if (auto* f = std::get_if<float>(&expected)) {
        EXPECT_FLOAT_EQ(*f, std::get<float>(*actual)) << label;
    } else {
        EXPECT_TRUE(expected == *actual) << label;
    }
}

// The literal in a row also states the field's type: 1 makes an int, 0.05f a float and false a
// bool. GDPR_ENABLE is therefore expected to be a float, while CUSTOM_MAP_OR_SONG_ENABLE is an
// int.
TEST_F(GameConfigTest, SampleFieldsHaveTheirDefaultsAndKeys) {
    struct Row {
        std::string_view name;
        std::string_view key; // empty: fixed at its default
        Value value;
    };
    const Row rows[] = {
        {"MUSIC_TIME_OFFSET", "DTPMUSIC", 0.05f},
        {"DEFAULT_TIME_OFFSET", "DTCDEF", 0.175f},
        {"BASE_BOX_SPEED", "DBSPEED", 6.25f},
        {"OUT_BOX_RANGE", "OBOXT", 1.5f},
        {"LANDSCAPE_LINE_POSITION_Y", "", -2.7f},
        {"DUEL_LINE_POSITION_Y", "TFLINEPY", 4.2f},
        {"DUEL_MIN_TIME_CHANGE_FOCUS", "TFMINTCF", 0.5f},
        {"DUEL_MIN_DISTANCE_CHANGE_FOCUS", "TFMINDCF", 0.5f},
        {"IS_AUTO_PLAY", "", false},
        {"IS_SHOW_OP_NOTE_IN_TUTORIAL", "ISOPNINTU", 1},
        {"HIT_STATS_SCALE", "", 200},
        {"CHARACTER_TEST_MODE_UNLOCK_WEEK", "CTMUW", -1},
        {"SEED_WEEK_SORT", "SDWEEKSRT", 123456789},
        {"MAX_WEEK_IN_GAME", "MAXWSIGAME", 100000},
        {"DEFAULT_UNLOCKED_CHARACTER_IDS", "UNLOCKCID", std::string("hero,blaze,Captain")},
        {"DEFAULT_GUN_ID", "", std::string("gun-1")},
        {"FIRST_SONG_ID", "TUTOSID", std::string()},
        {"CUSTOM_MAP_OR_SONG_ENABLE", "CUSTOMMOS", 1},
        {"CUSTOM_MAP_OR_SONG_DISABLE", "", 0},
        {"CUSTOM_MAP_AND_SONG_ENABLE", "", 1},
        {"CUSTOM_MAP_ENABLE", "", 2},
        {"CUSTOM_SONG_ENABLE", "", 3},
        {"FORCE_UPDATE_WEEK", "NWEEKCWSFU", -1},
        {"MAX_COIN_TO_UNLOCK_SONG", "MAXCNTUS", 0},
        {"COUNTRY_NOT_CONTACT_ADMIN", "COUNTRYNCA", std::string("CN")},
        {"NEW_VERSION_GAME_MESSAGE", "NEWVGDM",
         std::string("We have new version of {song_name} of {week_name}, do you want to try?")},
        {"GAME_VERSION", "", std::string("4.5.0")},
        {"GAME_RESULT_VERSION", "GAME_RESULT", 0},
        {"EVENT_XMAS_ENABLE", "EVENT_XMAS", 0},
        {"DEFAULT_LATENCY_BLUETOOTH", "DLATENCYBT", 400.0f},
        {"MAIN_COLOR", "maColor", ConfigColor{160.0f / 255.0f, 221.0f / 255.0f, 1.0f, 1.0f}},
        {"TIME_BETWEEN_MAIN_INTERSTITIALS", "TBTAVIDEO", 5},
        {"TIME_BETWEEN_OTHER_INTERSTITIALS", "TBTAVIDEO2", 60},
        {"GDPR_ENABLE", "GDPRENABLE", 0.0f},
        {"CHARACTER_TEST_EARLY_TAP_MARGIN", "OTMUMT", 0.4f},
        {"CHARACTER_TEST_EXCERPT_TIME", "TIMECTS", 45.0f},
        {"FOOD_MODE_EXCERPT_TIME", "TIMEFOODS", 30.0f},
    };
    for (const Row& row : rows) {
        const ConfigFieldInfo* info = GameConfig::FindByName(row.name);
        ASSERT_NE(info, nullptr) << row.name;
        EXPECT_EQ(info->key, row.key) << row.name;
        // Fields with an empty key cannot be found by key. For the others both lookups must return
        // the same row address, not merely an equal row.
        if (!row.key.empty()) {
            EXPECT_EQ(GameConfig::FindByKey(row.key), info) << row.key;
        }
        ExpectValue(row.value, ReadByName(row.name), row.name);
    }
    // The lookups read the very fields other code reads directly.
    EXPECT_FLOAT_EQ(GameConfig::BASE_BOX_SPEED, 6.25f);
    // The default is compared with what CloudStorageAddress builds from the path, so the two must
    // change together.
    EXPECT_EQ(GameConfig::SONG_DATA_ADS_URL, GameConfig::CloudStorageAddress(GameConfig::SONG_DATA_ADS_PATH));
}

// Works in both directions. Each listed key must be found, and the number of remote keys must
// equal the length of the list, so a key added to the table but not listed here fails the count.
TEST_F(GameConfigTest, KeyTableCoversEveryRemoteKeyOnce) {
    const std::vector<std::string_view> expected = {
        "ADMOBAEM",    "ADSBANNER",   "ADSFULLID",   "ADSOPENID",  "ADSREFULL",  "ADSREWARD",
        "ADSVOLUME",   "ALACENTYE",   "ANIMTIME",    "BICINH",     "CAMDEFWITH", "CBTCU",
        "CCOMBOTE",    "CHACU",       "CHEALTHBARE", "CHMUW",      "CLADSBNFEN", "CLADSBNHRS",
        "COINBRBA",    "COUNTRYNCA",  "CSDISU",      "CSFBU",      "CSONGOE",    "CSTTU",
        "CSYTU",       "CTMUW",       "CTOUCHEFFE",  "CUSTOMMOS",  "CUSWPSM",    "DBSIZE",
        "DBSPEED",     "DEFQLTLV",    "DFHTHINCF",   "DGDMODE",    "DLATENCYBT", "DSONGATU",
        "DTCDEF",      "DTPMUSIC",    "EDCHARBTN",   "EDSONGBTN",  "EGABL",      "ERSONGIR",
        "ETLSD",       "ETLSDA",      "EVENT_XMAS",  "GABDG",      "GACHASE",    "GAME_RESULT",
        "GMCOINBAE",   "HDCSAM",      "HEACU",       "HELLMED",    "HELLMEDMH",  "HELLMMINS",
        "HINSAM",      "ICOINSE",     "IGTSGIFT",    "ISASEIF",    "ISBINGAME",  "ISCLLAPI",
        "ISGBANNERFU", "ISLKSWCH",    "ISLOCKNTUP",  "ISLOGINBE",  "ISOPNINTU",  "ISRAE",
        "ISSFUWCW",    "ISSHADSPU",   "ISSHCHSELEC", "ISSHOWCHAR", "ISUSEBSER",  "LINEPOSY",
        "LINEPOSYHI",  "LINEPOSYLOW", "MAXCNTUC",    "MAXCNTUS",   "MAXHEL",     "MAXHLFS",
        "MAXHLNC",     "MAXMTTAREA",  "MAXNIBES",    "MAXWSIGAME", "MINTCF",     "MINTSOAMN",
        "MLATIME",     "MODESELECT3", "NATUSONG",    "NCBCMUBC",   "NCIFECNU",   "NCIFESNU",
        "NCOINBES",    "NCOINBESC",   "NCOINBESCT",  "NCOINBESSG", "NCOINBESTH", "NCOINBESWC",
        "NCOINGMBA",   "NCOINUES",    "NCUCHARD",    "NEWVGDM",    "NEWVGFUURL", "NEWVGURL",
        "NHEDD",       "NHEXSONG",    "NOTCU",       "NSBSMUBC",   "NSTUSONG",   "NTGMCBAPD",
        "NTPGCSADS",   "NTPGCSOADS",  "NTSAOD",      "NUMBCFCHAR", "NUMLVSBING", "NUMREVIVAL",
        "NUMUW",       "NWEEKCWSFU",  "OBOXT",       "OMNIW",      "OPTPY",      "OTTOBFV",
        "PLINEPOSY",   "POLICYURL",   "REPLDLGTYPE", "SDWEEKSRT",  "SGMUW",      "SKILLENABLE",
        "SLANGUAGEE",  "SONGDTAURL",  "SONGDTURL",   "TAPPOSSET",  "TBNAAAOA",   "TFLINEPY",
        "TFMINDCF",    "TFMINTCF",    "TFMUW",       "THMUW",      "TIMEB2NCI",  "TIMEMRBAR",
        "TIMEPGFR",    "TIMEPSFR",    "TIMEUDAR",    "TIMEWLAOA",  "TIMEYTLOAD", "TOUEU",
        "TPGSCSA",     "TUTOSID",     "UNAB",        "UNLOCKCID",  "UNLOCKWEEK", "VOICEAFTER",
        "VOICEBEFORE", "WEEKIDHNV",   "maColor",     "TBTAVIDEO",  "TBTAVIDEO2", "GDPRENABLE",
        "OTMUMT",      "TIMECTS",     "TIMEFOODS"};
    std::set<std::string_view> seenKeys, seenNames;
    for (const ConfigFieldInfo& f : GameConfig::Fields()) {
        EXPECT_TRUE(seenNames.insert(f.name).second) << "duplicate field " << f.name;
        // Many fields share the empty key, so it has to be skipped before the check for
        // duplicates, or the second such field would fail it.
        if (f.key.empty()) continue;
        EXPECT_TRUE(seenKeys.insert(f.key).second) << "duplicate key " << f.key;
        // A longer key makes the remote lookup log an error, as the 13-character key in
        // RemoteConfigTest shows.
        EXPECT_LE(f.key.size(), 12u) << f.key;
    }
    for (std::string_view key : expected) EXPECT_NE(GameConfig::FindByKey(key), nullptr) << key;
    EXPECT_EQ(GameConfig::RemoteKeys().size(), expected.size());
    // The duel keys go by their TF spelling only; keys are case-sensitive.
    for (std::string_view key : {"TRLINEPY", "TRMINTCF", "TRMINDCF", "dbspeed", "MACOLOR", ""})
        EXPECT_EQ(GameConfig::FindByKey(key), nullptr) << key;
}

// Code and name belong together by index, so an entry added to or moved in one list needs the same
// change in the other.
TEST_F(GameConfigTest, LanguageTablesAreParallel) {
    ASSERT_EQ(GameConfig::LANGUAGE_CODES.size(), 11u);
    ASSERT_EQ(GameConfig::LANGUAGE_NAMES.size(), 11u);
    EXPECT_EQ(GameConfig::LANGUAGE_CODES[1], "en");
    EXPECT_EQ(GameConfig::LANGUAGE_NAMES[1], "English");
    EXPECT_EQ(GameConfig::LANGUAGE_CODES[10], "zh-CN");
    EXPECT_EQ(GameConfig::LANGUAGE_NAMES[9], "Tiếng Việt");
}

TEST_F(GameConfigTest, SetByKeyRoundTripsEachType) {
    struct Row {
        std::string_view key;
        nlohmann::json value;
        Value expected;
    };
    // A color is text of the form #RRGGBB or #RRGGBBAA. In "#FF000080" the last pair is
    // hexadecimal 80, or 128, which gives an alpha of 128/255; without that pair alpha is 1.
    // Lower-case digits work too.
    const Row rows[] = {
        {"MAXHEL", 50, 50},
        {"CTMUW", -3, -3},
        {"NATUSONG", "12", 12}, // remote values arrive as text
        {"MAXHLNC", 4.0, 4},    // an integral number is an int
        {"DBSPEED", 7.5, 7.5f},
        {"DTPMUSIC", "-0.25", -0.25f},
        {"GDPRENABLE", 1, 1.0f},
        {"TUTOSID", "bopeebo", std::string("bopeebo")},
        {"SONGDTURL", "", std::string()},
        {"maColor", "#FF000080", ConfigColor{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}},
        {"maColor", "#00ff00", ConfigColor{0.0f, 1.0f, 0.0f, 1.0f}},
    };
    // Rows are applied with no reset between them, so a later row for the same key overwrites the
    // earlier one, and maColor ends up green.
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.key));
        EXPECT_TRUE(GameConfig::SetByKey(row.key, row.value));
        // FindByKey is dereferenced unchecked, so a row in this table must use a key the
        // configuration knows.
        ExpectValue(row.expected, ReadByName(GameConfig::FindByKey(row.key)->name), row.key);
    }
    // Reading the members directly shows that the setter wrote the live fields and not a copy
    // beside them.
    EXPECT_FLOAT_EQ(GameConfig::BASE_BOX_SPEED, 7.5f);
    EXPECT_EQ(GameConfig::FIRST_SONG_ID, "bopeebo");

    // Text as the remote service delivers it.
    EXPECT_TRUE(GameConfig::SetByKeyFromString("NUMREVIVAL", " 4 "));
    // Blanks around a number are ignored, whereas the text field below keeps its own, two on each
    // side.
    EXPECT_EQ(GameConfig::NUMBER_REVIVAL, 4);
    EXPECT_TRUE(GameConfig::SetByKeyFromString("OBOXT", "2.5"));
    EXPECT_FLOAT_EQ(GameConfig::OUT_BOX_RANGE, 2.5f);
    EXPECT_TRUE(GameConfig::SetByKeyFromString("NEWVGDM", "  spaced  "));
    EXPECT_EQ(GameConfig::NEW_VERSION_GAME_MESSAGE, "  spaced  ");

    // Fields without a remote key are reached by name.
    EXPECT_TRUE(GameConfig::SetByName("IS_AUTO_PLAY", true));
    EXPECT_TRUE(GameConfig::IS_AUTO_PLAY);
    EXPECT_TRUE(GameConfig::SetByName("DEFAULT_GUN_ID", "gun-2"));
    EXPECT_EQ(GameConfig::GetStringByName("DEFAULT_GUN_ID"), "gun-2");
    // A list is replaced as a whole and not merged, so eleven codes become one.
    EXPECT_TRUE(GameConfig::SetByName("LANGUAGE_CODES", nlohmann::json::array({"en"})));
    EXPECT_EQ(GameConfig::LANGUAGE_CODES, std::vector<std::string>{"en"});

    // The reset must undo writes made by key and by name alike, and bring the shortened list back
    // to its eleven entries.
    GameConfig::ResetToDefaults();
    EXPECT_FLOAT_EQ(GameConfig::BASE_BOX_SPEED, 6.25f);
    EXPECT_FALSE(GameConfig::IS_AUTO_PLAY);
    EXPECT_EQ(GameConfig::LANGUAGE_CODES.size(), 11u);
    EXPECT_EQ(GameConfig::MAIN_COLOR, (ConfigColor{160.0f / 255.0f, 221.0f / 255.0f, 1.0f, 1.0f}));
}

// A refused write has to do two things: return false and leave the field as it was, so that a
// malformed remote value does not replace a usable one.
TEST_F(GameConfigTest, UnknownKeysAndWrongTypesAreRefusedWithoutChange) {
    struct Row {
        std::string_view key;
        nlohmann::json value;
        std::string_view field; // the field that must keep its value; empty for unknown keys
    };
    // Numbers out of range are refused, not wrapped or clamped: 3000000000 exceeds the largest
    // 32-bit int, 2147483647, and 1e300 exceeds the float range of about 3.4e38. Text must be
    // numeric to its last character, so "12abc" and "1,5" fail. The words nan and inf are refused
    // as well, and true does not pass for an int.
    const Row rows[] = {
        {"NOPE", 1, ""},
        {"TRLINEPY", 9.0, "DUEL_LINE_POSITION_Y"},
        {"", 1, ""},
        {"MAXHEL", "abc", "DEFAULT_MAX_HEALTH"},
        {"MAXHEL", "12abc", "DEFAULT_MAX_HEALTH"},
        {"MAXHEL", "", "DEFAULT_MAX_HEALTH"},
        {"MAXHEL", 1.5, "DEFAULT_MAX_HEALTH"},
        {"MAXHEL", true, "DEFAULT_MAX_HEALTH"},
        {"MAXHEL", 3000000000LL, "DEFAULT_MAX_HEALTH"},
        {"MAXHEL", "99999999999", "DEFAULT_MAX_HEALTH"},
        {"DBSPEED", "fast", "BASE_BOX_SPEED"},
        {"DBSPEED", "nan", "BASE_BOX_SPEED"},
        {"DBSPEED", "inf", "BASE_BOX_SPEED"},
        {"DBSPEED", "1,5", "BASE_BOX_SPEED"},
        {"DBSPEED", 1e300, "BASE_BOX_SPEED"},
        {"DBSPEED", nlohmann::json::object(), "BASE_BOX_SPEED"},
        {"DBSPEED", nullptr, "BASE_BOX_SPEED"},
        {"TUTOSID", 5, "FIRST_SONG_ID"},
        {"TUTOSID", nlohmann::json::array(), "FIRST_SONG_ID"},
        {"maColor", "red", "MAIN_COLOR"},
        {"maColor", "#12345", "MAIN_COLOR"},
        {"maColor", "#GG0000", "MAIN_COLOR"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.key) + " <- " + row.value.dump());
        // The value read before the write is the reference, so rows need no expected default. It
        // stays empty for rows that name no field, and the comparison is then skipped. TRLINEPY
        // names a field although the key is unknown, to show that the old spelling does not reach
        // the duel field.
        std::optional<Value> before;
        if (!row.field.empty()) before = ReadByName(row.field);
        EXPECT_FALSE(GameConfig::SetByKey(row.key, row.value));
        if (before) ExpectValue(*before, ReadByName(row.field), row.field);
    }
    // Text for an int field may not have a decimal point, even with a zero fraction. The JSON
    // number 4.0, in contrast, is accepted for an int field.
    EXPECT_FALSE(GameConfig::SetByKeyFromString("NUMREVIVAL", "2.0"));
    EXPECT_EQ(GameConfig::NUMBER_REVIVAL, 2);
    EXPECT_FALSE(GameConfig::SetByName("IS_AUTO_PLAY", 2));
    // One wrong element refuses the whole list: the valid "en" before it is not kept, and all
    // eleven codes stay.
    EXPECT_FALSE(GameConfig::SetByName("LANGUAGE_CODES", nlohmann::json::array({"en", 3})));
    EXPECT_EQ(GameConfig::LANGUAGE_CODES.size(), 11u);

    // Typed reads answer nothing for another type or an unknown name.
    EXPECT_FALSE(GameConfig::GetIntByKey("DBSPEED").has_value());
    EXPECT_FALSE(GameConfig::GetStringByKey("MAXHEL").has_value());
    EXPECT_FALSE(GameConfig::GetIntByName("NO_SUCH_FIELD").has_value());
    EXPECT_FALSE(GameConfig::GetIntByName("DEFAULT_GUN_ID").has_value());
}

} // namespace
} // namespace game
