/*
 * Builds the places a chart text may come from as closures that own their inputs, so making the
 * list touches neither disk nor package. The work, including the file id check, happens when a
 * source is called, and a source that has nothing returns an empty optional so that the next can
 * be tried.
 */
#include "game/songs/ChartSources.h"

#include "engine/debug/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/FileIO.h"

#include <algorithm>
#include <utility>

namespace game {

// Matches anywhere in the name, so "a..b" is refused as well as "../a".
bool IsSafeChartFileId(std::string_view fileId) {
    return !fileId.empty() && fileId.find('/') == std::string_view::npos &&
           fileId.find('\\') == std::string_view::npos && fileId.find("..") == std::string_view::npos;
}

ChartSource StageChartSource(const std::vector<std::optional<std::string>>& noteDatas, int difficulty) {
    std::optional<std::string> text;
    // An empty list would make last -1 and give clamp reversed bounds, which is undefined. With
    // three texts, difficulty 3 picks index 2 and -1 picks index 0.
    if (!noteDatas.empty()) {
        int last = static_cast<int>(noteDatas.size()) - 1;
        text = noteDatas[static_cast<std::size_t>(std::clamp(difficulty, 0, last))];
    }
    // Each call returns a copy, so the source can be asked again.
    return [text = std::move(text)]() { return text; };
}

ChartSource CachedChartSource(std::string fileName) {
    return [fileName = std::move(fileName)]() -> std::optional<std::string> {
        if (!IsSafeChartFileId(fileName)) {
            ENGINE_LOG_WARN("chart file id '{}' refused for the data folder", fileName);
            return std::nullopt;
        }
        auto path = engine::store::DataFolder::Resolve("/" + fileName + ".json");
        if (!path) return std::nullopt;
        std::error_code ec;
        // The error code overload does not throw; a missing file is an ordinary case and passes
        // without a log line, unlike one that exists but cannot be read.
        if (!std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
        auto text = engine::store::ReadTextFile(*path);
        if (!text) ENGINE_LOG_WARN("cached chart {} cannot be read", path->string());
        return text;
    };
}

ChartSource PackagedChartSource(std::string fileName, bool characterTest, PackagedTextReader read) {
    return [fileName = std::move(fileName), characterTest,
            read = std::move(read)]() -> std::optional<std::string> {
        std::optional<std::string> text;
        if (!IsSafeChartFileId(fileName)) {
            ENGINE_LOG_WARN("chart file id '{}' refused for the packaged charts", fileName);
        } else if (read) {
            text = read((characterTest ? "LevelCharacterTest/" : "Level/") + fileName);
        }
        // Also reached for a refused id, which therefore logs both a warning and this error.
        if (!text) ENGINE_LOG_ERROR("Khong tim thay Level {}", fileName);
        return text;
    };
}

// The path is fixed, so no id check is needed.
ChartSource TutorialChartSource(PackagedTextReader read) {
    return [read = std::move(read)]() -> std::optional<std::string> {
        if (!read) return std::nullopt;
        return read("Level/tutorial");
    };
}

std::vector<ChartSource> MakeChartSources(const std::vector<std::optional<std::string>>& stageNoteDatas,
                                          int difficulty, const std::string& fileName, bool characterTest,
                                          PackagedTextReader readPackaged) {
    std::vector<ChartSource> sources;
    sources.push_back(StageChartSource(stageNoteDatas, difficulty));
    sources.push_back(CachedChartSource(fileName));
    // Copies the reader, because the tutorial source still needs it; only that last use may move
    // it.
    sources.push_back(PackagedChartSource(fileName, characterTest, readPackaged));
    sources.push_back(TutorialChartSource(std::move(readPackaged)));
    return sources;
}

} // namespace game
