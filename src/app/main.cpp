#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <sstream>
#include <string_view>

#include "app/CommandLine.h"
#include "app/ConverterApp.h"
#include "app/UserDataFolder.h"

namespace {
bool HasArgument(int argc, char* argv[], std::string_view wanted) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == wanted) return true;
    }
    return false;
}
}  // namespace

int main(int argc, char* argv[]) {
    // The command line must work without a display, so it is chosen before
    // anything that would connect to one exists.
    if (commandline::IsRequested(argc, argv)) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Mirvane"));
        // String streams rather than std::cout: including <iostream> would set
        // up the standard streams at every start of the window too.
        std::ostringstream out, err;
        const int status = commandline::Run(QCoreApplication::arguments(), out, err);
        std::fputs(out.str().c_str(), stdout);
        std::fputs(err.str().c_str(), stderr);
        return status;
    }
    QApplication app(argc, argv);
    // Lets the desktop match the window to the desktop entry (and its icon).
    QGuiApplication::setDesktopFileName(QStringLiteral(MIRVANE_APP_ID));
    if (HasArgument(argc, argv, userdata::kOption) && !userdata::UseForWindow()) {
        std::fputs("mirvane: cannot create the data folder; options and custom units will not be kept\n", stderr);
    }
    QApplication::setApplicationName(QStringLiteral("Mirvane"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));
    CConverterApp theApp;
    theApp.InitInstance();
    return 0;
}
