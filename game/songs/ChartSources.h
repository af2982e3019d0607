#pragma once
// Where a chart text comes from. A chart is looked for in a fixed order of sources; each source
// either has a text or has none, and a text that does not read as a chart counts as none, so the
// loader simply moves on to the next source.
//
// The game's order (MakeChartSources):
//   1. the stage's chart text for the difficulty (index clamped to the stage's list);
//   2. the cached file "/" + file name + ".json" in the persistent data folder;
//   3. the packaged text "Level/" + file name ("LevelCharacterTest/" in the character test);
//   4. the packaged "Level/tutorial".

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One place a chart text may come from; an empty optional when it has none.
using ChartSource = std::function<std::optional<std::string>()>;
/// Reads a packaged text resource by its path ("Level/song-hard"); empty when there is none.
using PackagedTextReader = std::function<std::optional<std::string>(const std::string& path)>;

/// True when a chart file id can be used in a path: not empty and without "/", "\\" or "..".
bool IsSafeChartFileId(std::string_view fileId);

/// The stage's chart text for the difficulty: the entry at the difficulty's index, clamped to the
/// list (hell plays the last text of a stage with fewer than four). None when the list is empty or
/// the entry is absent. The chosen text is copied into the source.
ChartSource StageChartSource(const std::vector<std::optional<std::string>>& noteDatas, int difficulty);
/// The cached chart file "/" + fileName + ".json" under the persistent data folder. None when the
/// file is missing or unreadable, or when the name is not a safe file id.
ChartSource CachedChartSource(std::string fileName);
/// The packaged chart of that name (in "LevelCharacterTest/" when characterTest, else "Level/").
/// When there is none it logs "Khong tim thay Level " + fileName, the moment the game falls back
/// to the tutorial. Refuses names that are not safe file ids.
ChartSource PackagedChartSource(std::string fileName, bool characterTest, PackagedTextReader read);
/// The packaged tutorial chart "Level/tutorial".
ChartSource TutorialChartSource(PackagedTextReader read);

/// The four sources in the game's order for one chart file name (song file id + difficulty text).
std::vector<ChartSource> MakeChartSources(const std::vector<std::optional<std::string>>& stageNoteDatas,
                                          int difficulty, const std::string& fileName, bool characterTest,
                                          PackagedTextReader readPackaged);

} // namespace game
