#pragma once
// One chart note while it is on screen: an arrow icon on a lane and, for a hold note, a hold line
// with an end cap. The game controller takes boxes from its pools, initialises them from the
// note's record and scrolls them with its note container; the box itself decides each frame when
// it is missed, when it leaves through the bottom line, when an opponent note (or, in automatic
// or bot play, a player note) hits itself, and when a hold is over. It scores its own hit and
// heals the player at the end of a long hold.
//
// Falling boxes are the default; a box with isNoteDownToUp rises towards receptors at the top.
// A box of height (sizeY) 2.8 or more is a hold note.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteAtlas.h"
#include "engine/gfx/SpriteRenderer.h"
#include "game/core/objects/PoolItemComponent.h"
#include "game/gameplay/events/ChartEventPayload.h"
#include "game/presentation/Judgement.h"
#include "game/songs/BoxBaseData.h"

#include <array>
#include <string>
#include <vector>

namespace game {

class GameController;

/// A note box.
class BoxBase : public PoolItemComponent {
public:
    ENGINE_COMPONENT(BoxBase)

    /// Height from which a box is a hold note.
    static constexpr float LONG_NOTE_SIZE = 2.8f;
    /// Lane colour names, in lane order (atlas sprite names start with them).
    static inline const std::array<std::string, 4> colorList = {"purple", "blue", "green", "red"};

    /// Arrow icon per lane, for the player's and the opponent's notes.
    std::vector<engine::gfx::Sprite> iconSpriteList, iconSpriteListOpponent;
    /// Hold-line piece per lane.
    std::vector<engine::gfx::Sprite> lineSpriteList, lineSpriteListOpponent;
    /// Hold end cap per lane.
    std::vector<engine::gfx::Sprite> lineEndSpriteList, lineEndSpriteListOpponent;
    /// Running number of the box in this song (1 for the first spawned).
    int boxID = 0;
    /// The first touch happened.
    bool isTouched = false;
    /// A hold note is being held.
    bool canTouchLong = false;
    /// Note height; LONG_NOTE_SIZE or more makes the box a hold note.
    float sizeY = 0.0f;
    /// While set, the per-frame update does nothing.
    bool isBoxTouchFail = false;
    /// World height of the box at its first touch.
    float startTouchPositionY = 0.0f;
    /// Copy of the note's tag.
    std::string noteTag;
    /// Note time in seconds.
    float noteStartTime = 0.0f;
    /// Chart note value.
    int noteId = -1;
    /// Pitch value.
    int midi = 0;
    /// Note length used for the voice.
    float midiLengthNote = 0.0f;
    /// The hold line (the `line` renderer is on it or below it).
    engine::Ref<engine::GameObject> lineObj;
    /// Arrow, hold piece and hold end renderers.
    engine::Ref<engine::gfx::SpriteRenderer> icon, line, lineEnd;
    /// The box is the song's last note.
    bool isLastBox = false;
    /// Owner.
    engine::Ref<GameController> gameController;
    /// Distance to the perfect line given with the first touch.
    float touchDistance = 0.0f;
    /// Note-container height given with the first touch.
    float touchContainerY = 0.0f;
    /// Longest distance held so far.
    float holdDistance = 0.0f;
    /// The touch is over (scored).
    bool isTouchEnded = false;
    /// The box has left through the bottom line.
    bool isExitBottom = false;
    /// The box has reached the perfect line.
    bool isTriggerPerfect = false;
    /// The box has been found missed.
    bool isTriggerMissed = false;
    /// The first touch has been judged.
    bool isJudged = false;
    /// Rating of the first touch.
    Judgement boxState = Judgement::BAD;
    /// Lane index (0 left, 1 down, 2 up, 3 right).
    int lane = 0;
    /// The note is the opponent's (it hits itself).
    bool isOpponent = false;
    /// The boxes spawned after and before this one.
    engine::Ref<BoxBase> nextBox, previousBox;
    /// The note is drawn.
    bool isShowNote = true;
    /// Chart note value used for the sing animation.
    int animIndex = 0;
    /// The note has to be touched.
    bool isMustTouch = true;
    /// Hold distance at which the last hold effect was spawned.
    float lastHoldEffectDistance = 0.0f;
    /// Only the strict hit test may find the box.
    bool isMustTouchExactly = false;
    /// Touch effect of this note kind; none for the controller's.
    engine::Ref<engine::GameObject> touchEffPrefab;
    /// Touch priority among overlapping boxes (lower first).
    int priorityCheckTouch = 10;
    /// The box rises instead of falling.
    bool isNoteDownToUp = false;
    /// The note cannot be touched.
    bool ignoreTouch = false;
    /// Finger that took the box; -1 until one does.
    int touchIndex = -1;
    /// Tint of icon, line and end cap.
    engine::Color customColor = engine::Color::White();
    /// The note record.
    BoxBaseData boxBaseData;
    /// Raised at init, at the perfect line, at a miss and at the first touch.
    engine::Signal<> onInit, onPerfectLine, onMiss, onTap;
    /// The renderers' own sorting orders, saved on the first init.
    int iconBaseSortingOrder = 0, lineBaseSortingOrder = 0, lineEndBaseSortingOrder = 0;
    /// Sorting orders of the hold piece and its end while held.
    int linePressSortingOrder = 99, lineEndPressSortingOrder = 100;
    /// The three base orders have been saved.
    bool isBaseSortingOrderSaved = false;

    // Set-up ----------------------------------------------------------------------------------------
    /// Remembers the controller and puts the box under its note container.
    void SetInfo(GameController* controller);
    /// Readies the box for a note (see the source for the order of steps).
    void initBox(int boxID, int lane, int animIndex, bool isOpponent, bool isShowNote,
                 const std::string& noteTag, int noteId, float midiLengthNote, engine::Vec3 localPosition,
                 float noteStartTime, int midi);
    /// A hold for heights of LONG_NOTE_SIZE or more, else a tap of BOX_SIZE scale.
    void setScaleBox(float height);
    /// Makes the box a hold of `height`: line stretched, end cap kept at its size.
    void SetScaleBoxForLongNote(float height);
    /// Fills the player's sprite lists from a note atlas (frames named by lane colour: "purple0000",
    /// "purple hold piece0000", "pruple end hold0000" for lane 0, colour + " hold end0000" for the
    /// others), holds too when `withHolds`, and shows entry 0 of each list.
    void SetSprite(const engine::gfx::SpriteAtlas& atlas, bool withHolds);
    /// Re-applies the lane sprites as if isOpponent were `asOpponent`.
    void UpdateNoteSprite(bool asOpponent);
    /// Clears the touch state.
    void reset();

    // Touch -----------------------------------------------------------------------------------------
    /// The first touch; false when the box was already touched.
    bool touchedBox(float touchDistance, float touchContainerY);
    /// A hold is still pressed; `d` is the distance from the box to the perfect line.
    void longTouchedBox(float d);
    /// The touch ends; scores the note.
    void touchEnd();
    /// Reports a miss through the controller's HandleMissNote.
    void HandleMissNote();
    /// What the chart-event dispatcher is told about this note's touch or miss.
    ChartEventPayload EventPayload() const;
    /// Sets isTriggerPerfect and raises onPerfectLine.
    virtual void OnTriggerPerfect();

    // Queries ---------------------------------------------------------------------------------------
    /// Height of a hold note or more.
    static bool IsLongNote(float height) { return height >= LONG_NOTE_SIZE; }
    /// This box is a hold note.
    bool IsLongNote() const { return IsLongNote(sizeY); }
    /// Must be touched and may be.
    bool IsMustTouch() const { return isMustTouch && !ignoreTouch; }
    /// Touched and ended.
    bool IsTouchEnd() const { return isTouched && isTouchEnded; }
    /// Rating of the first touch.
    Judgement GetBoxState() const { return boxState; }
    /// Always false.
    bool isBonus() const { return false; }
    /// World y + sizeY.
    float getTopAnchor() const;
    /// Local y + sizeY + 0.1.
    float getTopAnchorLocal() const;
    /// Hold: ceil(holdDistance / BOX_SIZE); tap: 1.
    int TotalTouchedNotes() const;
    /// Points of the note (see the source).
    int calculateScore() const;
    /// ceil(distance / BOX_SIZE * 0.5) within 1 .. MAX_HOLD_LENGTH_COUNT.
    static int calculateLength(float distance);

    /// The per-frame checks: miss, exit, self-hits and hold end.
    void Update() override;

private:
    engine::Routine ShowAfterFixedStep();
    void ApplyLaneSprites();
    void ApplyTintAndOrder();
    void HandleMissedNote();
    /// Automatic and bot play's first touch, at the moment within the frame the box met the line.
    void TouchOnLine(float containerY);
    void endMoving();
    bool FarEndPassedLine() const;
    float PerfectLineY() const;
    void SingTap();
    void SingLong(bool start);
    bool ByBothSides() const;
};

} // namespace game
