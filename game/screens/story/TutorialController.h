#pragma once
// Teaches the first song. It watches the running game's note boxes and, at four moments, pauses the
// game in its tutorial pause and shows a hint: a hand over every player note that gets past the
// line untouched (the touch on it resumes), a warning about opponent notes, a hint about long
// notes and a warning after the first miss or wrong tap (each of these three once, closed with
// its dialogue). The hints are packaged templates; their texts are dialogues.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

#include <string>

namespace game {

class BoxBase;
class GameController;

/// The tutorial's hints.
class TutorialController : public engine::Component {
public:
    ENGINE_COMPONENT(TutorialController)

    static constexpr const char* HAND = "tutorial-hand";
    static constexpr const char* WARNING = "tutorial-warning";
    static constexpr const char* OPPONENT_NOTE = "tutorial-opponent-note";
    static constexpr const char* LONG_NOTE = "tutorial-long-note";
    static constexpr const char* WRONG_TAP = "tutorial-wrong-tap";

    /// The hint on screen (hand or warning), destroyed on resume.
    engine::Ref<engine::GameObject> currentHint;
    bool isOpponentHintShown = false, isLongNoteHintShown = false, isMissHintShown = false;

    /// A touched box: in the tutorial pause only, resumes and removes the hint.
    void OnTouchBox(BoxBase* box);
    /// A miss or a wrong tap: the first one while playing shows the wrong-tap hint.
    void OnMissOrWrongTap(BoxBase* box);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    GameController* Game() const;
    void Connect();
    engine::GameObject* CreateHint(const char* name, float x);
    /// Opens the hint template's dialogue; `onEnd` runs when it closes.
    void OpenHintDialogue(const char* name, std::function<void()> onEnd);
    void ResumeAndClear();
    engine::SignalConnection touchConnection_ = 0, missConnection_ = 0;
    engine::Ref<GameController> connectedTo_;
};

} // namespace game
