/*
 * Shows a dialogue line by line, typing out the text with a repeating voice sound while the
 * speaker's portrait is up and the box is turned to the speaker's side. Load picks a file,
 * LoadText parses it and calls Advance, which reads the next line into the member fields and hands
 * over to ShowLine. Update drives typing, voice and auto run; taps and keys lead back to Advance.
 * Closing goes through End, which hides the object and runs the onEnd callback.
 */
#include "game/screens/story/Dialog.h"

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/debug/Log.h"
#include "engine/input/Input.h"
#include "engine/res/Resources.h"
#include "engine/res/TextAsset.h"
#include "engine/time/Time.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/audio/PlaceholderSounds.h"
#include "game/core/config/GameConfig.h"
#include "game/core/settings/SettingController.h"
#include "game/presentation/ImageAnimate.h"
#include "game/screens/story/CharacterDialog.h"

#include <algorithm>
#include <cctype>
#include <random>

namespace game {
namespace {
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

bool SameName(std::string_view a, std::string_view b) {
    return Lower(a) == Lower(b);
}

std::shared_ptr<engine::res::TextAsset> FindText(const std::string& path) {
    static const std::vector<std::string> TEXT_EXTENSIONS{".json", ".txt", ".bytes", ".xml"};
    if (path.empty() || !engine::res::Resources::FindFile(path, TEXT_EXTENSIONS)) return nullptr;
    return engine::res::Resources::Load<engine::res::TextAsset>(path);
}

// Characters a reader sees: UTF-8 code points outside rich-text tags.
int VisibleCharacters(std::string_view text) {
    int count = 0;
    bool inTag = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A '<' opens a tag only if a '>' follows somewhere after it; otherwise it is counted as
        // text, so 'a < b' has 5 characters.
        if (c == '<' && text.find('>', i) != std::string_view::npos) inTag = true;
        if (inTag) {
            if (c == '>') inTag = false;
            continue;
        }
        // Bytes of the form 10xxxxxx continue a code point, so a two-byte letter such as é counts
        // once.
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

// The packaged sound wins over the placeholder. A null result leaves defaultPlayerSound unset, and
// the next LoadText tries again.
engine::audio::AudioClipPtr DefaultVoice() {
    if (engine::res::Resources::FindFile("Audio/pixelText", engine::audio::AudioClipExtensions()))
        return engine::res::Resources::Load<engine::audio::AudioClip>("Audio/pixelText");
    if (auto placeholder = PlaceholderSoundPath("pixelText"))
        return engine::res::Resources::Load<engine::audio::AudioClip>(*placeholder);
    return nullptr;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Loading

void Dialog::Load() {
    Load(dialogTextId, {});
}

// Returns the first candidate that exists. With languages off that is the single asset; otherwise
// the asset listed for the language, then the localized file, then the single asset. With
// dialogTextId 'intro' and code 'vi' the localized name is 'maps/intro-vi', while 'en' gets no
// suffix. The base at the end is returned unchecked, and Load handles it being missing. path
// counts only while dialogTextId is empty.
std::string Dialog::ChooseFile(const std::string& path) const {
    const std::string base = dialogTextId.empty() ? path : "maps/" + dialogTextId;
    if (GameConfig::SETTING_LANGUAGE_ENABLE < 1) {
        if (FindText(dialogTextAsset)) return dialogTextAsset;
    } else {
        const int language = SettingController::CurrentLanguage();
        if (language >= 0 && static_cast<std::size_t>(language) < listDialogTextAsset.size() &&
            FindText(listDialogTextAsset[static_cast<std::size_t>(language)]))
            return listDialogTextAsset[static_cast<std::size_t>(language)];
        const std::string code = SettingController::CurrentLanguageCode();
        const std::string localized = code == "en" ? base : base + "-" + code;
        if (FindText(localized)) return localized;
        if (FindText(dialogTextAsset)) return dialogTextAsset;
    }
    return base;
}

void Dialog::Load(const std::string& path, std::function<void()> callback) {
    const std::string file = ChooseFile(path);
    ENGINE_LOG_DEBUG("dialogue: file '{}'", file);
    auto text = FindText(file);
    if (!text) {
        ENGINE_LOG_ERROR("Error load text assets {}", path);
        onEnd = std::move(callback);
        // End runs the callback only if ended_ is false on entry, so it is cleared here to let the
        // caller go on although nothing could be shown.
        ended_ = false;
        End();
        return;
    }
    LoadText(text->text(), std::move(callback));
}

void Dialog::LoadText(std::string_view text, std::function<void()> callback) {
    if (!defaultPlayerSound) defaultPlayerSound = DefaultVoice();
    script = DialogueScript::Parse(text);
    hasExpression = script.hasExpression;
    // The last line's state is taken as the current one. The first line still opens the box,
    // because Advance sets isPortraitChanged at index 0 and PlaceBox tests that first.
    if (script.isJson && !script.jsonLines.empty()) boxState = script.jsonLines.back().boxState;
    if (isRandomText && script.Count() > 0) {
        static std::mt19937 random{std::random_device{}()};
        const std::size_t pick = std::uniform_int_distribution<std::size_t>(0, script.Count() - 1)(random);
        // For JSON both lists are cut to the same entry, so that one index keeps serving both.
        if (script.isJson) {
            script.jsonLines = {script.jsonLines[pick]};
            script.lines = {script.lines[pick]};
        } else {
            script.lines = {script.lines[pick]};
        }
    }
    onEnd = std::move(callback);
    ended_ = false;
    gameObject()->SetActive(true);
    ENGINE_LOG_INFO("dialogue: {} lines", script.Count());
    Advance();
}

// ---------------------------------------------------------------------------------------------
// Stepping

void Dialog::OnMouseUp() {
    Advance();
    AudioManager2::Instance()->PlaySFX("clickText");
}

void Dialog::OnSkip() {
    OnMouseUp();
}

void Dialog::Advance() {
    while (true) {
        if (ended_) return;
        // With no lines the bound is -1, so an index of -1 already ends the dialogue.
        if (lineIndex >= static_cast<std::int32_t>(script.Count()) - 1) {
            End();
            return;
        }
        if (typing_) {
            CompleteTyping();
            return;
        }
        // portrait and currentText still hold the line being left, so the copy to the 'before'
        // views must come ahead of reading the next one.
        if (lineIndex >= 0) {
            for (const auto& before : listCustomPlayerBefore)
                if (before) before->SetActive(SameName(before->name, portrait));
            if (engine::ui::Text* label = dialogTextBefore.Get()) label->SetText(currentText);
        }
        ++lineIndex;
        const auto at = static_cast<std::size_t>(lineIndex);
        if (script.isJson) {
            const DialogueLine& line = script.jsonLines[at];
            isPortraitChanged = line.portrait != portrait || lineIndex == 0;
            portrait = line.portrait;
            expression = line.expression;
            currentText = line.text;
            soundName = line.sound;
            isBoxStateChanged = line.boxState != boxState;
            boxState = line.boxState;
        } else {
            DialogueLine line;
            // A line that can't be read is skipped: the loop goes round with the index already
            // moved on, and ends the dialogue if that was the last one.
            if (!DialogueScript::ReadPlainLine(script.lines[at], hasExpression, line)) continue;
            isPortraitChanged = line.portrait != portrait || lineIndex == 0;
            portrait = line.portrait;
            expression = line.expression;
            currentText = line.text;
        }
        isPlayerSpeaking = portrait == "hero";
        ShowLine();
        return;
    }
}

// Empty slots are filled with the first custom character. With custom characters the speaker is in
// myPlayer, which ShowLine sets to the matching one; otherwise 'hero' speaks from myPlayer and any
// other portrait from opPlayer.
engine::GameObject* Dialog::GetCurrentPlayer() {
    if (!listCustomPlayer.empty()) {
        if (!myPlayer) myPlayer = listCustomPlayer.front();
        if (!opPlayer) opPlayer = listCustomPlayer.front();
    }
    return (isUseCustomCharacter || isPlayerSpeaking) ? myPlayer.Get() : opPlayer.Get();
}

// A position named on the character wins. Otherwise its x decides: -2 to 2 is the centre, -3 is
// left and 3 is right. With no speaker x counts as 0, which gives the centre.
Dialog::BoxSide Dialog::SpeakerSide(engine::GameObject* speaker) {
    if (const auto* named = speaker ? speaker->GetComponent<CharacterDialog>() : nullptr) {
        if (named->dialogue_pos == CharacterDialog::LEFT) return BoxSide::Left;
        if (named->dialogue_pos == CharacterDialog::RIGHT) return BoxSide::Right;
        if (named->dialogue_pos == CharacterDialog::CENTER) return BoxSide::Centre;
    }
    const float x = speaker ? speaker->transform()->position().x : 0.0f;
    if (x >= -2.0f && x <= 2.0f) return BoxSide::Centre;
    return x < 0 ? BoxSide::Left : BoxSide::Right;
}

// A speaker on the left mirrors the box through a negative x scale; a centred one keeps the last
// scale. Trigger names are joined from side and state, so for a centred speaker the state 'normal'
// gives 'center-normal-open' on a new portrait and 'center-normal' when only the state changed.
// The animator's triggers must bear these names.
void Dialog::PlaceBox(engine::GameObject* speaker) {
    const BoxSide side = SpeakerSide(speaker);
    if (isPortraitChanged && side != BoxSide::Centre) {
        const engine::Vec3 scale = side == BoxSide::Left ? engine::Vec3{-1, 1, 1} : engine::Vec3{1, 1, 1};
        if (engine::anim::Animator* box = animBoxState.Get()) box->transform()->SetLocalScale(scale);
        if (engine::GameObject* frame = boxFrame.Get()) frame->transform()->SetLocalScale(scale);
    }
    engine::anim::Animator* box = animBoxState.Get();
    if (!box) return;
    const std::string prefix = side == BoxSide::Centre ? "center-" : "";
    if (isPortraitChanged) {
        box->SetTrigger(prefix + boxState + "-open");
        if (dialogCloseSound) AudioManager2::Instance()->PlaySFX(dialogCloseSound);
    } else if (isBoxStateChanged) {
        box->SetTrigger(prefix + boxState);
    }
}

// The characters are switched first because that sets myPlayer, which GetCurrentPlayer returns
// further down. If no custom character bears the portrait's name, myPlayer keeps its last value.
void Dialog::ShowLine() {
    if (isUseCustomCharacter) {
        for (const auto& custom : listCustomPlayer) {
            if (!custom) continue;
            const bool shown = SameName(custom->name, portrait);
            custom->SetActive(shown);
            if (shown) myPlayer = custom;
        }
    } else {
        if (opPlayer) opPlayer->SetActive(!isPlayerSpeaking);
        if (myPlayer) myPlayer->SetActive(isPlayerSpeaking);
    }
    if (engine::ui::Text* label = dialogText.Get()) {
        label->richText = true;
        label->SetText(currentText);
        label->maxVisibleCharacters = 0;
    }
    typing_ = true;
    typed_ = 0.0f;
    typingLength_ = static_cast<float>(VisibleCharacters(currentText)) * SECONDS_PER_CHARACTER;
    autoRunWait_ = -1.0f;

    engine::GameObject* speaker = GetCurrentPlayer();
    // The line's own sound comes first, then that of the speaking side, then the default. The wait
    // starts at the clip's length, so the voice is first heard one length into the typing and a
    // shorter line has none.
    voice_ = GetSound(soundName);
    if (!voice_)
        voice_ = isPlayerSpeaking ? (myPlayerSound ? myPlayerSound : defaultPlayerSound)
                                  : (opPlayerSound ? opPlayerSound : defaultPlayerSound);
    voiceWait_ = voice_ ? static_cast<float>(voice_->Length()) : 0.0f;

    PlaceBox(speaker);
    if (speaker) {
        if (auto* frames = speaker->GetComponent<ImageAnimate>()) frames->Play();
        if (auto* animator = speaker->GetComponent<engine::anim::Animator>();
            animator && animator->controller()) {
            animator->SetEnabled(true);
            const std::string wanted = Lower(Trimmed(expression));
            for (const auto& state : animator->controller()->states())
                if (Lower(Trimmed(state.name)) == wanted) animator->Play(state.name, 0.0f);
        }
    }
    // Text that is empty or nothing but tags has a typing time of 0 and is complete at once.
    if (typingLength_ <= 0.0f) CompleteTyping();
}

void Dialog::StopTyping() {
    typing_ = false;
    voice_.reset();
}

void Dialog::CompleteTyping() {
    StopTyping();
    if (engine::ui::Text* label = dialogText.Get()) label->maxVisibleCharacters = -1;
    if (engine::GameObject* speaker = GetCurrentPlayer()) {
        if (auto* frames = speaker->GetComponent<ImageAnimate>()) frames->Stop();
        if (auto* animator = speaker->GetComponent<engine::anim::Animator>();
            animator && animator->enabled()) {
            // The portrait rests on the expression's first frame.
            const std::string wanted = Lower(Trimmed(expression));
            if (animator->controller())
                for (const auto& state : animator->controller()->states())
                    if (Lower(Trimmed(state.name)) == wanted) animator->Play(state.name, 0.0f);
            animator->SetEnabled(false);
        }
    }
    // A wait of 0 or more makes Update count down to the next line; a negative one means no auto
    // step is due.
    if (autoRun) autoRunWait_ = AUTO_RUN_DELAY;
}

void Dialog::Update() {
    // On a desktop the keys that confirm a choice also step through the lines, as a tap does.
    if (!ended_ && (engine::input::Input::GetKeyDown(engine::input::KeyCode::Return) ||
                    engine::input::Input::GetKeyDown(engine::input::KeyCode::Space))) {
        OnMouseUp();
        // The step may have closed the dialogue, and then there is nothing left to type.
        if (ended_) return;
    }
    const float dt = engine::Time::unscaledDeltaTime();
    if (typing_) {
        typed_ += dt;
        if (voice_) {
            voiceWait_ -= dt;
            if (voiceWait_ <= 0.0f) {
                AudioManager2::Instance()->PlaySFX(voice_);
                // The length is added rather than set, so lateness is taken off the next wait: a
                // 0.2 s clip played 0.01 s late waits 0.19 s.
                voiceWait_ += std::max(0.01f, static_cast<float>(voice_->Length()));
            }
        }
        // The small addend keeps a rounding error in the division from holding back a character
        // that is already due.
        if (engine::ui::Text* label = dialogText.Get())
            label->maxVisibleCharacters = static_cast<int>(typed_ / SECONDS_PER_CHARACTER + 1e-4f);
        if (typed_ + 1e-4f >= typingLength_) CompleteTyping();
        return;
    }
    if (autoRunWait_ >= 0.0f) {
        autoRunWait_ -= dt;
        if (autoRunWait_ < 0.0f) Advance();
    }
}

// ended_ is set before the object is hidden, so an OnDisable raised by the hiding does not enter
// End again. The callback is moved out of onEnd before it runs, so it may load another dialogue
// here and set a new onEnd without having it wiped afterwards.
void Dialog::End() {
    StopTyping();
    autoRunWait_ = -1.0f;
    const bool wasOpen = !ended_;
    ended_ = true;
    if (wasOpen) ENGINE_LOG_INFO("dialogue: closed");
    if (gameObject() && gameObject()->activeSelf()) gameObject()->SetActive(false);
    if (!wasOpen) return;
    std::function<void()> callback = std::move(onEnd);
    onEnd = {};
    if (callback) callback();
}

// Disabling the object from outside also counts as closing, so the caller's callback still runs.
void Dialog::OnDisable() {
    if (!ended_) End();
}

void Dialog::OnDestroy() {
    if (!ended_) End();
}

// ---------------------------------------------------------------------------------------------
// Sounds

engine::audio::AudioClipPtr Dialog::GetSound(std::string_view name) const {
    for (const auto& clip : listCustomSound)
        if (clip && SameName(clip->Name(), name)) return clip;
    return nullptr;
}

// Null clips and clips already listed are dropped. Two different clips may share a name, and
// GetSound then finds the one added first.
void Dialog::AddSound(const engine::audio::AudioClipPtr& clip) {
    if (clip && std::find(listCustomSound.begin(), listCustomSound.end(), clip) == listCustomSound.end())
        listCustomSound.push_back(clip);
}

} // namespace game
