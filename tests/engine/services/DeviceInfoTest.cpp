/*
 * Checks that DeviceInfo keeps one identifier per data folder and replaces a damaged one. Every
 * test works in a fresh temporary folder, and pointing DataFolder at another subfolder plays the
 * part of another install. The identifier file is inspected directly as well as through
 * UniqueIdentifier.
 */
#include "engine/services/DeviceInfo.h"

#include "engine/store/DataFolder.h"
#include "engine/store/FileIO.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {
namespace fs = std::filesystem;
using engine::services::DeviceInfo;

class DeviceInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "device-info-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, so it needs a writable string, which afterwards
        // holds the real path.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }
    // Points the run at an install's data folder, as --data-dir does.
    void UseInstall(const std::string& name) { ASSERT_TRUE(engine::store::DataFolder::SetRoot(dir / name)); }
    fs::path dir;
};

TEST_F(DeviceInfoTest, AnInstallKeepsTheIdItMadeOnFirstUse) {
    UseInstall("a");
    const std::string first = DeviceInfo::UniqueIdentifier();
    EXPECT_TRUE(DeviceInfo::IsValidIdentifier(first)) << first;
    EXPECT_TRUE(fs::exists(dir / "a" / DeviceInfo::DEVICE_ID_FILE_NAME));

    UseInstall("b");
    const std::string other = DeviceInfo::UniqueIdentifier();
    // An identifier remembered for the process without regard to the folder would come back
    // unchanged here.
    EXPECT_NE(other, first);

    UseInstall("a"); // read back from the folder, as a later run would
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), first);
}

TEST_F(DeviceInfoTest, ADamagedKeptIdIsReplacedByAValidOne) {
    for (const char* damaged : {"", "not an id", "0123456789ABCDEF0123456789ABCDEF", "0123"}) {
        SCOPED_TRACE(damaged);
        // The hash gives each case its own folder, with a name free of the spaces found in the
        // damaged texts.
        const std::string install =
            std::string("damaged-") + std::to_string(std::hash<std::string>{}(damaged));
        UseInstall(install);
        ASSERT_TRUE(engine::store::WriteFileAtomic(dir / install / DeviceInfo::DEVICE_ID_FILE_NAME, damaged));
        const std::string id = DeviceInfo::UniqueIdentifier();
        EXPECT_TRUE(DeviceInfo::IsValidIdentifier(id)) << id;
        // The damaged text was written without a newline, so the newline shows that the file was
        // rewritten.
        EXPECT_EQ(engine::store::ReadTextFile(dir / install / DeviceInfo::DEVICE_ID_FILE_NAME), id + "\n");
    }
}

} // namespace
