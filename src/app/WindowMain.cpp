// `mirvane-window`: the window. `mirvane` starts it in its own place once it
// knows a window is wanted (WindowStart.h).

#include <QApplication>
#include <QByteArray>
#include <QStyle>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "cli/UserDataFolder.h"
#include "cli/WindowStart.h"
#include "core/BuildInfo.h"
#include "gui/widgets/LazyIconStyle.h"
#include "gui/window/ConverterWindow.h"

namespace {

bool HasArgument(int argc, char* argv[], std::string_view wanted) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == wanted) return true;
    }
    return false;
}

// While QApplication connects to the display, Qt's messages are held back: a
// display that cannot be opened ends in a fatal message (and an abort) from
// the platform plugin, which becomes one plain line and exit status 1
// instead. When the connection succeeds, the held messages go out as usual.
struct HeldMessage {
    QtMsgType type;
    QString text;
};
std::vector<HeldMessage>* g_held = nullptr;
QtMessageHandler g_previous = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", windowstart::NoDisplayLine().c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (g_held) g_held->push_back({type, text});
}

}  // namespace

int main(int argc, char* argv[]) {
    std::vector<HeldMessage> held;
    g_held = &held;
    g_previous = qInstallMessageHandler(HoldMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(g_previous);
    g_held = nullptr;
    for (const auto& message : held) {
        const QMessageLogContext context;
        g_previous(message.type, context, message.text);
    }

    // The same style, but for an icon the main window's menu bar would load
    // image plugins for at every start.
    QApplication::setStyle(new ui::LazyIconStyle(QStyleFactory::create(QApplication::style()->name())));
    // Lets the desktop match the window to the desktop entry (and its icon).
    QGuiApplication::setDesktopFileName(QLatin1String(buildinfo::kAppId));
    if (HasArgument(argc, argv, userdata::kOption) && !userdata::UseForWindow()) {
        std::fputs("mirvane: cannot create the data folder; options and custom units will not be kept\n", stderr);
    }
    QApplication::setApplicationName(QStringLiteral("Mirvane"));
    QApplication::setApplicationVersion(QLatin1String(buildinfo::kVersion));
    // The program ends when the window closes.
    ConverterWindow window;
    window.show();
    return QApplication::exec();
}
