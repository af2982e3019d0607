#pragma once
// The music player of a stage that has a video surface: it plays the song's audio and keeps the
// stage's video object beside it.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/songs/MusicPlayer.h"

namespace game {

/// Music player that also holds the stage's video player.
class MusicVideoPlayer : public MusicPlayer {
public:
    ENGINE_COMPONENT(MusicVideoPlayer)

    /// The stage's video object, or none.
    engine::Ref<engine::GameObject> videoPlayer;

    /// Loads the audio as the base player does and keeps the stage's video object.
    void LoadSongAudio(const Song& song, const MapData* mapData) override;
    using MusicPlayer::LoadSongAudio;
};

} // namespace game
