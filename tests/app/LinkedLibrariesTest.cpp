// The executable starts without the video decoder's libraries: they (and the codec libraries they
// bring) are opened only when a video plays, so a run that plays none never loads them. The same
// holds for the audio-analysis library, opened when a file is first analysed.

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(LinkedLibrariesTest, TheVideoDecoderIsNotLinked) {
    const std::string command = std::string("readelf -d '") + OSTREBAY_EXECUTABLE + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string needed;
    std::array<char, 1024> line{};
    while (std::fgets(line.data(), line.size(), pipe))
        if (std::string(line.data()).find("(NEEDED)") != std::string::npos) needed += line.data();
    ASSERT_EQ(::pclose(pipe), 0) << "readelf failed";
    ASSERT_NE(needed.find("libSDL2"), std::string::npos) << "no NEEDED entries read:\n" << needed;
    for (const char* decoder : {"libavformat", "libavcodec", "libavutil", "libswscale", "libswresample"})
        EXPECT_EQ(needed.find(decoder), std::string::npos) << decoder << " is linked:\n" << needed;
}

// Through every library the executable loads at start (the engine's and the game's among them).
TEST(LinkedLibrariesTest, NoLibraryLoadedAtStartBringsTheAudioAnalysis) {
    const std::string command = std::string("ldd '") + OSTREBAY_EXECUTABLE + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string loaded;
    std::array<char, 1024> line{};
    while (std::fgets(line.data(), line.size(), pipe)) loaded += line.data();
    ASSERT_EQ(::pclose(pipe), 0) << "ldd failed:\n" << loaded;
    ASSERT_NE(loaded.find("libSDL2"), std::string::npos) << loaded;
    EXPECT_EQ(loaded.find("libaubio"), std::string::npos) << loaded;
}

} // namespace
