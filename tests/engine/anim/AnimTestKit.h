#pragma once
// Small pieces the animation tests share: a receiver that records clip events, a colour target
// standing in for a UI image, and a fixture with a character object holding an animator.

#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/anim/IColorTarget.h"
#include "support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace animtest {

/// Records every clip event of the animator on its object, with the frame it came in.
class EventLog : public engine::Component, public engine::anim::IAnimationEventReceiver {
public:
    ENGINE_COMPONENT(EventLog)
    struct Entry {
        std::string name;
        engine::anim::AnimationEventArg arg;
        std::int64_t frame = 0;
    };
    std::vector<Entry> entries;
    void OnAnimationEvent(const std::string& name, const engine::anim::AnimationEventArg& arg) override {
        entries.push_back({name, arg, engine::Time::frameCount()});
    }
    /// Names in the order they came.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const Entry& e : entries) out.push_back(e.name);
        return out;
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const Entry& e : entries) n += e.name == name;
        return n;
    }
};

/// A component with a colour, like a UI image.
class Tinted : public engine::Component, public engine::anim::IColorTarget {
public:
    ENGINE_COMPONENT(Tinted)
    engine::Color color = engine::Color::White();
    engine::Color GetColor() const override { return color; }
    void SetColor(engine::Color c) override { color = c; }
};

/// A fresh engine with one object "hero" carrying an animator and an event log.
class AnimatorTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        hero = engine::GameObject::Create("hero");
        log = hero->AddComponent<EventLog>();
        animator = hero->AddComponent<engine::anim::Animator>();
    }
    /// A clip of `length` seconds.
    static std::shared_ptr<engine::anim::AnimationClip> Clip(const std::string& name, float length,
                                                             bool loop = false) {
        return std::make_shared<engine::anim::AnimationClip>(name, length, loop);
    }
    /// Frames of 1/60 s that `seconds` of clip time take at speed 1.
    static int FramesFor(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

    engine::GameObject* hero = nullptr;
    EventLog* log = nullptr;
    engine::anim::Animator* animator = nullptr;
};

} // namespace animtest
