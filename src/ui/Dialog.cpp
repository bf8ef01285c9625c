/*
 * Carries values between a dialog's members and its controls, and drives a dialog from showing to
 * closing. Each exchange passes one CDataExchange through the subclass's DoDataExchange, and a
 * refusal recorded there turns the remaining calls into no-ops. Showing initialises the dialog
 * once per run; OK reads the controls and closes only when nothing was refused, while Cancel
 * closes without reading. Both end in done, which calls OnDestroy.
 */
#include "ui/Dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <cmath>
#include <QLabel>
#include <QLineEdit>

#include "ui/MessageBox.h"
#include "core/NumberText.h"

namespace ui {

// Nothing is thrown here: the flag alone stops the exchange, so each DDX and DDV function has to
// test Failed() before it touches a control or a member.
void CDataExchange::Fail(QLineEdit* control, const QString& message) {
    MessageBox(m_dialog, message, Icon::Exclamation);
    control->setFocus(Qt::OtherFocusReason);
    control->selectAll();
    m_failed = true;
}

namespace {
// Setting even the same text would move the cursor to the end and drop the selection and undo
// history.
void SetTextIfDifferent(QLineEdit* edit, const QString& text) {
    if (edit->text() != text) edit->setText(text);
}
}  // namespace

// Reading stores into the member only once the text has proved to be a number, so a refused text
// leaves the old value in place.
void DDX_Text(CDataExchange* pDX, QLineEdit* edit, double& value) {
    if (pDX->Failed()) return;
    if (!pDX->m_bSaveAndValidate) {
        SetTextIfDifferent(edit, QString::fromStdString(numtext::FormatDouble(value)));
        return;
    }
    const auto read = numtext::ReadDouble(edit->text().toStdString());
    // A read-only edit showing negative zero holds what the program wrote
    // there; "-0" is no number to type, but it is one to keep.
    if (!read && edit->isReadOnly() && value == 0.0 && std::signbit(value) &&
        edit->text() == QString::fromStdString(numtext::FormatDouble(value))) {
        // The member already holds this negative zero, so there is nothing to store and the
        // exchange goes on as a success.
        return;
    }
    if (!read) {
        pDX->Fail(edit, QStringLiteral("Please enter a number."));
        return;
    }
    value = *read;
}

void DDX_Text(CDataExchange* pDX, QLineEdit* edit, int& value) {
    if (pDX->Failed()) return;
    if (!pDX->m_bSaveAndValidate) {
        SetTextIfDifferent(edit, QString::fromStdString(numtext::FormatInt(value)));
        return;
    }
    const auto read = numtext::ReadInt(edit->text().toStdString());
    if (!read) {
        pDX->Fail(edit, QStringLiteral("Please enter an integer."));
        return;
    }
    value = *read;
}

void DDX_Text(CDataExchange* pDX, QLineEdit* edit, QString& value) {
    if (pDX->Failed()) return;
    if (pDX->m_bSaveAndValidate) {
        value = edit->text();
    } else {
        SetTextIfDifferent(edit, value);
    }
}

void DDX_Text(CDataExchange* pDX, QLabel* label, QString& value) {
    if (pDX->Failed()) return;
    if (pDX->m_bSaveAndValidate) {
        value = label->text();
    } else if (label->text() != value) {
        label->setText(value);
    }
}

// Showing can change the member too: a 5 becomes 0 and unticked, while a 2 stays 2 and is ticked.
// Reading gives only 0 or 1, so that 2 comes back as 1.
void DDX_Check(CDataExchange* pDX, QCheckBox* box, int& value) {
    if (pDX->Failed()) return;
    if (pDX->m_bSaveAndValidate) {
        value = box->isChecked() ? 1 : 0;
        return;
    }
    if (value < 0 || value > 2) value = 0;
    box->setChecked(value != 0);
}

void DDV_MaxChars(CDataExchange* pDX, QLineEdit* edit, const QString& value, int maxChars) {
    if (pDX->Failed()) return;
    if (pDX->m_bSaveAndValidate && value.size() > maxChars) {
        pDX->Fail(edit, QStringLiteral("Please enter no more than %1 characters.").arg(maxChars));
        return;
    }
    // setMaxLength cuts a text that is already longer, so with a limit of 10 a 12-character text
    // is left whole and without a limit, and reading it is refused.
    if (edit->text().size() <= maxChars) edit->setMaxLength(maxChars);
}

// Checks a value that DDX_Text has already stored, so after a refusal the member still holds the
// refused number.
void DDV_MinMaxInt(CDataExchange* pDX, QLineEdit* edit, int value, int minValue, int maxValue) {
    if (pDX->Failed() || !pDX->m_bSaveAndValidate) return;
    if (value < minValue || value > maxValue) {
        pDX->Fail(edit, QStringLiteral("Please enter an integer between %1 and %2.").arg(minValue).arg(maxValue));
    }
}

CDialog::CDialog(QWidget* parent) : QDialog(parent) {}

int CDialog::DoModal() {
    m_initialized = false;
    // A QPointer, because that window may be deleted while exec runs; it then reads as null.
    QPointer<QWidget> previous = QApplication::activeWindow();
    const int result = exec();
    // The window that was active before gets the keyboard back as the
    // dialog closes, also where no window manager hands it back. The news of
    // the dialog's going may still be on its way: it can still count as active.
    QWidget* active = QApplication::activeWindow();
    // If another visible window has become active meanwhile, it keeps the focus.
    if (previous && previous->isVisible() && (!active || active == this || !active->isVisible())) {
        previous->activateWindow();
    }
    return result;
}

// A refusal does not undo the exchange: members read before the refused one keep their new values.
bool CDialog::UpdateData(bool saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return !dx.Failed();
}

void CDialog::EndDialog(int result) { done(result); }

// QDialog::done only hides the window and emits its signals, so OnDestroy can still read the
// controls, but runs after the handlers of finished().
void CDialog::done(int result) {
    QDialog::done(result);
    OnDestroy();
    m_initialized = false;
}

void CDialog::DoDataExchange(CDataExchange*) {}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    if (UpdateData(true)) EndDialog(QDialog::Accepted);
}

// Escape and the close box also arrive here, through reject().
void CDialog::OnCancel() { EndDialog(QDialog::Rejected); }

void CDialog::showEvent(QShowEvent* event) {
    if (!m_initialized) {
        // Set before OnInitDialog, so that a show event arriving during it, or a later one in the
        // same run, does not overwrite the user's entries with the members.
        m_initialized = true;
        if (OnInitDialog()) {
            // The first control that takes the focus by Tab gets it.
            for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
                // The focus chain is a ring, so the loop ends on coming back to the dialog;
                // isAncestorOf keeps the choice inside this window.
                if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isHidden() && isAncestorOf(w)) {
                    w->setFocus(Qt::TabFocusReason);
                    break;
                }
            }
        }
    }
    QDialog::showEvent(event);
}

}  // namespace ui
