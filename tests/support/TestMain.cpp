#include "engine/store/DataFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <system_error>
#include <unistd.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Saved state goes to a folder of this process's own, never to the player's data folder: tests
    // write and wipe preferences, and ctest runs many test processes side by side.
    std::error_code ec;
    const std::filesystem::path root =
        std::filesystem::temp_directory_path(ec) / ("ostrebay-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root, ec);
    if (!engine::store::DataFolder::SetRoot(root)) return 2;
    const int status = RUN_ALL_TESTS();
    std::filesystem::remove_all(root, ec);
    return status;
}
