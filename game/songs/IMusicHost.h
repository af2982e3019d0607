#pragma once
// What the song clock asks of the game it runs for. The game controller implements it.

namespace game {

class MapData;

/// The game a MusicController serves.
class IMusicHost {
public:
    virtual ~IMusicHost() = default;
    /// Jumps the play forward by `seconds` (a song that starts later than 0).
    virtual void SkipTime(float seconds) = 0;
    /// Starts the play: kind 0 after a revival, 1 normal, 2 forced.
    virtual void startGame(int kind) = 0;
    /// The song's audio cannot be loaded: the game shows the download-failed popup and goes home.
    virtual void OnMusicLoadError() {}
    /// No chart was found anywhere: the game goes home.
    virtual void OnChartMissing() {}
    /// The stage being played, or null.
    virtual MapData* GetMapData() const { return nullptr; }
};

} // namespace game
