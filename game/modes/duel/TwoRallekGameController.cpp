// TwoRallekGameController
//   Loading    LoadGameCor, OnLevelLoaded, IgnoreNoteGenerationEvents, LoadTapAreaPositionConfig
//   Halves     GetBoxsContainer, GetDefaultBoxPos, GetPerfectArea, MoveBoxContainer, line tests,
//              FitCameraToStage (the singers below the score bar)
//   Touch      HandleTouch, FindBoxesAtTouch, IsBoxAtPoint, IsTouchNearBox, TouchBox, CheckWrongTap
//   Scoring    HandleTouchSuccessNote, HandleMissNote, MissPressButton, RefreshScoreBar
//   Receptors  PlayTouchAnim, PlayTouchAnimMiss, StartLoopTouchAnim, StopLoopTouchAnime
//   Flow       StartIntroAfterLoad, ResumeGame, WinGame, GoToResultScreen, GoToHome (LeaveGameCor)

#include "game/modes/duel/TwoRallekGameController.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/gfx/SpriteMask.h"
#include "engine/gfx/TextureCache.h"
#include "engine/input/Input.h"
#include "engine/services/Haptics.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/gameplay/BoxBase.h"
#include "game/gameplay/DataTransaction.h"
#include "game/gameplay/events/EventHandler.h"
#include "game/modes/duel/DuelMatchRecorder.h"
#include "game/modes/duel/DuelStageLayout.h"
#include "game/modes/duel/TwoRallekHealthBar.h"
#include "game/presentation/effects/ChartSideStats.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/BannerArea.h"
#include "game/songs/LevelController.h"
#include "game/songs/MusicPlayer.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Without a level controller the answer is true, so labels and scoring fall back to the player 1
// choice.
bool SelectPlayer1() {
    const LevelController* level = LevelController::ins();
    return level ? level->isSelectPlayer1 : true;
}

// Gives an empty sprite when there is no singer, no icon path or no loaded texture, so a caller
// can pass an unchecked pointer.
engine::gfx::Sprite IconOf(const Singer* singer) {
    if (!singer || singer->icon.empty()) return {};
    auto texture = engine::gfx::TextureCache::Load(singer->icon);
    return texture ? engine::gfx::Sprite::FromTexture(texture) : engine::gfx::Sprite{};
}

float HalfBox() {
    return GameConfig::BOX_SIZE * 0.5f;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Players

std::string TwoRallekGameController::GetMyPlayerNumberText() const {
    return SelectPlayer1() ? "1" : "2";
}

// The complement of GetMyPlayerNumberText: both read the same choice, so the two labels differ.
std::string TwoRallekGameController::GetOpPlayerNumberText() const {
    return SelectPlayer1() ? "2" : "1";
}

// Null both when there is no health bar and when it is of another type, so callers have to test
// the result.
TwoRallekHealthBar* TwoRallekGameController::ScoreBar() const {
    return dynamic_cast<TwoRallekHealthBar*>(healthBar.Get());
}

// Does nothing until LoadGameCor has made the score board. The scoring methods call it after
// changing the board, since the bar is given the scores here and does not get them from the board
// by itself in this class.
void TwoRallekGameController::RefreshScoreBar() {
    if (TwoRallekHealthBar* bar = ScoreBar(); bar && scoreBoard) bar->UpdateBar(*scoreBoard);
}

void TwoRallekGameController::OnReplayButtonClicked() {
    LoadScene(SceneNames::SCENE_GAME_TWO_RALLEK);
}

// ---------------------------------------------------------------------------------------------
// Loading

engine::Routine TwoRallekGameController::LoadGameCor(Song song) {
    // The base load is awaited first because the chart read below comes from the music
    // controller's levelData. The song is moved away here and must not be used afterwards.
    co_await GameController::LoadGameCor(std::move(song));
    MusicController* music = musicController.Get();
    // Without chart data no score board is made; the scoring methods below test for that.
    if (!music || !music->levelData) co_return;
    const ChartSideStats stats(*music->levelData, boxSpeed);
    MapData* stage = mapData.Get();
    const std::string me = GetMyPlayerNumberText(), op = GetOpPlayerNumberText();
    // The first slot takes the chart's player side and the second its opponent side, whatever
    // their labels: when SelectPlayer1() is false, the first slot reads "Player 2" and "P2".
    SongHitStats first("Player " + me, "P" + me, stats.playerWeight, stats.playerCount,
                       IconOf(stage ? stage->myPlayer.Get() : nullptr), stats.playerScoreRatio);
    SongHitStats second("Player " + op, "P" + op, stats.opponentWeight, stats.opponentCount,
                        IconOf(stage ? stage->opPlayer.Get() : nullptr), stats.opponentScoreRatio);
    if (TwoRallekHealthBar* bar = ScoreBar())
        bar->UpdateScoreRatioText(stats.playerScoreRatio, stats.opponentScoreRatio);
    scoreBoard = std::make_shared<TwoRallekScoreBoard>(std::move(first), std::move(second));
    RefreshScoreBar();
}

void TwoRallekGameController::OnLevelLoaded() {
    GameController::OnLevelLoaded();
    IgnoreNoteGenerationEvents();
}

void TwoRallekGameController::IgnoreNoteGenerationEvents() {
    // A stage's touched-note and missed-note reactions act on the single player's health and notes,
    // so they are switched off; its timeline and generated-note items (zooms, lyrics, shakes,
    // character changes) still play in the duel.
    Qiv::EventHandler* events = Qiv::EventHandler::ins.Get();
    if (!events) return;
    for (Qiv::NoteEventItem& item : events->noteEvents)
        if (item.eventType == ChartEventType::TOUCHED_NOTE || item.eventType == ChartEventType::MISS_NOTE) {
            // The type is overwritten in the handler's own item, so it cannot be restored from
            // here. A repeated call changes nothing more, because NONE matches neither tested
            // type.
            item.eventType = ChartEventType::NONE;
            item.ignoreGenerateNote = true;
        }
}

engine::Routine TwoRallekGameController::YieldOnce() {
    co_await engine::NextFrame{};
}

// Ignores the stage and lets one frame pass, leaving healthBar as it is; ScoreBar() needs that to
// be a TwoRallekHealthBar.
engine::Routine TwoRallekGameController::LoadCustomHealthBarCor(engine::Ref<MapData>) {
    return YieldOnce();
}

float TwoRallekGameController::CalculateTapAreaPositionY() const {
    return -GameConfig::DUEL_LINE_POSITION_Y;
}

void TwoRallekGameController::LoadTapAreaPositionConfig() {
    // The two lines lie at opposite heights around y = 0, the bottom one negative (the same value
    // as CalculateTapAreaPositionY). The sign flip in MoveBoxContainer fits this symmetry, so
    // moving one line alone would put the halves out of step.
    tapAreaPositionY = -GameConfig::DUEL_LINE_POSITION_Y;
    tapArea2PositionY = GameConfig::DUEL_LINE_POSITION_Y;
}

// ---------------------------------------------------------------------------------------------
// Halves

engine::GameObject* TwoRallekGameController::GetBoxsContainer(bool side) const {
    // A true side means the top half, whose notes travel upwards (isNoteDownToUp); the side
    // arguments in the methods below carry the same meaning.
    return side ? boxsContainer2.Get() : boxsContainer.Get();
}

const std::vector<engine::Ref<engine::GameObject>>& TwoRallekGameController::GetDefaultBoxPos(bool side,
                                                                                              bool) const {
    return side ? defaulBoxPos2 : defaulBoxPos;
}

engine::Transform* TwoRallekGameController::GetPerfectArea(bool side) const {
    engine::GameObject* row = side ? tTapArea2.Get() : tTapArea.Get();
    return row ? row->transform() : nullptr;
}

// Falls back to y = 0 when the half has no tap row, so the position tests still get a number.
float TwoRallekGameController::LineY(bool side) const {
    engine::Transform* line = GetPerfectArea(side);
    return line ? line->position().y : 0.0f;
}

float TwoRallekGameController::HeadY(const BoxBase& box) const {
    // Taken back to the touch's moment: the bottom container moves down, the top one up.
    const float back = boxSpeed * TouchRewind();
    // With boxSpeed 10 and a rewind of 0.02 s, back is 0.2: a top note now at 3.8 is judged at
    // 3.6, and a bottom note now at -3.8 at -3.6.
    const float y = box.transform()->position().y;
    return box.isNoteDownToUp ? y - back : y + back;
}

// Distance from the box's position to its trailing end, at least half a box. With a box size of 2,
// a sizeY of 2 gives 1 and a long box with sizeY 6 gives 5.
float TwoRallekGameController::Reach(const BoxBase& box) {
    return std::max(HalfBox(), box.sizeY - HalfBox());
}

// Whatever height the base step leaves the bottom container at, the top one gets its negative:
// -12.5 below becomes 12.5 above. Both halves therefore scroll from one source and cannot drift
// apart.
void TwoRallekGameController::MoveBoxContainer() {
    GameController::MoveBoxContainer();
    engine::GameObject* top = boxsContainer2.Get();
    engine::GameObject* bottom = boxsContainer.Get();
    if (!top || !bottom) return;
    engine::Vec3 p = top->transform()->localPosition();
    p.y = -bottom->transform()->localPosition().y;
    top->transform()->SetLocalPosition(p);
}

int TwoRallekGameController::GetTouchEffectDirection(const BoxBase& box) const {
    return box.isNoteDownToUp ? 1 : 0;
}

void TwoRallekGameController::RepositionBoxesToTime() {
    GameController::RepositionBoxesToTime();
    // Mirrors the new position straight away, so the top half does not show its old place until
    // the next regular move.
    MoveBoxContainer();
}

void TwoRallekGameController::ResetBoxPools(bool destroy) {
    GameController::ResetBoxPools(destroy);
    // The top container belongs to this class, so it is put back here; otherwise it would keep its
    // last mirrored height until the next move.
    if (engine::GameObject* top = boxsContainer2.Get()) top->transform()->SetPosition({0, 0, 0});
}

// A test with a side effect: while the box is at or past its line, each call also runs
// OnBoxTriggerPrefectLine, which relies on the box's isTriggerPerfect flag to ignore repeats. It
// uses the present position, without the touch rewind.
bool TwoRallekGameController::isTriggerPerfect(BoxBase& box) {
    const float y = box.transform()->position().y, line = LineY(box.isNoteDownToUp);
    const bool reached = box.isNoteDownToUp ? y >= line : y <= line;
    if (reached) OnBoxTriggerPrefectLine(box);
    return reached;
}

bool TwoRallekGameController::IsBoxPassTouchArea(const BoxBase& box) const {
    const float y = box.transform()->position().y, line = LineY(box.isNoteDownToUp);
    // The trailing end and a grace distance must both be past the line. For a bottom line at -4, a
    // reach of 1 and a grace of 0.5, the box has passed once y is below -5.5; a top line at 4
    // mirrors this at 5.5.
    const float beyond = Reach(box) + GameConfig::OUT_BOX_RANGE * GetJudgementWindow();
    return box.isNoteDownToUp ? y - beyond > line : y + beyond < line;
}

bool TwoRallekGameController::isTriggerExitBottom1(const BoxBase& box) const {
    engine::GameObject* exit = box.isNoteDownToUp ? bottom2Transform.Get() : bottom1Transform.Get();
    if (!exit) return false;
    const float e = exit->transform()->localPosition().y, y = box.transform()->position().y;
    // The box must be a full sizeY beyond the exit marker: with the top marker at 10 and sizeY 3,
    // it has left from y = 13 on.
    return box.isNoteDownToUp ? e <= y - box.sizeY : e >= y + box.sizeY;
}

// The margin counts in the direction of travel, so a positive one asks for a point beyond the line
// and a negative one for a point before it.
bool TwoRallekGameController::IsBoxOverLine(const BoxBase& box, float margin) const {
    const float y = box.transform()->position().y, line = LineY(box.isNoteDownToUp);
    return box.isNoteDownToUp ? y >= line + margin : y <= line - margin;
}

// Measures the rewound head against the line, early and late alike, with inclusive limits. For a
// window of 1, a distance of 0.4 is PERFECT, 0.6 GOOD, 0.8 COOL and 0.95 BAD. It has no answer for
// a miss: whether the box can be hit at all is settled by FindBoxesAtTouch.
Judgement TwoRallekGameController::JudgeBox(const BoxBase& box) const {
    const float distance = std::fabs(HeadY(box) - LineY(box.isNoteDownToUp));
    const float w = GetJudgementWindow();
    if (distance <= 0.5f * w) return Judgement::PERFECT;
    if (distance <= 0.75f * w) return Judgement::GOOD;
    if (distance <= 0.9f * w) return Judgement::COOL;
    return Judgement::BAD;
}

void TwoRallekGameController::FitCameraToStage() {
    // The base fit comes first because the bar's band is turned into world units through the
    // camera. Singers already clear are left alone, so calling this again does not push them
    // further down.
    GameController::FitCameraToStage();
    MapData* stage = mapData.Get();
    HealthBar* bar = healthBar.Get();
    engine::gfx::Camera* camera = mainCamera.Get();
    if (stage && bar && camera) KeepSingersClearOfScoreBar(*stage, *bar, *camera);
}

void TwoRallekGameController::OnScreenSizeChange(float oldSize, float newSize) {
    GameController::OnScreenSizeChange(oldSize, newSize);
    // An old size of zero gives a ratio of 1 instead of a division by zero. The ratio multiplies
    // the current values, so successive changes build on each other: going from 10 to 12 moves an
    // exit at 7 to 8.4.
    const float ratio = oldSize != 0 ? newSize / oldSize : 1.0f;
    if (engine::GameObject* exit = bottom2Transform.Get())
        exit->transform()->SetLocalPosition(exit->transform()->localPosition() * ratio);
    if (engine::gfx::SpriteMask* mask = spriteMask.Get()) {
        engine::Transform* t = mask->transform();
        t->SetLocalScale(t->localScale() * ratio);
        t->SetLocalPosition(t->localPosition() * ratio);
    }
}

// ---------------------------------------------------------------------------------------------
// Touch

void TwoRallekGameController::HandleTouch() {
    // Handles the touches one by one, gathering in found the boxes pressed or held this frame.
    // Afterwards found is compared with heldBoxes from the previous frame: a box that dropped out
    // gets touchEnd, and found becomes the list for the next frame.
    const std::vector<engine::input::Touch>& touches = engine::input::Input::touches();
    engine::gfx::Camera* camera = mainCamera.Get();
    if (touches.empty() || !camera) {
        heldBoxes.clear();
        return;
    }
    std::vector<engine::Ref<engine::GameObject>> found;
    for (std::size_t i = 0; i < touches.size(); ++i) {
        const engine::input::Touch& touch = touches[i];
        const int finger = static_cast<int>(i);
        // A finger the interface has claimed is skipped before the search, so it neither hits a
        // note nor counts as a wrong tap.
        if (engine::ui::EventSystem::IsTouchTaken(touch.fingerId)) continue;
        const engine::Vec3 world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0.0f});
        // Has to be set before the box searches, since HeadY reads it. A negative time means no
        // rewind; otherwise the real delay is limited to one second and scaled to game time, so a
        // touch 0.03 s old at a time scale of 0.5 rewinds by 0.015 s.
        SetTouchRewind(touch.time < 0 ? 0.0f
                                      : static_cast<float>(std::clamp(
                                            engine::Time::realtimeSinceStartup() - touch.time, 0.0, 1.0)) *
                                            engine::Time::timeScale());
        switch (touch.phase) {
        case engine::input::TouchPhase::Began: {
            // The break leaves the switch and not the loop, so the rewind is still reset below and
            // the remaining fingers are still handled.
            if (IsPointInAnyBox(preventTouchDownObjects, world)) break;
            std::vector<BoxBase*> boxes = FindBoxesAtTouch(world, false, false);
            if (!boxes.empty()) {
                // A press hits one box, the first in the search order, even when several overlap
                // at the line. The handle is taken before the touch and tested after it, so an
                // object destroyed by the hit is not recorded as held.
                BoxBase* first = boxes.front();
                engine::Ref<engine::GameObject> object(first->gameObject());
                TouchBox(*first, false, world, {world.x, world.y});
                if (object) found.push_back(object);
            }
            // By now found may also hold boxes from fingers handled earlier this frame, in which
            // case this tap is not counted as wrong.
            CheckWrongTap(world, found);
            break;
        }
        case engine::input::TouchPhase::Moved:
        case engine::input::TouchPhase::Stationary:
            if (IsPointInAnyBox(preventTouchDownObjects, world)) break;
            // A hold asks for long boxes alone and accepts touched ones, because the press that
            // began the hold has already marked its box.
            for (BoxBase* box : FindBoxesAtTouch(world, true, true)) {
                engine::Ref<engine::GameObject> object(box->gameObject());
                UpdateLongBoxHold(*box, finger, world);
                if (object) found.push_back(object);
            }
            break;
        case engine::input::TouchPhase::Ended:
        case engine::input::TouchPhase::Canceled:
            if (IsPointInAnyBox(preventTouchUpObjects, world)) break;
            for (BoxBase* box : FindBoxesAtTouch(world, false, true)) ReleaseHeldBox(box, finger);
            preventTouchDownObjects.clear();
            preventTouchUpObjects.clear();
            break;
        }
        // Cleared before the next touch and before later code, so that a position read outside
        // this touch is the present one.
        SetTouchRewind(0.0f);
        // Handling a touch may have taken the game out of play; the remaining fingers are then
        // dropped and heldBoxes stays as it was.
        if (gameState != GameState::PLAYING) return;
    }
    for (const auto& held : heldBoxes) {
        engine::GameObject* object = held.Get();
        BoxBase* box = object ? object->GetComponent<BoxBase>() : nullptr;
        if (!box) continue;
        // Compared by boxID, so a held box counts as still held whichever finger found it this
        // frame.
        const bool stillHeld = std::any_of(found.begin(), found.end(), [box](const auto& r) {
            const BoxBase* other = r ? r->template GetComponent<BoxBase>() : nullptr;
            return other && other->boxID == box->boxID;
        });
        if (!stillHeld) box->touchEnd();
    }
    heldBoxes = std::move(found);
}

// Gathers the boxes of the touched half that lie on their line in the touched lane, then sorts
// them so that the front one is the one to hit. Sharing this search between press, hold and
// release keeps the lane and order rules the same for all three.
std::vector<BoxBase*> TwoRallekGameController::FindBoxesAtTouch(engine::Vec3 point, bool holdOnly,
                                                                bool includeTouched) const {
    const bool side = IsTopHalf(point.y);
    // The touch's x picks the lane and its half the line; its own height plays no further part.
    const engine::Vec3 q{point.x, LineY(side), point.z};
    std::vector<BoxBase*> result;
    // The strict pass uses the box's own extent; the lenient one uses wider lanes and the timing
    // margin, and leaves out boxes marked isMustTouchExactly.
    auto pass = [&](bool lenient) {
        auto scan = [&](const SceneObjectPool* pool, bool isLong) {
            if (!pool) return;
            for (const auto& handle : pool->activeObjects()) {
                engine::GameObject* object = handle.Get();
                BoxBase* box = object ? object->GetComponent<BoxBase>() : nullptr;
                if (!box || !object->activeInHierarchy() || box->isNoteDownToUp != side) continue;
                if (lenient ? !box->isMustTouchExactly && IsTouchNearBox(q, *box, isLong, false)
                            : IsBoxAtPoint(q, *box, isLong, includeTouched))
                    result.push_back(box);
            }
        };
        if (!holdOnly) {
            scan(boxSquarePool.get(), false);
            // A special pool counts as long when its key contains "long" in lower case. A new long
            // pool needs that in its key, or a hold will not find its boxes.
            for (const auto& [key, pool] : specialBoxPoolHash)
                if (key.find("long") == std::string::npos) scan(pool.get(), false);
        }
        for (const auto& [key, pool] : specialBoxPoolHash)
            if (key.find("long") != std::string::npos) scan(pool.get(), true);
        scan(boxSquareLongPool.get(), true);
    };
    pass(false);
    // Leniency is for fresh presses that found nothing exactly: a precise hit wins over a near
    // one, and holds and releases get no second pass.
    if (!includeTouched && result.empty()) pass(true);
    // The lower priorityCheckTouch goes first, then the box furthest along its way: of bottom
    // boxes at 3 and 5 the one at 3, of top boxes at -3 and -5 the one at -3. Ties keep the order
    // of the scan.
    std::stable_sort(result.begin(), result.end(), [side](const BoxBase* a, const BoxBase* b) {
        if (a->priorityCheckTouch != b->priorityCheckTouch)
            return a->priorityCheckTouch < b->priorityCheckTouch;
        const float ya = a->transform()->localPosition().y, yb = b->transform()->localPosition().y;
        return side ? ya > yb : ya < yb;
    });
    return result;
}

bool TwoRallekGameController::IsBoxAtPoint(engine::Vec3 q, const BoxBase& box, bool isLong,
                                           bool includeTouched) const {
    if (std::fabs(q.x - box.transform()->localPosition().x) > LANE_HALF_WIDTH) return false;
    const float y = HeadY(box), h = HalfBox(), t = Reach(box);
    // The band is uneven because the tail follows the head. With a half box of 1 and a reach of 5,
    // a bottom head at -4 covers -5 to 1, and a top head at 4 covers -1 to 5.
    const bool inBand = box.isNoteDownToUp ? y - t <= q.y && q.y <= y + h : y - h <= q.y && q.y <= y + t;
    // A box already touched is accepted when it is long and the caller asked for touched ones; a
    // touched square box is refused in both cases.
    return inBand && ((isLong && includeTouched) || !box.isTouched);
}

bool TwoRallekGameController::IsTouchNearBox(engine::Vec3 q, const BoxBase& box, bool isLong,
                                             bool includeTouched) const {
    if (std::fabs(q.x - box.transform()->localPosition().x) > LANE_HALF_WIDTH_LOOSE) return false;
    const float m = GameConfig::OUT_BOX_RANGE * GetJudgementWindow();
    // A long note gets no extra room behind its tail. With a margin of 1.5, a bottom head at -4
    // covers -5.5 to -1.5 as a square box with reach 1, and -5.5 to 1 as a long one with reach 5.
    const float k = box.IsLongNote() ? 0.0f : m;
    const float y = HeadY(box), t = Reach(box);
    const bool inBand =
        box.isNoteDownToUp ? y - k - t <= q.y && q.y <= y + m : y - m <= q.y && q.y <= y + k + t;
    return inBand && ((isLong && includeTouched) || !box.isTouched);
}

void TwoRallekGameController::TouchBox(BoxBase& box, bool, engine::Vec3, engine::Vec2) {
    // The handle is taken before touchedBox, so lastTouchedBoxObject is set without reading the
    // box again after the hit.
    engine::Ref<engine::GameObject> object(box.gameObject());
    engine::GameObject* container = GetBoxsContainer(box.isNoteDownToUp);
    // The offset is signed by height, not by early or late: a head 0.2 short of its line gives
    // -0.2 in the bottom half and 0.2 in the top one.
    box.touchedBox(LineY(box.isNoteDownToUp) - HeadY(box),
                   container ? container->transform()->localPosition().y : 0.0f);
    lastTouchedBoxObject = object;
}

// Looks for a box that was left untouched, has gone past its touch area and is still active.
// CheckWrongTap then holds back its penalty, so a late tap at such a note does not cost a wrong
// tap as well.
bool TwoRallekGameController::HasMissedBoxOnSide(bool side) const {
    for (SceneObjectPool* pool : BoxPools())
        for (const auto& handle : pool->activeObjects()) {
            engine::GameObject* object = handle.Get();
            const BoxBase* box = object ? object->GetComponent<BoxBase>() : nullptr;
            if (box && object->activeInHierarchy() && box->isNoteDownToUp == side && !box->isTouched &&
                IsBoxPassTouchArea(*box))
                return true;
        }
    return false;
}

void TwoRallekGameController::CheckWrongTap(engine::Vec3 world,
                                            const std::vector<engine::Ref<engine::GameObject>>& found) {
    if (!found.empty()) return;
    const int lane = GetLanePress(world.x);
    const bool side = IsTopHalf(world.y);
    // The lane is checked against the bottom row's list for both halves, so the two rows need the
    // same number of lanes. A position outside the lanes costs nothing.
    if (lane >= 0 && lane < static_cast<int>(defaulBoxPos.size()) && !HasMissedBoxOnSide(side))
        MissPressButton(lane, side);
}

// ---------------------------------------------------------------------------------------------
// Scoring

void TwoRallekGameController::TruePressButton(bool) {
    // Undoes the silence HandleMissNote puts on the same channel, so the part is heard again from
    // the next hit on.
    if (MusicController* music = musicController.Get())
        if (MusicPlayer* player = music->musicPlayer.Get()) player->SetVolume(true, 1.0f);
    engine::services::Haptics::Pulse(engine::services::HapticPulse::MEDIUM_IMPACT);
    focusElapsed = 0.0f;
}

void TwoRallekGameController::HandleTouchSuccessNote(BoxBase& box) {
    if (!scoreBoard) return;
    // JudgeBox reads the rewound head, so for a hit made by touch this must run before HandleTouch
    // resets the rewind; a later call would judge the box too far along.
    const Judgement judgement = JudgeBox(box);
    const int notes = box.TotalTouchedNotes();
    const bool second = ScoresForSecondPlayer(box.isNoteDownToUp, SelectPlayer1());
    if (second)
        scoreBoard->AddHitPlayer2(notes, judgement);
    else
        scoreBoard->AddHitPlayer1(notes, judgement);
    // Fetched after the hit is added, so the combo shown below takes this hit into account.
    const SongHitStats& player = second ? scoreBoard->GetPlayer2Score() : scoreBoard->GetPlayer1Score();
    ENGINE_LOG_DEBUG("duel: {} hit lane {} on the {} half", player.GetShortName(), box.lane,
                     box.isNoteDownToUp ? "top" : "bottom");
    PlayBoxTouchedEffectTextByState(judgement, box.isNoteDownToUp, player.GetCombo());
    const engine::Vec3 p = box.transform()->position();
    // The effect sits at the line's height instead of the box's, so early and late hits both flash
    // on the receptor.
    addTouchEffect(&box, {p.x, LineY(box.isNoteDownToUp), p.z}, box.lane, box.touchEffPrefab.Get());
    RefreshScoreBar();
}

void TwoRallekGameController::PlayBoxTouchedEffectTextByState(Judgement judgement, bool side, int combo) {
    TextScoreBonusEffect* effect = SpawnScoreTextEffect();
    if (!effect) return;
    engine::Transform* t = effect->transform();
    t->SetPosition({0.0f, side ? 4.0f : -4.0f, t->position().z});
    // Flipping both axes turns the text by half a circle, so it reads upright for the player
    // sitting at the top edge.
    t->SetLocalScale(side ? engine::Vec3{-1, -1, 1} : engine::Vec3{1, 1, 1});
    ++textEffectOrder;
    effect->PlayEffectByState(judgement, std::to_string(combo), "", textEffectOrder);
}

void TwoRallekGameController::HandleMissNote(BoxBase& box) {
    // A hit box goes on past its touch area too: only one left alone is a miss.
    if (box.isTouched || !box.IsMustTouch()) return;
    // Both halves share this music player, so a miss by either player silences the part until a
    // hit calls TruePressButton.
    if (MusicController* music = musicController.Get())
        if (MusicPlayer* player = music->musicPlayer.Get()) player->SetVolume(true, 0.0f);
    MapData* stage = mapData.Get();
    const bool second = ScoresForSecondPlayer(box.isNoteDownToUp, SelectPlayer1());
    // The miss is shown by the singer of the player who lost the note, chosen by the same rule as
    // the score; with no stage or singer the score still counts.
    if (Singer* singer = stage ? (second ? stage->opPlayer.Get() : stage->myPlayer.Get()) : nullptr)
        singer->MissNote(box.animIndex);
    if (scoreBoard) {
        if (second)
            scoreBoard->AddMissPlayer2();
        else
            scoreBoard->AddMissPlayer1();
    }
    RefreshScoreBar();
}

// Costs the same miss on the score board as a lost note but leaves the music's volume alone, and
// has the singer react by lane because there is no box to take an animIndex from.
void TwoRallekGameController::MissPressButton(int lane, bool side) {
    ENGINE_LOG_DEBUG("duel: wrong tap in lane {} on the {} half", lane, side ? "top" : "bottom");
    PlayTouchAnim(lane, side);
    MapData* stage = mapData.Get();
    const bool second = ScoresForSecondPlayer(side, SelectPlayer1());
    if (scoreBoard) {
        if (second)
            scoreBoard->AddMissPlayer2();
        else
            scoreBoard->AddMissPlayer1();
    }
    if (Singer* singer = stage ? (second ? stage->opPlayer.Get() : stage->myPlayer.Get()) : nullptr)
        singer->MissNote(lane);
    RefreshScoreBar();
}

// ---------------------------------------------------------------------------------------------
// Camera focus

void TwoRallekGameController::OnBoxTriggerPrefectLine(BoxBase& box) {
    // isTriggerPerfect calls this again while the box stays past its line, so a flagged box must
    // stop here or the camera would be refocused repeatedly.
    if (box.isTriggerPerfect) return;
    MapData* stage = mapData.Get();
    const float now = static_cast<float>(engine::Time::time());
    auto focusSide = [&](bool opponent, const std::string& tag) {
        if (!stage) return;
        SingerList list = opponent ? stage->GetOpPlayer(tag) : stage->GetMyPlayer(tag);
        if (!list.empty()) FocusCharacter(list.front());
    };
    BoxBase* next = box.nextBox.Get();
    // Lets the camera move on before the other side's note arrives, if the gap is long enough.
    // With limits of 1 s and 5 units, a next box 6 units higher and a last change 2 s ago would
    // do.
    const bool early = next && next->isOpponent != box.isOpponent &&
                       now - lastFocusChangeTime > GameConfig::DUEL_MIN_TIME_CHANGE_FOCUS &&
                       next->transform()->localPosition().y - box.transform()->localPosition().y >
                           GameConfig::DUEL_MIN_DISTANCE_CHANGE_FOCUS;
    if (!box.previousBox || early) {
        // The first box of a chain also comes through here without meeting the time limit, and
        // looks ahead to its next box when it has one.
        BoxBase& target = next ? *next : box;
        isFocusOnOpponent = target.isOpponent;
        focusSide(target.isOpponent, box.boxBaseData.note_tag);
        lastFocusChangeTime = now;
    } else if (isFocusOnOpponent != box.isOpponent &&
               now - lastFocusChangeTime > GameConfig::DUEL_MIN_TIME_CHANGE_FOCUS) {
        focusSide(box.isOpponent, box.boxBaseData.note_tag);
        lastFocusChangeTime = now;
        isFocusOnOpponent = box.isOpponent;
    }
    box.OnTriggerPerfect();
}

// ---------------------------------------------------------------------------------------------
// Receptors

void TwoRallekGameController::PlayTouchAnim(int lane, bool side) {
    // Each half has its own receptor row, and a row that is not set is passed over silently; the
    // three methods below choose theirs in the same way.
    if (TapAreaController* row = side ? tapAreaController2.Get() : tapAreaController.Get())
        row->PlayTouchAnim(lane, side);
}

void TwoRallekGameController::PlayTouchAnimMiss(int lane, bool side) {
    if (TapAreaController* row = side ? tapAreaController2.Get() : tapAreaController.Get())
        row->PlayMissAnim(lane, side);
}

void TwoRallekGameController::StartLoopTouchAnim(int lane, bool side) {
    if (TapAreaController* row = side ? tapAreaController2.Get() : tapAreaController.Get())
        row->StartLongTouchAnim(lane, side);
}

// Needs the same lane and side as the matching StartLoopTouchAnim, or the loop in the other row
// would go on.
void TwoRallekGameController::StopLoopTouchAnime(int lane, bool side) {
    if (TapAreaController* row = side ? tapAreaController2.Get() : tapAreaController.Get())
        row->EndLongTouchAnim(lane, side);
}

// ---------------------------------------------------------------------------------------------
// Flow

void TwoRallekGameController::StartIntroAfterLoad() {
    GameController::StartIntroAfterLoad();
    // The banner would cover the top player's half.
    AdsManager::Instance().hideBannerView(true);
    if (BannerArea* area = BannerArea::ins.Get()) area->Hide();
}

void TwoRallekGameController::ResumeGame() {
    GameController::ResumeGame();
    // Hidden again after the base step, so a banner brought up during the pause does not stay over
    // the top half.
    AdsManager::Instance().hideBannerView(true);
}

std::shared_ptr<MatchRecorder> TwoRallekGameController::CreateMatchRecorder(const std::string& songId,
                                                                            int week,
                                                                            const std::string& weekId,
                                                                            int difficulty) {
    auto record = std::make_shared<DuelMatchRecorder>();
    record->SongId = songId;
    record->Week = week;
    record->WeekId = weekId;
    // The number is cast without a range check, so the caller must pass a valid GameDifficulty
    // value.
    record->Difficulty = static_cast<GameDifficulty>(difficulty);
    return record;
}

void TwoRallekGameController::WinGame() {
    if (scoreBoard) {
        // The outcome serves the log line alone here; the result travels on through the score
        // board below.
        const DuelOutcome outcome = scoreBoard->ComputeWinner();
        const SongHitStats& a = scoreBoard->GetPlayer1Score();
        const SongHitStats& b = scoreBoard->GetPlayer2Score();
        ENGINE_LOG_INFO("duel over: {} {} - {} {}, {}", a.GetShortName(), a.GetScore(), b.GetShortName(),
                        b.GetScore(),
                        outcome == DuelOutcome::Draw             ? "a draw"
                        : outcome == DuelOutcome::FirstPlayerWin ? a.GetShortName() + " wins"
                                                                 : b.GetShortName() + " wins");
    }
    FinishGameRecord();
    // Handed over before the base win flow, so that whatever this opens can find the duel's
    // scores. Without a loaded chart it hands over null.
    DataTransaction::Instance()->twoRallekGamePlay = scoreBoard;
    GameController::WinGame();
}

void TwoRallekGameController::GoToResultScreen(GameResultType result) {
    // The result data is filled in before the scene change, while this game's state is still at
    // hand.
    FillResultData(result);
    LoadScene(SceneNames::SCENE_TWO_RALLEK_GAME_RESULT);
}

void TwoRallekGameController::GoToHome() {
    AudioManager2::Instance()->StopBGM();
    // Brings back the banner that StartIntroAfterLoad and ResumeGame keep hidden during the duel.
    AdsManager::Instance().showBannerView(false);
    StartCoroutine(LeaveGameCor());
}

engine::Routine TwoRallekGameController::LeaveGameCor() {
    co_await engine::Seconds{GameConfig::ANIMATION_DELAY};
    std::string target = SceneNames::SCENE_LEVEL_SELECT_TWO_RALLEK();
    // A build without the duel's level select scene goes to the home scene instead of trying to
    // load an unregistered one.
    if (!engine::SceneManager::IsRegistered(target)) target = SCENE_HOME;
    // The callbacks may run after this controller is gone, so they hold a handle and test it; the
    // scene change is then skipped.
    engine::Ref<TwoRallekGameController> self(this);
    auto load = [self, target] {
        if (self) self->ChangeScene(target);
    };
    AdsManager::Instance().ShowAdsAndLoading(
        true,
        [load](bool shown) {
            // When the ad is shown, this callback does nothing and leaves the scene change to the
            // second one; loading in both would change the scene twice.
            if (!shown) load();
        },
        load);
}

} // namespace game
