/*
 * Keeps a registry that ties each listed GameConfig field to its name, remote key, type, default
 * and optional range, and searches it to read, write or reset fields. A write goes from a Set
 * method through the search to SetEntry, which tests the range and then lets Assign convert the
 * JSON value and store it if the conversion succeeds. Reads by key or name use the same search.
 * Rows point at the static fields themselves, so code that reads a field directly sees a write at
 * once. The registry is built during start-up, and no lock guards the fields.
 */
#include "game/core/config/GameConfig.h"

#include "engine/debug/Log.h"
#include "game/core/config/ConfigValueParse.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <variant>

namespace game {

namespace {

using FieldRef = std::variant<int*, float*, bool*, std::string*, ConfigColor*, std::vector<std::string>*>;
using FieldValue = std::variant<int, float, bool, std::string, ConfigColor, std::vector<std::string>>;

// The values a numeric field accepts, both ends included.
struct Bounds {
    // A double holds each 32-bit int and each float exactly, so one struct serves both kinds of
    // field.
    double low;
    double high;
};

// One registry row. `ref` and `initial` must hold matching alternatives of their variants, because
// ResetToDefaults asks `initial` for the type that `ref` points to; MakeEntry ensures this by
// building both from one field.
struct Entry {
    ConfigFieldInfo info;
    FieldRef ref;
    // A copy taken when the row is built, so later writes to the field do not change it.
    FieldValue initial;
    // Empty means that the field has no range test, only the type conversion.
    std::optional<Bounds> bounds;
};

// The ranges of the remote value families. A value outside them does not tune the game but breaks
// it (a zero box size divides the score by zero, a far line or a huge wait never lets a song end, a
// negative coin amount takes coins), so it is refused and the field keeps its value.
constexpr Bounds kBoxSize{0.25, 8.0};       // world units
// Also used by the int field HELL_MODE_MIN_SPEED, which therefore takes the whole numbers 1 to 25.
constexpr Bounds kScrollSpeed{1.0, 25.0};   // world units per second
constexpr Bounds kCameraWidth{1.0, 32.0};   // world units
constexpr Bounds kLinePosition{-4.25, 4.5}; // world y: lower, the line leaves the view and notes go unjudged
constexpr Bounds kWaitSeconds{0.0, 30.0};   // waits and lengths of screen and play routines
constexpr Bounds kExcerptSeconds{1.0, 600.0};              // stretches of a song the short modes play
constexpr Bounds kOffsetSeconds{-2.0, 2.0};                // shifts of the note clock against the music
// Zero has to stay allowed: the two price caps, MAX_COIN_TO_UNLOCK_SONG and
// MAX_COIN_TO_UNLOCK_CHARACTER, use it for "no cap".
constexpr Bounds kCoins{0.0, GameConfig::MAX_COIN_AMOUNT}; // prices, bonuses and grants

// Derives the type tag from the field's own C++ type at compile time, so a table row cannot state
// a wrong one. The last branch takes whatever is left, which here is the string list; a further
// field type needs its own branch in this function and in Assign, and a place in both variants.
template <class T>
constexpr ConfigFieldType TypeOf() {
    if constexpr (std::is_same_v<T, int>)
        return ConfigFieldType::INT;
    else if constexpr (std::is_same_v<T, float>)
        return ConfigFieldType::FLOAT;
    else if constexpr (std::is_same_v<T, bool>)
        return ConfigFieldType::BOOL;
    else if constexpr (std::is_same_v<T, std::string>)
        return ConfigFieldType::STRING;
    else if constexpr (std::is_same_v<T, ConfigColor>)
        return ConfigFieldType::COLOR;
    else
        return ConfigFieldType::STRING_LIST;
}

// T is deduced from the field, whose address and present value go into the row. The field must
// already be initialised when this runs, since that value becomes its default. The address stays
// usable because the fields are static.
template <class T>
Entry MakeEntry(std::string_view name, std::string_view key, T& field,
                std::optional<Bounds> bounds = std::nullopt) {
    return Entry{ConfigFieldInfo{name, key, TypeOf<T>()}, FieldRef{&field}, FieldValue{field}, bounds};
}

// #NAME makes the lookup name from the same token that names the field, so the two cannot drift
// apart. Renaming a field therefore also changes the name that SetByName and the ByName getters
// accept.
#define CONFIG_FIELD(NAME, KEY) MakeEntry(#NAME, KEY, GameConfig::NAME)
// A range has an effect on int and float fields only; OutOfBounds finds no number to test for the
// other types.
#define CONFIG_RANGED(NAME, KEY, BOUNDS) MakeEntry(#NAME, KEY, GameConfig::NAME, BOUNDS)

// Both vectors are filled once and not resized afterwards, which keeps the row pointers, info
// pointers and spans handed out below valid while the registry lives. `infos` repeats the info
// part of the rows because Fields needs them side by side in memory.
struct Registry {
    std::vector<Entry> entries;
    std::vector<ConfigFieldInfo> infos;
};

// Built on first use, which the static below forces during start-up: the values it records as
// defaults are then the compiled-in initialisers, before any code has had a chance to change them.
Registry& TheRegistry() {
    // The lambda runs once, on the first call; the language makes that initialisation of a local
    // static thread-safe. Later calls just return the reference.
    static Registry registry = [] {
        Registry r;
        // Row order is the order in which Fields and RemoteKeys report. An empty key marks a field
        // that no remote key can reach, though SetByName still can. Searches stop at the first
        // match, so a key given to two rows would reach only the earlier one.
        r.entries = {
            CONFIG_RANGED(MUSIC_TIME_OFFSET, "DTPMUSIC", kOffsetSeconds),
            CONFIG_RANGED(DEFAULT_TIME_OFFSET, "DTCDEF", kOffsetSeconds),
            CONFIG_RANGED(BASE_BOX_SPEED, "DBSPEED", kScrollSpeed),
            CONFIG_RANGED(BOX_SIZE, "DBSIZE", kBoxSize),
            CONFIG_FIELD(OUT_BOX_RANGE, "OBOXT"),
            CONFIG_FIELD(MAX_MATCH_AREA, "MAXMTTAREA"),
            CONFIG_FIELD(MAX_HOLD_LENGTH_COUNT, "MAXHLNC"),
            CONFIG_FIELD(MIN_TIME_SAME_LANE, "TIMEB2NCI"),
            CONFIG_FIELD(MIN_TIME_SHOW_OP_NOTE, "MINTSOAMN"),
            CONFIG_FIELD(IS_SHOW_OP_NOTE_IN_TUTORIAL, "ISOPNINTU"),
            CONFIG_RANGED(LINE_POSITION_Y, "LINEPOSY", kLinePosition),
            CONFIG_RANGED(LINE_POSITION_Y_HIGH, "LINEPOSYHI", kLinePosition),
            CONFIG_RANGED(LINE_POSITION_Y_LOW, "LINEPOSYLOW", kLinePosition),
            CONFIG_FIELD(LANDSCAPE_LINE_POSITION_Y, ""),
            CONFIG_RANGED(SECOND_LINE_POSITION_Y, "PLINEPOSY", kLinePosition),
            CONFIG_RANGED(DUEL_LINE_POSITION_Y, "TFLINEPY", kLinePosition),
            CONFIG_FIELD(SHOOTING_LINE_POSITION_Y, ""),
            CONFIG_FIELD(DEFAULT_TAP_AREA_POSITION, "TAPPOSSET"),
            CONFIG_FIELD(DEFAULT_NOTE_DIRECTION, ""),
            CONFIG_FIELD(IS_AUTO_PLAY, ""),
            CONFIG_RANGED(MIN_TIME_CHANGE_FOCUS, "MINTCF", kWaitSeconds),
            CONFIG_RANGED(DUEL_MIN_TIME_CHANGE_FOCUS, "TFMINTCF", kWaitSeconds),
            CONFIG_FIELD(DUEL_MIN_DISTANCE_CHANGE_FOCUS, "TFMINDCF"),
            CONFIG_FIELD(FOCUS_SWITCH_BEATS, "NUMBCFCHAR"),
            CONFIG_FIELD(MAX_CAMERA_ASPECT, ""),
            CONFIG_RANGED(CAMERA_DEFAULT_WIDTH, "CAMDEFWITH", kCameraWidth),
            CONFIG_FIELD(VOICE_BPM_DELTA_BEFORE, "VOICEBEFORE"),
            CONFIG_FIELD(VOICE_BPM_DELTA_AFTER, "VOICEAFTER"),
            CONFIG_FIELD(IS_SHOW_CHARACTER, "ISSHOWCHAR"),
            CONFIG_FIELD(INTRO_ANIMATION_ALL_MODES, "ISASEIF"),
            CONFIG_RANGED(ANIMATION_DELAY, "ANIMTIME", kWaitSeconds),
            CONFIG_RANGED(TIME_VIDEO_LOAD, "TIMEYTLOAD", kWaitSeconds),
            CONFIG_FIELD(HIT_STATS_SCALE, ""),
            CONFIG_FIELD(MAX_COMBO_BONUS_PER_HIT, ""),
            CONFIG_FIELD(HEALTH_BOOST_MULTIPLIER, ""),
            CONFIG_FIELD(SPEED_DOWN_MULTIPLIER, ""),
            CONFIG_FIELD(SPEED_UP_MULTIPLIER, ""),
            CONFIG_FIELD(DEFAULT_MAX_HEALTH, "MAXHEL"),
            CONFIG_FIELD(HEALTH_INCREASE_RATIO, "HINSAM"),
            CONFIG_FIELD(DEFAULT_HP_DECREASE, "HDCSAM"),
            CONFIG_FIELD(HP_BONUS_BY_LONG_NOTE_RATIO, ""),
            CONFIG_FIELD(DEFAULT_GAME_DIFFICULTY, "DGDMODE"),
            CONFIG_FIELD(HELL_MODE_ENEMY_DAMAGE, "HELLMED"),
            CONFIG_FIELD(HELL_MODE_MIN_HP_REMAIN, "HELLMEDMH"),
            CONFIG_RANGED(HELL_MODE_MIN_SPEED, "HELLMMINS", kScrollSpeed),
            CONFIG_FIELD(NUMBER_REVIVAL, "NUMREVIVAL"),
            CONFIG_FIELD(LAUNCHES_FREE_REVIVAL, "TIMEPGFR"),
            CONFIG_FIELD(TIME_PLAY_SONG_FREE_REVIVAL, "TIMEPSFR"),
            CONFIG_RANGED(UNDYING_TIME_AFTER_REVIVAL, "TIMEUDAR", kWaitSeconds),
            CONFIG_RANGED(REVIVAL_REWIND_TIME, "TIMEMRBAR", kWaitSeconds),
            CONFIG_FIELD(REPLAY_DIALOG_TYPE, "REPLDLGTYPE"),
            CONFIG_FIELD(FOOD_MODE_MAX_HEALTH, "MAXHLFS"),
            CONFIG_FIELD(FOOD_MODE_DAMAGE_BASE, "DFHTHINCF"),
            CONFIG_FIELD(MIDI_NOTE_LANE_INTERVAL, "OMNIW"),
            CONFIG_FIELD(CHARACTER_TEST_TUTORIAL_LINE_OFFSET, "OPTPY"),
            CONFIG_FIELD(CHARACTER_TEST_VOICE_MUTE_TIME, "OTTOBFV"),
            CONFIG_FIELD(CHARACTER_TEST_EARLY_TAP_MARGIN, "OTMUMT"),
            CONFIG_RANGED(CHARACTER_TEST_EXCERPT_TIME, "TIMECTS", kExcerptSeconds),
            CONFIG_RANGED(FOOD_MODE_EXCERPT_TIME, "TIMEFOODS", kExcerptSeconds),
            CONFIG_FIELD(DEFAULT_GUN_ID, ""),
            CONFIG_FIELD(SKILL_ENABLE, "SKILLENABLE"),
            CONFIG_FIELD(NUM_ADS_TO_UNLOCK_SONG, "NATUSONG"),
            CONFIG_FIELD(NUM_STARS_TO_UNLOCK_SONG, "NSTUSONG"),
            CONFIG_FIELD(CAN_UNLOCK_SONG_BY_STARS, "CUSWPSM"),
            CONFIG_FIELD(MAX_LAST_SONGS_UNLOCK, ""),
            CONFIG_FIELD(DEFAULT_LAST_SONG_ID, ""),
            CONFIG_FIELD(FIRST_SONG_ID, "TUTOSID"),
            CONFIG_FIELD(IS_GO_TO_FIRST_SONG, "IGTSGIFT"),
            CONFIG_FIELD(MAX_WEEK_IN_GAME, "MAXWSIGAME"),
            CONFIG_FIELD(SEED_WEEK_SORT, "SDWEEKSRT"),
            CONFIG_FIELD(UNLOCK_WEEK_WITH_ADS, "UNLOCKWEEK"),
            CONFIG_FIELD(DUEL_MODE_UNLOCK_WEEK, "TFMUW"),
            CONFIG_FIELD(NOTE_UP_MODE_UNLOCK_WEEK, "NUMUW"),
            CONFIG_FIELD(CHALLENGE_MODE_UNLOCK_WEEK, "CHMUW"),
            CONFIG_FIELD(TILES_HOP_MODE_UNLOCK_WEEK, "THMUW"),
            CONFIG_FIELD(SHOOTING_GAME_MODE_UNLOCK_WEEK, "SGMUW"),
            CONFIG_FIELD(CHARACTER_TEST_MODE_UNLOCK_WEEK, "CTMUW"),
            CONFIG_FIELD(IS_LOCK_NOTE_UP, "ISLOCKNTUP"),
            CONFIG_FIELD(IS_LOCK_SWAP_CHARACTER, "ISLKSWCH"),
            CONFIG_FIELD(DEFAULT_UNLOCKED_CHARACTER_IDS, "UNLOCKCID"),
            CONFIG_FIELD(IS_COIN_SYSTEM_ENABLED, "ICOINSE"),
            CONFIG_FIELD(DEFAULT_PLAYER_COIN, ""),
            CONFIG_RANGED(COIN_BONUS_DEFAULT, "NCOINBES", kCoins),
            CONFIG_RANGED(NUM_COIN_BONUS_WEEK_CLEAR, "NCOINBESWC", kCoins),
            CONFIG_RANGED(NUM_COIN_BONUS_END_SONG_SHOOTING, "NCOINBESSG", kCoins),
            CONFIG_RANGED(NUM_COIN_BONUS_END_SONG_TILES_HOP, "NCOINBESTH", kCoins),
            CONFIG_RANGED(NUM_COIN_BONUS_END_SONG_CHALLENGE, "NCOINBESC", kCoins),
            CONFIG_RANGED(NUM_COIN_BONUS_END_SONG_CHARACTER_TEST, "NCOINBESCT", kCoins),
            CONFIG_RANGED(NUM_COIN_UNLOCK_SONG, "NCOINUES", kCoins),
            CONFIG_FIELD(NUM_SONGS_STEP_UNLOCK_BY_COIN, "NSBSMUBC"),
            CONFIG_RANGED(NUM_COIN_INCREASE_SONG, "NCIFESNU", kCoins),
            CONFIG_RANGED(MAX_COIN_TO_UNLOCK_SONG, "MAXCNTUS", kCoins),
            CONFIG_RANGED(NUM_COIN_UNLOCK_CHARACTER, "NCUCHARD", kCoins),
            CONFIG_FIELD(NUM_CHARACTERS_STEP_UNLOCK_BY_COIN, "NCBCMUBC"),
            CONFIG_RANGED(NUM_COIN_INCREASE_CHARACTER, "NCIFECNU", kCoins),
            CONFIG_RANGED(MAX_COIN_TO_UNLOCK_CHARACTER, "MAXCNTUC", kCoins),
            CONFIG_FIELD(GET_MORE_COIN_BY_ADS_ENABLE, "GMCOINBAE"),
            CONFIG_RANGED(NUM_COIN_GET_MORE_BY_ADS, "NCOINGMBA", kCoins),
            CONFIG_FIELD(MAX_TIMES_GET_MORE_COIN_BY_ADS_PER_DAY, "NTGMCBAPD"),
            CONFIG_FIELD(COIN_BOOST_RATIO_BY_ADS, "COINBRBA"),
            CONFIG_FIELD(GACHA_SYSTEM_ENABLE, "GACHASE"),
            CONFIG_FIELD(MAX_GACHA_ITEM_ROLL, "MAXNIBES"),
            CONFIG_FIELD(IS_LOGIN_BONUS_ENABLED, "ISLOGINBE"),
            CONFIG_FIELD(IS_REWARD_ACHIEVEMENT_ENABLED, "ISRAE"),
            CONFIG_FIELD(SONG_DATA_URL, "SONGDTURL"),
            CONFIG_FIELD(SONG_DATA_ADS_URL, "SONGDTAURL"),
            CONFIG_FIELD(ENABLE_TO_LOAD_SONG_DATA, "ETLSD"),
            CONFIG_FIELD(ENABLE_TO_LOAD_SONG_DATA_ADS, "ETLSDA"),
            CONFIG_FIELD(NUM_HOURS_EXPIRY_SONG, "NHEXSONG"),
            CONFIG_FIELD(NUM_HOURS_EXPIRY_SONG_DATA_ADS, ""),
            CONFIG_FIELD(NUM_HOURS_EXPIRY_DOWNLOADED_DATA, "NHEDD"),
            CONFIG_FIELD(MAX_TIME_WAIT_LOADING_SONG_DATA, ""),
            CONFIG_FIELD(ENABLE_ASSET_PACK_BUNDLES, "EGABL"),
            CONFIG_FIELD(WAIT_ASSET_PACK_REQUEST, "GABDG"),
            CONFIG_FIELD(CHARACTER_COLLECTION_URL, "CHACU"),
            CONFIG_FIELD(HEALTH_BAR_COLLECTION_URL, "HEACU"),
            CONFIG_FIELD(NOTE_COLLECTION_URL, "NOTCU"),
            CONFIG_FIELD(TOUCH_EFFECT_COLLECTION_URL, "TOUEU"),
            CONFIG_FIELD(COMBO_TEXT_COLLECTION_URL, "CBTCU"),
            CONFIG_FIELD(CUSTOM_MAP_OR_SONG_ENABLE, "CUSTOMMOS"),
            CONFIG_FIELD(CUSTOM_MAP_OR_SONG_DISABLE, ""),
            CONFIG_FIELD(CUSTOM_MAP_AND_SONG_ENABLE, ""),
            CONFIG_FIELD(CUSTOM_MAP_ENABLE, ""),
            CONFIG_FIELD(CUSTOM_SONG_ENABLE, ""),
            CONFIG_FIELD(CUSTOM_HEALTH_BAR_ENABLE, "CHEALTHBARE"),
            CONFIG_FIELD(CUSTOM_TOUCH_EFFECT_ENABLE, "CTOUCHEFFE"),
            CONFIG_FIELD(CUSTOM_COMBO_TEXT_ENABLE, "CCOMBOTE"),
            CONFIG_FIELD(CUSTOM_SONG_OPTION_ENABLE, "CSONGOE"),
            CONFIG_FIELD(ENABLE_DOWNLOAD_SONG_BUTTON, "EDSONGBTN"),
            CONFIG_FIELD(ENABLE_DOWNLOAD_CHARACTER_BUTTON, "EDCHARBTN"),
            CONFIG_FIELD(MIN_SONGS_BEFORE_ADS, "NTPGCSADS"),
            CONFIG_FIELD(MIN_LAUNCHES_BEFORE_SCENE_ADS, "TPGSCSA"),
            CONFIG_FIELD(MIN_LAUNCHES_BEFORE_APP_OPEN_ADS, "NTPGCSOADS"),
            CONFIG_FIELD(NUM_TIMES_SHOW_APP_OPEN_ADS, "NTSAOD"),
            CONFIG_FIELD(TIME_BETWEEN_APP_OPEN_ADS, "TBNAAAOA"),
            CONFIG_RANGED(TIME_WAIT_LOAD_APP_OPEN_ADS, "TIMEWLAOA", kWaitSeconds),
            CONFIG_FIELD(ADS_EXPIRY_MINUTES, "ADMOBAEM"),
            CONFIG_FIELD(TIME_BETWEEN_MAIN_INTERSTITIALS, "TBTAVIDEO"),
            CONFIG_FIELD(TIME_BETWEEN_OTHER_INTERSTITIALS, "TBTAVIDEO2"),
            CONFIG_FIELD(GDPR_ENABLE, "GDPRENABLE"),
            CONFIG_FIELD(ADS_VOLUME, "ADSVOLUME"),
            CONFIG_FIELD(ADS_BANNER_ID, "ADSBANNER"),
            CONFIG_FIELD(ADS_INTERSTITIAL_ID, "ADSFULLID"),
            CONFIG_FIELD(ADS_REWARDED_ID, "ADSREWARD"),
            CONFIG_FIELD(ADS_REWARDED_INTERSTITIAL_ID, "ADSREFULL"),
            CONFIG_FIELD(ADS_APP_OPEN_ID, "ADSOPENID"),
            CONFIG_FIELD(IS_BANNER_IN_GAME, "ISBINGAME"),
            CONFIG_FIELD(NUM_SONGS_SHOW_BANNER_IN_GAME, "NUMLVSBING"),
            CONFIG_FIELD(IS_SHOW_ADS_POPUP, "ISSHADSPU"),
            CONFIG_FIELD(USE_NEW_ADS_BANNER, "UNAB"),
            CONFIG_FIELD(IS_GET_BANNER_FROM_SERVER, "ISGBANNERFU"),
            CONFIG_FIELD(CLOUD_ADS_BANNER_EXPIRY_HOURS, "CLADSBNHRS"),
            CONFIG_FIELD(CLOUD_ADS_BANNER_FULLSCREEN_ENABLE, "CLADSBNFEN"),
            CONFIG_FIELD(BANNER_ICON_CACHE_HOURS, "BICINH"),
            CONFIG_FIELD(GAME_VERSION, ""),
            CONFIG_FIELD(MODE_SELECT_VERSION, "MODESELECT3"),
            CONFIG_FIELD(GAME_RESULT_VERSION, "GAME_RESULT"),
            CONFIG_FIELD(IS_SHOW_CHARACTER_SELECT, "ISSHCHSELEC"),
            CONFIG_FIELD(ENABLE_RECOMMEND_SONG_IN_RESULT, "ERSONGIR"),
            CONFIG_FIELD(EVENT_XMAS_ENABLE, "EVENT_XMAS"),
            CONFIG_FIELD(MAIN_COLOR, "maColor"),
            CONFIG_FIELD(DEFAULT_QUALITY_LEVEL, "DEFQLTLV"),
            CONFIG_FIELD(IS_CALL_API_REQUEST, "ISCLLAPI"),
            CONFIG_FIELD(IS_USE_BACKUP_SERVER, "ISUSEBSER"),
            CONFIG_FIELD(IS_CHECK_NETWORK_BEFORE_PLAY, ""),
            CONFIG_FIELD(COUNTRY_NOT_CONTACT_ADMIN, "COUNTRYNCA"),
            CONFIG_FIELD(CUSTOMER_SUPPORT_DISCORD_URL, "CSDISU"),
            CONFIG_FIELD(CUSTOMER_SUPPORT_FACEBOOK_URL, "CSFBU"),
            CONFIG_FIELD(CUSTOMER_SUPPORT_TIKTOK_URL, "CSTTU"),
            CONFIG_FIELD(CUSTOMER_SUPPORT_YOUTUBE_URL, "CSYTU"),
            CONFIG_FIELD(PRIVACY_POLICY_URL, "POLICYURL"),
            CONFIG_FIELD(DOWNLOAD_SONG_APP_URL, "DSONGATU"),
            CONFIG_FIELD(WEEK_IDS_HAVE_NEW_VERSION, "WEEKIDHNV"),
            CONFIG_FIELD(NEW_VERSION_GAME_URL, "NEWVGURL"),
            CONFIG_FIELD(NEW_VERSION_GAME_MESSAGE, "NEWVGDM"),
            CONFIG_FIELD(IS_SHOW_FORCE_UPDATE, "ISSFUWCW"),
            CONFIG_FIELD(FORCE_UPDATE_WEEK, "NWEEKCWSFU"),
            CONFIG_FIELD(NEW_VERSION_FORCE_UPDATE_URL, "NEWVGFUURL"),
            CONFIG_FIELD(SETTING_LANGUAGE_ENABLE, "SLANGUAGEE"),
            CONFIG_FIELD(LANGUAGE_CODES, ""),
            CONFIG_FIELD(LANGUAGE_NAMES, ""),
            CONFIG_FIELD(ADJUST_LATENCY_ENABLE, "ALACENTYE"),
            CONFIG_FIELD(LATENCY_STEP_MS, ""),
            CONFIG_FIELD(MAX_LATENCY_TIME, "MLATIME"),
            CONFIG_FIELD(DEFAULT_LATENCY_BLUETOOTH, "DLATENCYBT"),
        };
        r.infos.reserve(r.entries.size());
        // Filled after the table is complete, so index i in `infos` belongs to index i in
        // `entries`.
        for (const Entry& e : r.entries) r.infos.push_back(e.info);
        return r;
    }();
    return registry;
}

#undef CONFIG_FIELD
#undef CONFIG_RANGED

// The comma expression builds the registry for its side effect and yields true. The fields are
// inline variables defined in the header included above, so their initialisers run before this
// line and the recorded defaults are the finished values.
[[maybe_unused]] const bool kDefaultsRecorded = (TheRegistry(), true);

// Linear, case-sensitive search; null when no row matches. The result points at the live row, not
// at a copy.
Entry* FindEntryByKey(std::string_view key) {
    // Without this test an empty key would match the first row that has no remote key,
    // LANDSCAPE_LINE_POSITION_Y, and a write would change that field.
    if (key.empty()) return nullptr;
    auto& entries = TheRegistry().entries;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.info.key == key; });
    return it == entries.end() ? nullptr : &*it;
}

// The same search by field name, which also finds the rows without a remote key.
Entry* FindEntryByName(std::string_view name) {
    if (name.empty()) return nullptr;
    auto& entries = TheRegistry().entries;
    auto it =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.info.name == name; });
    return it == entries.end() ? nullptr : &*it;
}

// Converts a JSON value to the field's type; empty when the value does not fit.
std::optional<int> ToInt(const nlohmann::json& v) {
    // A whole number written as a float counts: 3.0 gives 3, 3.5 gives nothing. Passing through
    // double is exact for the whole int range, and a larger integer such as 5000000000 stays
    // outside it, so it is refused instead of wrapping.
    if (v.is_number_integer() || v.is_number_float()) return config_parse::IntFromNumber(v.get<double>());
    // Text is stricter than a JSON number: "3.0" is refused, because ParseInt stops at the point.
    if (v.is_string()) return config_parse::ParseInt(v.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<float> ToFloat(const nlohmann::json& v) {
    // Takes JSON integers and fractions alike. 1e39 is finite as a double but above the largest
    // float, so it comes back empty.
    if (v.is_number()) return config_parse::FloatFromNumber(v.get<double>());
    if (v.is_string()) return config_parse::ParseFloat(v.get_ref<const std::string&>());
    return std::nullopt;
}

// Besides JSON booleans and text, only the integers 0 and 1 are taken; 2 is refused, and so is the
// floating-point number 1.0, which is not an integer to the JSON library.
std::optional<bool> ToBool(const nlohmann::json& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number_integer()) {
        const auto n = v.get<long long>();
        if (n == 0 || n == 1) return n == 1;
        return std::nullopt;
    }
    if (v.is_string()) return config_parse::ParseBool(v.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<std::vector<std::string>> ToStringList(const nlohmann::json& v) {
    if (!v.is_array()) return std::nullopt;
    std::vector<std::string> out;
    for (const auto& item : v) {
        // One item of another type refuses the whole list, so the caller never gets a shortened
        // one. An empty array is accepted and gives an empty list.
        if (!item.is_string()) return std::nullopt;
        out.push_back(item.get<std::string>());
    }
    return out;
}

// The current value of a numeric field as text, for messages.
std::string Describe(const FieldRef& ref) {
    // get_if returns a pointer to the stored int*, hence the two dereferences to reach the value.
    if (auto* const* i = std::get_if<int*>(&ref)) return fmt::format("{}", **i);
    if (auto* const* f = std::get_if<float*>(&ref)) return fmt::format("{}", **f);
    // The other types give empty text. SetEntry asks for a description only after a range refusal,
    // which needs an int or float field.
    return {};
}

// The field's type, not the JSON value's, selects the conversion. Each branch obtains the
// converted value or checks the type before it writes, so a false result leaves the field as it
// was. Ranges are not tested here; SetEntry does that first.
bool Assign(const FieldRef& ref, const nlohmann::json& v) {
    return std::visit(
        [&](auto* field) -> bool {
            using T = std::remove_pointer_t<decltype(field)>;
            if constexpr (std::is_same_v<T, int>) {
                auto n = ToInt(v);
                if (n) *field = *n;
                return n.has_value();
            } else if constexpr (std::is_same_v<T, float>) {
                auto f = ToFloat(v);
                if (f) *field = *f;
                return f.has_value();
            } else if constexpr (std::is_same_v<T, bool>) {
                auto b = ToBool(v);
                if (b) *field = *b;
                return b.has_value();
            } else if constexpr (std::is_same_v<T, std::string>) {
                // Numbers and booleans are not turned into text: 5 is refused for a string field,
                // "5" is stored.
                if (!v.is_string()) return false;
                *field = v.get<std::string>();
                return true;
            } else if constexpr (std::is_same_v<T, ConfigColor>) {
                if (!v.is_string()) return false;
                // Colours arrive as text only; when the parser gives nothing, the old colour
                // stays.
                auto c = ParseHexColor(v.get_ref<const std::string&>());
                if (c) *field = *c;
                return c.has_value();
            } else {
                auto list = ToStringList(v);
                // Moving the contents out leaves the optional engaged, so has_value below still
                // reports success.
                if (list) *field = std::move(*list);
                return list.has_value();
            }
        },
        ref);
}

// The number a bounded field would take from `v` when it lies outside the field's range.
std::optional<double> OutOfBounds(const Entry& entry, const nlohmann::json& v) {
    // An empty result stands for three cases: no range, a number inside it, or a value that does
    // not convert. It therefore means "go on to Assign", not "accepted"; Assign finds the third
    // case and refuses it.
    if (!entry.bounds) return std::nullopt;
    std::optional<double> number;
    if (std::holds_alternative<int*>(entry.ref)) {
        if (auto n = ToInt(v)) number = *n;
    } else if (std::holds_alternative<float*>(entry.ref)) {
        // The same converters as in Assign, so the number tested is the one that would be stored.
        // With an upper end of 8, the value 8.0000001 rounds to the float 8 and passes.
        if (auto f = ToFloat(v)) number = *f;
    }
    // Both ends belong to the range: BOX_SIZE takes 0.25 and 8, while 9 is returned as the refused
    // number.
    if (!number || (*number >= entry.bounds->low && *number <= entry.bounds->high)) return std::nullopt;
    return number;
}

// Text values are deliberately left out of the messages: remote texts can be long, and addresses or
// ids have no place in a log.
bool SetEntry(Entry* entry, std::string_view what, std::string_view id, const nlohmann::json& value) {
    // The Set methods pass their search result on unchecked, so an unknown or empty id arrives
    // here as null and is reported in one place.
    if (!entry) {
        ENGINE_LOG_WARN("config: unknown {} \"{}\"", what, id);
        return false;
    }
    // Has to run before Assign, which would already overwrite the field. Sending "9" for DBSIZE,
    // whose range is 0.25 to 8, ends here, and the message names the value that BOX_SIZE keeps.
    if (const std::optional<double> refused = OutOfBounds(*entry, value)) {
        ENGINE_LOG_WARN("config: \"{}\" {} is outside {} to {}; {} kept", id, *refused, entry->bounds->low,
                        entry->bounds->high, Describe(entry->ref));
        return false;
    }
    // Reached by values inside the range and by those that do not convert. "2.5" for the int key
    // HELLMMINS fails here, so its warning speaks of the type and not of the range.
    if (!Assign(entry->ref, value)) {
        ENGINE_LOG_WARN("config: value for \"{}\" is not a valid {}", id,
                        ConfigFieldTypeName(entry->info.type));
        return false;
    }
    return true;
}

// Gives a copy of the field, and only when T is exactly its type: asking for a float from an int
// field yields empty, with no conversion.
template <class T>
std::optional<T> Read(const Entry* entry) {
    if (!entry) return std::nullopt;
    if (auto* const* p = std::get_if<T*>(&entry->ref)) return **p;
    return std::nullopt;
}

} // namespace

// The initialisers of SONG_DATA_ADS_URL and TOUCH_EFFECT_COLLECTION_URL call this during start-up.
// It reads only a compile-time constant and its argument, so it does not depend on any other field
// being ready; keep it that way.
std::string GameConfig::CloudStorageAddress(std::string_view path) {
    // Also guards the back() call below, which is undefined on an empty string.
    if (CLOUD_STORAGE_ROOT.empty()) return {};
    std::string address(CLOUD_STORAGE_ROOT);
    // A root with or without a final slash gives the same address: "root" and "root/" with "a/b"
    // both give "root/a/b". The path itself is appended unchanged.
    if (address.back() != '/') address += '/';
    address += path;
    return address;
}

std::string GameConfig::GetStoreUrl() {
    // The string_view constants are converted to std::string first, because the two types do not
    // join with + directly.
    return std::string(APP_STORE_ROOT) + "/store/apps/details?id=" + std::string(APPLICATION_ID);
}

// A view into the registry, not a copy, so calling it repeatedly costs nothing.
std::span<const ConfigFieldInfo> GameConfig::Fields() {
    return TheRegistry().infos;
}

// Builds a new vector on each call and leaves out the fields without a remote key, so it can be
// shorter than Fields.
std::vector<std::string_view> GameConfig::RemoteKeys() {
    std::vector<std::string_view> keys;
    for (const Entry& e : TheRegistry().entries)
        if (!e.info.key.empty()) keys.push_back(e.info.key);
    return keys;
}

// The pointer refers to the info inside the registry row. Fields hands out separate copies, so
// compare names or keys, not addresses.
const ConfigFieldInfo* GameConfig::FindByKey(std::string_view key) {
    const Entry* e = FindEntryByKey(key);
    return e ? &e->info : nullptr;
}

const ConfigFieldInfo* GameConfig::FindByName(std::string_view name) {
    const Entry* e = FindEntryByName(name);
    return e ? &e->info : nullptr;
}

// The "key" text serves only the warning for an unknown id; SetByName passes "field" there.
bool GameConfig::SetByKey(std::string_view key, const nlohmann::json& value) {
    return SetEntry(FindEntryByKey(key), "key", key, value);
}

// Wrapping the text as a JSON string sends it through the text branches of the converters, so both
// ways of setting share the range test and the warnings: "7" sets an int field to 7. A string-list
// field refuses it, since it needs an array.
bool GameConfig::SetByKeyFromString(std::string_view key, std::string_view text) {
    return SetEntry(FindEntryByKey(key), "key", key, nlohmann::json(std::string(text)));
}

// Range and type tests are the same as for a remote key, so a name gives no way round the limits.
// Code that assigns a field directly is not tested.
bool GameConfig::SetByName(std::string_view name, const nlohmann::json& value) {
    return SetEntry(FindEntryByName(name), "field", name, value);
}

// The getters from here on differ only in the search and the type they pass to Read. Unlike the
// Set methods they log nothing, so an unknown key and a field of another type look the same to the
// caller.
std::optional<int> GameConfig::GetIntByKey(std::string_view key) {
    return Read<int>(FindEntryByKey(key));
}
std::optional<float> GameConfig::GetFloatByKey(std::string_view key) {
    return Read<float>(FindEntryByKey(key));
}
std::optional<bool> GameConfig::GetBoolByKey(std::string_view key) {
    return Read<bool>(FindEntryByKey(key));
}
// Returns its own copy of the text, which a later write to the field does not affect.
std::optional<std::string> GameConfig::GetStringByKey(std::string_view key) {
    return Read<std::string>(FindEntryByKey(key));
}
std::optional<ConfigColor> GameConfig::GetColorByKey(std::string_view key) {
    return Read<ConfigColor>(FindEntryByKey(key));
}
// By name the fixed fields can be read as well, such as LATENCY_STEP_MS, which has no remote key.
std::optional<int> GameConfig::GetIntByName(std::string_view name) {
    return Read<int>(FindEntryByName(name));
}
std::optional<float> GameConfig::GetFloatByName(std::string_view name) {
    return Read<float>(FindEntryByName(name));
}
std::optional<bool> GameConfig::GetBoolByName(std::string_view name) {
    return Read<bool>(FindEntryByName(name));
}
std::optional<std::string> GameConfig::GetStringByName(std::string_view name) {
    return Read<std::string>(FindEntryByName(name));
}

// Copies each recorded default back through the row's pointer; the defaults stay in the registry,
// so this can be repeated. It also resets the run-time flags listed there, IS_AUTO_PLAY and
// IS_SHOW_OP_NOTE_IN_TUTORIAL, so a call during play changes the state gameplay set.
void GameConfig::ResetToDefaults() {
    for (Entry& e : TheRegistry().entries) {
        // std::get throws when the variant holds another type; that cannot happen while MakeEntry
        // fills both parts of a row from the same field.
        std::visit(
            [&](auto* field) {
                using T = std::remove_pointer_t<decltype(field)>;
                *field = std::get<T>(e.initial);
            },
            e.ref);
    }
}

// Only returns the list; no field is written here. The build option decides at compile time which
// branch exists.
std::span<const ConfigOverride> GameConfig::DevelopmentOverrides() {
#ifdef OSTREBAY_DEV_OVERRIDES
    // Static storage keeps the array alive after the return, which the span needs. The value is
    // text, the form SetByKeyFromString takes; the key belongs to OUT_BOX_RANGE, whose default is
    // 1.5.
    static constexpr ConfigOverride kOverrides[] = {{"OBOXT", "2.5"}};
    return kOverrides;
#else
    return {};
#endif
}

} // namespace game
