#pragma once
// Where a song's audio files live. A file name n ("tutorial_Inst") names "MusicData/" + n with one
// of the audio extensions, either in the persistent data folder (downloaded or cached audio) or
// among the packaged resources. Names come from catalogue and stage data, so a name that could
// leave the folder is refused.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Extensions tried for a song audio file, in order.
const std::vector<std::string>& SongAudioExtensions();
/// True when an audio file name can be used in a path: not empty, without "/", "\\" or "..".
bool IsSafeSongAudioName(std::string_view fileName);
/// "MusicData/" + name + extension in the persistent data folder, when such a file exists.
std::optional<std::filesystem::path> FindCachedSongAudio(std::string_view fileName);
/// "MusicData/" + name + extension among the packaged resource roots, when such a file exists.
std::optional<std::filesystem::path> FindPackagedSongAudio(std::string_view fileName);
/// Seconds of the audio file `fileName` (the cached file first, as the music player picks it),
/// read from its header; 0 when there is no such file or it cannot be read.
double SongAudioLength(std::string_view fileName);

} // namespace game
