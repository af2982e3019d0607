#pragma once
// Reading chart text with simdjson's On-Demand API: the readers walk the document once and build
// their notes as they go, with no tree in between. On-Demand checks only what is visited, so every
// value a reader does not use is still checked here; a text is either JSON within the depth bound
// and read whole, or refused whole, exactly as a full parser would decide.
//
//     bool ok = ReadChartObject(text, "chart (compact form)", [&](ChartObject& root, ChartRead& read) {
//         for (auto member : root) { ... read.Value(value, depth, slot) ... }
//         return true;
//     });

#include "engine/res/BoundedJson.h"
#include "game/songs/ChartValueReader.h"

#include <cstddef>
#include <simdjson.h>
#include <string_view>

namespace game {

using ChartObject = simdjson::ondemand::object;
using ChartArray = simdjson::ondemand::array;
using ChartJsonValue = simdjson::ondemand::value;
using ChartField = simdjson::ondemand::field;

/// One read of a chart text: checks the values it is handed and remembers why a text was refused.
class ChartRead {
public:
    explicit ChartRead(std::string_view source) : source_(source) {}

    /// Reads the value into out. depth is the nesting of the container that holds the value (the
    /// root object is 1). False when the text is not JSON here or nests too deep.
    bool Value(ChartJsonValue& value, std::size_t depth, ChartValue& out);
    /// Checks a value the reader does not use, as Value does.
    bool Skip(ChartJsonValue& value, std::size_t depth);
    /// The value as an array (false for any other type, which is then checked and skipped);
    /// refused marks a text that is not JSON.
    bool AsArray(ChartJsonValue& value, std::size_t depth, ChartArray& out);
    /// The value as an object, as AsArray.
    bool AsObject(ChartJsonValue& value, std::size_t depth, ChartObject& out);
    /// The unescaped key of a member; false when it is not JSON.
    bool Key(ChartField& field, std::string_view& key);

    /// True once the text proved not to be JSON within the bound.
    bool Refused() const { return refused_; }
    /// Marks the text refused (a simdjson error met by the caller); always false.
    bool Refuse() {
        refused_ = true;
        return false;
    }

    /// Logs a text refused for its depth, as every reader of outside JSON does.
    void LogTooDeep() const;

private:
    bool CheckNested(std::string_view raw, std::size_t depth);

    std::string_view source_;
    bool refused_ = false;
    bool tooDeep_ = false;
};

/// Reads text whose root must be an object: readRoot(ChartObject&, ChartRead&) returns false to
/// refuse it. False when the text is not JSON, nests too deep, is not an object, holds anything
/// after the object, or readRoot refused it.
template <class ReadRoot>
bool ReadChartObject(std::string_view text, std::string_view source, ReadRoot&& readRoot);

// ---------------------------------------------------------------------------------------------

namespace detail {
/// The thread's parser and a padded copy of the text in a buffer that keeps its size between
/// charts, so a read allocates only when a chart is larger than any before it.
simdjson::ondemand::parser& ChartParser();
simdjson::padded_string_view PaddedChartText(std::string_view text);
} // namespace detail

template <class ReadRoot>
bool ReadChartObject(std::string_view text, std::string_view source, ReadRoot&& readRoot) {
    ChartRead read(source);
    simdjson::padded_string_view padded = detail::PaddedChartText(text);
    simdjson::ondemand::document doc;
    if (detail::ChartParser().iterate(padded).get(doc) != simdjson::SUCCESS) return false;
    ChartObject root;
    if (doc.get_object().get(root) != simdjson::SUCCESS) return false;
    bool ok = readRoot(root, read) && !read.Refused();
    if (!ok) read.LogTooDeep();
    // One value and nothing after it: the readers walk the whole root object, so the document is
    // at its end unless something follows (On-Demand stops where its reader stops).
    const char* after = nullptr;
    return ok && doc.current_location().get(after) != simdjson::SUCCESS;
}

} // namespace game
