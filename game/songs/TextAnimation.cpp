/*
 * Types a line into a label over several frames. Play stores the text and works out how long
 * typing takes, then Update turns the elapsed time into a prefix and shows it until the whole text
 * is due. Finished then clears the text or starts the countdown in hideIn_, which Update runs down
 * only while nothing is being typed.
 */
#include "game/songs/TextAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/TextLabel.h"
#include "engine/text/TextRenderer.h"
#include "engine/time/Time.h"

namespace game {

namespace {
// UTF-8 bytes after the first of a character have the form 10xxxxxx. Skipping them counts a
// two-byte letter such as 0xC3 0xA9 once and keeps it whole.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
} // namespace

void TextAnimation::TypedPrefix(std::string_view text, int letters, std::string& out) {
    out.clear();
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        // Tags are copied before the letter limit is checked, so a closing tag right after the
        // last letter is included: "<b>Hi</b>" gives "<b>H" for 1 letter and "<b>Hi</b>" for 2. A
        // '<' with no '>' after it counts as a letter.
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                out.append(text.substr(i, close + 1 - i));
                i = close + 1;
                continue;
            }
        }
        if (count >= letters) break;
        std::size_t end = i + 1;
        while (end < text.size() && IsContinuation(text[end])) ++end;
        out.append(text.substr(i, end - i));
        ++count;
        i = end;
    }
}

void TextAnimation::Show(const std::string& text) {
    shown_ = text;
    if (auto* label = GetComponent<engine::TextLabel>())
        label->SetText(text);
    else if (auto* world = GetComponent<engine::text::TextRenderer>())
        world->text = text;
}

void TextAnimation::Play(const std::string& text) {
    gameObject()->SetActive(true);
    // Drops a clear left pending by an earlier line; with autoHideWhenFinish off, Finished would
    // not replace it.
    hideIn_ = -1.0f;
    text_ = text;
    if (!isPlayAnimation) {
        Show(text);
        Finished();
        return;
    }
    Show("");
    // Grown once for the whole line rather than step by step while it is typed.
    shown_.reserve(text.size());
    typedText_.reserve(text.size());
    typing_ = true;
    typed_ = 0.0f;
    // Letters are counted by the same rules as in TypedPrefix, so typing ends when the prefix is
    // complete: "<b>Hi</b>" has 2 letters and takes 0.1 s.
    int letters = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '<' && text.find('>', i) != std::string::npos)
            i = text.find('>', i);
        else if (!IsContinuation(text[i]))
            ++letters;
    typingLength_ = static_cast<float>(letters) * SECONDS_PER_CHARACTER;
    // An empty text or one made only of tags has nothing to type and finishes at once.
    if (typingLength_ <= 0.0f) {
        typing_ = false;
        Show(text);
        Finished();
    }
}

void TextAnimation::Finished() {
    if (!autoHideWhenFinish) return;
    if (timeDisplayBeforeHide <= 0) {
        Show("");
        return;
    }
    hideIn_ = static_cast<float>(timeDisplayBeforeHide);
}

void TextAnimation::Update() {
    const float dt = engine::Time::deltaTime();
    if (typing_) {
        typed_ += dt;
        if (typed_ + 1e-4f >= typingLength_) {
            typing_ = false;
            Show(text_);
            Finished();
        } else {
            // The small margin keeps a quotient such as 2.99999 from being cut down to 2 letters
            // when 3 are due.
            TypedPrefix(text_, static_cast<int>(typed_ / SECONDS_PER_CHARACTER + 1e-4f), typedText_);
            Show(typedText_);
        }
        return;
    }
    if (hideIn_ >= 0.0f) {
        hideIn_ -= dt;
        if (hideIn_ <= 0.0f) {
            hideIn_ = -1.0f;
            Show("");
        }
    }
}

} // namespace game
