#pragma once
// The game's configuration: every tunable number, switch, address and text, each a static field with
// its compiled-in default. The remote configuration overwrites fields by their remote key once its
// values arrive; everything else reads the fields directly. Each field's remote key is named once,
// in the registry of GameConfig.cpp (FindByKey and FindByName look fields up there).
//
// Index of sections:
//   - Deployment settings (storage root, store address, package identifier)
//   - Timing, scrolling and receptor geometry
//   - Camera, characters and stage
//   - Score, health, revival and mode tuning
//   - Songs, weeks and unlocking
//   - Coins and rewards
//   - Content, downloads and caches
//   - Ads and banners
//   - Screens, services, settings and links
//   - Lookup by remote key and by field name
//
// Switches that are ints count as on when above 0 unless their comment says otherwise. IS_AUTO_PLAY and
// IS_SHOW_OP_NOTE_IN_TUTORIAL are run-time state written by gameplay; they live here because every
// part of the game reads them.

#include "game/core/config/ConfigColor.h"
#include "game/core/config/ConfigField.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Process-wide configuration values. Never instantiated; read and write the fields directly.
class GameConfig {
public:
    GameConfig() = delete;

    // --- Deployment settings ---

    /// Root address of the game's cloud storage. Empty in builds without a cloud, which leaves the
    /// cloud addresses below empty so that readers fall back to their packaged assets.
    static constexpr std::string_view CLOUD_STORAGE_ROOT = "";
    /// Path of the touch-effect skin collection below the storage root ("4.5" is the content version).
    static constexpr std::string_view TOUCH_EFFECT_COLLECTION_PATH =
        "TouchEffectResourceCollection/4.5/com.Halvistor.Ostrebay/Android/TouchEffectResourceCollection";
    /// Path of the ads song data below the storage root.
    static constexpr std::string_view SONG_DATA_ADS_PATH =
        "SongData/4.5/com.Brunnocks.Ostrebay.songdata/Android";
    /// Scheme and host of the app store.
    static constexpr std::string_view APP_STORE_ROOT = "https://play.google.com";
    /// The application's package identifier.
    static constexpr std::string_view APPLICATION_ID = "com.Halvistor.Ostrebay";

    /// `path` below CLOUD_STORAGE_ROOT, or empty when no storage root is set.
    static std::string CloudStorageAddress(std::string_view path);
    /// The app-store page of this application: its app-details page with "id" = APPLICATION_ID.
    static std::string GetStoreUrl();

    // --- Timing, scrolling and receptor geometry ---
    /// Seconds added to note due times and taken off the song length in the song-end test.
    static inline float MUSIC_TIME_OFFSET = 0.05f;
    /// Seconds added to every note's due time, together with MUSIC_TIME_OFFSET.
    static inline float DEFAULT_TIME_OFFSET = 0.175f;
    /// Base scroll speed (world units per second); the chart parser also scales the song speed by it.
    static inline float BASE_BOX_SPEED = 6.25f;
    /// Note box size and hold segment length (world units).
    static inline float BOX_SIZE = 1.6f;
    /// Factor of the judgement window beyond which a box counts as passed.
    static inline float OUT_BOX_RANGE = 1.5f;
    /// Cap of the judgement window factor (box speed / base speed).
    static inline float MAX_MATCH_AREA = 2.0f;
    /// Upper bound of a hold note's length count.
    static inline int MAX_HOLD_LENGTH_COUNT = 3;
    /// Minimum start gap (seconds) of two player notes in one lane.
    static inline float MIN_TIME_SAME_LANE = 0.01f;
    /// Seconds after the end (start + length) of the last player note spawned during which an opponent note
    /// is spawned but not shown.
    static inline float MIN_TIME_SHOW_OP_NOTE = 0.5f;
    /// 1 = opponent notes may show in the tutorial song; the tutorial sets it to 0 when it starts and back to
    /// 1 when the player resumes a paused tutorial by touching a note.
    static inline int IS_SHOW_OP_NOTE_IN_TUTORIAL = 1;
    /// Receptor line y when the tap-area position setting is 1 (the default position), and always for
    /// down-to-up notes.
    static inline float LINE_POSITION_Y = -2.9f;
    /// Receptor line y when the tap-area position setting is 2 (the high position).
    static inline float LINE_POSITION_Y_HIGH = -1.9f;
    /// Receptor line y when the tap-area position setting is neither 1 nor 2 (the low position).
    static inline float LINE_POSITION_Y_LOW = -3.9f;
    /// Receptor line y in landscape play.
    static inline float LANDSCAPE_LINE_POSITION_Y = -2.7f;
    /// Local y of the second tap area (its receptor line).
    static inline float SECOND_LINE_POSITION_Y = 3.8f;
    /// Receptor line distance from the centre in the duel; each side uses plus or minus this.
    static inline float DUEL_LINE_POSITION_Y = 4.2f;
    /// Receptor line y in the shooting mode.
    static inline float SHOOTING_LINE_POSITION_Y = -2.2f;
    /// Default of the "tap_area_position" setting.
    static inline int DEFAULT_TAP_AREA_POSITION = 1;
    /// Default of the "currentNoteDirection" setting.
    static inline int DEFAULT_NOTE_DIRECTION = 0;
    /// Run-time flag, not configured: true while automatic play is on (set and cleared by the game
    /// controller's auto-play operations); read by note boxes, song-list rows and mode controllers.
    static inline bool IS_AUTO_PLAY = false;

    // --- Camera, characters and stage ---
    /// Seconds that must pass before the camera focus may change to the other singer.
    static inline float MIN_TIME_CHANGE_FOCUS = 1.0f;
    /// The same for the two-player duel.
    static inline float DUEL_MIN_TIME_CHANGE_FOCUS = 0.5f;
    /// Minimum vertical gap (world units) to the next note of the other side for the duel camera to switch
    /// focus ahead of it.
    static inline float DUEL_MIN_DISTANCE_CHANGE_FOCUS = 0.5f;
    /// Beats between automatic camera focus switches; seconds = value * 60 / bpm.
    static inline int FOCUS_SWITCH_BEATS = 4;
    /// Aspect ratio cap when the camera size is fitted (size = width / min(aspect, cap)).
    static inline float MAX_CAMERA_ASPECT = 0.6f;
    /// Camera width when the stage gives none.
    static inline float CAMERA_DEFAULT_WIDTH = 3.2f;
    /// Beats before a main note within which voice notes belong to it, when the stage gives none (times 60 /
    /// bpm in seconds).
    static inline float VOICE_BPM_DELTA_BEFORE = 0.2f;
    /// Beats after a main note within which voice notes belong to it, when the stage gives none.
    static inline float VOICE_BPM_DELTA_AFTER = 0.5f;
    /// Draws the singing characters.
    static inline int IS_SHOW_CHARACTER = 1;
    /// Non-zero = stage intro animations also play outside story mode.
    static inline int INTRO_ANIMATION_ALL_MODES = 1;
    /// Short wait (seconds) before end and lose animations, before leaving to a menu and in many screen
    /// routines.
    static inline float ANIMATION_DELAY = 0.1f;
    /// Seconds the video player waits before reporting a load error.
    static inline float TIME_VIDEO_LOAD = 5.0f;

    // --- Score, health, revival and mode tuning ---
    /// Scale of the per-game hit statistics (divided by the note counts).
    static inline int HIT_STATS_SCALE = 200;
    /// Cap of the combo bonus added to a PERFECT hit's score.
    static inline int MAX_COMBO_BONUS_PER_HIT = 5;
    /// Health multiplier of the Health boost, shown as "x"+value.
    static inline float HEALTH_BOOST_MULTIPLIER = 2.0f;
    /// Speed and score factor of the SpeedDown boost, shown as "x"+value.
    static inline float SPEED_DOWN_MULTIPLIER = 0.8f;
    /// Speed and score factor of the SpeedUp boost, shown as "x"+value.
    static inline float SPEED_UP_MULTIPLIER = 2.0f;
    /// Maximum health when the stage gives none.
    static inline int DEFAULT_MAX_HEALTH = 30;
    /// Health gained per hit; the health bar restores it on reset.
    static inline int HEALTH_INCREASE_RATIO = 1;
    /// Health lost per miss or wrong touch when the stage gives -1.
    static inline int DEFAULT_HP_DECREASE = 1;
    /// Health gained per hold-note segment, as a ratio.
    static inline float HP_BONUS_BY_LONG_NOTE_RATIO = 1.0f;
    /// Difficulty the level controller starts with (0 easy, 1 normal, 2 hard, 3 hell).
    static inline int DEFAULT_GAME_DIFFICULTY = 1;
    /// Opponent-note damage in hell difficulty.
    static inline int HELL_MODE_ENEMY_DAMAGE = 2;
    /// Health that opponent damage never goes below in hell difficulty.
    static inline int HELL_MODE_MIN_HP_REMAIN = 5;
    /// Minimum scroll speed in hell difficulty.
    static inline int HELL_MODE_MIN_SPEED = 3;
    /// Revivals allowed per song: the revive offer shows while the revive count is below this.
    static inline int NUMBER_REVIVAL = 2;
    /// Launch count up to which the plain revive screen shows.
    static inline int LAUNCHES_FREE_REVIVAL = 3;
    /// Song seconds up to which the plain revive screen shows and a revival restarts the song.
    static inline int TIME_PLAY_SONG_FREE_REVIVAL = 5;
    /// Seconds of song time without damage after a revival.
    static inline float UNDYING_TIME_AFTER_REVIVAL = 3.0f;
    /// Seconds the music is rewound on revival.
    static inline float REVIVAL_REWIND_TIME = 2.0f;
    /// Non-zero forces the plain replay screen instead of the automatic one.
    static inline int REPLAY_DIALOG_TYPE = 0;
    /// Maximum health in the food mode.
    static inline int FOOD_MODE_MAX_HEALTH = 100;
    /// Constant added to difficulty and speed rate for the food mode's damage.
    static inline int FOOD_MODE_DAMAGE_BASE = 3;
    /// Semitones between lanes when the character test plays a note in another lane.
    static inline int MIDI_NOTE_LANE_INTERVAL = 6;
    /// Distance past the line at which the character-test tutorial pauses.
    static inline float CHARACTER_TEST_TUTORIAL_LINE_OFFSET = 0.1f;
    /// Seconds before the next note after which the character test mutes the voice track.
    static inline float CHARACTER_TEST_VOICE_MUTE_TIME = 0.0f;
    /// Seconds before a note is due within which a tap in the practice character test hits it where the song
    /// is; an earlier tap makes the song jump to the note.
    static inline float CHARACTER_TEST_EARLY_TAP_MARGIN = 0.4f;
    /// Length (seconds) of the song stretch the character test plays.
    static inline float CHARACTER_TEST_EXCERPT_TIME = 45.0f;
    /// Length (seconds) of the song stretch the food mode plays.
    static inline float FOOD_MODE_EXCERPT_TIME = 30.0f;
    /// Default of the "current_gun_id" preference.
    static inline std::string DEFAULT_GUN_ID = "gun-1";
    /// Gives characters their skills.
    static inline int SKILL_ENABLE = 0;

    // --- Songs, weeks and unlocking ---
    /// Ads to watch to unlock a song; 0 or less = songs open without ads.
    static inline int NUM_ADS_TO_UNLOCK_SONG = 0;
    /// Star threshold of the song list's unlock notice: the notice row goes before the first locked, not yet
    /// ad-paid song when it and the song before it both have fewer stars.
    static inline int NUM_STARS_TO_UNLOCK_SONG = 3;
    /// Turns the song list's star notice on, and lets the level controller unlock songs in the two story
    /// modes.
    static inline int CAN_UNLOCK_SONG_BY_STARS = 0;
    /// Capacity of the "last_songs_unlock" list.
    static inline int MAX_LAST_SONGS_UNLOCK = 2;
    /// Default of the "last_song_id" preference.
    static inline std::string DEFAULT_LAST_SONG_ID = "";
    /// Id of the song the very first launch starts in; empty = none.
    static inline std::string FIRST_SONG_ID = "";
    /// 1 = on the very first launch the game starts in the song FIRST_SONG_ID (in free play, when the song
    /// exists) instead of mode select.
    static inline int IS_GO_TO_FIRST_SONG = 1;
    /// Highest week shown and playable.
    static inline int MAX_WEEK_IN_GAME = 100000;
    /// Digits of this number, read one by one, order the weeks of the song lists.
    static inline int SEED_WEEK_SORT = 123456789;
    /// Above 0 the week button says "UNLOCK" and unlocks by an ad, else "TRY_WEEK".
    static inline int UNLOCK_WEEK_WITH_ADS = 1;
    /// Story week that opens the duel mode (capped by the highest week).
    static inline int DUEL_MODE_UNLOCK_WEEK = 0;
    /// Story week that opens the note-up mode.
    static inline int NOTE_UP_MODE_UNLOCK_WEEK = 0;
    /// Story week that opens the challenge mode.
    static inline int CHALLENGE_MODE_UNLOCK_WEEK = 0;
    /// Story week that opens the tile-hop mode.
    static inline int TILES_HOP_MODE_UNLOCK_WEEK = 0;
    /// Story week that opens the shooting mode.
    static inline int SHOOTING_GAME_MODE_UNLOCK_WEEK = 0;
    /// Story week that opens the character-test mode.
    static inline int CHARACTER_TEST_MODE_UNLOCK_WEEK = -1;
    /// Locks songs in the note-up mode until unlocked.
    static inline int IS_LOCK_NOTE_UP = 1;
    /// Locks the second character skin of a song until unlocked.
    static inline int IS_LOCK_SWAP_CHARACTER = 1;
    /// Comma-separated character ids unlocked from the start.
    static inline std::string DEFAULT_UNLOCKED_CHARACTER_IDS = "hero,blaze,Captain";

    // --- Coins and rewards ---
    /// The largest price, bonus or grant a remote value or a catalogue may name; none is negative.
    static constexpr int MAX_COIN_AMOUNT = 1'000'000;
    /// Turns coins (prices, bonuses, coin display) on.
    static inline int IS_COIN_SYSTEM_ENABLED = 1;
    /// Coin balance of a new player.
    static inline int DEFAULT_PLAYER_COIN = 100;
    /// Coins for a won song whose own bonus is -1.
    static inline int COIN_BONUS_DEFAULT = 5;
    /// Coins for clearing a week.
    static inline int NUM_COIN_BONUS_WEEK_CLEAR = 8;
    /// Song-end coins in the shooting mode.
    static inline int NUM_COIN_BONUS_END_SONG_SHOOTING = 5;
    /// Song-end coins in the tile-hop mode.
    static inline int NUM_COIN_BONUS_END_SONG_TILES_HOP = 5;
    /// Song-end coins in the challenge modes.
    static inline int NUM_COIN_BONUS_END_SONG_CHALLENGE = 15;
    /// Song-end coins in the character-test modes.
    static inline int NUM_COIN_BONUS_END_SONG_CHARACTER_TEST = 5;
    /// Base coin price of a song (also the price of a song whose own price is -1).
    static inline int NUM_COIN_UNLOCK_SONG = 120;
    /// Every N-th song of the catalogue is sold for coins, the others for ads; 0 or less = no re-pricing.
    static inline int NUM_SONGS_STEP_UNLOCK_BY_COIN = 5;
    /// Price increase per step of N songs.
    static inline int NUM_COIN_INCREASE_SONG = 60;
    /// Song price cap; 0 or less = no cap.
    static inline int MAX_COIN_TO_UNLOCK_SONG = 0;
    /// Base coin price of a character.
    static inline int NUM_COIN_UNLOCK_CHARACTER = 180;
    /// Every N-th ads-unlockable character is sold for coins.
    static inline int NUM_CHARACTERS_STEP_UNLOCK_BY_COIN = 3;
    /// Character price increase per step.
    static inline int NUM_COIN_INCREASE_CHARACTER = 100;
    /// Character price cap; 0 or less = no cap.
    static inline int MAX_COIN_TO_UNLOCK_CHARACTER = 0;
    /// Shows the coins-for-an-ad and coin-boost buttons.
    static inline int GET_MORE_COIN_BY_ADS_ENABLE = 1;
    /// Coins granted per coins-for-an-ad.
    static inline int NUM_COIN_GET_MORE_BY_ADS = 10;
    /// Coins-for-an-ad claims per day.
    static inline int MAX_TIMES_GET_MORE_COIN_BY_ADS_PER_DAY = 10;
    /// Factor applied to a coin reward when the player watches an ad.
    static inline float COIN_BOOST_RATIO_BY_ADS = 3.0f;
    /// Turns gacha draws and gacha items on.
    static inline int GACHA_SYSTEM_ENABLE = 0;
    /// Exclusive upper bound of the random gacha-item count granted per win.
    static inline int MAX_GACHA_ITEM_ROLL = 20;
    /// Turns the daily login bonus on.
    static inline int IS_LOGIN_BONUS_ENABLED = 1;
    /// Grants and shows achievement rewards.
    static inline int IS_REWARD_ACHIEVEMENT_ENABLED = 1;

    // --- Content, downloads and caches ---
    /// Cloud song-data address; empty = the catalogue asset's own.
    static inline std::string SONG_DATA_URL = "";
    /// Cloud ads song-data address; empty = the catalogue asset's own.
    static inline std::string SONG_DATA_ADS_URL = CloudStorageAddress(SONG_DATA_ADS_PATH);
    /// Allows downloading the cloud song data.
    static inline int ENABLE_TO_LOAD_SONG_DATA = 0;
    /// Allows downloading the cloud ads song data.
    static inline int ENABLE_TO_LOAD_SONG_DATA_ADS = 1;
    /// Hours after which the cached cloud song catalogue ("CachedSongDataKey") and a cached asset file
    /// (AssetCacheTimeData.IsExpired) count as expired.
    static inline int NUM_HOURS_EXPIRY_SONG = 48;
    /// Hours after which the cached ads song data expires.
    static inline int NUM_HOURS_EXPIRY_SONG_DATA_ADS = 48;
    /// Hours after which a downloaded song bundle (its date "SongAssetKey_" + song id) expires.
    static inline int NUM_HOURS_EXPIRY_DOWNLOADED_DATA = 72;
    /// Seconds the start-up waits for the song catalogue.
    static inline int MAX_TIME_WAIT_LOADING_SONG_DATA = 10;
    /// Allows loading bundles from downloaded asset packs.
    static inline int ENABLE_ASSET_PACK_BUNDLES = 0;
    /// Waits for a pending asset-pack request before giving up.
    static inline int WAIT_ASSET_PACK_REQUEST = 1;
    /// Cloud address of the character skin collection; empty = use the collection asset's own address.
    static inline std::string CHARACTER_COLLECTION_URL = "";
    /// Cloud address of the health-bar skin collection; empty = the collection asset's own.
    static inline std::string HEALTH_BAR_COLLECTION_URL = "";
    /// Cloud address of the note skin collection; empty = the collection asset's own.
    static inline std::string NOTE_COLLECTION_URL = "";
    /// Cloud address of the touch-effect skin collection; empty = the collection asset's own.
    static inline std::string TOUCH_EFFECT_COLLECTION_URL = CloudStorageAddress(TOUCH_EFFECT_COLLECTION_PATH);
    /// Cloud address of the combo-text skin collection; empty = the collection asset's own.
    static inline std::string COMBO_TEXT_COLLECTION_URL = "";
    /// Which custom stage content is allowed: 0 none, 1 maps and songs, 2 maps, 3 songs.
    static inline int CUSTOM_MAP_OR_SONG_ENABLE = 1;
    /// Value 0 of CUSTOM_MAP_OR_SONG_ENABLE: neither custom maps nor custom songs.
    static inline int CUSTOM_MAP_OR_SONG_DISABLE = 0;
    /// Value 1 of CUSTOM_MAP_OR_SONG_ENABLE: both.
    static inline int CUSTOM_MAP_AND_SONG_ENABLE = 1;
    /// Value 2 of CUSTOM_MAP_OR_SONG_ENABLE: maps only.
    static inline int CUSTOM_MAP_ENABLE = 2;
    /// Value 3 of CUSTOM_MAP_OR_SONG_ENABLE: songs only.
    static inline int CUSTOM_SONG_ENABLE = 3;
    /// Allows the selected health-bar skin in play.
    static inline int CUSTOM_HEALTH_BAR_ENABLE = 1;
    /// Allows the selected touch-effect skin in play.
    static inline int CUSTOM_TOUCH_EFFECT_ENABLE = 1;
    /// Allows the selected combo-text skin in play.
    static inline int CUSTOM_COMBO_TEXT_ENABLE = 1;
    /// 1 or more selects the newer song-row layout of the song list, below 1 the classic row.
    static inline int CUSTOM_SONG_OPTION_ENABLE = 0;
    /// Shows the download button on song rows.
    static inline int ENABLE_DOWNLOAD_SONG_BUTTON = 0;
    /// Shows the download button on character cells.
    static inline int ENABLE_DOWNLOAD_CHARACTER_BUTTON = 0;
    /// Songs started (the "number_time_play_song" count) before the ads manager shows ads.
    static inline int MIN_SONGS_BEFORE_ADS = 0;

    // --- Ads and banners ---
    /// Launches (the "number_time_play_game" count) before a scene change may show an interstitial; below it
    /// the next scene activates at once.
    static inline int MIN_LAUNCHES_BEFORE_SCENE_ADS = 2;
    /// Launches before app-open ads show; below it the start-up does not wait for one.
    static inline int MIN_LAUNCHES_BEFORE_APP_OPEN_ADS = 5;
    /// App-open ads per run.
    static inline int NUM_TIMES_SHOW_APP_OPEN_ADS = 1;
    /// Minimum seconds between two app-open ads.
    static inline int TIME_BETWEEN_APP_OPEN_ADS = 10;
    /// Seconds the start-up waits for the app-open ad.
    static inline int TIME_WAIT_LOAD_APP_OPEN_ADS = 1;
    /// Minutes after which a loaded ad counts as stale.
    static inline int ADS_EXPIRY_MINUTES = 60;
    /// Seconds since the last main interstitial before another main one may show.
    static inline int TIME_BETWEEN_MAIN_INTERSTITIALS = 5;
    /// Seconds since the last other interstitial before another one may show.
    static inline int TIME_BETWEEN_OTHER_INTERSTITIALS = 60;
    /// Above 0 the ad-consent step runs before the ads start.
    static inline float GDPR_ENABLE = 0.0f;
    /// Audio volume given to the ads SDK.
    static inline float ADS_VOLUME = 0.5f;
    /// Banner ad unit id; empty = the packaged one.
    static inline std::string ADS_BANNER_ID = "";
    /// Interstitial ad unit id; empty = the packaged one.
    static inline std::string ADS_INTERSTITIAL_ID = "";
    /// Rewarded ad unit id; empty = the packaged one.
    static inline std::string ADS_REWARDED_ID = "";
    /// Rewarded interstitial ad unit id; empty = the packaged one.
    static inline std::string ADS_REWARDED_INTERSTITIAL_ID = "";
    /// App-open ad unit id; empty = the packaged one.
    static inline std::string ADS_APP_OPEN_ID = "";
    /// Keeps the banner ad visible in game scenes.
    static inline int IS_BANNER_IN_GAME = 0;
    /// Songs started before the banner ad shows in game.
    static inline int NUM_SONGS_SHOW_BANNER_IN_GAME = 20;
    /// Allows the cloud and house ad banners.
    static inline int IS_SHOW_ADS_POPUP = 1;
    /// Selects the house banners over the cloud ad banners.
    static inline int USE_NEW_ADS_BANNER = 0;
    /// Loads the house banners through the backend.
    static inline int IS_GET_BANNER_FROM_SERVER = 0;
    /// Hours before the cached cloud ad-banner list expires.
    static inline int CLOUD_ADS_BANNER_EXPIRY_HOURS = 24;
    /// Allows the full-screen cloud banner.
    static inline int CLOUD_ADS_BANNER_FULLSCREEN_ENABLE = 1;
    /// Hours a downloaded banner icon stays cached.
    static inline int BANNER_ICON_CACHE_HOURS = 72;
    /// Version text shown as "version "+value, in the frame counter as "v"+value, and sent in the analytics
    /// event "Application:Version:"+value.
    static inline std::string GAME_VERSION = "4.5.0";

    // --- Screens, services, settings and links ---
    /// Mode-select scene: below 1 "ModeSelect2", else "ModeSelect{0}" formatted with value + 2.
    static inline int MODE_SELECT_VERSION = 2;
    /// Result scene: below 1 "GameResult", else "GameResult{0}" formatted with the value.
    static inline int GAME_RESULT_VERSION = 0;
    /// Shows the character button on mode select.
    static inline int IS_SHOW_CHARACTER_SELECT = 1;
    /// Offers recommended songs on the result screen above 90 top percent.
    static inline int ENABLE_RECOMMEND_SONG_IN_RESULT = 1;
    /// Shows the seasonal week-clear screen.
    static inline int EVENT_XMAS_ENABLE = 0;
    /// Text colour of an active tab header.
    static inline ConfigColor MAIN_COLOR = {160.0f / 255.0f, 221.0f / 255.0f, 1.0f, 1.0f};
    /// Default of the "setting_quality" setting.
    static inline int DEFAULT_QUALITY_LEVEL = 2;
    /// Allows backend calls (leaderboard, support, banners, country look-up, song-data download).
    static inline int IS_CALL_API_REQUEST = 0;
    /// Switches the backend client to its backup server.
    static inline int IS_USE_BACKUP_SERVER = 0;
    /// 1 = check the network before loading a song or challenge.
    static inline int IS_CHECK_NETWORK_BEFORE_PLAY = 0;
    /// Comma-separated country codes for which contacting support is refused.
    static inline std::string COUNTRY_NOT_CONTACT_ADMIN = "CN";
    /// Address opened by the support screen's community-chat button.
    static inline std::string CUSTOMER_SUPPORT_DISCORD_URL = "";
    /// Address opened by the support screen's social-page button.
    static inline std::string CUSTOMER_SUPPORT_FACEBOOK_URL = "";
    /// Address opened by the support screen's short-video button.
    static inline std::string CUSTOMER_SUPPORT_TIKTOK_URL = "";
    /// Address opened by the support screen's video-channel button.
    static inline std::string CUSTOMER_SUPPORT_YOUTUBE_URL = "";
    /// Privacy-policy address; the button hides when empty.
    static inline std::string PRIVACY_POLICY_URL = "";
    /// Store page opened for a promoted song that has no address of its own.
    static inline std::string DOWNLOAD_SONG_APP_URL = "";
    /// Comma-separated week ids that have a newer version.
    static inline std::string WEEK_IDS_HAVE_NEW_VERSION = "";
    /// Store address of the newer game version.
    static inline std::string NEW_VERSION_GAME_URL = "";
    /// New-version prompt; {song_name} and {week_name} are replaced.
    static inline std::string NEW_VERSION_GAME_MESSAGE =
        "We have new version of {song_name} of {week_name}, do you want to try?";
    /// Turns the forced-update notice on.
    static inline int IS_SHOW_FORCE_UPDATE = 0;
    /// The notice shows once story weeks 0..value are complete; -1 = all weeks.
    static inline int FORCE_UPDATE_WEEK = -1;
    /// Address opened by the forced-update button.
    static inline std::string NEW_VERSION_FORCE_UPDATE_URL = "";
    /// Turns translation and the language setting on.
    static inline int SETTING_LANGUAGE_ENABLE = 1;
    /// The 11 language codes in setting order.
    static inline std::vector<std::string> LANGUAGE_CODES = {"de", "en", "es", "fr", "it",   "ja",
                                                             "ko", "pt", "ru", "vi", "zh-CN"};
    /// The 11 language names in the same order.
    static inline std::vector<std::string> LANGUAGE_NAMES = {
        "Deutsch", "English",   "Español",      "Français",   "Italiano", "日本語",
        "한국어",  "Português", "русский язык", "Tiếng Việt", "简体中文"};
    /// Separate note delay per output device and the latency prompt.
    static inline int ADJUST_LATENCY_ENABLE = 1;
    /// Milliseconds per press of the latency plus and minus buttons.
    static inline int LATENCY_STEP_MS = 10;
    /// Note delay limit in milliseconds (plus or minus).
    static inline int MAX_LATENCY_TIME = 1000;
    /// Default note delay (ms) for a wireless output device.
    static inline float DEFAULT_LATENCY_BLUETOOTH = 400.0f;

    // --- Lookup by remote key and by field name ---

    /// Every field, in declaration order, with its remote key (empty when fixed) and type.
    static std::span<const ConfigFieldInfo> Fields();
    /// Every remote key, in declaration order.
    static std::vector<std::string_view> RemoteKeys();
    /// The field a remote key sets; null for an unknown or empty key. Keys are case-sensitive.
    static const ConfigFieldInfo* FindByKey(std::string_view key);
    /// The field with this name (e.g. "NUM_ADS_TO_UNLOCK_SONG"); null when no field has it.
    static const ConfigFieldInfo* FindByName(std::string_view name);

    /// Overwrites the field of a remote key. Ints take JSON integers (or integral numbers) in range, floats
    /// take finite numbers, bools take true/false or 0/1, strings take strings, colours "#RRGGBB[AA]";
    /// numeric fields also take their value written as text. False, with the field unchanged and a
    /// warning logged, for an unknown key or a value of the wrong type.
    static bool SetByKey(std::string_view key, const nlohmann::json& value);
    /// As SetByKey, for a value that arrives as text (the remote service's form): numbers are parsed in
    /// the plain decimal form, surrounding blanks ignored; string fields take the text as it is.
    static bool SetByKeyFromString(std::string_view key, std::string_view text);
    /// As SetByKey, addressing the field by its name; reaches the fields without a remote key too, and
    /// string lists (a JSON array of strings).
    static bool SetByName(std::string_view name, const nlohmann::json& value);

    /// The int field of a remote key; empty when the key is unknown or the field is not an int.
    static std::optional<int> GetIntByKey(std::string_view key);
    /// The float field of a remote key; empty when unknown or not a float.
    static std::optional<float> GetFloatByKey(std::string_view key);
    /// The bool field of a remote key; empty when unknown or not a bool.
    static std::optional<bool> GetBoolByKey(std::string_view key);
    /// The string field of a remote key; empty when unknown or not a string.
    static std::optional<std::string> GetStringByKey(std::string_view key);
    /// The colour field of a remote key; empty when unknown or not a colour.
    static std::optional<ConfigColor> GetColorByKey(std::string_view key);
    /// The int field with this name; empty when no int field has it (scene data keeps its own default).
    static std::optional<int> GetIntByName(std::string_view name);
    /// The float field with this name; empty when no float field has it.
    static std::optional<float> GetFloatByName(std::string_view name);
    /// The bool field with this name; empty when no bool field has it.
    static std::optional<bool> GetBoolByName(std::string_view name);
    /// The string field with this name; empty when no string field has it.
    static std::optional<std::string> GetStringByName(std::string_view name);

    /// Puts every field back to its compiled-in default (tests, and a fresh start in one process).
    static void ResetToDefaults();
    /// Remote keys whose values are fixed in builds with the developer overrides option ("OBOXT" = "2.5");
    /// empty otherwise (release and asan).
    static std::span<const ConfigOverride> DevelopmentOverrides();
};

} // namespace game
