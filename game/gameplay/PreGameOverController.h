#pragma once
// The slow-motion replay of what emptied the health, between the loss and the game-over screen:
// the missed note comes back to the line, the wrongly pressed lane shows a note, or the harmful
// note shows again; it pulses and bursts while the player's character plays its miss pose. Then
// the game controller's callback takes over (the lose sequence and the revive offer).
//
// The controller and the boxes record the cause as play goes on; the latest cause wins.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/gameplay/GameOverReason.h"

#include <functional>

namespace game {

class BoxBase;

class PreGameOverController : public engine::Component {
public:
    ENGINE_COMPONENT(PreGameOverController)

    /// The controller of the running scene.
    static inline engine::Ref<PreGameOverController> Instance;

    GameOverReason gameOverReason = GameOverReason::NONE;
    std::function<void()> onFinishPreGameOver;
    /// The latest player note that passed unhit, the latest harmful note touched.
    engine::Ref<BoxBase> missNoteTarget, touchNoteTarget;
    /// Lane of the latest press that hit no note.
    int wrongTouchedLane = 0;

    void Awake() override;
    void OnDestroy() override;

    /// Starts the replay of the current reason; `onFinish` runs when it ends.
    void PreGameOver(std::function<void()> onFinish);
    /// The replay is running.
    bool IsRunning() const { return static_cast<bool>(routine_); }

    virtual engine::Routine WrongPressReplay();
    virtual engine::Routine HurtNoteReplay();
    virtual engine::Routine PlainReplay();
    virtual engine::Routine MissedNoteReplay();

protected:
    /// The miss sound and the player's miss pose on a lane.
    void MissCue(int lane);
    /// Raises the object above the notes, pulses it five times, bursts and destroys it.
    engine::Routine PulseAndBurst(engine::Ref<engine::GameObject> object);
    /// Moves an object's world y over `seconds` of game time.
    engine::Routine MoveY(engine::Ref<engine::GameObject> object, float toY, float seconds);
    void Finish();

private:
    engine::RoutineHandle routine_;
};

} // namespace game
