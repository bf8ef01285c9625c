// The user's own data folder: where it is, and how it is created.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "cli/UserDataFolder.h"
#include "core/DataFolder.h"

namespace {

class UserDataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_previousHome = qgetenv("XDG_DATA_HOME");
        m_previousFolder = datafolder::Folder();
    }
    void TearDown() override {
        if (m_previousHome.isNull()) {
            qunsetenv("XDG_DATA_HOME");
        } else {
            qputenv("XDG_DATA_HOME", m_previousHome);
        }
        datafolder::SetFolder(m_previousFolder);
    }
    std::string Path(const char* relative) const { return (m_dir.path() + QLatin1Char('/')).toStdString() + relative; }
    static mode_t ModeOf(const std::string& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 07777;
    }

    QTemporaryDir m_dir;
    QByteArray m_previousHome;
    std::string m_previousFolder;
};

// Every folder created on the way is the owner's alone, whatever the umask
// lets through; a folder that was there keeps its mode.
TEST_F(UserDataFolderTest, CreatedFoldersAreTheOwnersAlone) {
    ASSERT_EQ(::mkdir(Path("shared").c_str(), 0755), 0);
    ASSERT_EQ(::chmod(Path("shared").c_str(), 0755), 0);
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(Path("shared/local/share/")));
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
    QFile file(QString::fromStdString(Path("blocked")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(Path("blocked")));
    EXPECT_FALSE(userdata::UseForWindow());
    EXPECT_EQ(datafolder::Folder(), Path("blocked/mirvane/data"));
}

}  // namespace
