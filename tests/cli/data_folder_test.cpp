// The data folder: which one is taken, where the user's own is, and how it
// is created.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "RunCommandLine.h"
#include "core/DataFolder.h"

namespace {

class UserDataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_dir.Path().empty());
        if (const char* home = std::getenv("XDG_DATA_HOME")) m_previousHome = home;
    }
    void TearDown() override {
        if (m_previousHome) {
            ::setenv("XDG_DATA_HOME", m_previousHome->c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
    }
    std::string Path(const char* relative) const { return m_dir.Path().string() + "/" + relative; }
    static mode_t ModeOf(const std::string& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 07777;
    }

    TemporaryFolder m_dir;
    std::optional<std::string> m_previousHome;
};

// Every folder created on the way is the owner's alone, whatever the umask
// lets through; a folder that was there keeps its mode.
TEST_F(UserDataFolderTest, CreatedFoldersAreTheOwnersAlone) {
    ASSERT_EQ(::mkdir(Path("shared").c_str(), 0755), 0);
    ASSERT_EQ(::chmod(Path("shared").c_str(), 0755), 0);
    ::setenv("XDG_DATA_HOME", Path("shared/local/share/").c_str(), 1);
    const mode_t mask = ::umask(0);
    const bool made = datafolder::Make(datafolder::UserFolder());
    ::umask(mask);

    ASSERT_TRUE(made);
    EXPECT_EQ(datafolder::UserFolder(), Path("shared/local/share/mirvane/data"));
    for (const char* created :
         {"shared/local", "shared/local/share", "shared/local/share/mirvane", "shared/local/share/mirvane/data"}) {
        EXPECT_EQ(ModeOf(Path(created)), 0700u) << created;
    }
    EXPECT_EQ(ModeOf(Path("shared")), 0755u);

    // Made again, nothing changes: an existing folder the user opened up stays so.
    ASSERT_EQ(::chmod(Path("shared/local/share/mirvane").c_str(), 0750), 0);
    EXPECT_TRUE(datafolder::Make(datafolder::UserFolder()));
    EXPECT_EQ(ModeOf(Path("shared/local/share/mirvane")), 0750u);
}

// A file in the way is no folder: the caller hears that it could not be
// made.
TEST_F(UserDataFolderTest, AFileInTheWayIsReported) {
    ASSERT_TRUE(std::ofstream(Path("blocked")));
    ::setenv("XDG_DATA_HOME", Path("blocked").c_str(), 1);
    EXPECT_FALSE(datafolder::Make(datafolder::UserFolder()));
    EXPECT_EQ(datafolder::UserFolder(), Path("blocked/mirvane/data"));
}

// "data" below the working directory where it is a folder, as it always
// was; the user's own folder when asked for, or where there is no "data"
// folder (a terminal in the home folder). Choosing creates nothing.
TEST_F(UserDataFolderTest, DataWhereItIsElseTheUsersFolder) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(m_dir.Path());
    ::setenv("XDG_DATA_HOME", Path("home").c_str(), 1);
    const std::string users = Path("home/mirvane/data");
    EXPECT_EQ(datafolder::Choose(false), users);
    EXPECT_FALSE(std::filesystem::exists(Path("home")));
    ASSERT_TRUE(std::ofstream("data"));
    EXPECT_EQ(datafolder::Choose(false), users) << "a file named data is no folder";
    std::filesystem::remove("data");
    std::filesystem::create_directory("data");
    EXPECT_EQ(datafolder::Choose(false), "data");
    EXPECT_EQ(datafolder::Choose(true), users);
    std::filesystem::current_path(previous);
}

// The command line reads where the window keeps its files: the user's folder
// where the working directory has no data folder, "data" where it has one
// (unless --user-data asks), and it creates no folder and no file.
TEST_F(UserDataFolderTest, TheCommandLineReadsWhereTheWindowKeepsItsFiles) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(m_dir.Path());
    ::setenv("XDG_DATA_HOME", Path("home").c_str(), 1);
    const std::vector<std::string> convert{"--convert", "1", "Smoots", "Meters"};
    EXPECT_EQ(RunCommandLine({"--check-custom"}).status, 0) << "no custom file: nothing to check";
    EXPECT_FALSE(std::filesystem::exists(Path("home")));

    std::filesystem::create_directories(Path("home/mirvane/data"));
    ASSERT_TRUE(std::ofstream(Path("home/mirvane/data/custom.qd")) << "Mirvane\r\nSmoots Meters 1.7");
    EXPECT_EQ(RunCommandLine(convert).out, "1.7\n");
    EXPECT_EQ(RunCommandLine({"--check-custom"}).status, 0);

    std::filesystem::create_directory("data");
    EXPECT_EQ(RunCommandLine(convert).status, 2) << "the working directory's data folder holds no custom unit";
    auto withUserData = convert;
    withUserData.insert(withUserData.begin(), "--user-data");
    EXPECT_EQ(RunCommandLine(withUserData).out, "1.7\n");
    EXPECT_EQ(RunCommandLine({"--check-custom"}).status, 0);
    EXPECT_TRUE(std::filesystem::is_empty("data"));
    std::filesystem::current_path(previous);
}

}  // namespace
