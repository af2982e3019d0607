#pragma once
// The dialogue box: lines spoken by portraits, typed out at 0.05 s per character with a repeating
// voice blip, the speaker's expression animated while typing and the box animated on a change of
// speaker or box state. A tap finishes the typing or goes to the next line; with autoRun the lines
// advance by themselves. At the end the box hides and calls back whoever opened it, once.

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/gameplay/StageDialogue.h"
#include "game/screens/story/DialogueScript.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

/// The dialogue box.
class Dialog : public StageDialogue {
public:
    ENGINE_COMPONENT(Dialog)

    /// Seconds per typed character.
    static constexpr float SECONDS_PER_CHARACTER = 0.05f;
    /// Seconds an autoRun line stays after its typing ends.
    static constexpr float AUTO_RUN_DELAY = 1.0f;

    // --- Set by the scene ---
    engine::Ref<engine::GameObject> opPlayer, myPlayer;
    bool isUseCustomCharacter = false;
    std::vector<engine::Ref<engine::GameObject>> listCustomPlayer;
    std::vector<engine::Ref<engine::GameObject>> listCustomPlayerBefore;
    engine::Ref<engine::ui::Text> dialogText, dialogTextBefore;
    /// When set, the file is "maps/" + this.
    std::string dialogTextId;
    /// The default file's packaged path (empty: none), and one per language index.
    std::string dialogTextAsset;
    std::vector<std::string> listDialogTextAsset;
    bool isRandomText = false;
    std::vector<engine::audio::AudioClipPtr> listCustomSound;
    engine::audio::AudioClipPtr opPlayerSound, myPlayerSound, defaultPlayerSound;
    bool isOpPlayerSoundLoop = true;
    engine::audio::AudioClipPtr dialogCloseSound;
    bool autoRun = false;
    bool hasExpression = false;
    engine::Ref<engine::anim::Animator> animBoxState;
    /// The box's art without its text (optional): mirrored towards the speaker as the animated box
    /// is, so that the text never reads backwards.
    engine::Ref<engine::GameObject> boxFrame;

    // --- Run time ---
    DialogueScript script;
    std::int32_t lineIndex = -1;
    std::function<void()> onEnd;
    std::string portrait, expression, currentText, boxState, soundName;
    bool isPlayerSpeaking = false, isPortraitChanged = false, isBoxStateChanged = false;

    /// Load(dialogTextId-based file, no callback).
    void Load();
    void Load(const std::string& path, std::function<void()> onEnd) override;
    /// Reads dialogue text directly (what Load does once the file is chosen).
    void LoadText(std::string_view text, std::function<void()> onEnd);
    /// A tap on the box: one advance step and the "clickText" sound.
    void OnMouseUp();
    /// The skip button: the same as a tap.
    void OnSkip();
    /// Closes the box; onEnd runs once.
    void End();
    /// The speaking portrait.
    engine::GameObject* GetCurrentPlayer();
    /// The clip of listCustomSound named `name` (any case), or none.
    engine::audio::AudioClipPtr GetSound(std::string_view name) const;
    /// Adds `clip` unless it is there.
    void AddSound(const engine::audio::AudioClipPtr& clip);
    /// The line is still typing.
    bool IsTyping() const { return typing_; }
    /// The box has ended (or was never opened).
    bool IsEnded() const override { return ended_; }

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class BoxSide { Left, Centre, Right };
    /// The side of the speaker's box: its CharacterDialog position, else where it stands.
    static BoxSide SpeakerSide(engine::GameObject* speaker);
    /// Turns the box towards the speaker and sets its animation.
    void PlaceBox(engine::GameObject* speaker);
    void Advance();
    void ShowLine();
    void CompleteTyping();
    void StopTyping();
    std::string ChooseFile(const std::string& path) const;
    bool typing_ = false, ended_ = true;
    float typed_ = 0.0f, typingLength_ = 0.0f;
    float voiceWait_ = 0.0f;
    engine::audio::AudioClipPtr voice_;
    float autoRunWait_ = -1.0f;
};

} // namespace game
