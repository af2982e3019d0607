#include "engine/services/JsonLinesAnalyticsSink.h"

#include "engine/debug/Log.h"
#include "engine/store/DataFolder.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <unistd.h>
#include <utility>

namespace engine::services {

namespace {

// A float widened to double prints as 0.10000000149011612; going through the float's shortest
// decimal form writes the 0.1 that was sent.
nlohmann::ordered_json FloatToJson(float value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text - 1, value);
    if (ec != std::errc()) return static_cast<double>(value);
    *end = '\0';
    return std::strtod(text, nullptr);
}

bool AppendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::string fileName) : fileName_(std::move(fileName)) {}

std::string JsonLinesAnalyticsSink::ToJsonLine(const AnalyticsEvent& event) {
    nlohmann::ordered_json line = {{"kind", ToString(event.kind)}, {"name", event.name}};
    if (event.value) line["value"] = FloatToJson(*event.value);
    if (!event.fields.empty()) line["fields"] = event.fields;
    // Names may carry ids from downloaded data; a bad byte must not lose the event.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void JsonLinesAnalyticsSink::Send(const AnalyticsEvent& event) {
    const auto path = store::DataFolder::Resolve(fileName_);
    if (!path) {
        ENGINE_LOG_WARN("analytics event {} dropped: no file for {}", event.name, fileName_);
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(path->parent_path(), ec);
    // One write per line on an O_APPEND file: lines from this run never interleave mid-line.
    const std::string text = ToJsonLine(event) + '\n';
    const int fd = ::open(path->c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        ENGINE_LOG_WARN("analytics event {} dropped: cannot open {}: {}", event.name, path->string(),
                        std::strerror(errno));
        return;
    }
    if (!AppendAll(fd, text))
        ENGINE_LOG_WARN("analytics event {} not fully written to {}", event.name, path->string());
    ::close(fd);
}

} // namespace engine::services
