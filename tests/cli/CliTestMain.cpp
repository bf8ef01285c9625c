// Runs the command-line tests with a data home of their own: where a test's
// working directory holds no data folder, the command line reads the user's
// own, and no test reads or writes a real home folder.

#include <gtest/gtest.h>

#include <cstdlib>

#include "RunCommandLine.h"

int main(int argc, char* argv[]) {
    const TemporaryFolder home;
    if (home.Path().empty()) return 1;
    ::setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
