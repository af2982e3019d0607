#include "game/gameplay/MusicTimeBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/core/settings/SettingController.h"
#include "game/core/text/GameUtils.h"
#include "game/gameplay/GameController.h"
#include "game/songs/MusicController.h"
#include "game/songs/MusicPlayer.h"

#include <cmath>
#include <fmt/format.h>

namespace game {

namespace {
// The song's length: its instrumental clip's, else the song clock's own (a clock without audio).
float SongLength(const MusicController& music) {
    const MusicPlayer* player = music.musicPlayer.Get();
    const float clip = player ? player->GetLength() : 0.0f;
    return clip > 0 ? clip : music.GetTotalTimePlay();
}

// The music controller of the game being played, when its song has a length.
MusicController* PlayingMusic() {
    GameController* game = GameController::THIS.Get();
    if (!game || !game->isPlaying()) return nullptr;
    MusicController* music = game->musicController.Get();
    return music && SongLength(*music) > 0 ? music : nullptr;
}

void Show(engine::Component* piece, bool shown) {
    if (piece) piece->gameObject()->SetActive(shown);
}
} // namespace

void MusicTimeBar::Start() {
    if (engine::ui::Slider* slider = sliderTime.Get()) slider->SetValueWithoutNotify(0.0f);
    if (engine::TextLabel* left = txtTimeLeft.Get()) left->SetText(GameUtils::FormatClockTime(0));
    Show(txtTime.Get(), false);
    Show(buttonSkipTime.Get(), false);
    if (engine::ui::Button* button = buttonSkipTime.Get()) {
        engine::Ref<MusicTimeBar> self(this);
        button->onClick.AddListener([self] {
            if (MusicTimeBar* bar = self.Get()) bar->OnBtnSkipTimeClick();
        });
    }
    if (!SettingController::IsShowSongLengthStatus()) {
        Show(sliderTime.Get(), false);
        Show(txtTimeLeft.Get(), false);
    }
}

void MusicTimeBar::Update() {
    MusicController* music = PlayingMusic();
    if (!music) return;
    const float start = music->currentSong.startTime;
    const float end = music->currentSong.endTime > 0 ? music->currentSong.endTime : SongLength(*music);
    const float total = end - start;
    const float t = music->GetCurrentTimePlay() - start;
    if (engine::TextLabel* left = txtTimeLeft.Get())
        left->SetText(GameUtils::FormatClockTime(static_cast<std::int64_t>(std::ceil(total - t))));
    // The played time is hidden in play: it is written only while shown (each frame, so it is
    // current from the frame it appears).
    if (engine::TextLabel* played = txtTime.Get(); played && played->gameObject()->activeInHierarchy())
        played->SetText(fmt::format("{:.1f}", std::trunc(t * 10.0f) / 10.0f));
    if (engine::ui::Slider* slider = sliderTime.Get())
        slider->SetValueWithoutNotify(total > 0 ? t / total : 0.0f);
}

void MusicTimeBar::OnBtnSkipTimeClick() {
    if (GameController* game = GameController::THIS.Get())
        if (MusicController* music = game->musicController.Get())
            music->SetTimePlayMusic(music->GetCurrentTimePlay() + timeSkip);
}

} // namespace game
