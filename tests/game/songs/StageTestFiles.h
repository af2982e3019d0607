#pragma once
// Files the stage and music tests make: a temporary resource root and data folder, and tone WAV
// files written into their "MusicData" folders.

#include <filesystem>
#include <string>

namespace game::test {

/// A temporary folder added as a resource root and set as the data folder while it lives.
class TempStageFolders {
public:
    TempStageFolders();
    ~TempStageFolders();
    TempStageFolders(const TempStageFolders&) = delete;
    TempStageFolders& operator=(const TempStageFolders&) = delete;

    /// The packaged-resource root.
    const std::filesystem::path& Packaged() const { return packaged_; }
    /// The persistent data folder.
    const std::filesystem::path& Data() const { return data_; }
    /// Writes `seconds` of a quiet tone as MusicData/<name>.wav under `root`.
    static void WriteTone(const std::filesystem::path& root, const std::string& name, double seconds);
    /// Writes a text file (creating its folders) under `root`.
    static void WriteText(const std::filesystem::path& root, const std::string& relative,
                          const std::string& text);

private:
    std::filesystem::path base_, packaged_, data_, previousData_;
};

} // namespace game::test
