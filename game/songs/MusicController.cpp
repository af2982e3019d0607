// MusicController
//   Set-up       Init, ApplySongTimeRange, resetData, InitLevelData, LoadMusic, OnMusicLoaded, Dispose
//   Clock        GetCurrentTimePlay, transport, ChangeBPM, GetNoteDueOffset
//   Notes        GetNextNote, SkipNoteToTime, DebugSeekNoteToTime, GetNoteByTime, GetNextNoteSwap,
//                GetMaxNoteByTag, GetGameStarByNotePass
//   End of song  CheckEndSong
//   Frame step   Update, SingVoiceNotes

#include "game/songs/MusicController.h"

#include "engine/core/GameObject.h"
#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/res/TextAsset.h"
#include "engine/time/Time.h"
#include "game/core/analytics/GameLog.h"
#include "game/core/config/GameConfig.h"
#include "game/core/objects/ComponentUtils.h"
#include "game/songs/ChartSources.h"
#include "game/songs/MapData.h"
#include "game/songs/MusicVideoPlayer.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// No asset gives nullopt, which keeps it distinct from an asset whose text is empty.
std::optional<std::string> ReadPackagedText(const std::string& path) {
    auto asset = engine::res::Resources::Load<engine::res::TextAsset>(path);
    if (!asset) return std::nullopt;
    return asset->text();
}

// An unknown side matches no note, so a search with it ends in null.
bool SideMatches(const BoxBaseData& note, int side) {
    switch (side) {
    case 0:
        return true;
    case 1:
        return !note.mustHitSection;
    case 2:
        return note.mustHitSection;
    default:
        return false;
    }
}

bool PassesLongFilter(const BoxBaseData& note, int longFilter) {
    switch (longFilter) {
    case -1:
        return true;
    case 1:
        return note.IsLongNote();
    case 0:
        return !note.IsLongNote();
    default:
        return false;
    }
}
} // namespace

void MusicController::Awake() {
    sceneStartTime = engine::Time::time();
}

// host_ is a raw pointer and cannot tell that its object is gone. For a component host the Ref
// beside it can, so it is asked first; any other host is returned as it is.
IMusicHost* MusicController::Host() const {
    if (hostIsComponent_ && !hostComponent_) return nullptr;
    return host_;
}

MapData* MusicController::Stage() const {
    IMusicHost* host = Host();
    return host ? host->GetMapData() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Set-up

void MusicController::Init(const Song& song, IMusicHost* host, const MusicSongContext& playContext) {
    // The order matters: the host gives access to the stage, and the context holds the practice
    // range and chart options, so both are stored before the steps below read them.
    song.DumpToLog();
    host_ = host;
    auto* hostComponent = dynamic_cast<engine::Component*>(host);
    hostIsComponent_ = hostComponent != nullptr;
    hostComponent_ = hostComponent;
    context = playContext;
    // The whole song is copied first because ApplySongTimeRange overwrites just its start and end.
    currentSong = song;
    ApplySongTimeRange(song);
    resetData();
    InitLevelData(currentSong);
    limitRound = 10;
    // The tempo comes from the chart, so this has to follow InitLevelData.
    bpm = levelData ? levelData->bpm : 0;
    RefreshTimePerBeat();

    MapData* stage = Stage();
    // A stage with a video replaces a player set earlier; without one, a player already set is
    // kept.
    if (stage && stage->videoPlayer) {
        musicPlayer = ComponentUtils::GetOrAddComponent<MusicVideoPlayer>(gameObject());
    } else if (!musicPlayer) {
        // A scene that set no player still gets one, so that the song can be heard and end.
        musicPlayer = ComponentUtils::GetOrAddComponent<MusicPlayer>(gameObject());
    }
}

void MusicController::ApplySongTimeRange(const Song& song) {
    // A practice bound below 1 counts as not given. The end must also lie after the chosen start:
    // a custom start of 40 with a custom end of 30 keeps the 40 but takes the song's own end.
    currentSong.startTime =
        context.startTimeCustom >= 1 ? static_cast<float>(context.startTimeCustom) : song.startTime;
    currentSong.endTime =
        context.endTimeCustom >= 1 && static_cast<float>(context.endTimeCustom) > currentSong.startTime
            ? static_cast<float>(context.endTimeCustom)
            : song.endTime;
}

void MusicController::resetData() {
    currentNoteIndex = 0;
    currentNoteBonus = 0;
    canStartGame = false;
    canGenerateNextNote = true;
    GameLog::Log("Reset music controller");
}

ChartPlayOptions MusicController::ChartOptions() const {
    ChartPlayOptions options;
    options.baseBoxSpeed = GameConfig::BASE_BOX_SPEED;
    options.combineNotes = context.combineNotes;
    options.difficulty = static_cast<int>(context.difficulty);
    options.isSwapCharacter = context.isSwapCharacter;
    return options;
}

void MusicController::LoadChart(LevelData& chart, const Song& song) {
    MapData* stage = Stage();
    chart.options = ChartOptions();
    const std::string fileName = song.GetFileId() + std::string(DifficultyText(context.difficulty));
    std::vector<std::optional<std::string>> stageTexts;
    if (stage) stageTexts = stage->GetNoteDataTexts();
    auto sources = MakeChartSources(stageTexts, chart.options.difficulty, fileName, context.characterTest,
                                    &ReadPackagedText);
    // A chart that fails to load is reported to the host alone; the caller gets no result and
    // set-up goes on.
    if (!chart.Init(fileName, sources, stage ? stage->GetChartNoteMapping() : std::nullopt)) {
        if (IMusicHost* host = Host()) host->OnChartMissing();
    }
}

void MusicController::InitLevelData(Song& song) {
    MapData* stage = Stage();
    // The chart object is reused across calls, while a singing stage gets a new voice chart each
    // time.
    if (!levelData) levelData = std::make_shared<LevelData>();
    const ChartPlayOptions options = ChartOptions();
    LoadChart(*levelData, song);

    if (stage && stage->HasVoicePlayer()) {
        voiceData = std::make_shared<LevelData>();
        voiceData->options = options;
        if (auto text = stage->GetVoiceDataText()) voiceData->Init(stage->voiceData.path, *text);
        // Works against the song's chart, so LoadChart has to run first. It also runs when the
        // stage has no voice text.
        voiceData->PrepareVoiceData(*levelData, stage->VoiceBpmBefore(), stage->VoiceBpmAfter(),
                                    context.isSwapCharacter);
        // The singers receive a raw pointer; ownership stays with voiceData.
        for (Singer* singer : {stage->myPlayer.Get(), stage->opPlayer.Get()})
            if (singer) singer->InitSoundFont(voiceData.get(), false);
    }

    // Only this game's copy learns whether the stage's clips include vocals; the catalogue's song
    // keeps its own flag, which names the files of songs played without a stage's clips.
    if (stage && stage->musicInst) song.hasVocal = stage->musicVoice && !stage->HasBothVoicePlayer();
    // Multiplies before dividing and drops the fraction: 10 notes give 1500 / 400, stored as 3.
    maxNoteBonus = levelData->numNote * 150 / 400;
}

void MusicController::LoadMusic(const Song& song) {
    GameLog::Log("StartLoadMusic :: " + std::to_string(engine::Time::realtimeSinceStartup()));
    MusicPlayer* player = musicPlayer.Get();
    if (!player) {
        ENGINE_LOG_ERROR("SongAudioLoadError: no music player");
        if (IMusicHost* host = Host()) host->OnMusicLoadError();
        return;
    }
    // Drops the handlers of an earlier load first, so that one completed load does not start the
    // game twice.
    Dispose();
    // The handlers hold a Ref instead of this, so a signal that arrives after the controller is
    // destroyed does nothing. They are connected before LoadSongAudio so that a signal raised
    // during that call is not lost.
    engine::Ref<MusicController> self(this);
    loadedConnection_ = player->onLoadMusicCompleted.Connect([self] {
        if (self) self->OnMusicLoaded();
    });
    errorConnection_ = player->onLoadMusicError.Connect([self] {
        ENGINE_LOG_ERROR("SongAudioLoadError");
        if (!self) return;
        self->canStartGame = false;
        if (IMusicHost* host = self->Host()) host->OnMusicLoadError();
    });
    // Remembered apart from musicPlayer, which is public and may be changed before Dispose has to
    // disconnect.
    connectedPlayer_ = player;
    if (context.customAudioClip) {
        ENGINE_LOG_INFO("music: the player's audio {} for {}", context.customAudioClip->Name(), song.id);
        player->LoadSongAudio(song, context.customAudioClip);
    } else {
        player->LoadSongAudio(song, static_cast<const MapData*>(Stage()));
    }
}

void MusicController::OnMusicLoaded() {
    canStartGame = true;
    canGenerateNextNote = true;
    MusicPlayer* player = musicPlayer.Get();
    const float length = player ? player->GetLength() : 0.0f;
    totalTimePlay = length;
    // Fits the range to the real audio: with 80 seconds of music, a range of 90 to 120 becomes 0
    // to 80. An end of 0 stays 0, which CheckEndSong reads as the music's full length.
    if (length <= currentSong.startTime) currentSong.startTime = 0;
    if (length < currentSong.endTime) currentSong.endTime = length;
    IMusicHost* host = Host();
    // The skip comes before startGame, so play begins with the clock already at the range's start.
    if (currentSong.startTime > 0 && host) host->SkipTime(currentSong.startTime);
    GameLog::Log("SongAudioLoadFinished");
    GameLog::Log("totalTime :: " + std::to_string(length) +
                 " -- startTime :: " + std::to_string(GetCurrentTimePlay()));
    if (host) host->startGame(1);
    nextSongBeat = 0;
    nextIdleBeat = 0;
}

void MusicController::Dispose() {
    // Handlers go before the player's own Dispose, so nothing it raises there reaches this
    // controller. A second call finds no connected player and does nothing to it, which lets both
    // LoadMusic and OnDestroy call this freely.
    if (MusicPlayer* player = connectedPlayer_.Get()) {
        player->onLoadMusicCompleted.Disconnect(loadedConnection_);
        player->onLoadMusicError.Disconnect(errorConnection_);
        player->Dispose();
    }
    connectedPlayer_.Reset();
    loadedConnection_ = errorConnection_ = 0;
}

void MusicController::OnDestroy() {
    Dispose();
}

// ---------------------------------------------------------------------------------------------
// Clock and transport

float MusicController::GetCurrentTimePlay() const {
    // Without a player the clock reads 0, and the transport calls below do nothing.
    MusicPlayer* player = musicPlayer.Get();
    return player ? player->GetTime() : 0.0f;
}

void MusicController::SetTimePlayMusic(float seconds) {
    if (MusicPlayer* player = musicPlayer.Get()) player->ChangeTime(seconds);
}

void MusicController::PlayMusic() {
    if (MusicPlayer* player = musicPlayer.Get()) player->Play();
}

void MusicController::PlayMusicScheduled(double delay) {
    if (MusicPlayer* player = musicPlayer.Get()) player->PlayScheduled(delay);
}

bool MusicController::IsClockRunning() const {
    MusicPlayer* player = musicPlayer.Get();
    return player && player->IsClockRunning();
}

void MusicController::PauseMusic() {
    if (MusicPlayer* player = musicPlayer.Get()) player->Pause();
}

void MusicController::ChangeBPM(int newBpm) {
    // Repeating the current tempo must not restart the count, or an extra beat would tick.
    // timePerBeat is not touched here; Update refreshes it before using it.
    if (newBpm <= 0 || newBpm == bpm) return;
    bpm = newBpm;
    nextSongBeat = 0;
}

float MusicController::GetNoteDueOffset() const {
    MapData* stage = Stage();
    return TimingDelay(context.noteDelayMs, stage ? stage->DataOffsetTime() : 0.0f);
}

float MusicController::TimingDelay(float noteDelayMs, float dataOffsetMs) {
    // The two delays are milliseconds and the constants seconds: a note delay of 30 with a data
    // offset of -10 adds 0.02 to the constants.
    return GameConfig::DEFAULT_TIME_OFFSET + GameConfig::MUSIC_TIME_OFFSET +
           (noteDelayMs + dataOffsetMs) / 1000.0f;
}

// ---------------------------------------------------------------------------------------------
// Notes

BoxBaseData* MusicController::GetNextNote(float t) {
    // Looks at the cursor's note alone, so boxes must be sorted by start time, and a caller that
    // wants all due notes repeats the call until it gets null. The returned pointer is good only
    // as long as boxes is not resized or replaced.
    if (!levelData || currentNoteIndex < 0) return nullptr;
    auto index = static_cast<std::size_t>(currentNoteIndex);
    if (index >= levelData->boxes.size()) return nullptr;
    BoxBaseData& note = levelData->boxes[index];
    if (note.isGenerate || note.start_time > t) return nullptr;
    note.isGenerate = true;
    ++currentNoteIndex;
    return &note;
}

void MusicController::SkipNoteToTime(float t) {
    if (!levelData) return;
    auto& boxes = levelData->boxes;
    while (currentNoteIndex >= 0 && static_cast<std::size_t>(currentNoteIndex) < boxes.size()) {
        BoxBaseData& note = boxes[static_cast<std::size_t>(currentNoteIndex)];
        // Marks are not tested here, so notes already handed out are stepped over too. The cursor
        // moves forward only; going back takes DebugSeekNoteToTime.
        if (note.start_time > t) break;
        note.isGenerate = true;
        ++currentNoteIndex;
    }
}

void MusicController::DebugSeekNoteToTime(float t) {
    if (!levelData) return;
    std::int32_t marked = 0;
    for (BoxBaseData& note : levelData->boxes) {
        note.isGenerate = note.start_time <= t;
        if (note.isGenerate) ++marked;
    }
    // The number of marked notes is also the index of the first unmarked one, because the chart is
    // in time order.
    currentNoteIndex = marked;
}

const BoxBaseData* MusicController::GetNoteByTime(float t, int side) const {
    // Searches from the chart's beginning, whatever the cursor or the marks say. A note starting
    // exactly at t is not returned.
    if (!levelData) return nullptr;
    for (const BoxBaseData& note : levelData->boxes)
        if (note.start_time > t && SideMatches(note, side)) return &note;
    return nullptr;
}

const BoxBaseData* MusicController::GetNextNoteSwap(float t, int side) const {
    const BoxBaseData* next = GetNoteByTime(t, side);
    if (!next) return nullptr;
    // The strict comparison passes over notes that start together with the first one: with an
    // opponent note at 2.0 and player notes at 2.0 and 2.5, the result is the one at 2.5.
    return GetNoteByTime(next->start_time, next->mustHitSection ? 1 : 2);
}

int MusicController::GetMaxNoteByTag(const std::string& tag, int longFilter, float window) const {
    std::vector<const BoxBaseData*> selected;
    if (levelData)
        for (const BoxBaseData& note : levelData->boxes)
            if (note.note_tag == tag && PassesLongFilter(note, longFilter)) selected.push_back(&note);
    int longest = 0;
    // Tries each selected note as the start of a run and keeps the largest count.
    for (std::size_t k = 0; k < selected.size(); ++k) {
        const BoxBaseData& first = *selected[k];
        int count = 1;
        for (std::size_t j = k + 1; j < selected.size(); ++j) {
            // The window is measured from the end of the run's first note, not of the one before.
            // With a window of 1 and zero-length notes at 0, 0.4, 0.8 and 1.2, the run from 0
            // takes three notes and the result is 4.
            if (selected[j]->start_time - first.start_time - first.length >= window) break;
            ++count;
        }
        longest = std::max(longest, count);
    }
    // No matching note gives 1 here and is raised to 2.
    return std::max(2, longest + 1);
}

int MusicController::GetGameStarByNotePass(int /*notePass*/) const {
    // Nothing loaded means nothing played, not a full song.
    if (totalTimePlay <= 0) return 0;
    // The added second makes up for CheckEndSong stopping short of the end: a 10 second song
    // stopped at 9.87 would reach just 98.7 %, but counts as 108.7 % and earns three stars.
    const float percent = (GetCurrentTimePlay() + 1.0f) / totalTimePlay * 100.0f;
    if (percent > 99) return 3;
    if (percent > 60) return 2;
    if (percent > 30) return 1;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// End of song

bool MusicController::CheckEndSong() {
    MusicPlayer* player = musicPlayer.Get();
    const float end = currentSong.endTime > 0 ? currentSong.endTime : (player ? player->GetLength() : 0.0f);
    // With an end of 120 and a frame of 0.02 seconds the limit is 119.86, and notes stop once the
    // clock passes 118.86.
    const float limit = end - 2.0f * engine::Time::deltaTime() - 0.1f;
    const float clock = GetCurrentTimePlay();
    // Has to come before the early return, since it takes effect while the song is still running.
    // It only clears the flag; setting it again is left to other calls.
    if (canGenerateNextNote && clock > limit - 1.0f) canGenerateNextNote = false;
    if (clock < limit) return false;
    PauseMusic();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Frame step

void MusicController::Update() {
    MusicPlayer* player = musicPlayer.Get();
    if (!player) return;
    const float offsets = GameConfig::MUSIC_TIME_OFFSET + GameConfig::DEFAULT_TIME_OFFSET;
    const float t = player->GetTime();
    const float length = player->GetLength();
    // Within this range the music's own clock drives the beat. Before it, and again in the last
    // stretch of the music, the scene clock below takes over, so animated objects keep moving.
    if (t >= 0.1f && t < length - GameConfig::MUSIC_TIME_OFFSET) {
        // While play may not begin, a running music clock ticks no beats and sings no notes.
        if (!canStartGame) return;
        // A tempo of zero or below has no beats to tick.
        if (RefreshTimePerBeat() && t - offsets > timePerBeat * static_cast<float>(nextSongBeat)) {
            // Jumps to the beat after the present time instead of adding one, so a skip or a slow
            // frame causes one tick, not a burst. At 0.5 seconds per beat, t = 3.2 sets 7, and the
            // next tick waits until t less the offsets passes 3.5.
            nextSongBeat = static_cast<std::int32_t>(std::floor(t / timePerBeat)) + 1;
            TickAll(bpm);
        }
        SingVoiceNotes(t);
        return;
    }
    if (!RefreshTimePerBeat()) return;
    // Subtracts as doubles before narrowing, which keeps precision when the game has been running
    // for long.
    const auto sceneClock = static_cast<float>(engine::Time::time() - sceneStartTime);
    if (sceneClock - offsets > timePerBeat * static_cast<float>(nextIdleBeat)) {
        nextIdleBeat =
            static_cast<std::int32_t>(std::floor(sceneClock * static_cast<float>(bpm) / 60.0f)) + 1;
        TickAll(bpm);
    }
}

void MusicController::SingVoiceNotes(float t) {
    MapData* stage = Stage();
    MusicPlayer* player = musicPlayer.Get();
    if (!stage || !voiceData || !player || !stage->HasVoicePlayer()) return;
    Singer* hero = stage->myPlayer.Get();
    Singer* opponent = stage->opPlayer.Get();
    // Caps a sung note at a number of beats: 0.5 seconds per beat and a voiceBpmMaxTime of 2 allow
    // 1 second. The floor of 0 keeps the bounds of the clamp below in order.
    const float longest = std::max(0.0f, timePerBeat * stage->voiceBpmMaxTime);
    // Each note is a copy, so the mark and the shortened length reach the singer without changing
    // the chart.
    for (BoxBaseData note : voiceData->GetNextNote(t)) {
        note.isGenerate = true;
        note.length = std::clamp(note.length, 0.0f, longest);
        if (hero && hero->IsVoiceEnabled() && note.isHeroVoice) {
            // The volume drops to 0 only for a note that is the hero's alone. A note flagged for
            // both characters leaves it as it is, and both may sing.
            if (!note.isOpVoice) player->SetVolume(true, 0.0f);
            hero->Sing(note);
        }
        if (opponent && opponent->IsVoiceEnabled() && note.isOpVoice) {
            if (!note.isHeroVoice) player->SetVolume(true, 0.0f);
            opponent->Sing(note);
        }
    }
}

} // namespace game
