// GameController: what a chart event does on stage.
//   Dispatch     ConnectStageEvents, BindEventCallbacks, HandleEvent
//   Actions      PlayAnimationEvent, ChangeCharacterEvent, LyricEvent
//   Shake        ScreenShake, ScreenShakePosition, ScreenShakeRotation, ScreenShakeScale
//   Slow motion  StartSlowMotion, FinishSlowMotion, SetSlowMotionInTime, ApplyTimeScale
//
// Event values arrive as chart text: numbers are read in the C locale, and a value that does not
// read as a whole number keeps the action's default.

#include "engine/core/TextLabel.h"
#include "engine/debug/Log.h"
#include "engine/text/TextRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Shakes.h"
#include "engine/tween/TweenManager.h"
#include "game/core/analytics/GameLog.h"
#include "game/core/settings/SettingController.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/events/DataEventHandler.h"
#include "game/gameplay/events/EventHandler.h"
#include "game/songs/LevelController.h"
#include "game/songs/TextAnimation.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace game {

namespace {

// An all-blank text gives an empty string, since both loops stop when b meets e. The casts to
// unsigned char matter here and in the helpers below: the cctype functions are undefined for
// negative char values.
std::string Trimmed(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Role of a character text: "partner" 2, "rival"/"opponent" 1, an integer its value, else 0.
int RoleOf(std::string_view text) {
    const std::string t = Lower(Trimmed(text));
    if (t == "partner") return static_cast<int>(CharacterType::Partner);
    if (t == "rival" || t == "opponent") return static_cast<int>(CharacterType::Opponent);
    int n = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    // The whole text has to be the number: 2 gives 2, while 2x or an empty text falls through to
    // Hero. The value is not range-checked, so 7 comes back as 7 and the caller decides what to do
    // with it.
    if (!t.empty() && ec == std::errc{} && end == t.data() + t.size()) return n;
    return static_cast<int>(CharacterType::Hero);
}

std::string NormalName(std::string_view text) {
    return Lower(Trimmed(text));
}

const char* RoleName(int role) {
    switch (role) {
    case 0:
        return "Hero";
    case 1:
        return "Opponent";
    case 2:
        return "Partner";
    default:
        return "None";
    }
}

// Colour digits for a colour tag: 3, 4, 6 or 8 hex digits, nothing else.
bool IsHexColour(std::string_view s) {
    if (s.size() != 3 && s.size() != 4 && s.size() != 6 && s.size() != 8) return false;
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

} // namespace

// An empty optional means unreadable, which lets the caller pick its own default with value_or.
// The whole trimmed text must be consumed: 0.5 reads, 0.5x and 0,5 do not.
std::optional<float> GameController::ParseEventNumber(std::string_view text) {
    const std::string t = Trimmed(text);
    if (t.empty()) return std::nullopt;
    // std::from_chars does not accept a leading plus, so one is stepped over.
    const char* begin = t.data() + (t[0] == '+' ? 1 : 0);
    float v = 0.0f;
    const auto [end, ec] = std::from_chars(begin, t.data() + t.size(), v);
    // The isfinite test is needed because from_chars reads inf and nan as valid numbers.
    if (ec != std::errc{} || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// ---------------------------------------------------------------------------------------------
// Dispatch

void GameController::ConnectStageEvents() {
    MapData* stage = mapData.Get();
    if (!stage) return;
    Qiv::EventHandler* dispatcher = Qiv::EventHandler::ins.Get();
    // A scene built without a dispatcher still plays its stage's events.
    if (!dispatcher) dispatcher = gameObject()->AddComponent<Qiv::EventHandler>();
    if (DataEventHandler* timeline = stage->gameObject()->GetComponentInChildren<DataEventHandler>(true)) {
        // HandleEvent reads the shake flags of this timeline through DataEventHandler::ins, so it
        // is set before the events are handed over.
        DataEventHandler::ins = engine::Ref<DataEventHandler>(timeline);
        // Works on a copy, so the timeline's own list does not gather callbacks. Binding comes
        // before AppendNoteEventListener so that the items arrive with onTrigger filled.
        std::vector<Qiv::NoteEventItem> items = timeline->listNoteEvents;
        for (Qiv::NoteEventItem& item : items) BindEventCallbacks(item);
        dispatcher->AppendNoteEventListener(items);
    }
    // Lyric displays authored without a text of their own get one.
    for (TextAnimation* display : stage->gameObject()->GetComponentsInChildren<TextAnimation>(true)) {
        engine::GameObject* object = display->gameObject();
        if (object->GetComponent<engine::TextLabel>() || object->GetComponent<engine::text::TextRenderer>())
            continue;
        auto* text = object->AddComponent<engine::text::TextRenderer>();
        text->style.fontSize = 30;
        text->style.wrapWidth = 420;
        text->style.alignment = engine::text::HorizontalAlignment::CENTER;
        text->style.verticalAlignment = engine::text::VerticalAlignment::MIDDLE;
        text->sortingOrder = 200;
    }
}

// Turns the known text calls into closures appended to item.onTrigger. The name ends at the first
// space and the rest is the argument, so "SetSlowMotionInTime 3" calls that method with 3. Names
// are matched exactly, case included.
void GameController::BindEventCallbacks(Qiv::NoteEventItem& item) {
    // The closures may outlive this controller, so those that call it hold a Ref and test it on
    // each run.
    engine::Ref<GameController> self(this);
    for (const std::string& call : item.onTriggerCalls) {
        const std::size_t space = call.find(' ');
        const std::string name = call.substr(0, space);
        const std::string arg = space == std::string::npos ? std::string() : Trimmed(call.substr(space + 1));
        std::function<void()> bound;
        if (name == "SetSlowMotionInTime") {
            // Parsed once, while binding. The cast drops the fraction, so 2.7 becomes 2; a missing
            // or unreadable number becomes 1.
            const int seconds = static_cast<int>(ParseEventNumber(arg).value_or(1.0f));
            bound = [self, seconds] {
                if (self) self->SetSlowMotionInTime(seconds);
            };
        } else if (name == "StartSlowMotion") {
            bound = [self] {
                if (self) self->StartSlowMotion();
            };
        } else if (name == "FinishSlowMotion") {
            bound = [self] {
                if (self) self->FinishSlowMotion();
            };
        } else if (name == "LockFocusCharacter") {
            bound = [self] {
                if (self) self->LockFocusCharacter();
            };
        } else if (name == "UnlockFocusCharacter") {
            bound = [self] {
                if (self) self->UnlockFocusCharacter();
            };
        } else if (name == "SampleEvent") {
            bound = [] {
                if (Qiv::EventHandler* d = Qiv::EventHandler::ins.Get()) d->SampleEvent();
            };
        } else {
            ENGINE_LOG_WARN("chart events: item '{}' names an unknown callback '{}'", item.noteTag, call);
            // Skipping the push_back keeps an empty std::function out of onTrigger; calling one
            // would throw.
            continue;
        }
        item.onTrigger.push_back(std::move(bound));
    }
}

// Runs the item's bound callbacks first, then the built-in action its triggerType selects.
void GameController::HandleEvent(const Qiv::NoteEventItem& item) {
    const bool flash =
        item.noteTag.find("Flash") != std::string::npos || item.noteTag.find("flash") != std::string::npos;
    // With note splashes turned off, a flash item loses only its callbacks; the switch below still
    // runs for it.
    if (!flash || SettingController::IsShowNoteSplash()) item.RunTriggers();
    MusicController* music = musicController.Get();
    // Without music the beat is 0, and SetMapZoom then applies its scale at once.
    const float beat = music ? music->timePerBeat : 0.0f;
    switch (item.triggerType) {
    case ChartTriggerType::Add_Camera_Zoom:
    case ChartTriggerType::Add_Map_Zoom: {
        const float a = ParseEventNumber(item.mappingEventData1).value_or(0.015f);
        const float b = ParseEventNumber(item.mappingEventData2).value_or(0.03f);
        // b = -1 would divide by zero: such a zoom is meaningless and keeps the stage as it is.
        if (b + 1.0f == 0.0f) {
            ENGINE_LOG_WARN("[GameController] zoom values {} {} refused", item.mappingEventData1,
                            item.mappingEventData2);
            break;
        }
        // With the default values this is 0.015 - 0.03 / 1.03, about -0.014, so SetMapZoom brings
        // the stage to about 0.986 of its base scale over one beat.
        SetMapZoom(a - b / (b + 1.0f), beat);
        break;
    }
    case ChartTriggerType::Play_Animation:
        PlayAnimationEvent(item.mappingEventData1, item.mappingEventData2);
        break;
    case ChartTriggerType::Change_Character:
        ChangeCharacterEvent(item.mappingEventData1, item.mappingEventData2);
        break;
    case ChartTriggerType::Lyric:
        LyricEvent(item.mappingEventData1, item.mappingEventData2, item.mappingEventData3);
        break;
    case ChartTriggerType::Screen_Shake: {
        DataEventHandler* timeline = DataEventHandler::ins.Get();
        ScreenShake(item.mappingEventData1, item.mappingEventData2,
                    timeline ? timeline->isShakePostion : true, timeline && timeline->isShakeRotation,
                    timeline && timeline->isShakeScale);
        break;
    }
    case ChartTriggerType::Change_Scroll_Speed:
        ChangeScrollSpeed(ParseEventNumber(item.mappingEventData1).value_or(1.0f),
                          ParseEventNumber(item.mappingEventData2).value_or(0.0f));
        break;
    case ChartTriggerType::Set_Cam_Zoom: {
        // A zoom level that cannot be read is no zoom at all: reading it as 0 would flip the stage.
        const std::optional<float> z = ParseEventNumber(item.mappingEventData1);
        if (!z) {
            ENGINE_LOG_WARN("[GameController] Set_Cam_Zoom level '{}' ignored", item.mappingEventData1);
            break;
        }
        // The event's level is absolute and SetMapZoom takes an offset from 1, so 1 is subtracted:
        // level 1.3 passes 0.3 and ends at 1.3 times the base scale.
        SetMapZoom(*z - 1.0f, ParseEventNumber(item.mappingEventData2).value_or(beat));
        break;
    }
    case ChartTriggerType::None:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Actions

void GameController::PlayAnimationEvent(const std::string& animation, const std::string& character) {
    MapData* stage = mapData.Get();
    LevelController* level = LevelController::ins();
    // With the characters swapped, the hero role belongs to opPlayer and the opponent role to
    // myPlayer; the partner is not affected.
    const bool swapped = level && level->isSwapCharacter;
    Singer* target = nullptr;
    if (stage) {
        // A number other than 0 or 2, such as 7, ends up at the opponent role, whereas unreadable
        // text becomes Hero.
        const int role = RoleOf(character);
        if (role == static_cast<int>(CharacterType::Partner))
            target = stage->partnerPlayer.Get();
        else if (role == static_cast<int>(CharacterType::Hero))
            target = swapped ? stage->opPlayer.Get() : stage->myPlayer.Get();
        else
            target = swapped ? stage->myPlayer.Get() : stage->opPlayer.Get();
    }
    if (target)
        target->PlayAnimationByName(animation);
    else
        ENGINE_LOG_WARN("Can not find character to play animation");
    GameLog::Log("Anim to play: " + animation + " character " + character);
}

void GameController::ChangeCharacterEvent(const std::string& roleText, const std::string& nameText) {
    MapData* stage = mapData.Get();
    if (!stage) return;
    LevelController* level = LevelController::ins();
    const bool swapped = level && level->isSwapCharacter;
    const int role = RoleOf(roleText);
    const std::string n = NormalName(nameText);
    GameLog::Log("Auto Change_Character: " + roleText + " to " + n + " Char type " + RoleName(role));
    // Both point into the stage, so one search below serves all three roles, and adding to the
    // list changes the stage's own list.
    engine::Ref<Singer>* current = nullptr;
    std::vector<engine::Ref<Singer>>* list = nullptr;
    if (role == static_cast<int>(CharacterType::Hero)) {
        current = swapped ? &stage->opPlayer : &stage->myPlayer;
        list = swapped ? &stage->opPlayers : &stage->myPlayers;
        if (*current && (*current)->gameObject()->name == n) return;
    } else if (role == static_cast<int>(CharacterType::Opponent)) {
        current = swapped ? &stage->myPlayer : &stage->opPlayer;
        list = swapped ? &stage->myPlayers : &stage->opPlayers;
        if (*current && (*current)->gameObject()->name == nameText) return;
    } else if (role == static_cast<int>(CharacterType::Partner)) {
        current = &stage->partnerPlayer;
        list = &stage->partnerPlayers;
        // A stage without a current partner stays without one: the event exchanges partners and
        // does not bring a first one in.
        if (!*current || (*current)->gameObject()->name == nameText) return;
    } else {
        return;
    }
    Singer* was = current->Get();
    // The outgoing singer joins the list if it is not there yet, so a later event can find it by
    // name and bring it back.
    if (was && std::none_of(list->begin(), list->end(), [was](const auto& r) { return r.Get() == was; }))
        list->emplace_back(was);
    Singer* found = nullptr;
    // The first match wins. Names are compared trimmed and in lower case on both sides, and empty
    // Refs are skipped.
    for (const auto& r : *list)
        if (Singer* c = r.Get(); c && NormalName(c->gameObject()->name) == n) {
            found = c;
            break;
        }
    if (!found) {
        GameLog::Log("Can not find character name " + n);
        return;
    }
    found->gameObject()->SetActive(true);
    if (was) {
        found->SetAlpha(was->GetAlpha());
        // The match can be the current singer itself, as when the names differ only in case.
        // Switching it off would then hide the character just activated.
        if (was != found) was->gameObject()->SetActive(false);
    }
    BPMTick* ticker = musicController.Get();
    // The test follows the slots chosen above: Hero unswapped and Opponent swapped are myPlayer,
    // Hero swapped and Opponent unswapped are opPlayer.
    if (role == static_cast<int>(CharacterType::Partner))
        stage->ChangePartnerInMap(found->gameObject(), ticker);
    else if ((role == static_cast<int>(CharacterType::Hero)) != swapped)
        stage->ChangeMyPlayerInMap(found->gameObject(), swapped, ticker);
    else
        stage->ChangeOpPlayerInMap(found->gameObject(), swapped, ticker);
}

void GameController::LyricEvent(const std::string& path, const std::string& text, const std::string& colour) {
    MapData* stage = mapData.Get();
    TextAnimation* display = nullptr;
    // The path is looked up below the stage's transform. If it is empty, leads nowhere or names an
    // object without a TextAnimation, the first display found in the stage is used instead.
    if (stage && !path.empty())
        if (engine::Transform* at = stage->transform()->Find(path))
            display = at->gameObject()->GetComponent<TextAnimation>();
    if (!display && stage) display = stage->gameObject()->GetComponentInChildren<TextAnimation>(true);
    if (!display) {
        ENGINE_LOG_WARN("Can not find TextAnimation component InGameShowText");
        return;
    }
    if (colour.empty()) {
        display->Play(text);
        return;
    }
    // Lines come every few seconds all song long: they are put together in kept buffers.
    std::string& digits = lyricColour_;
    digits.clear();
    // Quotes are dropped wherever they stand, then one leading #, so a quoted #FF0000 becomes
    // FF0000.
    for (char c : colour)
        if (c != '"') digits += c;
    if (!digits.empty() && digits[0] == '#') digits.erase(0, 1);
    // Only colour digits go into the tag: anything else could close it and open others.
    if (!IsHexColour(digits)) {
        ENGINE_LOG_WARN("[GameController] lyric colour '{}' is not hex; the line is shown plain", colour);
        display->Play(text);
        return;
    }
    lyricLine_.assign("<color=#").append(digits).append(">").append(text).append("</color>");
    display->Play(lyricLine_);
}

// ---------------------------------------------------------------------------------------------
// Shake

void GameController::ScreenShake(const std::string& stageValue, const std::string& cameraValue, bool position,
                                 bool rotation, bool scale) {
    // Index 0 is the stage and 1 the camera, in the values and the id tables below too. If one is
    // missing, the other still shakes.
    engine::Transform* targets[2] = {mapData ? mapData->transform() : nullptr,
                                     mainCamera ? mainCamera->transform() : nullptr};
    const std::string* values[2] = {&stageValue, &cameraValue};
    for (int i = 0; i < 2; ++i) {
        engine::Transform* t = targets[i];
        if (!t) continue;
        const std::string& v = *values[i];
        const std::size_t comma = v.find(',');
        // A value is duration, then strength: 0.5,0.1 shakes for 0.5 at strength 0.1. Only the
        // first comma splits, so a third part makes the strength unreadable and thus 0. A value
        // without a comma has strength 0 as well.
        const float duration = ParseEventNumber(v.substr(0, comma)).value_or(0.0f);
        const float strength =
            comma == std::string::npos ? 0.0f : ParseEventNumber(v.substr(comma + 1)).value_or(0.0f);
        // Skipped before the kills below, so a value that asks for no shake leaves one already
        // running alone.
        if (!(duration > 0) || strength == 0.0f) continue;
        // Short enough to be kept inside a string: a shake names its tweens without allocating.
        static const char* const POSITION[2] = {"shake0pos", "shake1pos"};
        static const char* const ROTATION[2] = {"shake0rot", "shake1rot"};
        static const char* const SCALE[2] = {"shake0scale", "shake1scale"};
        // An older shake of the same kind has to end first. A shake returns to the pose it started
        // from, and one begun in the middle of another would take the displaced pose as that.
        if (position) engine::tween::Kill(POSITION[i], true);
        if (rotation) engine::tween::Kill(ROTATION[i], true);
        if (scale) engine::tween::Kill(SCALE[i], true);
        // The shakes put the transform back where it was when they started.
        if (position) engine::tween::ShakePosition(t, duration, strength, 10, 90, true).SetId(POSITION[i]);
        // Rotation works on a larger range: strength 0.1 becomes 9 here, while position and scale
        // take 0.1 as it is.
        if (rotation)
            engine::tween::ShakeRotation(t, duration, strength * 90.0f, 10, 90, true).SetId(ROTATION[i]);
        if (scale) engine::tween::ShakeScale(t, duration, strength, 10, 90, true).SetId(SCALE[i]);
    }
}

void GameController::ScreenShakePosition(const std::string& a, const std::string& b) {
    ScreenShake(a, b, true, false, false);
}
void GameController::ScreenShakeRotation(const std::string& a, const std::string& b) {
    ScreenShake(a, b, false, true, false);
}
void GameController::ScreenShakeScale(const std::string& a, const std::string& b) {
    ScreenShake(a, b, false, false, true);
}

// ---------------------------------------------------------------------------------------------
// Slow motion

void GameController::ApplyTimeScale(float scale) {
    engine::Time::SetTimeScale(scale);
    if (MusicController* music = musicController.Get()) {
        // The song clock is the audio's position: slowing the audio with the game keeps the notes
        // on their sound.
        if (MusicPlayer* player = music->musicPlayer.Get()) player->ChangePlaybackSpeed(scale);
        // If the game is PLAYING but the song clock is not running, the music start is scheduled
        // again, with the new time scale already in force.
        if (gameState == GameState::PLAYING && !music->IsClockRunning()) ScheduleMusicStart();
    }
}

// The scale is worked out from gameSpeed, not from the current time scale, so starting twice does
// not slow the game twice. No timer is set here; SetSlowMotionInTime adds one.
void GameController::StartSlowMotion() {
    isSlowMotion_ = true;
    ApplyTimeScale(gameSpeed * SLOW_MOTION_SCALE);
}

void GameController::FinishSlowMotion() {
    isSlowMotion_ = false;
    // A timer still waiting from SetSlowMotionInTime is stopped, since it would otherwise end a
    // slow motion started later.
    if (slowMotionRoutine_) StopCoroutine(slowMotionRoutine_);
    slowMotionRoutine_ = {};
    ApplyTimeScale(gameSpeed);
}

// A new call replaces the old timer: 3 seconds asked for during an earlier run count from the new
// call. The old routine must be stopped before its handle is overwritten, or it would cut the new
// run short.
void GameController::SetSlowMotionInTime(int seconds) {
    StartSlowMotion();
    if (slowMotionRoutine_) StopCoroutine(slowMotionRoutine_);
    slowMotionRoutine_ = StartCoroutine(SlowMotionFor(static_cast<float>(seconds)));
}

engine::Routine GameController::SlowMotionFor(float seconds) {
    co_await engine::Seconds{seconds};
    // The handle is cleared because this routine is about to end. FinishSlowMotion is not used
    // here, as it would stop the very coroutine that is running.
    slowMotionRoutine_ = {};
    isSlowMotion_ = false;
    ApplyTimeScale(gameSpeed);
}

} // namespace game
