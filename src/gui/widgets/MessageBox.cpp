#include "gui/widgets/MessageBox.h"

#include <QMessageBox>

#include "gui/widgets/ModalRun.h"

namespace ui {
namespace {
MessageBoxHandler& Handler() {
    static MessageBoxHandler handler;
    return handler;
}
}  // namespace

QString AppName() { return QStringLiteral("Mirvane"); }

void SetMessageBoxHandler(MessageBoxHandler handler) { Handler() = std::move(handler); }

void MessageBox(QWidget* owner, const QString& text, Icon icon) {
    if (Handler()) {
        Handler()(owner, text, icon);
        return;
    }
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    switch (icon) {
    case Icon::None: boxIcon = QMessageBox::NoIcon; break;
    case Icon::Exclamation: boxIcon = QMessageBox::Warning; break;
    case Icon::Information: boxIcon = QMessageBox::Information; break;
    case Icon::Critical: boxIcon = QMessageBox::Critical; break;
    }
    QMessageBox box(boxIcon, AppName(), text, QMessageBox::Ok, owner);
    runModal(box);
}

bool Question(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Question, AppName(), text, QMessageBox::Yes | QMessageBox::No, owner);
    box.setObjectName(QStringLiteral("questionBox"));
    box.setDefaultButton(QMessageBox::No);
    return runModal(box) == QMessageBox::Yes;
}

}  // namespace ui
