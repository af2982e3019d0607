/*
 * Turns simdjson On-Demand values into ChartValue slots, and checks along the way the parts of the
 * JSON grammar that simdjson does not look at by itself. Value does the main work: scalars are
 * converted on the spot, while arrays and objects are kept as raw text once CheckNested has passed
 * them. AsArray and AsObject open a container for the caller to walk instead. A failed check goes
 * through Refuse, whose flag is not cleared again, so one bad value refuses the whole text. The
 * parser and the text buffer belong to the thread, so the views handed out last only until that
 * thread's next read.
 */
#include "game/songs/ChartJsonReading.h"

#include "engine/debug/Log.h"

#include <cstring>
#include <nlohmann/json.hpp>
#include <string>

namespace game {
namespace {

using simdjson::SUCCESS;
using simdjson::ondemand::json_type;
using simdjson::ondemand::number_type;

// The characters of a string token up to its closing quote, which the structural pass has found
// already. A full parser refuses raw control characters in strings; simdjson lets them through.
// Sets escaped when the string holds a backslash (its text must then be unescaped).
bool ScanStringToken(const char* afterQuote, std::size_t& length, bool& escaped) {
    std::size_t n = 0;
    escaped = false;
    for (;;) {
        // Unsigned, because UTF-8 bytes from 0x80 up would be negative in a signed char and fail
        // the control character test.
        const auto c = static_cast<unsigned char>(afterQuote[n]);
        if (c == '"') break;
        if (c < 0x20) return false;
        if (c == '\\') {
            escaped = true;
            // The step of two jumps over the character after the backslash, so it is tested here.
            // Jumping it keeps an escaped quote from ending the token: in a\"b" n goes 0, 1, 3, 4
            // and the length is 4, backslash included.
            if (static_cast<unsigned char>(afterQuote[n + 1]) < 0x20) return false;
            n += 2;
            continue;
        }
        ++n;
    }
    length = n;
    return true;
}

} // namespace

namespace detail {

// A parser serves one document at a time: starting a second read on the same thread while one is
// under way would invalidate the first.
simdjson::ondemand::parser& ChartParser() {
    thread_local simdjson::ondemand::parser parser;
    return parser;
}

simdjson::padded_string_view PaddedChartText(std::string_view text) {
    thread_local std::string buffer;
    buffer.resize(text.size() + simdjson::SIMDJSON_PADDING);
    std::memcpy(buffer.data(), text.data(), text.size());
    // The buffer may still hold bytes of an earlier, longer chart behind the new text; blanks keep
    // them from being read as part of it.
    std::memset(buffer.data() + text.size(), ' ', simdjson::SIMDJSON_PADDING);
    return simdjson::padded_string_view(buffer.data(), text.size(), buffer.size());
}

} // namespace detail

bool ChartRead::CheckNested(std::string_view raw, std::size_t depth) {
    // Levels still allowed below the container at depth: with a bound of 10 and depth 3, 7 remain.
    // The test comes first because the unsigned subtraction would wrap once depth passed the
    // bound.
    const std::size_t room = depth < engine::res::MAX_JSON_DEPTH ? engine::res::MAX_JSON_DEPTH - depth : 0;
    switch (engine::res::CheckJsonDepth(raw, room)) {
    case engine::res::JsonCheck::Ok:
        return true;
    case engine::res::JsonCheck::TooDeep:
        tooDeep_ = true;
        return Refuse();
    case engine::res::JsonCheck::Invalid:
        break;
    }
    return Refuse();
}

bool ChartRead::Value(ChartJsonValue& value, std::size_t depth, ChartValue& out) {
    // Callers reuse one slot for many members, so nothing of the previous value may stay behind.
    out = ChartValue{};
    json_type type;
    if (value.type().get(type) != SUCCESS) return Refuse();
    switch (type) {
    case json_type::null: {
        bool isNull = false;
        // type() judges by the first character alone, so a misspelt null gets this far and is
        // caught here.
        if (value.is_null().get(isNull) != SUCCESS || !isNull) return Refuse();
        out.kind = ChartValue::Kind::Null;
        return true;
    }
    case json_type::boolean:
        if (value.get_bool().get(out.flag) != SUCCESS) return Refuse();
        out.kind = ChartValue::Kind::Bool;
        return true;
    case json_type::string: {
        const std::string_view token = value.raw_json_token();
        if (token.empty()) return Refuse();
        std::size_t length = 0;
        bool escaped = false;
        if (!ScanStringToken(token.data() + 1, length, escaped)) return Refuse();
        if (escaped) {
            if (value.get_string().get(out.text) != SUCCESS) return Refuse();
        } else {
            out.text = std::string_view(token.data() + 1, length);
            // Looking at the raw token did not move the iterator; this call steps past the string,
            // and its result is not used.
            simdjson::ondemand::raw_json_string consumed;
            if (value.get_raw_json_string().get(consumed) != SUCCESS) return Refuse();
        }
        out.kind = ChartValue::Kind::Text;
        return true;
    }
    case json_type::number: {
        // Taken before get_number, which consumes the token. The fallback below and the later text
        // forms of the number both need it.
        out.raw = value.raw_json_token();
        // One pass over the digits gives both the kind of number and its value.
        simdjson::ondemand::number parsed;
        // For example, 12 becomes Integer, 18446744073709551615 Unsigned and 1.5 Float. One more
        // than that second number no longer fits 64 bits and goes on to the fallback, which makes
        // it a Float.
        if (value.get_number().get(parsed) == SUCCESS) {
            switch (parsed.get_number_type()) {
            case number_type::signed_integer:
                out.integer = parsed.get_int64();
                out.kind = ChartValue::Kind::Integer;
                return true;
            case number_type::unsigned_integer:
                out.unsignedInteger = parsed.get_uint64();
                out.kind = ChartValue::Kind::Unsigned;
                return true;
            case number_type::floating_point_number:
                out.number = parsed.get_double();
                out.kind = ChartValue::Kind::Float;
                return true;
            }
        }
        // Numbers simdjson will not hold (beyond a double, or a whole number beyond 64 bits) are still
        // JSON: a full parser reads them as the nearest double, or infinity.
        nlohmann::json number = nlohmann::json::parse(out.raw, nullptr, /*allow_exceptions*/ false);
        // With exceptions off, a failed parse gives a discarded value, which is not a number.
        if (!number.is_number()) return Refuse();
        out.number = number.get<double>();
        out.kind = ChartValue::Kind::Float;
        return true;
    }
    case json_type::array: {
        ChartArray array;
        // raw_json only finds the matching bracket; what lies between is not validated until
        // CheckNested goes through it.
        if (value.get_array().get(array) != SUCCESS || array.raw_json().get(out.raw) != SUCCESS)
            return Refuse();
        out.kind = ChartValue::Kind::Nested;
        return CheckNested(out.raw, depth);
    }
    case json_type::object: {
        ChartObject object;
        if (value.get_object().get(object) != SUCCESS || object.raw_json().get(out.raw) != SUCCESS) {
            return Refuse();
        }
        out.kind = ChartValue::Kind::Nested;
        return CheckNested(out.raw, depth);
    }
    }
    return Refuse();
}

bool ChartRead::Skip(ChartJsonValue& value, std::size_t depth) {
    ChartValue ignored;
    return Value(value, depth, ignored);
}

// False has two meanings, so callers must ask Refused() to tell a wrong type, which they may pass
// over, from a broken text. On true nothing inside the array has been checked yet: the caller has
// to visit each element and pass the next depth.
bool ChartRead::AsArray(ChartJsonValue& value, std::size_t depth, ChartArray& out) {
    json_type type;
    if (value.type().get(type) != SUCCESS) return Refuse();
    if (type != json_type::array) {
        Skip(value, depth);
        return false;
    }
    if (value.get_array().get(out) != SUCCESS) return Refuse();
    return true;
}

bool ChartRead::AsObject(ChartJsonValue& value, std::size_t depth, ChartObject& out) {
    json_type type;
    if (value.type().get(type) != SUCCESS) return Refuse();
    if (type != json_type::object) {
        Skip(value, depth);
        return false;
    }
    if (value.get_object().get(out) != SUCCESS) return Refuse();
    return true;
}

bool ChartRead::Key(ChartField& field, std::string_view& key) {
    // raw() already points behind the opening quote, unlike the token in Value, so nothing is
    // added.
    const char* raw = field.key().raw();
    std::size_t length = 0;
    bool escaped = false;
    if (!ScanStringToken(raw, length, escaped)) return Refuse();
    if (!escaped) {
        key = std::string_view(raw, length);
        return true;
    }
    if (field.unescaped_key().get(key) != SUCCESS) return Refuse();
    return true;
}

void ChartRead::LogTooDeep() const {
    if (tooDeep_) {
        ENGINE_LOG_WARN("{}: JSON nested deeper than {} levels; refused", source_,
                        engine::res::MAX_JSON_DEPTH);
    }
}

} // namespace game
