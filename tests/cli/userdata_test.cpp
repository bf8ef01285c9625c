// The user's own data folder: where it is, and how it is created.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "RunCommandLine.h"
#include "cli/UserDataFolder.h"
#include "core/DataFolder.h"

namespace {

class UserDataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_dir.Path().empty());
        if (const char* home = std::getenv("XDG_DATA_HOME")) m_previousHome = home;
        m_previousFolder = datafolder::Folder();
    }
    void TearDown() override {
        if (m_previousHome) {
            ::setenv("XDG_DATA_HOME", m_previousHome->c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
        datafolder::SetFolder(m_previousFolder);
    }
    std::string Path(const char* relative) const { return m_dir.Path().string() + "/" + relative; }
    static mode_t ModeOf(const std::string& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 07777;
    }

    TemporaryFolder m_dir;
    std::optional<std::string> m_previousHome;
    std::string m_previousFolder;
};

// Every folder created on the way is the owner's alone, whatever the umask
// lets through; a folder that was there keeps its mode.
TEST_F(UserDataFolderTest, CreatedFoldersAreTheOwnersAlone) {
    ASSERT_EQ(::mkdir(Path("shared").c_str(), 0755), 0);
    ASSERT_EQ(::chmod(Path("shared").c_str(), 0755), 0);
    ::setenv("XDG_DATA_HOME", Path("shared/local/share/").c_str(), 1);
    const mode_t mask = ::umask(0);
    const bool made = userdata::UseForWindow();
    ::umask(mask);

    ASSERT_TRUE(made);
    EXPECT_EQ(datafolder::Folder(), Path("shared/local/share/mirvane/data"));
    for (const char* created : {"shared/local", "shared/local/share", "shared/local/share/mirvane",
                                "shared/local/share/mirvane/data"}) {
        EXPECT_EQ(ModeOf(Path(created)), 0700u) << created;
    }
    EXPECT_EQ(ModeOf(Path("shared")), 0755u);

    // Made again, nothing changes: an existing folder the user opened up stays so.
    ASSERT_EQ(::chmod(Path("shared/local/share/mirvane").c_str(), 0750), 0);
    EXPECT_TRUE(userdata::UseForWindow());
    EXPECT_EQ(ModeOf(Path("shared/local/share/mirvane")), 0750u);
}

// A file in the way is no folder: the folder is set all the same, and the
// caller hears that it could not be made.
TEST_F(UserDataFolderTest, AFileInTheWayIsReported) {
    ASSERT_TRUE(std::ofstream(Path("blocked")));
    ::setenv("XDG_DATA_HOME", Path("blocked").c_str(), 1);
    EXPECT_FALSE(userdata::UseForWindow());
    EXPECT_EQ(datafolder::Folder(), Path("blocked/mirvane/data"));
}

}  // namespace
