/*
 * Binds short console commands to static functions that write straight to the player's stores, the
 * game clock or the running game. Commands that need the level catalogue get it through
 * EnsureRunServices. Those that change progress, coins or dates finish by marking the run through
 * DeveloperMode, which a new command of that sort has to do as well. Registration can be repeated:
 * it happens when the list is created and again when its object starts.
 */
#include "game/tools/DebugList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/debug/DebugConsole.h"
#include "engine/debug/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/modes/GameMode.h"
#include "game/core/services/DeveloperMode.h"
#include "game/core/services/GameClock.h"
#include "game/core/stores/ChallengeStore.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/stores/PlayerProfileStore.h"
#include "game/gameplay/GameController.h"
#include "game/presentation/flow/PlayerInfo.h"
#include "game/presentation/skins/SelectedCharacterResource.h"
#include "game/presentation/skins/SelectedSkinResources.h"
#include "game/screens/RunServices.h"
#include "game/songs/LevelController.h"
#include "game/songs/MapData.h"

#include <cctype>
#include <ctime>
#include <string>

namespace game {
namespace {
using Console = engine::debug::DebugConsole;

// Goes through the numbers 0 to week and, for each, takes the first entry of weeksInfo that
// carries it. With week = 2 the numbers 0, 1 and 2 are looked up; a number without an entry is
// passed over. A negative week unlocks nothing, yet the run is still marked.
void UnlockWeeks(GameMode mode, int week) {
    LevelController* level = EnsureRunServices();
    for (int i = 0; i <= week; ++i)
        for (const WeekInfo& info : level->weeksInfo)
            if (info.week == i) {
                // Progress is stored under the week's id, not its number, hence the search through
                // weeksInfo.
                PlayerDataStore::SetWeekComplete(mode, info.weekId, 1);
                PlayerDataStore::SetWeekUnlocked(mode, info.weekId, 1);
                break;
            }
    DeveloperMode::MarkProgressChanged();
}

// Works for any collection type whose Collection() can be iterated and whose items have an Id().
// The prefix keeps the kinds apart in the one unlock store, so it has to match the one used where
// the unlock is read. A null collection unlocks nothing.
template <class Items>
void UnlockItems(const Items* items, std::string_view prefix) {
    if (!items) return;
    for (const auto& item : items->Collection()) PlayerDataStore::UnlockCharacter(prefix, item.Id(), 1);
}

// Same job for character collections, which hold their items in a field instead of behind
// Collection().
void UnlockCharacters(const CharacterResourceCollection* items, std::string_view prefix) {
    if (!items) return;
    for (const CharacterResource& item : items->characterResources)
        PlayerDataStore::UnlockCharacter(prefix, item.Id(), 1);
}

// Reads exactly count digits from position at, so "07" gives 0 and then 0 * 10 + 7 = 7. The caller
// must have checked that the text is long enough, as no bound is tested here. On false, value
// holds only the digits read so far and must not be used.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}
} // namespace

void DebugList::Start() {
    for (engine::Ref<engine::GameObject>& object : listTestObjects)
        if (engine::GameObject* go = object.Get()) go->SetActive(false);
    RegisterCommands();
}

// The type in each std::get has to agree with the kind registered beside it; change the two
// together. A command of kind NONE ignores its argument.
void DebugList::RegisterCommands() {
    using Kind = Console::ArgKind;
    Console& console = Console::Instance();
    console.Register("kc", "Khong chet", Kind::INT, [](const Console::Arg& a) { NotDie(std::get<int>(a)); });
    console.Register("uw", "Unlock Story Mode", Kind::INT,
                     [](const Console::Arg& a) { UnlockStoryModeWeek(std::get<int>(a)); });
    console.Register("un", "Unlock Note Up Mode", Kind::INT,
                     [](const Console::Arg& a) { UnlockNoteUpModeWeek(std::get<int>(a)); });
    console.Register("sc", "Swap Character", Kind::NONE, [](const Console::Arg&) { SwapCharacter(); });
    console.Register("uac", "Unlock all Challenge", Kind::NONE,
                     [](const Console::Arg&) { UnlockAllChallenge(); });
    console.Register("dct", "Debug Change Time", Kind::TEXT,
                     [](const Console::Arg& a) { DebugChangeTime(std::get<std::string>(a)); });
    console.Register("drt", "Debug Reset Time", Kind::NONE, [](const Console::Arg&) { DebugResetTime(); });
    console.Register("dsc", "Debug Set Player Coin", Kind::INT,
                     [](const Console::Arg& a) { DebugSetPlayerCoin(std::get<int>(a)); });
    console.Register("dgpp", "Debug Get Player Preference (int, float, string)", Kind::TEXT,
                     [](const Console::Arg& a) { DebugGetPreferenceInfo(std::get<std::string>(a)); });
    console.Register("duac", "Debug Unlock All Character", Kind::INT,
                     [](const Console::Arg& a) { DebugUnlockAllCharacter(std::get<int>(a)); });
}

// Zero switches it on as well: "kc 0" and "kc 1" do the same, and only a negative number such as
// "kc -1" switches it off. The run is not marked here.
void DebugList::NotDie(int value) {
    GameController::notDie = value >= 0;
    ENGINE_LOG_INFO("no death {}", GameController::notDie ? "on" : "off");
}

// Two records are written: the event's current week in the profile, then the unlocks of the single
// weeks, which also mark the run.
void DebugList::UnlockStoryModeWeek(int week) {
    PlayerProfileStore().SetEventWeekUnlock(EnsureRunServices()->eventId, week);
    UnlockWeeks(GameMode::StoryMode, week);
}

void DebugList::UnlockNoteUpModeWeek(int week) {
    PlayerProfileStore().SetEventNoteUpWeekUnlock(EnsureRunServices()->eventId, week);
    UnlockWeeks(GameMode::StoryModeNoteUp, week);
}

void DebugList::SwapCharacter() {
    LevelController* level = EnsureRunServices();
    // The flag changes even when no game is running; the stage on screen, if there is one, is
    // swapped right after so that it follows.
    level->isSwapCharacter = !level->isSwapCharacter;
    if (GameController* game = GameController::THIS.Get())
        if (MapData* stage = game->mapData.Get()) stage->SwapCharacter();
}

void DebugList::UnlockAllChallenge() {
    ChallengeStore().UnlockAllChallenges();
    DeveloperMode::MarkProgressChanged();
}

// Checks the layout first, then the digits, then the calendar, and only then converts. The length
// test comes first because the index accesses and Digits rely on all 19 characters being there.
std::optional<std::chrono::system_clock::time_point> DebugList::ParseDebugDate(std::string_view text) {
    // dd/MM/yyyy HH:mm:ss, every field its full width.
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!Digits(text, 0, 2, day) || !Digits(text, 3, 2, month) || !Digits(text, 6, 4, year) ||
        !Digits(text, 11, 2, hour) || !Digits(text, 14, 2, minute) || !Digits(text, 17, 2, second))
        return std::nullopt;
    // mktime would quietly turn 31/02 into a day in March, so the date is validated beforehand:
    // 29/02/2024 passes, 29/02/2023 does not.
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // Only upper limits are needed for the time, as the digit fields cannot hold a sign.
    if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so 05/03/2024 becomes tm_year 124 and
    // tm_mon 2.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving time applies on that date.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    // mktime reports failure as -1.
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(seconds);
}

void DebugList::DebugChangeTime(std::string_view text) {
    const auto date = ParseDebugDate(text);
    // A text that does not parse leaves the present offset alone and does not mark the run.
    if (!date) {
        ENGINE_LOG_WARN("'{}' is not a date dd/MM/yyyy HH:mm:ss: nothing stored", text);
        return;
    }
    GameClock::SetDebugTimeOffset(*date);
    DeveloperMode::MarkProgressChanged();
}

void DebugList::DebugResetTime() {
    GameClock::ClearDebugTimeOffset();
    DeveloperMode::MarkProgressChanged();
}

void DebugList::DebugSetPlayerCoin(int coins) {
    PlayerDataStore::SetPlayerCoin(coins);
    // The update is given no amount, so the new value is stored before it is called.
    PlayerInfoController::Instance()->UpdatePlayerCoin();
    DeveloperMode::MarkProgressChanged();
}

// The type a key was stored with is not known here, so it is read in all three. Nothing is
// written, and the run is not marked.
void DebugList::DebugGetPreferenceInfo(std::string_view key) {
    const engine::store::PreferenceStore& prefs = engine::store::PreferenceStore::Default();
    ENGINE_LOG_INFO("(int){}={}", key, prefs.GetInt(key, 0));
    ENGINE_LOG_INFO("(float){}={}", key, prefs.GetFloat(key, 0.0f));
    ENGINE_LOG_INFO("(string){}={}", key, prefs.GetString(key, ""));
}

// Each kind pairs one collection with its own id prefix. Kinds that match a case leave the switch
// by break and reach the marking at the end, even if their collection was null.
void DebugList::DebugUnlockAllCharacter(int kind) {
    SelectedCharacterResource* characters = SelectedCharacterResource::Instance();
    switch (kind) {
    case 0:
        UnlockCharacters(characters->heroes.get(), "");
        ENGINE_LOG_INFO("Unlock all HERO character");
        break;
    case 1:
        UnlockCharacters(characters->partners.get(), "PARTNER-");
        ENGINE_LOG_INFO("Unlock all PARTNER character");
        break;
    case 2:
        UnlockCharacters(characters->opponents.get(), "OP-");
        ENGINE_LOG_INFO("Unlock all OP character");
        break;
    case 3:
        UnlockItems(SelectedNoteResource::Instance()->Collection(), "NOTE-");
        ENGINE_LOG_INFO("Unlock all note theme");
        break;
    case 4:
    // Maps and songs are both unlocked by song id from the same catalogue; only the prefix
    // differs, so song "abc" is unlocked once under "MAP-" and once under "SONG-".
    case 5: {
        const LevelController* level = EnsureRunServices();
        if (level->songData)
            for (const Song& song : level->songData->listSong)
                PlayerDataStore::UnlockCharacter(kind == 4 ? "MAP-" : "SONG-", song.id, 1);
        ENGINE_LOG_INFO(kind == 4 ? "Unlock all custom map" : "Unlock all custom song");
        break;
    }
    case 6:
        UnlockItems(SelectedHealthBarResource::Instance()->Collection(), "healthbar-");
        ENGINE_LOG_INFO("Unlock all health bar");
        break;
    case 7:
        UnlockItems(SelectedTouchEffectResource::Instance()->Collection(), "toucheffect-");
        ENGINE_LOG_INFO("Unlock all touch effect");
        break;
    case 8:
        UnlockItems(SelectedComboTextResource::Instance()->Collection(), "combotext-");
        ENGINE_LOG_INFO("Unlock all combotext");
        break;
    default:
        // An unknown kind returns here, before the run is marked.
        return;
    }
    DeveloperMode::MarkProgressChanged();
}

void EnsureDebugList() {
    // An existing list makes a second call harmless: no other object is created.
    if (engine::FindObjectOfType<DebugList>()) return;
    engine::GameObject* go = engine::GameObject::Create("DebugList");
    engine::DontDestroyOnLoad(go);
    go->AddComponent<DebugList>();
    // A command file is checked against the table before the object's first frame.
    DebugList::RegisterCommands();
}

} // namespace game
