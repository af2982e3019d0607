#pragma once
// Shared steps of the online tests: stepping a report routine to its end while the web pump runs,
// a headless engine with its own data folder, and writing small bundles.
#include "engine/core/Engine.h"
#include "engine/net/WebRequestPump.h"
#include "engine/res/ContentBundleWriter.h"
#include "engine/routine/Routine.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/config/GameConfig.h"
#include "support/EngineFixture.h"
#include "support/HttpTestServer.h"

#include <any>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <unistd.h>
#include <vector>

namespace onlinetest {

/// An answer with this status, body and type.
inline test::Response Page(int status, std::string body, std::string type) {
    test::Response r;
    r.status = status;
    r.body = std::move(body);
    r.contentType = std::move(type);
    return r;
}

/// A 200 answer sent in pieces with a pause between them.
inline test::Response Chunked(std::string body, std::size_t piece, std::chrono::milliseconds pause) {
    test::Response r = Page(200, std::move(body), "application/octet-stream");
    r.chunkSize = piece;
    r.chunkDelay = pause;
    return r;
}

/// Every value the routine reports until it ends (capped at 15 s of real time).
inline std::vector<std::any> Drain(engine::Routine routine) {
    std::vector<std::any> values;
    const auto start = std::chrono::steady_clock::now();
    while (routine.Step()) {
        if (routine.Current().has_value()) values.push_back(routine.Current());
        engine::net::WebRequestPump::Instance().Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(15)) break;
    }
    return values;
}

template <class T>
const T* Last(const std::vector<std::any>& values) {
    return values.empty() ? nullptr : std::any_cast<T>(&values.back());
}

template <class T>
int CountOf(const std::vector<std::any>& values) {
    int n = 0;
    for (const auto& v : values) n += std::any_cast<T>(&v) != nullptr;
    return n;
}

/// A headless engine whose data folder is a fresh temporary folder.
class OnlineTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "online-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        engine::store::DataFolder::SetRoot(dir);
        ASSERT_TRUE(engine::store::PreferenceStore::OpenDefault(dir / "prefs.db"));
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::store::PreferenceStore::CloseDefault();
        game::GameConfig::ResetToDefaults();
        std::filesystem::remove_all(dir);
    }
    /// Runs frames until done() or the real-time cap.
    bool FramesUntil(const std::function<bool()>& done,
                     std::chrono::milliseconds cap = std::chrono::seconds(15)) {
        const auto start = std::chrono::steady_clock::now();
        while (!done()) {
            if (std::chrono::steady_clock::now() - start > cap) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    /// The bytes of a bundle holding the entries.
    static std::string BundleBytes(const std::vector<engine::res::BundleEntry>& entries) {
        // Tests run side by side in separate processes: each writes a file of its own.
        const auto file = std::filesystem::temp_directory_path() /
                          ("online-test-bundle-" + std::to_string(::getpid()) + ".zip");
        engine::res::WriteContentBundle(file, entries);
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::filesystem::remove(file);
        return bytes;
    }
    std::filesystem::path dir;
};

} // namespace onlinetest
