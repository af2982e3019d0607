/*
 * Reads dialogue text in two steps: Parse settles the form and collects the lines, and
 * ReadPlainLine takes one raw line apart. JSON entries are kept as they are and also rewritten as
 * raw lines, so both forms pass through the same blank-line filter. The expression flag is decided
 * once for the whole text and goes into ReadPlainLine with the line.
 */
#include "game/screens/story/DialogueScript.h"

#include "engine/debug/Log.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {
// Empty pieces are kept, and an empty text still gives one empty part, so the result always has an
// element 0.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.emplace_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos;
}

// An entry that is not an object, or a member that is not a string, reads as empty; without the
// type test, get would throw.
std::string Member(const nlohmann::json& line, const char* name) {
    if (!line.is_object()) return {};
    auto it = line.find(name);
    return it != line.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string Join(const std::vector<std::string>& parts, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < parts.size(); ++i) {
        if (i > from) text += ':';
        text += parts[i];
    }
    return text;
}
} // namespace

DialogueScript DialogueScript::Parse(std::string_view text) {
    DialogueScript script;
    std::string body(text);
    if (!text.empty() && text.front() == '{') {
        script.isJson = true;
        // With exceptions off, broken JSON gives a discarded value, which is not an object and so
        // ends in the warning below.
        const auto json = nlohmann::json::parse(text, nullptr, false);
        const nlohmann::json* array = nullptr;
        if (json.is_object())
            if (auto it = json.find("dialogue"); it != json.end() && it->is_array()) array = &*it;
        if (!array) ENGINE_LOG_WARN("dialogue: no \"dialogue\" array; the dialogue is empty");
        body.clear();
        if (array)
            for (const auto& entry : *array) {
                DialogueLine line{Member(entry, "portrait"), Member(entry, "expression"),
                                  Member(entry, "text"), Member(entry, "boxState"), Member(entry, "sound")};
                body += ":" + line.portrait + ":" + line.expression + ":" + line.text + ":" + line.boxState +
                        ":" + line.sound + "\n";
                script.jsonLines.push_back(std::move(line));
            }
    }
    for (std::string& line : Split(body, '\n'))
        if (!IsBlank(line)) script.lines.push_back(std::move(line));
    script.hasExpression = !script.lines.empty();
    // One short line turns expressions off for the whole text: ":hero:happy:Hi" splits into four
    // parts and passes, ":hero:Hi" into three and does not.
    for (const std::string& line : script.lines)
        if (Split(line, ':').size() <= 3) script.hasExpression = false;
    if (script.isJson) script.hasExpression = true;
    return script;
}

bool DialogueScript::ReadPlainLine(std::string_view raw, bool hasExpression, DialogueLine& out) {
    if (raw.size() <= (hasExpression ? 3u : 2u)) return false;
    const std::vector<std::string> parts = Split(raw.substr(1), ':');
    out = {};
    out.portrait = parts[0];
    if (hasExpression) {
        out.expression = parts.size() > 1 ? parts[1] : std::string();
        out.text = Join(parts, 2);
    } else {
        // Puts back the colons that Split took out of the text: ":hero:At 10:30" gives "hero", "At
        // 10" and "30", and the last two join as "At 10:30".
        out.text = Join(parts, 1);
    }
    return true;
}

} // namespace game
