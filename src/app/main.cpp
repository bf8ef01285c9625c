#include <QApplication>

#include "app/ConverterApp.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mirvane"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));
    CConverterApp theApp;
    theApp.InitInstance();
    return 0;
}
