// songgen: makes the instrumental and vocal tracks of a song from its chart.
//
//   songgen --chart assets/Level/<id>.json --id <id> --out <resources>/MusicData
//
// writes <id>_Inst.ogg and <id>_Voices.ogg. The chart is read with the game's own chart loader and
// the music is made in the game's time model: a note of chart time T reaches the perfect line when
// the music is at T + D, D being the game's timing delay, so the note sounds at T + D and the beat
// grid runs D late with it. A tap on the sound then lands on the line.

#include "devtools/songgen/InstrumentalTrack.h"
#include "devtools/songgen/MusicTime.h"
#include "devtools/songgen/OggStreamSerial.h"
#include "devtools/songgen/OggVorbisWriter.h"
#include "devtools/songgen/TempoMap.h"
#include "devtools/songgen/VoiceTrack.h"
#include "engine/debug/Log.h"
#include "engine/store/FileIO.h"
#include "game/songs/ChartSources.h"
#include "game/songs/LevelData.h"
#include "game/songs/MusicController.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

namespace {

bool WriteTrack(const std::filesystem::path& folder, const std::string& name,
                const songgen::StereoBuffer& track) {
    return songgen::WriteOggVorbis(folder / (name + ".ogg"), track, songgen::SerialForName(name));
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Synthesises a song's instrumental and vocal tracks from its chart."};
    std::string chartPath;
    std::string id;
    std::string outFolder;
    app.add_option("--chart", chartPath, "the song's normal chart")->required()->check(CLI::ExistingFile);
    app.add_option("--id", id, "the song's file id")->required();
    app.add_option("--out", outFolder, "the folder the tracks go to")->required();
    CLI11_PARSE(app, argc, argv);

    if (!game::IsSafeChartFileId(id)) {
        ENGINE_LOG_ERROR("'{}' cannot be used as a file id", id);
        return 1;
    }
    std::optional<std::string> text = engine::store::ReadTextFile(chartPath);
    if (!text) {
        ENGINE_LOG_ERROR("cannot read {}", chartPath);
        return 1;
    }
    game::LevelData chart;
    if (!chart.Init(id, *text)) return 1;
    if (chart.boxesOriginal.empty()) {
        ENGINE_LOG_ERROR("{} has no notes to make music from", chartPath);
        return 1;
    }
    const double delay = songgen::BuiltInTimingDelay();
    const std::vector<game::BoxBaseData> notes = songgen::DelayedNotes(chart.boxesOriginal, delay);

    // The two tracks share nothing but the notes, so they are made side by side.
    const std::filesystem::path folder(outFolder);
    bool voicesOk = false;
    std::thread voices([&] { voicesOk = WriteTrack(folder, id + "_Voices", songgen::RenderVoices(notes)); });
    const songgen::TempoMap tempo = songgen::TempoMap::FromChart(chart).Delayed(delay);
    bool instOk = WriteTrack(folder, id + "_Inst", songgen::RenderInstrumental(notes, tempo));
    voices.join();
    return instOk && voicesOk ? 0 : 1;
}
