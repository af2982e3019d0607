// The songs that ship with the game: their charts must load as playable duets, and the music the
// build makes from them must sound where the notes are: a note of chart time T reaches the line
// when the music is at T + D, so that is where it must sound.

#include "engine/store/FileIO.h"
#include "game/songs/LevelData.h"
#include "game/songs/LongChartParser.h"
#include "game/songs/MusicController.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <string>
#include <vector>

namespace game {
namespace {

struct BuiltInSong {
    const char* id;
    bool compact;
};

constexpr BuiltInSong SONGS[] = {{"tutorial", false}, {"lantern-walk", false}, {"paper-kites", true}};
constexpr const char* DIFFICULTY_TEXTS[] = {"-easy", "", "-hard"};

std::string ChartText(const std::string& fileName) {
    auto text =
        engine::store::ReadTextFile(std::string(OSTREBAY_ASSETS_DIR) + "/Level/" + fileName + ".json");
    EXPECT_TRUE(text.has_value()) << "missing chart " << fileName;
    return text.value_or(std::string());
}

LevelData LoadChart(const std::string& fileName) {
    LevelData chart;
    EXPECT_TRUE(chart.Init(fileName, ChartText(fileName))) << fileName;
    return chart;
}

// A decoded track: interleaved stereo at the file's rate.
struct Track {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;

    double Seconds() const { return channels > 0 ? double(samples.size()) / channels / sampleRate : 0.0; }

    // Root mean square of both channels over [from, to) seconds.
    double Rms(double from, double to) const {
        auto frame = [&](double t) {
            return std::clamp<std::size_t>(std::size_t(std::max(0.0, t) * sampleRate), 0, samples.size() / 2);
        };
        double sum = 0.0;
        std::size_t a = frame(from), b = frame(to);
        for (std::size_t i = 2 * a; i < 2 * b; ++i) sum += double(samples[i]) * samples[i];
        return b > a ? std::sqrt(sum / double(2 * (b - a))) : 0.0;
    }
};

Track ReadTrack(const std::string& name) {
    Track track;
    std::string path = std::string(OSTREBAY_GENERATED_DIR) + "/MusicData/" + name + ".ogg";
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    EXPECT_NE(file, nullptr) << "the build did not make " << path;
    if (file == nullptr) return track;
    track.sampleRate = info.samplerate;
    track.channels = info.channels;
    if (info.channels == 2) {
        track.samples.resize(std::size_t(info.frames) * 2);
        track.samples.resize(std::size_t(sf_readf_float(file, track.samples.data(), info.frames)) * 2);
    }
    sf_close(file);
    return track;
}

double LastNoteEnd(const LevelData& chart) {
    double end = 0.0;
    for (const BoxBaseData& note : chart.boxesOriginal) end = std::max(end, double(note.end_time()));
    return end;
}

TEST(BuiltInCharts, EveryChartLoadsAsADuetWithHoldsAndOneTempoChange) {
    for (const BuiltInSong& song : SONGS) {
        for (const char* difficulty : DIFFICULTY_TEXTS) {
            const std::string name = std::string(song.id) + difficulty;
            SCOPED_TRACE(name);
            const std::string text = ChartText(name);
            EXPECT_EQ(IsLongChartText(text), !song.compact);
            if (song.compact) {
                EXPECT_NE(text.find("\"g1\""), std::string::npos) << "compact charts use the short keys";
                EXPECT_EQ(text.find("track_1"), std::string::npos);
            }
            LevelData chart;
            ASSERT_TRUE(chart.Init(name, text));
            EXPECT_EQ(chart.level.has_value(), !song.compact);
            const std::vector<BoxBaseData>& notes = chart.boxesOriginal;
            ASSERT_FALSE(notes.empty());
            EXPECT_TRUE(
                std::is_sorted(notes.begin(), notes.end(), [](const BoxBaseData& a, const BoxBaseData& b) {
                    return a.start_time < b.start_time;
                }));
            EXPECT_TRUE(std::any_of(notes.begin(), notes.end(),
                                    [](const BoxBaseData& n) { return n.mustHitSection; }));
            EXPECT_TRUE(std::any_of(notes.begin(), notes.end(),
                                    [](const BoxBaseData& n) { return !n.mustHitSection; }));
            EXPECT_TRUE(
                std::any_of(notes.begin(), notes.end(), [](const BoxBaseData& n) { return n.IsLongNote(); }));
            for (const BoxBaseData& n : notes) {
                EXPECT_TRUE(n.note_id >= 0 && n.note_id <= 3)
                    << "lane " << n.note_id << " at " << n.start_time;
                EXPECT_TRUE(n.midi >= 36 && n.midi <= 96) << "pitch " << n.midi << " at " << n.start_time;
            }
            EXPECT_EQ(chart.listBPMChanged.size(), 1u);
        }
    }
}

TEST(BuiltInCharts, HarderChartsAreDenserAndChangeTempoWhereTheMusicDoes) {
    for (const BuiltInSong& song : SONGS) {
        SCOPED_TRACE(song.id);
        std::vector<LevelData> charts;
        for (const char* difficulty : DIFFICULTY_TEXTS)
            charts.push_back(LoadChart(std::string(song.id) + difficulty));
        EXPECT_LT(charts[0].boxesOriginal.size(), charts[1].boxesOriginal.size());
        EXPECT_LT(charts[1].boxesOriginal.size(), charts[2].boxesOriginal.size());
        // The music is made from the normal chart, so every difficulty must change tempo with it.
        for (const LevelData& chart : charts) {
            ASSERT_EQ(chart.listBPMChanged.size(), 1u);
            EXPECT_EQ(chart.bpm, charts[1].bpm);
            EXPECT_FLOAT_EQ(chart.listBPMChanged[0].endTime, charts[1].listBPMChanged[0].endTime);
            EXPECT_EQ(chart.listBPMChanged[0].toBpm, charts[1].listBPMChanged[0].toBpm);
        }
    }
}

TEST(BuiltInMusic, TracksCoverTheChartAndSoundOnItsTimes) {
    for (const BuiltInSong& song : SONGS) {
        SCOPED_TRACE(song.id);
        const LevelData chart = LoadChart(song.id);
        ASSERT_FALSE(chart.boxesOriginal.empty());
        const Track inst = ReadTrack(std::string(song.id) + "_Inst");
        const Track voices = ReadTrack(std::string(song.id) + "_Voices");
        for (const Track* track : {&inst, &voices}) {
            EXPECT_EQ(track->sampleRate, 48000);
            EXPECT_EQ(track->channels, 2);
            EXPECT_GE(track->Seconds(), LastNoteEnd(chart) + 1.9);
        }

        // The music runs D behind the chart: the delay of a player who has not calibrated.
        const double delay = MusicController::TimingDelay(0.0f, 0.0f);
        EXPECT_NEAR(delay, 0.225, 1e-6);

        // The voices are silent until the first note's music time and sound from it on, to a few
        // milliseconds.
        const double first = chart.boxesOriginal.front().start_time + delay;
        EXPECT_LT(voices.Rms(first - 0.1, first - 0.004), 0.05 * voices.Rms(first + 0.002, first + 0.03));
        // The drums start with the music's first beat, D into the track.
        EXPECT_LT(inst.Rms(0.0, delay - 0.004), 0.02 * inst.Rms(delay, delay + 0.03));

        // The drums hit on the beats of the new tempo, not of the old one: just before each of the
        // first beats after the change the track is quiet, on the beat it is loud.
        ASSERT_EQ(chart.listBPMChanged.size(), 1u);
        const BPMInfo& change = chart.listBPMChanged[0];
        for (int k = 1; k <= 4; ++k) {
            const double beat = change.endTime + delay + k * 60.0 / change.toBpm;
            EXPECT_GT(inst.Rms(beat, beat + 0.04), 4.0 * inst.Rms(beat - 0.06, beat - 0.02))
                << "beat at " << beat;
        }
    }
}

} // namespace
} // namespace game
