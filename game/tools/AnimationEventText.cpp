/*
 * Reads the text arguments of stage events into numbers, pairs and corner points. The pair and
 * range readers cut the text with Split and, where numbers are needed, pass the parts to
 * ReadInvariantNumber. Bad input gives an empty optional; these readers also log it with the
 * operation's name, while ReadInvariantNumber fails silently and leaves the message to its caller.
 */
#include "game/tools/AnimationEventText.h"

#include "engine/debug/Log.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace game {

namespace {
// Empty parts are kept, so "a::b" gives "a", "" and "b", and an empty text gives one empty part.
// The parts are views into the text and are valid only as long as its characters are.
std::vector<std::string_view> Split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t end = text.find(at, from);
        parts.push_back(
            text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
        if (end == std::string_view::npos) return parts;
        from = end + 1;
    }
}

void Malformed(std::string_view operation, std::string_view text, std::string_view expected) {
    ENGINE_LOG_WARN("stage event {}: '{}' is not {}; ignored", operation, text, expected);
}
} // namespace

// Uses from_chars because it ignores the locale: the decimal separator is a point on every device.
// Blanks around the number are allowed, so " +2.5 " reads as 2.5, but "2.5x" is refused because
// the whole text has to be used up.
std::optional<float> ReadInvariantNumber(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", which the isfinite test turns away.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

float ArgNumber(const engine::anim::AnimationEventArg& arg) {
    return arg.type == engine::anim::AnimationEventArgType::INT ? static_cast<float>(arg.intValue)
                                                                : arg.floatValue;
}

std::optional<std::pair<std::string, std::string>> ReadTextPair(std::string_view operation,
                                                                std::string_view text) {
    // Parts after the second are ignored, so "a:b:c" gives "a" and "b". An empty half is accepted,
    // unlike in ReadNumberPair, where it is not a number.
    const std::vector<std::string_view> parts = Split(text, ':');
    if (parts.size() < 2) {
        Malformed(operation, text, "a pair \"a:b\"");
        return std::nullopt;
    }
    return std::pair<std::string, std::string>{std::string(parts[0]), std::string(parts[1])};
}

std::optional<std::pair<float, float>> ReadNumberPair(std::string_view operation, std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ':');
    // The size is tested before indexing, since a text without ':' has only one part.
    const std::optional<float> a = parts.size() >= 2 ? ReadInvariantNumber(parts[0]) : std::nullopt;
    const std::optional<float> b = parts.size() >= 2 ? ReadInvariantNumber(parts[1]) : std::nullopt;
    if (!a || !b) {
        Malformed(operation, text, "a pair of numbers \"a:b\"");
        return std::nullopt;
    }
    return std::pair<float, float>{*a, *b};
}

std::optional<std::pair<engine::Vec3, engine::Vec3>> ReadRange(std::string_view operation,
                                                               std::string_view text) {
    const std::vector<std::string_view> corners = Split(text, ':');
    if (corners.size() < 2) {
        Malformed(operation, text, "a range \"x,y,z:x,y,z\"");
        return std::nullopt;
    }
    // Starts at zero, so coordinates left off the end of a corner stay 0: "1,2:3" gives (1, 2, 0)
    // and (3, 0, 0). A fourth coordinate is ignored, but an empty one, as in "1,,3", rejects the
    // whole range.
    engine::Vec3 points[2]{};
    for (int c = 0; c < 2; ++c) {
        const std::vector<std::string_view> coordinates = Split(corners[static_cast<std::size_t>(c)], ',');
        float* out[3] = {&points[c].x, &points[c].y, &points[c].z};
        for (std::size_t i = 0; i < coordinates.size() && i < 3; ++i) {
            const std::optional<float> v = ReadInvariantNumber(coordinates[i]);
            if (!v) {
                Malformed(operation, text, "a range of numbers \"x,y,z:x,y,z\"");
                return std::nullopt;
            }
            *out[i] = *v;
        }
    }
    return std::pair<engine::Vec3, engine::Vec3>{points[0], points[1]};
}

} // namespace game
