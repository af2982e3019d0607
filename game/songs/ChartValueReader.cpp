#include "game/songs/ChartValueReader.h"

#include "engine/debug/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace game {
namespace {

// Numbers written as text: surrounding blanks allowed, the rest must be one finite number.
std::optional<double> NumberFromText(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double v = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A value as a double, or none when it does not hold a number.
std::optional<double> NumberOf(const ChartValue& v) {
    switch (v.kind) {
    case ChartValue::Kind::Integer:
        return static_cast<double>(v.integer);
    case ChartValue::Kind::Unsigned:
        return static_cast<double>(v.unsignedInteger);
    case ChartValue::Kind::Float:
        if (!std::isfinite(v.number)) return std::nullopt; // "1e999" reads as infinity
        return v.number;
    case ChartValue::Kind::Text:
        return NumberFromText(v.text);
    default:
        return std::nullopt;
    }
}

// Tags are short texts; a nested value deeper than this is not a tag, and writing it out would
// recurse once per level.
constexpr int MAX_TAG_DEPTH = 32;

bool DeeperThan(const nlohmann::json& v, int levels) {
    if (!v.is_structured()) return false;
    if (levels <= 0) return true;
    for (const auto& element : v) {
        if (DeeperThan(element, levels - 1)) return true;
    }
    return false;
}

// Numbers and nested values are written out the way the chart tools have always seen them: in
// nlohmann's compact form (sorted keys, its number format). They are rare in tags and headers, so
// the tree is built only for them. The reader has already checked the text and its depth.
nlohmann::json TreeOf(std::string_view raw) {
    return nlohmann::json::parse(raw, nullptr, /*allow_exceptions*/ false);
}

std::string CompactJsonText(const nlohmann::json& tree) {
    return tree.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

std::int32_t TruncateToInt32(double value) {
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(value)) return 0;
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), lo, hi));
}

double ChartNumber(const ChartValue& value, double whenAbsent) {
    if (value.AbsentOrNull()) return whenAbsent;
    return NumberOf(value).value_or(0.0);
}

float ChartFloat(const ChartValue& value, float whenAbsent) {
    if (value.AbsentOrNull()) return whenAbsent;
    return ClampToFloat(NumberOf(value).value_or(0.0));
}

std::int32_t ChartInt(const ChartValue& value, std::int32_t whenAbsent) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    // Integers are read as integers so that large ones keep every digit before clamping.
    switch (value.kind) {
    case ChartValue::Kind::Absent:
    case ChartValue::Kind::Null:
        return whenAbsent;
    case ChartValue::Kind::Integer:
        return static_cast<std::int32_t>(std::clamp(value.integer, lo, hi));
    case ChartValue::Kind::Unsigned:
        return static_cast<std::int32_t>(std::min<std::uint64_t>(value.unsignedInteger, hi));
    default:
        return TruncateToInt32(NumberOf(value).value_or(0.0));
    }
}

bool ChartBool(const ChartValue& value) {
    return value.kind == ChartValue::Kind::Bool && value.flag;
}

std::string ChartTagText(const ChartValue& value) {
    std::string text;
    switch (value.kind) {
    case ChartValue::Kind::Absent:
        return {};
    case ChartValue::Kind::Null:
        text = "null";
        break;
    case ChartValue::Kind::Bool:
        text = value.flag ? "true" : "false";
        break;
    case ChartValue::Kind::Text:
        text = value.text;
        break;
    case ChartValue::Kind::Nested: {
        nlohmann::json tree = TreeOf(value.raw);
        if (DeeperThan(tree, MAX_TAG_DEPTH)) {
            ENGINE_LOG_WARN("chart tag nested deeper than {} levels ignored", MAX_TAG_DEPTH);
            return {};
        }
        text = CompactJsonText(tree);
        break;
    }
    default:
        text = CompactJsonText(TreeOf(value.raw));
        break;
    }
    std::erase(text, '"');
    return text;
}

std::optional<std::string> ChartText(const ChartValue& value) {
    switch (value.kind) {
    case ChartValue::Kind::Text:
        return std::string(value.text);
    case ChartValue::Kind::Bool:
        return value.flag ? "true" : "false";
    case ChartValue::Kind::Integer:
    case ChartValue::Kind::Unsigned:
    case ChartValue::Kind::Float:
        return TreeOf(value.raw).dump();
    default:
        return std::nullopt;
    }
}

} // namespace game
