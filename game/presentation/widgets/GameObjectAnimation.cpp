/*
 * Reads a turn command from text and runs it as a chain of tweens. The two Rotate methods parse
 * first, so a command that does not read leaves a running turn alone; otherwise they kill the
 * object's tweens and call Turn. Turn runs one tween, and its completion fires the trigger and
 * starts the next turn. Only the z angle is used, though x and y must still read as numbers.
 */
#include "game/presentation/widgets/GameObjectAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/debug/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

#include <charconv>
#include <string>
#include <vector>

namespace game {

namespace {
// Empty parts are kept: "1,,2" gives three, the middle one empty, which Read then rejects. The
// parts are views into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// The number must fill the text apart from spaces at its ends: " 2 " reads as 2, while "1.5" fails
// for an int because reading stops at the dot.
template <class T>
bool Read(std::string_view text, T& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
}
} // namespace

std::optional<RotateCommand> RotateCommand::Parse(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ':');
    if (parts.size() != 3) return std::nullopt;
    const std::vector<std::string_view> angles = Split(parts[0], ',');
    RotateCommand c;
    if (angles.size() != 3 || !Read(angles[0], c.angles.x) || !Read(angles[1], c.angles.y) ||
        !Read(angles[2], c.angles.z) || !Read(parts[1], c.duration) || !Read(parts[2], c.loops))
        return std::nullopt;
    // A turn of no time repeated for ever would fire its trigger every frame.
    if (c.duration < 0 || c.loops == 0 || c.loops < -1 || (c.duration == 0 && c.loops == -1))
        return std::nullopt;
    return c;
}

std::optional<RotateCommand> GameObjectAnimation::Command(std::string_view text) const {
    std::optional<RotateCommand> c = RotateCommand::Parse(text);
    if (!c)
        ENGINE_LOG_WARN("'{}': rotation '{}' does not read as x,y,z:duration:loops; ignored",
                        gameObject()->name, text);
    return c;
}

void GameObjectAnimation::RotateObject(std::string_view text) {
    const std::optional<RotateCommand> c = Command(text);
    if (!c) return;
    engine::tween::KillAll(gameObject());
    Turn(gameObject()->transform()->rotation(), c->angles.z, false, c->duration, c->loops);
}

// From a local angle of 30, "0,0,90:1:2" turns from 30 to 120 twice; the angles do not add up to
// 210.
void GameObjectAnimation::RotateObjectByValue(std::string_view text) {
    const std::optional<RotateCommand> c = Command(text);
    if (!c) return;
    engine::tween::KillAll(gameObject());
    const float from = gameObject()->transform()->localRotation();
    Turn(from, from + c->angles.z, true, c->duration, c->loops);
}

// `remaining` includes the turn starting now: 3 leads to calls with 2 and 1, then stops. The start
// angle is set on every call, so each repeat jumps back to it.
void GameObjectAnimation::Turn(float fromZ, float toZ, bool local, float duration, int remaining) {
    engine::Transform* t = gameObject()->transform();
    if (local)
        t->SetLocalRotation(fromZ);
    else
        t->SetRotation(fromZ);
    engine::Ref<GameObjectAnimation> self(this);
    auto tween =
        local ? engine::tween::RotateLocal(t, toZ, duration) : engine::tween::Rotate(t, toZ, duration);
    tween.SetEase(engine::tween::Ease::Linear).OnComplete([self, fromZ, toZ, local, duration, remaining] {
        GameObjectAnimation* me = self.Get();
        if (!me) return;
        if (LogicTrigger* trigger = me->logicTrigger.Get()) trigger->Trigger();
        // -1 turns for ever; otherwise the count runs down to the last turn.
        if (remaining == -1 || remaining > 1)
            me->Turn(fromZ, toZ, local, duration, remaining == -1 ? -1 : remaining - 1);
    });
}

} // namespace game
