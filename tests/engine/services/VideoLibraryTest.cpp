/*
 * Checks loading of the video decoder's function table, first with libraries that cannot serve and
 * then with the installed decoder and a real clip. The failure test fills a local table through
 * Load, while the other goes through VideoFile::Open, which loads the shared table on demand.
 */
#include "engine/services/VideoLibrary.h"

#include "engine/res/Resources.h"
#include "engine/services/VideoFile.h"

#include <gtest/gtest.h>

namespace {
using engine::services::VideoLibrary;

// A decoder that cannot be loaded must leave nothing half filled that a caller could reach.
TEST(VideoLibraryTest, AMissingLibraryOrFunctionLeavesTheTableEmptyWithTheReason) {
    struct Case {
        std::vector<const char*> libraries;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {{"libostrebay-no-such-decoder.so.1"}, "libostrebay-no-such-decoder.so.1"},
        // Opens, but is not a decoder: the first function looked up is named.
        {{"libm.so.6"}, "no function avformat_open_input"},
    };
    for (const Case& c : cases) {
        VideoLibrary table;
        std::string error;
        // The library list has no end marker, so its length is passed along with the pointer.
        EXPECT_FALSE(
            VideoLibrary::Load(table, c.libraries.data(), static_cast<int>(c.libraries.size()), error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // Both an early and a later function are checked, so a partly filled table would show.
        EXPECT_EQ(table.avformat_open_input, nullptr);
        EXPECT_EQ(table.swr_convert, nullptr);
    }
}

TEST(VideoLibraryTest, TheInstalledDecoderLoadsOnTheFirstVideoAndDecodesIt) {
    const auto intro = engine::res::Resources::FindFile("video/intro.avi", {""});
    ASSERT_TRUE(intro) << "the build makes the intro clip";
    std::string error;
    auto file = engine::services::VideoFile::Open(*intro, &error);
    ASSERT_TRUE(file) << error;
    EXPECT_TRUE(VideoLibrary::IsLoaded());
    // Taken after Open has succeeded, when the shared table is known to be loaded.
    const VideoLibrary* av = VideoLibrary::Get();
    ASSERT_NE(av, nullptr);
    EXPECT_NE(av->swr_convert, nullptr);
    EXPECT_TRUE(file->AdvanceTo(0));
    // Four bytes per pixel: a 320 x 240 picture would need 307,200. The cast makes the whole
    // product use size_t.
    EXPECT_EQ(file->rgba().size(), static_cast<std::size_t>(file->width()) * file->height() * 4);
    EXPECT_FALSE(file->DecodeAudio(48000, 60.0).empty());
}

} // namespace
