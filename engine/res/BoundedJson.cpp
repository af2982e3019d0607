/*
 * Parses text in two passes: CheckJsonDepth runs a SAX pass that only counts nesting, and
 * ParseChecked builds a tree only when that pass returns Ok. Both public parsers share this path
 * and differ just in the tree type. Failure comes back as a discarded value, not as an exception.
 */
#include "engine/res/BoundedJson.h"

#include "engine/debug/Log.h"

#include <string>

namespace engine::res {
namespace {

// Counts nesting and stops the parser at the first level too deep; the parser's own state is a
// bit vector, so this pass uses no recursion whatever the input.
class DepthCounter final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit DepthCounter(std::size_t maxDepth) : maxDepth_(maxDepth) {}

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    // Returning false instead of throwing lets malformed text end the pass as an ordinary result.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        invalid_ = true;
        return false;
    }

    JsonCheck Result() const {
        // A stop for depth leaves the rest of the text unread, so TooDeep does not mean that the
        // text is otherwise valid.
        if (tooDeep_) return JsonCheck::TooDeep;
        return invalid_ ? JsonCheck::Invalid : JsonCheck::Ok;
    }

private:
    bool Enter() {
        // Counts the level before comparing: with a limit of 2, "[[[" stops at its third bracket.
        // A bare number or string stays at depth 0.
        if (++depth_ > maxDepth_) {
            tooDeep_ = true;
            return false;
        }
        return true;
    }
    bool Leave() {
        --depth_;
        return true;
    }

    std::size_t maxDepth_;
    std::size_t depth_ = 0;
    bool tooDeep_ = false;
    bool invalid_ = false;
};

template <class Json>
Json ParseChecked(std::string_view text, std::string_view source, std::size_t maxDepth) {
    // The check uses the plain json type for both tree types, since member order does not affect
    // depth.
    switch (CheckJsonDepth(text, maxDepth)) {
    case JsonCheck::Ok:
        return Json::parse(text, nullptr, /*allow_exceptions*/ false);
    case JsonCheck::TooDeep:
        ENGINE_LOG_WARN("{}: JSON nested deeper than {} levels; refused", source, maxDepth);
        break;
    case JsonCheck::Invalid:
        break; // the caller says what it falls back to
    }
    return Json(Json::value_t::discarded);
}

} // namespace

JsonCheck CheckJsonDepth(std::string_view text, std::size_t maxDepth) {
    DepthCounter counter(maxDepth);
    const bool ok = nlohmann::json::sax_parse(text, &counter, nlohmann::json::input_format_t::json,
                                              /*strict*/ true, /*ignore_comments*/ false);
    JsonCheck result = counter.Result();
    // Covers a parse that failed without setting either flag, so Ok is returned only when the
    // parser also reports success.
    if (result == JsonCheck::Ok && !ok) return JsonCheck::Invalid;
    return result;
}

nlohmann::json ParseBoundedJson(std::string_view text, std::string_view source, std::size_t maxDepth) {
    return ParseChecked<nlohmann::json>(text, source, maxDepth);
}

nlohmann::ordered_json ParseBoundedOrderedJson(std::string_view text, std::string_view source,
                                               std::size_t maxDepth) {
    return ParseChecked<nlohmann::ordered_json>(text, source, maxDepth);
}

} // namespace engine::res
