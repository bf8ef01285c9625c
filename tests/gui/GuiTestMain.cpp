// Runs the GUI tests on Qt's offscreen platform (unless told otherwise), each
// test in a fresh temporary working directory with a data folder, and all of
// them with a data home of their own, so that no test reads or writes a real
// home folder. They read the window in English, as its texts are written,
// on a machine set to any language: no translation is installed here
// (translations_test.cpp installs German for its own tests only).

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "RunCommandLine.h"

int main(int argc, char* argv[]) {
    // Test discovery runs this binary without the test environment.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const TemporaryFolder home;
    if (home.Path().empty()) return 1;
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mirvane"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
