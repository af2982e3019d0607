/*
 * Gives a test its own resource root and data folder, and fills them with tones or text files.
 * Construction changes process-wide settings of Resources and DataFolder, and destruction undoes
 * them before deleting the files. Objects whose lifetimes overlap should therefore end in reverse
 * order, or the wrong data folder is restored.
 */
#include "StageTestFiles.h"

#include "engine/audio/WavWriter.h"
#include "engine/res/Resources.h"
#include "engine/store/DataFolder.h"
#include "engine/store/FileIO.h"

#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace game::test {

TempStageFolders::TempStageFolders() {
    // The process id separates test programs running at once, and the counter separates objects
    // within one. Leftovers under the same name are removed first.
    static std::atomic<int> counter{0};
    base_ = std::filesystem::temp_directory_path() /
            ("ostrebay-stage-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(base_);
    packaged_ = base_ / "packaged";
    data_ = base_ / "data";
    std::filesystem::create_directories(packaged_);
    std::filesystem::create_directories(data_);
    // Has to be read before SetRoot replaces it, as the destructor puts this value back.
    previousData_ = engine::store::DataFolder::Root();
    engine::store::DataFolder::SetRoot(data_);
    engine::res::Resources::AddRoot(packaged_);
}

TempStageFolders::~TempStageFolders() {
    engine::res::Resources::RemoveRoot(packaged_);
    engine::res::Resources::Clear();
    engine::store::DataFolder::SetRoot(previousData_);
    std::error_code ec;
    // The error_code overload does not throw on a file system failure; an exception leaving a
    // destructor would end the program.
    std::filesystem::remove_all(base_, ec);
}

void TempStageFolders::WriteTone(const std::filesystem::path& root, const std::string& name, double seconds) {
    constexpr int RATE = 48000;
    std::filesystem::create_directories(root / "MusicData");
    auto frames = static_cast<std::int64_t>(seconds * RATE);
    // Two interleaved channels: 0.5 s makes 24000 frames and 48000 samples.
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    for (std::int64_t i = 0; i < frames; ++i) {
        float v = 0.1f * static_cast<float>(std::sin(static_cast<double>(i) * 0.05));
        samples[static_cast<std::size_t>(2 * i)] = v;
        samples[static_cast<std::size_t>(2 * i + 1)] = v;
    }
    engine::audio::WavWriter writer;
    // A failed ASSERT only leaves this function. The failure is recorded, but the calling test
    // carries on.
    ASSERT_TRUE(
        writer.Open(root / "MusicData" / (name + ".wav"), engine::audio::WavSampleFormat::PCM16, RATE, 2));
    writer.Write(samples.data(), frames);
    ASSERT_TRUE(writer.Close());
}

void TempStageFolders::WriteText(const std::filesystem::path& root, const std::string& relative,
                                 const std::string& text) {
    std::filesystem::path path = root / relative;
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(engine::store::WriteFileAtomic(path, text));
}

} // namespace game::test
