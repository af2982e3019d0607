// BoxBase
//   Set-up    SetInfo, initBox, setScaleBox, SetScaleBoxForLongNote, lane sprites, reset
//   Touch     touchedBox, longTouchedBox, touchEnd, calculateScore, calculateLength
//   Frame     Update (miss, exit, self-hits, hold end), endMoving

#include "game/gameplay/BoxBase.h"

#include "engine/core/Transform.h"
#include "engine/gfx/TextureCache.h"
#include "engine/services/Haptics.h"
#include "game/core/config/GameConfig.h"
#include "game/core/math/SaturatingAdd.h"
#include "game/core/objects/SceneObjectPool.h"
#include "game/gameplay/AutoPlaySkill.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/PreGameOverController.h"
#include "game/gameplay/ScoreMultiplierState.h"
#include "game/gameplay/events/EventHandler.h"
#include "game/presentation/ImageAnimate.h"
#include "game/songs/LevelController.h"
#include "game/songs/NoteSpriteList.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// A path whose texture does not load is left out, so the result can be shorter than data.sprites,
// or empty, and later frames move up to close the gap.
std::vector<engine::gfx::Sprite> LoadSprites(const SpriteListData& data) {
    std::vector<engine::gfx::Sprite> sprites;
    for (const std::string& path : data.sprites)
        if (auto texture = engine::gfx::TextureCache::Load(path))
            sprites.push_back(engine::gfx::Sprite::FromTexture(std::move(texture)));
    return sprites;
}

// Gives a renderer the lane's sprite: an animated sequence when the renderer has a frame animator
// and the animated list has the lane, else the static sprite when the static list has it.
// Returns false when neither list reaches the lane.
bool ApplySprite(engine::gfx::SpriteRenderer* renderer, const std::vector<engine::gfx::Sprite>& still,
                 const std::vector<SpriteListData>* animated, int lane) {
    // The negative test has to come before the cast: lane -1 as std::size_t would be a huge index.
    if (!renderer || lane < 0) return false;
    const auto index = static_cast<std::size_t>(lane);
    // The animated list wins only if it reaches the lane and the renderer carries an ImageAnimate;
    // if either fails, control falls through to the static list below.
    if (animated && index < animated->size())
        if (auto* frames = renderer->GetComponent<ImageAnimate>()) {
            // This counts as success even if none of the lane's frames loaded, so the static
            // sprite is not used as a fallback then.
            frames->UpdateSpriteList(LoadSprites((*animated)[index]));
            return true;
        }
    if (index < still.size()) {
        // Replaces the renderer's whole sprite, pivot included. The pivots that
        // SetScaleBoxForLongNote sets last only until the next assignment here, so on a hold the
        // lane sprites come first and the scaling after.
        renderer->sprite = still[index];
        return true;
    }
    return false;
}

void SetShown(engine::gfx::SpriteRenderer* renderer, bool shown) {
    if (renderer) renderer->SetEnabled(shown);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Set-up

void BoxBase::SetInfo(GameController* controller) {
    // A null controller clears the reference and leaves the box under its present parent. Call
    // this before initBox, which reads the controller to choose the opponent look and the mask.
    gameController = controller;
    if (controller)
        if (engine::GameObject* container = controller->boxsContainer.Get())
            transform()->SetParent(container->transform(), false);
}

// Boxes are reused, so each flag left by the previous note has to be cleared before the new values
// go in. isNoteDownToUp, customColor and boxBaseData are read here but not set, so the caller
// fills them in first. sizeY is not set either; it comes from setScaleBox.
void BoxBase::initBox(int boxID_, int lane_, int animIndex_, bool isOpponent_, bool isShowNote_,
                      const std::string& noteTag_, int noteId_, float midiLengthNote_,
                      engine::Vec3 localPosition, float noteStartTime_, int midi_) {
    canTouchLong = isJudged = isTouchEnded = isLastBox = isTouched = ignoreTouch = false;
    isExitBottom = isTriggerPerfect = isTriggerMissed = false;
    touchDistance = touchContainerY = holdDistance = lastHoldEffectDistance = 0.0f;
    boxID = boxID_;
    lane = lane_;
    animIndex = animIndex_;
    isOpponent = isOpponent_;
    isShowNote = isShowNote_;
    noteTag = noteTag_;
    noteId = noteId_;
    midiLengthNote = midiLengthNote_;
    noteStartTime = noteStartTime_;
    midi = midi_;
    touchIndex = -1;
    transform()->SetLocalPosition(localPosition);
    // Runs on beside the rest of the set-up and finishes after a fixed step, so a touch can arrive
    // before it resumes.
    StartCoroutine(ShowAfterFixedStep());
    ApplyLaneSprites();
    if (GameController* gc = gameController.Get(); gc && gc->isTwoRallekMode) {
        const auto mask = isNoteDownToUp ? engine::gfx::SpriteMaskInteraction::VISIBLE_INSIDE_MASK
                                         : engine::gfx::SpriteMaskInteraction::VISIBLE_OUTSIDE_MASK;
        for (engine::gfx::SpriteRenderer* r : {icon.Get(), line.Get(), lineEnd.Get()})
            if (r) r->maskInteraction = mask;
    }
    ApplyTintAndOrder();
    onInit.Emit();
}

engine::Routine BoxBase::ShowAfterFixedStep() {
    co_await engine::FixedStep{};
    // A frame may pass without a fixed step: a box touched in it (the character test takes a note
    // wherever it is) keeps its touch and stays hidden.
    if (isTouched) co_return;
    // Only an untouched box gets here. Clearing isTouchEnded on a touched one would let a later
    // touchEnd, such as the one at the exit under IS_AUTO_PLAY, score the note a second time.
    isTouchEnded = canTouchLong = false;
    if (isShowNote) SetShown(icon.Get(), true);
}

void BoxBase::ApplyTintAndOrder() {
    // Only red, green and blue are replaced; each renderer keeps its own alpha.
    for (engine::gfx::SpriteRenderer* r : {icon.Get(), line.Get(), lineEnd.Get()})
        if (r) r->color = engine::Color{customColor.r, customColor.g, customColor.b, r->color.a};
    // The base orders are saved once, before the first change, and each init computes from them.
    // With base 10 and data offset 2 a player note gets 17 every time; adding to the current value
    // would give 24 on the second use, and would build on the raised orders a held note leaves
    // behind.
    if (!isBaseSortingOrderSaved) {
        if (icon) iconBaseSortingOrder = icon->sortingOrder;
        if (line) lineBaseSortingOrder = line->sortingOrder;
        if (lineEnd) lineEndBaseSortingOrder = lineEnd->sortingOrder;
        isBaseSortingOrderSaved = true;
    }
    // Opponent notes draw below the player's.
    const int offset = boxBaseData.offsetSortingOrder + (isOpponent ? 0 : 5);
    if (icon) icon->sortingOrder = iconBaseSortingOrder + offset;
    if (line) line->sortingOrder = lineBaseSortingOrder + offset;
    if (lineEnd) lineEnd->sortingOrder = lineEndBaseSortingOrder + offset;
}

void BoxBase::ApplyLaneSprites() {
    GameController* gc = gameController.Get();
    // An opponent note takes the player's look when the controller says both sides share one;
    // without a controller it keeps the opponent look.
    const bool opponentLook = isOpponent && !(gc && gc->IsOpNoteSameWithPlayer());
    const auto& icons = opponentLook ? iconSpriteListOpponent : iconSpriteList;
    const auto& lines = opponentLook ? lineSpriteListOpponent : lineSpriteList;
    const auto& ends = opponentLook ? lineEndSpriteListOpponent : lineEndSpriteList;
    const NoteSpriteList* animated = GetComponent<NoteSpriteList>();
    auto list = [&](const std::vector<SpriteListData>& player, const std::vector<SpriteListData>& opponent) {
        return animated ? (opponentLook ? &opponent : &player) : nullptr;
    };
    ApplySprite(icon.Get(), icons,
                animated ? list(animated->iconSpriteList, animated->iconSpriteListOpponent) : nullptr, lane);
    const bool lineSet = ApplySprite(
        line.Get(), lines,
        animated ? list(animated->lineSpriteList, animated->lineSpriteListOpponent) : nullptr, lane);
    const bool endSet = ApplySprite(
        lineEnd.Get(), ends,
        animated ? list(animated->lineEndSpriteList, animated->lineEndSpriteListOpponent) : nullptr, lane);
    // Line and end cap change visibility only when a sprite was found for the lane; otherwise they
    // stay as they were. The icon follows isShowNote either way.
    if (lineSet) SetShown(line.Get(), isShowNote);
    if (endSet) SetShown(lineEnd.Get(), isShowNote);
    SetShown(icon.Get(), isShowNote);
}

void BoxBase::SetSprite(const engine::gfx::SpriteAtlas& atlas, bool withHolds) {
    // The icon list is rebuilt on each call, but without withHolds the earlier hold lists stay in
    // use. The opponent's lists are not touched.
    iconSpriteList.clear();
    if (withHolds) {
        lineSpriteList.clear();
        lineEndSpriteList.clear();
    }
    for (std::size_t lane = 0; lane < colorList.size(); ++lane) {
        const std::string& colour = colorList[lane];
        iconSpriteList.push_back(atlas.Get(colour + "0000"));
        if (!withHolds) continue;
        lineSpriteList.push_back(atlas.Get(colour + " hold piece0000"));
        // The atlases spell lane 0's end cap this way.
        lineEndSpriteList.push_back(atlas.Get(lane == 0 ? "pruple end hold0000" : colour + " hold end0000"));
    }
    // front() is valid because the loop adds one entry per colour and colorList has four. Entry 0
    // stands in until ApplyLaneSprites picks the sprite of the real lane.
    if (icon) icon->sprite = iconSpriteList.front();
    if (withHolds) {
        if (line) line->sprite = lineSpriteList.front();
        if (lineEnd) lineEnd->sprite = lineEndSpriteList.front();
    }
}

// ApplyLaneSprites reads isOpponent directly, so the field is swapped for the call and then put
// back. Scoring, misses and self-hits depend on it and must go on seeing the note's real side.
void BoxBase::UpdateNoteSprite(bool asOpponent) {
    const bool own = isOpponent;
    isOpponent = asOpponent;
    ApplyLaneSprites();
    isOpponent = own;
}

void BoxBase::setScaleBox(float height) {
    if (IsLongNote(height)) {
        SetScaleBoxForLongNote(height);
        return;
    }
    // A tap needs its line switched off explicitly, because the same box may have been a hold in
    // its previous use.
    sizeY = height;
    transform()->SetLocalScale({GameConfig::BOX_SIZE, GameConfig::BOX_SIZE, 0.0f});
    if (lineObj) lineObj->SetActive(false);
}

// The root goes back to scale 1 so that the line's y scale equals the height in units; a tap's
// BOX_SIZE scale would multiply it. The height is used as a divisor below, so it must not be zero.
// Going through setScaleBox guarantees at least LONG_NOTE_SIZE.
void BoxBase::SetScaleBoxForLongNote(float height) {
    sizeY = height;
    transform()->SetLocalScale({1, 1, 1});
    // The pivot sits at the end of the piece next to the arrow, so the line stretches away from
    // it: upwards for a falling box, downwards for a rising one. FarEndPassedLine measures the far
    // end in the same direction.
    if (line) line->sprite.pivot = {0.5f, isNoteDownToUp ? 1.0f : 0.0f};
    if (lineEnd) {
        lineEnd->sprite.pivot = {0.5f, isNoteDownToUp ? 0.0f : 1.0f};
        engine::Vec3 s = lineEnd->transform()->localScale();
        // The inverse scale cancels the stretch of the line: at height 4 the cap gets 0.25, and
        // 0.25 × 4 leaves it at size 1. The minus sign flips the cap for a falling box.
        s.y = (isNoteDownToUp ? 1.0f : -1.0f) / height;
        lineEnd->transform()->SetLocalScale(s);
    }
    if (engine::GameObject* lo = lineObj.Get()) {
        lo->SetActive(true);
        // longTouchedBox moves the line away from the arrow to the perfect line, so a reused box
        // has to bring it back.
        lo->transform()->SetLocalPosition({0, 0, 0});
        engine::Vec3 s = lo->transform()->localScale();
        s.y = height;
        lo->transform()->SetLocalScale(s);
    }
}

void BoxBase::reset() {
    isTouched = canTouchLong = isJudged = isTouchEnded = isLastBox = false;
    isExitBottom = isTriggerPerfect = isTriggerMissed = false;
    touchDistance = touchContainerY = holdDistance = lastHoldEffectDistance = noteStartTime = 0.0f;
}

// ---------------------------------------------------------------------------------------------
// Queries

float BoxBase::getTopAnchor() const {
    return transform()->position().y + sizeY;
}

float BoxBase::getTopAnchorLocal() const {
    return transform()->localPosition().y + sizeY + 0.1f;
}

int BoxBase::TotalTouchedNotes() const {
    if (!IsLongNote()) return 1;
    return SaturatingInt32(std::ceil(static_cast<double>(holdDistance) / GameConfig::BOX_SIZE));
}

// A distance of five BOX_SIZE gives 2.5, rounded up to 3, and a distance of 0 is raised to 1. The
// inner max keeps the upper bound from dropping below the lower one, which std::clamp does not
// allow.
int BoxBase::calculateLength(float distance) {
    const int count = static_cast<int>(std::ceil(distance / GameConfig::BOX_SIZE * 0.5f));
    return std::clamp(count, 1, std::max(1, GameConfig::MAX_HOLD_LENGTH_COUNT));
}

// Holds are paid by held length and ignore the boost multiplier; taps are multiplied and cut down
// to a whole number. With bonus 3 and difficulty 1, a hold of 4.2 box sizes scores 5 + 3 + 1 = 9,
// and a tap at multiplier 1.5 scores 1.5 × 5 = 7.5, so 7. The bonus depends on boxState, so the
// note has to be judged first.
int BoxBase::calculateScore() const {
    GameController* gc = gameController.Get();
    const int bonus = gc ? gc->GetScoreTouchedBonus(boxState) : 0;
    LevelController* level = LevelController::ins();
    const int difficulty = level ? static_cast<int>(level->gameDifficultMode) : 1;
    // In 64 bits and held to int32: a hold's length grows with the scroll speed.
    if (IsLongNote())
        return SaturatingInt32(std::ceil(static_cast<double>(holdDistance) / GameConfig::BOX_SIZE) +
                               static_cast<double>(bonus) + difficulty);
    return SaturatingInt32(std::trunc(static_cast<double>(ScoreMultiplierState::GetBoostScoreMultiplier()) *
                                      (static_cast<double>(bonus) + difficulty + 1)));
}

// Without a controller or a perfect area the line counts as lying at world height 0.
float BoxBase::PerfectLineY() const {
    GameController* gc = gameController.Get();
    engine::Transform* line = gc ? gc->GetPerfectArea(isNoteDownToUp) : nullptr;
    return line ? line->position().y : 0.0f;
}

// The far end is the end cap's side of the hold. With the line at 0 and sizeY 4, a falling box at
// y -3 still has its end at 1; at y -4 the end is on the line and the hold is over.
bool BoxBase::FarEndPassedLine() const {
    const float p = PerfectLineY();
    const float y = transform()->position().y;
    return isNoteDownToUp ? y - sizeY >= p : y + sizeY <= p;
}

// Decides whether this note drives the lane's touch animations and hold effects: player notes do,
// and in two-rallek mode opponent notes do as well.
bool BoxBase::ByBothSides() const {
    GameController* gc = gameController.Get();
    return !isOpponent || (gc && gc->isTwoRallekMode);
}

void BoxBase::SingTap() {
    GameController* gc = gameController.Get();
    if (MapData* stage = gc ? gc->mapData.Get() : nullptr)
        for (Singer* c : stage->GetPlayers(boxBaseData)) c->Sing(animIndex);
}

void BoxBase::SingLong(bool start) {
    GameController* gc = gameController.Get();
    if (MapData* stage = gc ? gc->mapData.Get() : nullptr)
        for (Singer* c : stage->GetPlayers(boxBaseData)) {
            if (start)
                c->SingLongStart(animIndex);
            else
                c->SingLongEnd(animIndex);
        }
}

// ---------------------------------------------------------------------------------------------
// Touch

bool BoxBase::touchedBox(float touchDistance_, float touchContainerY_) {
    if (isTouched) return false;
    GameController* gc = gameController.Get();
    if (!gc) return false;
    // The controller and event calls below may destroy this box, so a reference is kept and tested
    // before any member is used again.
    engine::Ref<BoxBase> self(this);
    gc->TruePressButton(isOpponent);
    // A stage item that answers this note's touch makes it a hurt note: no success handling, and
    // it is the cause if the health runs out.
    if (Qiv::EventHandler* events = Qiv::EventHandler::ins.Get();
        events && !events->noteEvents.empty() &&
        events->HandleEvent(this, ChartEventType::TOUCHED_NOTE, EventPayload())) {
        if (PreGameOverController* replay = PreGameOverController::Instance.Get()) {
            replay->gameOverReason = GameOverReason::HURT_NOTE;
            replay->touchNoteTarget = engine::Ref<BoxBase>(this);
        }
    } else {
        gc->HandleTouchSuccessNote(*this);
    }
    if (!self) return false;

    SetShown(icon.Get(), false);
    // Set before the judging and touchEnd below, since touchEnd refuses a box that is not touched.
    isTouched = true;
    touchDistance = touchDistance_;
    touchContainerY = touchContainerY_;
    // Update measures how far a self-played hold has travelled from this height.
    startTouchPositionY = transform()->position().y;

    // Judging comes before touchEnd because the score uses boxState. Opponent notes and two-rallek
    // mode skip it, so boxState keeps its earlier value there.
    if (!gc->isTwoRallekMode && !isOpponent && !isJudged) {
        boxState = gc->PlayBoxTouchedEffectText(*this);
        if (boxState == Judgement::PERFECT) {
            const engine::Vec3 p = transform()->position();
            gc->addTouchEffect(this, {p.x, PerfectLineY(), p.z}, animIndex, touchEffPrefab.Get());
        }
        gc->OnUpdateAccuracy();
        isJudged = true;
    }

    if (IsLongNote()) {
        // A hold stays open here and is closed later by touchEnd, whereas a tap is scored and
        // closed within this same call.
        canTouchLong = true;
        if (line) line->sortingOrder = linePressSortingOrder;
        if (lineEnd) lineEnd->sortingOrder = lineEndPressSortingOrder;
        if (lineObj && isShowNote) lineObj->SetActive(true);
        SingLong(true);
        if (ByBothSides()) gc->StartLoopTouchAnim(lane, isNoteDownToUp);
        // Checked after the hold has started, so that ending it at once also ends its animations.
        if (FarEndPassedLine()) touchEnd();
    } else {
        SingTap();
        if (ByBothSides()) gc->PlayTouchAnim(lane, isNoteDownToUp);
        touchEnd();
    }

    if (GameConfig::IS_AUTO_PLAY && isLastBox) gc->safePositionY = getTopAnchor() + 99999.0f;
    gc->OnTouchedBox(this);
    onTap.Emit();
    return true;
}

void BoxBase::longTouchedBox(float d) {
    if (isTouchEnded || !IsLongNote()) return;
    GameController* gc = gameController.Get();
    if (!gc) return;
    // The longest distance counts, so a smaller d in a later call cannot lower the score or the
    // healing.
    holdDistance = std::max(holdDistance, d);
    // Effects are spaced by distance, not by frames: if the first comes at d = 3.1, the next needs
    // more than 6.1. Only holds that began with a PERFECT get them.
    if (ByBothSides() && d > lastHoldEffectDistance + 3.0f && boxState == Judgement::PERFECT) {
        lastHoldEffectDistance = d;
        const engine::Vec3 p = transform()->position();
        const float containerY = gc->boxsContainer ? gc->boxsContainer->transform()->position().y : 0.0f;
        gc->addTouchEffect(this, {p.x, containerY, p.z}, animIndex, touchEffPrefab.Get());
        engine::services::Haptics::Pulse(engine::services::HapticPulse::MEDIUM_IMPACT);
    }
    // Pins the line to the perfect line and shortens it to the part still to come: sizeY 8 with d
    // 2 leaves 6, and the cap is rescaled to 1/6 to keep its size. At exactly 0 the cap is skipped
    // to avoid dividing by zero.
    if (engine::GameObject* lo = lineObj.Get()) {
        engine::Vec3 at = lo->transform()->position();
        at.y = PerfectLineY();
        lo->transform()->SetPosition(at);
        const float remaining = std::fabs(sizeY - d);
        engine::Vec3 s = lo->transform()->localScale();
        lo->transform()->SetLocalScale({s.x, remaining, 1.0f});
        if (remaining != 0.0f && lineEnd) {
            engine::Vec3 cap = lineEnd->transform()->localScale();
            cap.y = (isNoteDownToUp ? 1.0f : -1.0f) / remaining;
            lineEnd->transform()->SetLocalScale(cap);
        }
    }
    if (FarEndPassedLine()) touchEnd();
}

void BoxBase::touchEnd() {
    // Several paths can end the same hold in one frame; this test lets only the first one score,
    // and makes the call harmless for a box nobody touched.
    if (!isTouched || isTouchEnded) return;
    GameController* gc = gameController.Get();
    if (!gc) return;
    if (!isOpponent) gc->AddScore(calculateScore());
    if (IsLongNote()) {
        if (ByBothSides()) gc->StopLoopTouchAnime(lane, isNoteDownToUp);
        SingLong(false);
        if (!isOpponent) {
            // The first length unit heals nothing. A hold of five BOX_SIZE has length 3, so n is
            // 2, and with a ratio of 0.7 the 1.4 is cut to 1. Decrease gets the amount negated,
            // which turns the damage call into healing.
            const int n = std::max(0, calculateLength(holdDistance) - 1);
            if (n > 0)
                if (HealthBar* bar = gc->healthBar.Get()) {
                    MapData* stage = gc->mapData.Get();
                    const float floor = stage ? static_cast<float>(stage->minHPRemainWhenEnemyDamage) : 0.0f;
                    bar->Decrease(-std::trunc(gc->hpBonusByLongNoteRatio * static_cast<float>(n)), floor);
                }
        }
    }
    isTouchEnded = true;
    if (lineObj) lineObj->SetActive(false);
}

void BoxBase::TouchOnLine(float containerY) {
    // A local copy of the reference, because touchedBox may destroy this box and the rewind still
    // has to be cleared afterwards.
    engine::Ref<GameController> gc = gameController;
    // The box reached the line somewhere within this frame: it is hit at that moment, as a touch
    // is at its event's time.
    const float speed = gc ? gc->boxSpeed : 0.0f;
    // Distance past the line divided by speed gives the lateness: a falling box 0.2 below the line
    // at speed 10 is 0.02 seconds late. The sign is turned for rising boxes, and a speed of 0
    // means no rewind.
    const float beyond = PerfectLineY() - transform()->position().y;
    const float past = speed > 0 ? (isNoteDownToUp ? -beyond : beyond) / speed : 0.0f;
    if (gc) gc->SetTouchRewind(past);
    touchedBox(0.0f, containerY);
    // Cleared at once so that the rewind applies to this touch alone.
    if (gc) gc->SetTouchRewind(0.0f);
}

ChartEventPayload BoxBase::EventPayload() const {
    return {animIndex, noteTag, !isOpponent};
}

// Used in two-rallek mode, where the controller handles the miss. HandleMissedNote, despite the
// similar name, is the single-side path that works out the damage in this class.
void BoxBase::HandleMissNote() {
    if (GameController* gc = gameController.Get()) gc->HandleMissNote(*this);
}

void BoxBase::OnTriggerPerfect() {
    isTriggerPerfect = true;
    onPerfectLine.Emit();
}

// ---------------------------------------------------------------------------------------------
// Frame

void BoxBase::HandleMissedNote() {
    GameController* gc = gameController.Get();
    if (!gc || isTouched || !gc->isPlaying() || isOpponent || !IsMustTouch()) return;
    // A stage item that takes the miss over: it costs nothing here.
    if (Qiv::EventHandler* events = Qiv::EventHandler::ins.Get();
        events && !events->noteEvents.empty() &&
        events->HandleEvent(this, ChartEventType::MISS_NOTE, EventPayload()))
        return;
    // A positive damage setting on the controller overrides the note's own weight and is cut to a
    // whole number, so 2.7 gives 2 and 0.5 gives 0. Otherwise a tap weighs 1 and a hold weighs by
    // its full height, since none of it was held.
    int weight = 1;
    if (gc->damageReceivedWhenMissNote > 0)
        weight = static_cast<int>(std::trunc(gc->damageReceivedWhenMissNote));
    else if (IsLongNote())
        weight = calculateLength(sizeY);
    // This box is the cause if the miss empties the health.
    if (PreGameOverController* replay = PreGameOverController::Instance.Get())
        replay->missNoteTarget = engine::Ref<BoxBase>(this);
    gc->MissNote(lane, weight, boxBaseData.note_tag);
    onMiss.Emit();
}

// isExitBottom lets each use of a box get here only once. Both callers return right after it,
// because the box is back in its pool and may be readied for another note.
void BoxBase::endMoving() {
    GameController* gc = gameController.Get();
    gameObject()->SetActive(false);
    if (pool) pool->ReturnToPool(gameObject());
    if (gc) gc->countBoxPass(!isOpponent);
    if (lineObj) lineObj->SetActive(false);
}

void BoxBase::Update() {
    GameController* gc = gameController.Get();
    if (!gc || !gc->isPlaying() || isBoxTouchFail) return;
    engine::Ref<BoxBase> self(this);
    const float containerY = gc->boxsContainer ? gc->boxsContainer->transform()->position().y : 0.0f;
    const bool mustTouch = IsMustTouch();

    if (gc->isTwoRallekMode) {
        if (!isTriggerMissed && gc->IsBoxPassTouchArea(*this)) {
            // The flag is set before the handler runs, so a miss is reported once however many
            // frames the box stays past the touch area.
            isTriggerMissed = true;
            HandleMissNote();
        }
        if (!self) return;
        if (!isExitBottom && gc->isTriggerExitBottom1(*this)) {
            isExitBottom = true;
            // Under automatic play a hold still open at the exit is credited with its full length.
            // touchEnd ignores the box if it was never touched or is already scored.
            if (GameConfig::IS_AUTO_PLAY) {
                holdDistance = sizeY;
                touchEnd();
            }
            endMoving();
            return;
        }
        // The result is dropped on purpose: in this mode no box hits itself, but the test has to
        // run so that the controller hears of the box reaching the line.
        if (mustTouch) gc->isTriggerPerfect(*this);
        if (isTouched && IsLongNote() && FarEndPassedLine()) touchEnd();
        return;
    }

    if (!isTriggerMissed && gc->IsBoxPassTouchArea(*this)) {
        isTriggerMissed = true;
        HandleMissedNote();
        // A miss can end the game or destroy the box, so both are checked before the frame goes
        // on.
        if (!self || !gc->isPlaying()) return;
    }
    if (!isExitBottom && gc->isTriggerExitBottom1(*this)) {
        isExitBottom = true;
        if (GameConfig::IS_AUTO_PLAY) {
            holdDistance = sizeY;
            touchEnd();
        }
        endMoving();
        return;
    }

    // The line test runs for every must-touch box each frame: its first success notifies the
    // controller, whether or not a hit follows.
    const bool atLine = mustTouch && gc->isTriggerPerfect(*this);
    auto heldDistance = [&] { return std::fabs(startTouchPositionY - transform()->position().y); };
    // One frame either starts the touch or advances the hold. When the skill and bot play are both
    // on this runs twice, and the second run changes nothing in the score: the box is already
    // touched and the held distance is the same.
    auto playPlayerNote = [&] {
        if (isOpponent) return;
        if (atLine && !isTouched)
            TouchOnLine(containerY);
        else if (isTouched && IsLongNote())
            longTouchedBox(heldDistance());
    };
    auto holdOpponentNote = [&] {
        if (isOpponent && isTouched && IsLongNote()) longTouchedBox(heldDistance());
    };

    // Opponent notes hit themselves at the line whatever the automatic modes say, but without the
    // rewind that TouchOnLine gives player notes.
    if (mustTouch && isOpponent && atLine) touchedBox(0.0f, containerY);
    if (!self) return;
    if (AutoPlaySkill::TRIGGERED_AUTO_PLAY && mustTouch) playPlayerNote();
    if (!self) return;
    LevelController* level = LevelController::ins();
    const bool botPlay = level && level->isBotPlay;
    if (mustTouch) {
        if (botPlay) playPlayerNote();
        if (!self) return;
        holdOpponentNote();
    }
    if (!self) return;
    // Closes a player's hold once its end has passed the line, even if no held-touch call came
    // this frame.
    if (!isOpponent && isTouched && IsLongNote() && FarEndPassedLine()) touchEnd();
}

} // namespace game
