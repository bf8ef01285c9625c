#include "ui/UnitComboBox.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QWheelEvent>

#include "catalogue/Catalogue.h"

namespace ui {

UnitComboBox::UnitComboBox(QWidget* parent) : QComboBox(parent) {
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

int UnitComboBox::AddString(const QString& name) {
    const std::string key = name.toStdString();
    int position = count();
    for (int i = 0; i < count(); ++i) {
        if (catalogue::NameLessNoCase(key, itemText(i).toStdString())) {
            position = i;
            break;
        }
    }
    const int selected = currentIndex();
    // Inserting into an empty combo box would select the new entry.
    const QSignalBlocker quiet(this);
    insertItem(position, name);
    if (selected < 0) setCurrentIndex(-1);
    return position;
}

void UnitComboBox::ResetContent() {
    const QSignalBlocker quiet(this);
    clear();
}

void UnitComboBox::SetCurSel(int index) {
    const QSignalBlocker quiet(this);
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

QString UnitComboBox::GetWindowText() const {
    return currentIndex() >= 0 ? itemText(currentIndex()) : QString();
}

void UnitComboBox::showPopup() {
    QComboBox::showPopup();
}

void UnitComboBox::hidePopup() {
    // Qt also hides a popup that is not shown (when the combo box itself is
    // hidden, for one); only a popup that was open closes up. A choice made
    // with the keyboard is applied only after the popup has hidden, so the
    // owner hears of it once the current event is done.
    const bool wasOpen = view() && view()->isVisible();
    QComboBox::hidePopup();
    if (wasOpen) QMetaObject::invokeMethod(this, &UnitComboBox::closeUp, Qt::QueuedConnection);
}

void UnitComboBox::keyPressEvent(QKeyEvent* event) {
    const int before = currentIndex();
    QComboBox::keyPressEvent(event);
    EmitIfChangedFrom(before);
}

void UnitComboBox::wheelEvent(QWheelEvent* event) {
    const int before = currentIndex();
    QComboBox::wheelEvent(event);
    EmitIfChangedFrom(before);
}

void UnitComboBox::EmitIfChangedFrom(int before) {
    // A change made while the popup is open closes up through hidePopup.
    if (currentIndex() != before && !(view() && view()->isVisible())) emit closeUp();
}

}  // namespace ui
