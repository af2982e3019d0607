/*
 * Resolves a song audio name to a file and reads its length. Both lookups run CheckName before
 * they build a path and try the same extension list; SongAudioLength asks the data folder first
 * and the packaged resources second.
 */
#include "game/songs/SongAudioFiles.h"

#include "engine/audio/AudioClip.h"
#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/store/DataFolder.h"
#include "game/songs/ChartSources.h"

namespace game {

namespace {
constexpr const char* MUSIC_FOLDER = "MusicData/";

bool CheckName(std::string_view fileName) {
    if (IsSafeSongAudioName(fileName)) return true;
    ENGINE_LOG_WARN("song audio name '{}' refused", fileName);
    return false;
}
} // namespace

const std::vector<std::string>& SongAudioExtensions() {
    static const std::vector<std::string> extensions{".ogg", ".mp3", ".wav"};
    return extensions;
}

bool IsSafeSongAudioName(std::string_view fileName) {
    return IsSafeChartFileId(fileName);
}

std::optional<std::filesystem::path> FindCachedSongAudio(std::string_view fileName) {
    if (!CheckName(fileName)) return std::nullopt;
    // The list's order decides between duplicates: with both "x.ogg" and "x.mp3" in the folder,
    // "x.ogg" is returned.
    for (const auto& ext : SongAudioExtensions()) {
        auto path =
            engine::store::DataFolder::Resolve(std::string(MUSIC_FOLDER) + std::string(fileName) + ext);
        std::error_code ec;
        // With the error_code overload a failed file query counts as no file instead of throwing.
        if (path && std::filesystem::is_regular_file(*path, ec)) return path;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> FindPackagedSongAudio(std::string_view fileName) {
    if (!CheckName(fileName)) return std::nullopt;
    return engine::res::Resources::FindFile(std::string(MUSIC_FOLDER) + std::string(fileName),
                                            SongAudioExtensions());
}

double SongAudioLength(std::string_view fileName) {
    std::optional<std::filesystem::path> location = FindCachedSongAudio(fileName);
    // A refused name fails in both lookups, so it is logged twice before 0 is returned.
    if (!location) location = FindPackagedSongAudio(fileName);
    if (!location) return 0;
    engine::audio::AudioClipPtr clip = engine::audio::AudioClip::ReadLength(*location);
    return clip ? clip->Length() : 0;
}

} // namespace game
