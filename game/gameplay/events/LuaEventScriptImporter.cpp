/*
 * Reads an event script as plain text lines, without running it. Import evens out the spaces, cuts
 * the text into lines and walks them twice, for step blocks and then for beat blocks. Within a
 * block an action line yields shapes, and each shape is paired with every number of the condition.
 * The first fault ends the whole reading, so a fault in the step pass means the beat pass does not
 * run.
 */
#include "game/gameplay/events/LuaEventScriptImporter.h"

#include "engine/debug/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace game {

namespace {

// Matched as exact text with a single space, which is why the script goes through NormalizeSpaces
// first.
constexpr std::string_view STEP_CONDITION = "if curStep";
constexpr std::string_view BEAT_CONDITION = "if curBeat";

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

// The result has one part more than there are separators, so it is never empty, though a part may
// be. An empty separator would keep the loop from advancing. The parts are views and need the text
// to stay alive.
std::vector<std::string_view> Split(std::string_view text, std::string_view by) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(by, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + by.size();
    }
}

// The numbers of a condition line; false on a condition that cannot be read.
bool ReadCondition(std::string_view line, std::vector<std::int32_t>& numbers, std::string& error) {
    const std::size_t ifAt = line.find("if");
    const std::size_t thenAt = line.find("then", ifAt + 2);
    if (thenAt == std::string_view::npos) {
        error = "a condition without \"then\": " + std::string(line);
        return false;
    }
    // "if curStep == 16 or curStep == 32 then" becomes curStep==16orcurStep==32, which splits at
    // "or" and yields 16 and 32.
    std::string condition(line.substr(ifAt + 2, thenAt - ifAt - 2));
    std::erase(condition, ' ');
    for (std::string_view part : Split(condition, "or")) {
        const std::size_t eq = part.find("==");
        if (eq == std::string_view::npos) {
            error = "a condition part without \"==\": " + std::string(part);
            return false;
        }
        const std::string_view digits = part.substr(eq + 2);
        std::int32_t n = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        // The number must reach the end of the part: 16.5 stops at the point and is a fault.
        if (ec != std::errc{} || end != digits.data() + digits.size()) {
            error = "a condition value that is not an integer: " + std::string(digits);
            return false;
        }
        // A number named twice would otherwise give each action two entries there.
        if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
    }
    return true;
}

// Arguments come untrimmed, so " dad" after a comma becomes "dad"; a text without a space is
// returned whole.
std::string AfterFirstSpace(const std::string& s) {
    const std::size_t at = s.find(' ');
    return at == std::string::npos ? s : s.substr(at + 1);
}

struct Shape {
    std::string tag, name, d1, d2, d3;
};

// The entries' shapes of one action line; false on a call that cannot be read.
bool ShapesOf(std::string_view line, std::vector<Shape>& shapes, std::string& error) {
    std::vector<std::string> a;
    const std::string whole = Trim(line);
    const bool lyricCall = Contains(line, "makeLuaText") || Contains(line, "setTextString");
    const bool trigger = Contains(line, "triggerEvent");
    if (lyricCall) {
        if (!LuaEventScriptImporter::ParseCallArguments(line, a) || a.size() < 2) {
            error = "a text call with fewer than two arguments: " + whole;
            return false;
        }
        // makeLuaText("set", "Hello") gives the tag "makeLuaText- Hello": the space after the
        // comma stays in tag and data. A first argument other than set or sung leaves the first
        // value empty.
        shapes.push_back({"makeLuaText-" + a[1], "Lyric", (a[0] == "set" || a[0] == "sung") ? a[0] : "", a[1],
                          a.size() >= 3 ? a[2] : ""});
    }
    if (trigger) {
        // Unreadable parentheses are no fault here; the line still gets its whole-line entry
        // below.
        if (!LuaEventScriptImporter::ParseCallArguments(line, a)) a.clear();
        const bool lyric = !a.empty() && (a[0] == "Lyric" || a[0] == "lyric");
        const bool change = !a.empty() && a[0] == "Change Character";
        if ((lyric || change) && a.size() < 3) {
            error = "a triggerEvent call with fewer than three arguments: " + whole;
            return false;
        }
        if (lyric)
            shapes.push_back(
                {"makeLuaText-" + a[1] + "-" + a[2], "Lyric", a[1], a[2], a.size() >= 4 ? a[3] : ""});
        // triggerEvent("Change Character", "dad", "bob") gives the tag "Change Character- dad-
        // bob", but the data "dad" and "bob".
        if (change)
            shapes.push_back({"Change Character-" + a[1] + "-" + a[2], "Change Character",
                              AfterFirstSpace(a[1]), AfterFirstSpace(a[2]), ""});
    }
    // One entry keyed by the whole line, for any call (a triggerEvent line gets it once).
    if (trigger || (Contains(line, "(") && Contains(line, ")"))) shapes.push_back({whole, whole, "", "", ""});
    return true;
}

// One pass over the blocks of one kind.
bool Pass(const std::vector<std::string_view>& lines, bool steps, std::vector<NoteEventData>& out,
          std::string& error) {
    const std::string_view mine = steps ? STEP_CONDITION : BEAT_CONDITION;
    const std::string_view other = steps ? BEAT_CONDITION : STEP_CONDITION;
    bool inBlock = false;
    std::vector<std::int32_t> numbers;
    for (std::string_view line : lines) {
        if (Trim(line).empty()) continue;
        if (Contains(line, mine)) {
            inBlock = true;
            numbers.clear();
            if (!ReadCondition(line, numbers, error)) return false;
            continue;
        }
        // A condition of the other kind closes the block: its actions are not ours.
        if (Contains(line, other)) {
            inBlock = false;
            continue;
        }
        // Lines ahead of the first condition, or under one of the other kind, are passed over. An
        // "end" line does not close a block.
        if (!inBlock) continue;
        std::vector<Shape> shapes;
        if (!ShapesOf(line, shapes, error)) return false;
        // Two shapes under a condition naming 16 and 32 make four entries, each with only its step
        // or only its beat set and the other timings at -1.
        for (const Shape& s : shapes)
            for (std::int32_t n : numbers)
                out.emplace_back(-1, s.tag, s.name, s.d1, s.d2, s.d3, -1.0f, true, steps ? n : -1,
                                 steps ? -1 : n);
    }
    return true;
}

} // namespace

std::string LuaEventScriptImporter::NormalizeSpaces(std::string_view text) {
    const std::string trimmed = Trim(text);
    std::string out;
    out.reserve(trimmed.size());
    bool inRun = false;
    for (char c : trimmed) {
        // Line breaks are kept because Import splits at them. Tabs become spaces, which
        // ReadCondition relies on when it erases only ' '.
        const bool space = std::isspace(static_cast<unsigned char>(c)) && c != '\r' && c != '\n';
        if (space) {
            if (!inRun) out += ' ';
            inRun = true;
            continue;
        }
        inRun = false;
        out += c;
    }
    return out;
}

bool LuaEventScriptImporter::ParseCallArguments(std::string_view line, std::vector<std::string>& args) {
    args.clear();
    // The first ")" ends the list, so f(a(b), c) has the single argument "a(b". Quotes go before
    // the split, so a comma inside them separates too; empty parentheses give one empty argument.
    const std::size_t open = line.find('('), close = line.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return false;
    std::string inner(line.substr(open + 1, close - open - 1));
    std::erase_if(inner, [](char c) { return c == '"' || c == '\''; });
    for (std::string_view part : Split(inner, ",")) args.emplace_back(part);
    return true;
}

bool LuaEventScriptImporter::Import(std::string_view script, std::vector<NoteEventData>& out,
                                    std::string* error) {
    // The lines are views into this string, so it must live through both passes.
    const std::string text = NormalizeSpaces(script);
    std::vector<std::string_view> lines;
    for (std::string_view line : Split(text, "\n")) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
    }
    std::string fault;
    const bool ok = Pass(lines, true, out, fault) && Pass(lines, false, out, fault);
    if (!ok) {
        ENGINE_LOG_WARN("event script: {}; the entries read before it are kept", fault);
        if (error) *error = fault;
    }
    return ok;
}

} // namespace game
