/*
 * Turns a slider position into a time within the current song. While the slider moves only the two
 * labels follow; the running game is sought once, when the pointer is released on a changed value.
 * Labels and seek share one calculation, so they agree.
 */
#include "game/tools/DebugMusicTimebar.h"

#include "engine/debug/Log.h"
#include "engine/ui/Slider.h"
#include "game/core/text/GameUtils.h"
#include "game/gameplay/GameController.h"
#include "game/songs/MusicController.h"
#include "game/songs/MusicPlayer.h"

#include <cmath>
#include <fmt/format.h>

namespace game {
namespace {
// Null outside a running game, so callers have to test the result.
MusicController* Music() {
    GameController* game = GameController::THIS.Get();
    return game ? game->musicController.Get() : nullptr;
}
} // namespace

void DebugMusicTimebar::Start() {
    engine::ui::Slider* slider = sliderTime.Get();
    if (!slider) return;
    engine::Ref<DebugMusicTimebar> self(this);
    slider->onValueChanged.AddListener([self](float value) {
        if (DebugMusicTimebar* bar = self.Get()) bar->ShowSliderTime(value);
    });
    lastSliderValue = slider->value();
}

float DebugMusicTimebar::ElapsedAt(float value, float& length) const {
    length = 0;
    const MusicController* music = Music();
    if (!music) return 0;
    const MusicPlayer* player = music->musicPlayer.Get();
    // A song without an end time of its own runs to the end of the loaded music.
    const float end =
        music->currentSong.endTime > 0 ? music->currentSong.endTime : (player ? player->GetLength() : 0.0f);
    length = end - music->currentSong.startTime;
    // The value is used as a fraction: a song from 10 s to 70 s has length 60, and 0.5 gives 30 s.
    return length * value;
}

void DebugMusicTimebar::ShowSliderTime(float value) {
    float length = 0;
    const float elapsed = ElapsedAt(value, length);
    // Cut, not rounded, to tenths: 12.37 shows as 12.3.
    if (engine::TextLabel* played = txtTime.Get())
        played->SetText(fmt::format("{}", std::trunc(elapsed * 10.0f) / 10.0f));
    if (engine::TextLabel* left = txtTimeLeft.Get())
        left->SetText(GameUtils::FormatClockTime(static_cast<std::int64_t>(std::ceil(length - elapsed))));
}

void DebugMusicTimebar::OnPointerUp(engine::ui::PointerEventData&) {
    engine::ui::Slider* slider = sliderTime.Get();
    if (!slider) return;
    const float value = slider->value();
    // A release without a change must not seek.
    if (value == lastSliderValue) return;
    ENGINE_LOG_INFO("sliderTime value changed from {} to {}", lastSliderValue, value);
    lastSliderValue = value;
    ShowSliderTime(value);
    GameController* game = GameController::THIS.Get();
    MusicController* music = Music();
    if (!game || !music) return;
    float length = 0;
    // Elapsed time counts from the song's start, while the seek takes a position in the music: 30
    // s into a song that starts at 10 s is 40 s.
    const float to = ElapsedAt(value, length) + music->currentSong.startTime;
    ENGINE_LOG_INFO("debug time bar: seek to {:.1f} s of {:.1f} s", to, length);
    game->SeekToTime(to);
}

} // namespace game
