#pragma once
// A fresh headless engine per test, shut down afterwards so nothing leaks between tests.

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StandardSystems.h"
#include "engine/routine/RoutineScheduler.h"

#include <gtest/gtest.h>

namespace testsupport {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Instance().Shutdown();
        engine::EngineConfig config;
        config.headless = true;
        engine::Engine::Instance().Init(config);
        engine::InstallStandardSystems();
        engine::World::Instance().CreateScene("Test");
    }
    void TearDown() override {
        engine::Engine::Instance().Shutdown();
        engine::Time::Reset();
    }
    /// Runs n frames.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
    }
};

} // namespace testsupport
