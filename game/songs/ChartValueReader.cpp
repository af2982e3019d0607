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

// A JSON value as a double, or none when it does not hold a number.
std::optional<double> NumberOf(const nlohmann::json& v) {
    if (v.is_number()) {
        double d = v.get<double>();
        if (!std::isfinite(d)) return std::nullopt; // "1e999" parses as infinity
        return d;
    }
    if (v.is_string()) return NumberFromText(v.get_ref<const std::string&>());
    return std::nullopt;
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

} // namespace

float ClampToFloat(double value) {
    constexpr double limit = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -limit, limit));
}

std::int32_t TruncateToInt32(double value) {
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(value)) return 0;
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), lo, hi));
}

double ChartNumber(const nlohmann::json* value, double whenAbsent) {
    if (value == nullptr || value->is_null()) return whenAbsent;
    return NumberOf(*value).value_or(0.0);
}

const nlohmann::json* ChartMember(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

const nlohmann::json* ChartElement(const nlohmann::json& array, std::size_t index) {
    if (!array.is_array() || index >= array.size()) return nullptr;
    return &array[index];
}

float ChartFloat(const nlohmann::json* value, float whenAbsent) {
    if (value == nullptr || value->is_null()) return whenAbsent;
    return ClampToFloat(NumberOf(*value).value_or(0.0));
}

std::int32_t ChartInt(const nlohmann::json* value, std::int32_t whenAbsent) {
    if (value == nullptr || value->is_null()) return whenAbsent;
    // Integers are read as integers so that large ones keep every digit before clamping.
    if (value->is_number_integer()) {
        if (value->is_number_unsigned()) {
            auto u = value->get<std::uint64_t>();
            return u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                       ? std::numeric_limits<std::int32_t>::max()
                       : static_cast<std::int32_t>(u);
        }
        auto i = value->get<std::int64_t>();
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(i, std::numeric_limits<std::int32_t>::min(),
                                                                  std::numeric_limits<std::int32_t>::max()));
    }
    return TruncateToInt32(NumberOf(*value).value_or(0.0));
}

bool ChartBool(const nlohmann::json* value) {
    return value != nullptr && value->is_boolean() && value->get<bool>();
}

std::string ChartTagText(const nlohmann::json* value) {
    if (value == nullptr) return {};
    if (DeeperThan(*value, MAX_TAG_DEPTH)) {
        ENGINE_LOG_WARN("chart tag nested deeper than {} levels ignored", MAX_TAG_DEPTH);
        return {};
    }
    std::string text = value->is_string()
                           ? value->get<std::string>()
                           : value->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::erase(text, '"');
    return text;
}

std::optional<std::string> ChartText(const nlohmann::json* value) {
    if (value == nullptr) return std::nullopt;
    if (value->is_string()) return value->get<std::string>();
    if (value->is_number() || value->is_boolean()) return value->dump();
    return std::nullopt;
}

} // namespace game
