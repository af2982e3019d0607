// av_sync: how well the sound of a song and the hits of automatic play agree, from a recording.
//
//   av_sync --mix run.wav --inst <id>_Inst.ogg --voices <id>_Voices.ogg --chart <id>.json --log run.log
//
// The run is the real game, headless, in automatic play with --audio-out and --log-level debug
// (bench/av_sync.sh makes one). The instrumental track is found in the recording and taken away,
// which leaves the vocals; each sung note's tone onset is measured there and set against the
// moment the game hit that note (its judgement log line gives the music time of the hit, and the
// instrumental's place in the recording turns that into a recording frame). A note's tone onset is
// its audio time; the hit is when the note stood on the line. Exit 1 when a hit lies further than
// the goal from its tone, or nothing could be measured.

#include "HitLog.h"
#include "ToneOnset.h"
#include "TrackAlignment.h"
#include "engine/audio/AudioClip.h"
#include "engine/store/FileIO.h"
#include "game/songs/LevelData.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace {

constexpr double RATE = 48000.0;
// Tones are looked for this far around their hit.
constexpr double SEARCH_SECONDS = 0.03;

std::optional<avsync::Mono> LoadMono(const std::string& path) {
    engine::audio::AudioClipPtr clip = engine::audio::AudioClip::LoadFile(path);
    if (!clip) return std::nullopt;
    avsync::Mono mono(static_cast<std::size_t>(clip->Samples()));
    const int channels = clip->Channels();
    for (std::size_t i = 0; i < mono.size(); ++i) {
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c) sum += clip->Data()[i * static_cast<std::size_t>(channels) + c];
        mono[i] = sum;
    }
    return mono;
}

double MidiToHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// The pitch of the chart's note at `time` in `lane`, or none.
std::optional<int> PitchOf(const game::LevelData& chart, double time, int lane) {
    for (const game::BoxBaseData& note : chart.boxesOriginal)
        if (std::fabs(note.start_time - time) < 1e-3 && note.note_id % 4 == lane) return note.midi;
    return std::nullopt;
}

// Tone onsets against hits, in milliseconds (positive: the tone after the hit).
struct Tally {
    int measured = 0, unclear = 0;
    double sum = 0.0, worst = 0.0, worstNote = 0.0;

    void Add(std::optional<double> onset, double expected, const avsync::Hit& hit) {
        if (!onset) {
            ++unclear;
            return;
        }
        const double deltaMs = (*onset - expected) / RATE * 1000.0;
        ++measured;
        sum += deltaMs;
        if (std::fabs(deltaMs) > std::fabs(worst)) {
            worst = deltaMs;
            worstNote = hit.noteTime;
        }
    }
    void Print(const char* where, double goalMs) const {
        if (measured == 0) return;
        std::printf("%s: tone onset minus hit over %d notes: mean %+.2f ms, worst %+.2f ms (note at %.3f s); "
                    "goal within %.1f ms\n",
                    where, measured, sum / measured, worst, worstNote, goalMs);
    }
};

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Compares the hits of automatic play with the tones of the song in a recording."};
    std::string mixPath, instPath, voicesPath, chartPath, logPath;
    double goalMs = 2.0;
    app.add_option("--mix", mixPath, "the run's recording (--audio-out)")->required();
    app.add_option("--inst", instPath, "the song's instrumental track")->required();
    app.add_option("--voices", voicesPath, "the song's vocal track")->required();
    app.add_option("--chart", chartPath, "the chart the music was made from")->required();
    app.add_option("--log", logPath, "the run's log (--log-level debug)")->required();
    app.add_option("--goal-ms", goalMs, "largest distance allowed between a hit and its tone");
    CLI11_PARSE(app, argc, argv);

    const auto mix = LoadMono(mixPath);
    const auto inst = LoadMono(instPath);
    const auto voices = LoadMono(voicesPath);
    const auto chartText = engine::store::ReadTextFile(chartPath);
    game::LevelData chart;
    if (!mix || !inst || !voices || !chartText || !chart.Init("chart", *chartText)) {
        std::fprintf(stderr, "av_sync: cannot read the recording, the tracks or the chart\n");
        return 2;
    }
    const std::vector<avsync::Hit> hits = avsync::ReadHits(logPath);
    if (hits.empty()) {
        std::fprintf(stderr, "av_sync: no judged notes in %s (was the run logged at debug level?)\n",
                     logPath.c_str());
        return 2;
    }

    const auto searchable = static_cast<std::int64_t>(mix->size()) - static_cast<std::int64_t>(12 * RATE);
    const avsync::Alignment instAt = avsync::Align(*mix, *inst, std::max<std::int64_t>(0, searchable));
    const avsync::Mono vocals = avsync::Subtract(*mix, *inst, instAt);
    const avsync::Alignment voicesAt = avsync::Align(vocals, *voices, std::max<std::int64_t>(0, searchable));
    std::printf("instrumental at recording frame %lld (%.4f s, match %.4f); vocals %+lld frames from it\n",
                static_cast<long long>(instAt.offset), static_cast<double>(instAt.offset) / RATE,
                instAt.match, static_cast<long long>(voicesAt.offset - instAt.offset));

    Tally inRecording, inTrack;
    int unpitched = 0;
    for (const avsync::Hit& hit : hits) {
        const auto midi = PitchOf(chart, hit.noteTime, hit.lane);
        if (!midi) {
            ++unpitched;
            continue;
        }
        const double hz = MidiToHz(*midi);
        // Where the hit lies in the recording, and in the vocal track on its own (music time 0 at
        // its first frame): the second shows what the track itself holds, the first what was heard.
        const double expected = static_cast<double>(instAt.offset) + hit.musicTime * RATE;
        inRecording.Add(avsync::FindToneOnset(vocals, hz, expected, SEARCH_SECONDS * RATE), expected, hit);
        const double inOwnTrack = hit.musicTime * RATE;
        inTrack.Add(avsync::FindToneOnset(*voices, hz, inOwnTrack, SEARCH_SECONDS * RATE), inOwnTrack, hit);
    }
    std::printf(
        "%zu hits: %d measured, %d with another tone still sounding, %d without a tone in the music\n",
        hits.size(), inRecording.measured, inRecording.unclear, unpitched);
    if (inRecording.measured == 0) return 1;
    inTrack.Print("in the vocal track alone", goalMs);
    inRecording.Print("in the recording", goalMs);
    return std::fabs(inRecording.worst) <= goalMs ? 0 : 1;
}
