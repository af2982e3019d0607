#include "game/songs/MusicVideoPlayer.h"

#include "game/songs/MapData.h"

namespace game {

void MusicVideoPlayer::LoadSongAudio(const Song& newSong, const MapData* mapData) {
    MusicPlayer::LoadSongAudio(newSong, mapData);
    if (mapData && mapData->videoPlayer) videoPlayer = mapData->videoPlayer;
}

} // namespace game
