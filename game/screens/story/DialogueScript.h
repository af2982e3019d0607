#pragma once
// Dialogue files. A text whose first character is "{" is JSON: {"dialogue": [{"portrait",
// "expression", "text", "boxState", "sound"}, ...]} (a missing member reads as empty). Any other text
// is plain: one line per dialogue line, each starting with a separator character, then
// "portrait:text", or "portrait:expression:text" when every line splits into more than three
// parts on ":". The text keeps any later colons. Lines are split at line feeds only.

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One line of a dialogue.
struct DialogueLine {
    std::string portrait, expression, text, boxState, sound;
};

/// A dialogue file read into lines.
struct DialogueScript {
    /// The file was JSON.
    bool isJson = false;
    /// The JSON lines (JSON form).
    std::vector<DialogueLine> jsonLines;
    /// The raw non-blank lines (plain form; the JSON form's lines rewritten into it).
    std::vector<std::string> lines;
    /// Every line has more than three ":"-separated parts.
    bool hasExpression = false;

    /// Reads either form; JSON without a "dialogue" array (or broken JSON) reads as no lines.
    static DialogueScript Parse(std::string_view text);
    /// Number of lines the dialogue steps through.
    std::size_t Count() const { return isJson ? jsonLines.size() : lines.size(); }
    /// Reads plain line `raw`; false for a line too short to hold one (2 characters or fewer, 3 or
    /// fewer with expressions).
    static bool ReadPlainLine(std::string_view raw, bool hasExpression, DialogueLine& out);
};

} // namespace game
