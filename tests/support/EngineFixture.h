#pragma once
// A fresh headless engine per test, shut down afterwards so nothing leaks between tests.

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StandardSystems.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/services/PlaceholderAdsSdk.h"
#include "game/presentation/flow/AdsManager.h"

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
        // The ads are run-long singletons: each test starts from a new run's state.
        engine::services::PlaceholderAdsSdk::Instance().Reset();
        game::AdsManager::Instance().ResetForTests();
    }
    void TearDown() override {
        engine::services::PlaceholderAdsSdk::Instance().Reset();
        engine::Engine::Instance().Shutdown();
        engine::Time::Reset();
    }
    /// Runs n frames.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
    }
};

} // namespace testsupport
