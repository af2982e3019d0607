// Stage operations on the scroll speed, the camera, the stage's zoom and shake, and the focus.
//   Speed   ChangeScrollSpeed, AddScrollSpeed                     "value:seconds"
//   Zoom    SetCameraZoom, SetMapZoom                             "zoom:seconds"
//   Shake   ScreenShakeScale, ScreenShakePosition, ScreenShakeRotation  "stage:camera"
//   Focus   FocusCharacter, LockFocusCharacter, UnlockFocusCharacter, FocusStageObject,
//           UnfocusStageObjectIn, ChangeTapArea

#include "engine/core/Transform.h"
#include "engine/debug/Log.h"
#include "game/gameplay/GameController.h"
#include "game/tools/AnimationEventRegistry.h"
#include "game/tools/AnimationEventText.h"

namespace game {

namespace {
using Kind = AnimationEventArgKind;

// A pair operation of the controller: "value:seconds" read, then `apply`.
template <class F>
AnimationEventRegistry::Operation NumberPair(const char* name, F apply) {
    return [name, apply](const AnimationEventCall& c) {
        if (auto pair = ReadNumberPair(name, c.arg.stringValue)) apply(c.game, pair->first, pair->second);
    };
}

template <class F>
AnimationEventRegistry::Operation TextPair(const char* name, F apply) {
    return [name, apply](const AnimationEventCall& c) {
        if (auto pair = ReadTextPair(name, c.arg.stringValue)) apply(c.game, pair->first, pair->second);
    };
}

// The object at a path below the stage's root; null (logged) when there is none.
engine::GameObject* StageObject(const AnimationEventCall& c, const char* operation) {
    engine::Transform* at = c.stage ? c.stage->transform()->Find(c.arg.stringValue) : nullptr;
    if (!at && c.stage)
        ENGINE_LOG_WARN("stage event {}: no object '{}' on the stage", operation, c.arg.stringValue);
    return at ? at->gameObject() : nullptr;
}
} // namespace

// A stage whose sides the player swapped has already exchanged its two singers (MapData::
// SwapCharacter): its myPlayer is the character the player plays, whichever side it stands on.
Singer* StageCharacterByWho(const MapData& stage, int who) {
    if (who == 0) return stage.CurrentPartnerPlayer();
    return who == 1 ? stage.myPlayer.Get() : stage.opPlayer.Get();
}

void AddCameraOperations(AnimationEventRegistry& r) {
    r.Add("ChangeScrollSpeed", Kind::TEXT,
          NumberPair("ChangeScrollSpeed",
                     [](GameController& g, float m, float s) { g.ChangeScrollSpeed(m, s); }));
    r.Add("AddScrollSpeed", Kind::TEXT,
          NumberPair("AddScrollSpeed", [](GameController& g, float d, float s) { g.AddScrollSpeed(d, s); }));
    r.Add("SetCameraZoom", Kind::TEXT,
          NumberPair("SetCameraZoom", [](GameController& g, float z, float s) { g.SetCameraZoom(z, s); }));
    r.Add("SetMapZoom", Kind::TEXT,
          NumberPair("SetMapZoom", [](GameController& g, float z, float s) { g.SetMapZoom(z, s); }));
    r.Add("ScreenShakeScale", Kind::TEXT,
          TextPair("ScreenShakeScale", [](GameController& g, const std::string& a, const std::string& b) {
              g.ScreenShakeScale(a, b);
          }));
    r.Add("ScreenShakePosition", Kind::TEXT,
          TextPair("ScreenShakePosition", [](GameController& g, const std::string& a, const std::string& b) {
              g.ScreenShakePosition(a, b);
          }));
    r.Add("ScreenShakeRotation", Kind::TEXT,
          TextPair("ScreenShakeRotation", [](GameController& g, const std::string& a, const std::string& b) {
              g.ScreenShakeRotation(a, b);
          }));

    r.Add("FocusCharacter", Kind::INT, [](const AnimationEventCall& c) {
        if (c.stage) c.game.FocusCharacter(StageCharacterByWho(*c.stage, c.arg.intValue));
    });
    r.Add("LockFocusCharacter", Kind::NONE, [](const AnimationEventCall& c) { c.game.LockFocusCharacter(); });
    r.Add("UnlockFocusCharacter", Kind::NONE,
          [](const AnimationEventCall& c) { c.game.UnlockFocusCharacter(); });
    r.Add("FocusStageObject", Kind::STAGE_OBJECT, [](const AnimationEventCall& c) {
        if (engine::GameObject* object = StageObject(c, "FocusStageObject")) c.game.FocusObject(object);
    });
    r.Add("UnfocusStageObjectIn", Kind::FLOAT,
          [](const AnimationEventCall& c) { c.game.SetTimeCameraFocusObject(ArgNumber(c.arg)); });
    r.Add("ChangeTapArea", Kind::STAGE_OBJECT, [](const AnimationEventCall& c) {
        if (engine::GameObject* object = StageObject(c, "ChangeTapArea")) c.game.ChangeTapArea(object);
    });
}

} // namespace game
