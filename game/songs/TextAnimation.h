#pragma once
// A stage's lyric or caption display: a text label on the stage that a song's lyric events show.
// Stages carry it switched off; Play shows it and types the text out at 0.05 s a letter (colour
// tags whole), then clears it at once or after a pause, as the stage sets it.

#include "engine/core/Component.h"

#include <string>
#include <string_view>

namespace game {

/// The lyric text display of a stage.
class TextAnimation : public engine::Component {
public:
    ENGINE_COMPONENT(TextAnimation)

    /// Seconds per typed letter.
    static constexpr float SECONDS_PER_CHARACTER = 0.05f;

    /// Type the text out (else show it at once).
    bool isPlayAnimation = true;
    /// Clear the text once it is all shown, after timeDisplayBeforeHide seconds.
    bool autoHideWhenFinish = true;
    int timeDisplayBeforeHide = 0;

    /// Shows the display with `text` (written to the label on the same object, when there is one).
    virtual void Play(const std::string& text);
    /// The text shown now.
    const std::string& shownText() const { return shown_; }
    /// The first `letters` visible letters of `text`, with the colour tags met on the way, written
    /// over `out` (a buffer kept across frames, so typing allocates nothing once it has grown).
    static void TypedPrefix(std::string_view text, int letters, std::string& out);

    void Update() override;

private:
    void Show(const std::string& text);
    void Finished();

    std::string text_, shown_;
    std::string typedText_; ///< the typed part while typing
    bool typing_ = false;
    float typed_ = 0.0f, typingLength_ = 0.0f;
    /// Seconds until the text is cleared; negative when no clear is pending.
    float hideIn_ = -1.0f;
};

} // namespace game
