#pragma once
// The options of one song before play: which side to sing, note direction, automatic play,
// difficulty and a start and end time. Playing with any option away from its default needs the
// song's options opened by one rewarded ad per song and mode.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/modes/GameMode.h"
#include "game/core/records/Song.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class InputField;
class Text;
} // namespace engine::ui

namespace game {

class SelectMode;

/// The custom play range typed in the two time boxes.
struct CustomTimeRange {
    int start = 0; ///< 0: from the song's own start
    int end = 0;   ///< 0: to the song's own end
};

/// Reads the two boxes: a text that is not a whole number counts as unset, each time is held to
/// [0, songLength] (songLength <= 0: no upper bound), and an end at or before the start is dropped.
CustomTimeRange ParseCustomTimeRange(std::string_view startText, std::string_view endText, float songLength);

/// The song-options popup (one per scene).
class SongOptionPopup : public engine::Component {
public:
    ENGINE_COMPONENT(SongOptionPopup)

    static inline engine::Ref<SongOptionPopup> ins;
    /// Length of a song in seconds for the time boxes; when not set, the length of the song's
    /// music file, else the song's own end when it has one, else unbounded.
    static inline std::function<float(const Song&)> songLengthOf;

    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::GameObject> character1Enable, character1Disable, character2Enable, character2Disable;
    engine::Ref<engine::GameObject> noteUpEnable, noteDownEnable;
    /// The falling and rising choices: shown only while the rising-notes game can be played.
    std::vector<engine::Ref<engine::GameObject>> noteDirectionChoices;
    engine::Ref<SelectMode> selectMode;
    engine::Ref<engine::ui::InputField> startTime, endTime;
    engine::Ref<engine::GameObject> botPlayEnable;
    engine::Ref<engine::GameObject> buttonPlay, buttonPlayByAds;
    engine::Ref<engine::ui::Text> guideText;
    bool isCharacter2 = false;
    bool isNoteUp = false;
    bool isBotPlay = false;
    Song optionSong;
    GameMode optionGameMode = GameMode::FreePlay;

    void Show(const Song& song, GameMode gameMode);
    void Hide();
    void Play();
    void PlayWithAds();
    void OpenStoryMode();
    void OnResetAll();
    void OnSelectCharacter1();
    void OnSelectCharacter2();
    void OnSelectNoteDown();
    void OnSelectNoteUp();
    void OnSelectBotPlay();
    void OnStartEndTimeValueChanged() { RefreshPlayButtons(); }
    /// Any option away from its default.
    bool HasCustomOption() const;
    void RefreshPlayButtons();

    void Awake() override;
    void OnDestroy() override;

private:
};

} // namespace game
