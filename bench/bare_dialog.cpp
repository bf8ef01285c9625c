// The yardstick for the start-up benchmark: a plain QDialog with a handful of
// the widgets the main window uses and nothing else (no menu bar, no layout,
// no resources, no pictures). scripts/bench-startup.sh starts it and the real
// program alternately and compares how fast each shows its window and how
// much memory each takes.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Bare dialog"));
    dialog.setFixedSize(370, 250);

    auto* groupTabs = new QTabBar(&dialog);
    for (const char* name : {"Dimension", "Force", "Other"}) groupTabs->addTab(QLatin1String(name));
    groupTabs->setGeometry(10, 10, 350, 24);
    auto* categoryTabs = new QTabBar(&dialog);
    for (const char* name : {"Length", "Area", "Volume"}) categoryTabs->addTab(QLatin1String(name));
    categoryTabs->setGeometry(40, 40, 280, 24);

    auto* fromLabel = new QLabel(QStringLiteral("From:"), &dialog);
    fromLabel->setGeometry(68, 72, 100, 16);
    auto* toLabel = new QLabel(QStringLiteral("To:"), &dialog);
    toLabel->setGeometry(205, 72, 100, 16);
    auto* equals = new QLabel(QStringLiteral("="), &dialog);
    equals->setGeometry(180, 94, 12, 16);

    auto* value = new QLineEdit(QStringLiteral("0"), &dialog);
    value->setAlignment(Qt::AlignRight);
    value->setGeometry(68, 92, 100, 22);
    auto* result = new QLineEdit(QStringLiteral("0"), &dialog);
    result->setAlignment(Qt::AlignRight);
    result->setReadOnly(true);
    result->setGeometry(205, 92, 100, 22);

    auto* fromUnit = new QComboBox(&dialog);
    for (const char* name : {"Centimeter", "Foot", "Inch", "Kilometer", "Meter", "Mile"}) {
        fromUnit->addItem(QLatin1String(name));
    }
    fromUnit->setGeometry(68, 124, 110, fromUnit->sizeHint().height());
    auto* toUnit = new QComboBox(&dialog);
    for (const char* name : {"Centimeter", "Foot", "Inch", "Kilometer", "Mile"}) toUnit->addItem(QLatin1String(name));
    toUnit->setGeometry(195, 124, 110, toUnit->sizeHint().height());

    auto* calculate = new QPushButton(QStringLiteral("Calculate!"), &dialog);
    calculate->setDefault(true);
    calculate->setGeometry(245, 160, 75, 28);
    auto* exitButton = new QPushButton(QStringLiteral("E&xit"), &dialog);
    exitButton->setGeometry(285, 212, 75, 24);
    QObject::connect(exitButton, &QPushButton::clicked, &dialog, &QDialog::accept);

    dialog.show();
    return dialog.exec();
}
