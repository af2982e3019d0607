// The game logic's cost per frame with about 100 notes on screen: the real "Game" scene playing a
// dense chart in automatic play, headless, without drawing.

#include "engine/core/Objects.h"
#include "game/core/config/GameConfig.h"
#include "game/gameplay/BoxBase.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameSceneFixture.h"
#include "game/gameplay/GameState.h"

#include <benchmark/benchmark.h>

namespace {

class DenseSong : public game::test::GameSceneTest {
public:
    void TestBody() override {}
    void Begin() {
        SetUp();
        game::test::FixtureSong song;
        song.seconds = 60;
        song.bpm = 150;
        // A note every 17 ms, cycling over the lanes: about 100 boxes between spawn and line.
        for (int ms = 1000; ms < 58000; ms += 17) song.notes.push_back({ms, (ms / 17) % 4, 0, true});
        WriteSong(song);
        game::GameConfig::IS_AUTO_PLAY = true;
        StartSong();
        RunUntilPlaying();
        RunUntil([] { return false; }, 240); // let the screen fill
    }
    void End() { TearDown(); }
};

void BM_GameFrameWithDenseNotes(benchmark::State& state) {
    DenseSong song;
    song.Begin();
    game::GameController* gc = game::GameController::THIS.Get();
    if (!gc) {
        state.SkipWithError("the game scene did not start");
        song.End();
        return;
    }
    for (auto _ : state) {
        engine::Engine::Instance().Step();
        if (gc != game::GameController::THIS.Get() || gc->gameState != game::GameState::PLAYING) {
            state.SkipWithError("the song ended before the measurement did");
            break;
        }
    }
    state.counters["boxes_on_screen"] =
        static_cast<double>(engine::FindObjectsOfType<game::BoxBase>().size());
    song.End();
}
BENCHMARK(BM_GameFrameWithDenseNotes)->Iterations(1500)->Unit(benchmark::kMicrosecond);

} // namespace
