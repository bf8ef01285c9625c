#pragma once
// The base of the program's dialogs and their data exchange. A dialog keeps
// its values in members and moves them to and from its controls only through
// DoDataExchange: UpdateData(false) shows the members, UpdateData(true) reads
// the controls back and checks them. A refused value shows its message, puts
// the focus on the control with its whole text selected, and stops the
// exchange, so the members after it keep their values.

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace ui {

class CDataExchange {
public:
    CDataExchange(QWidget* dialog, bool saveAndValidate) : m_dialog(dialog), m_bSaveAndValidate(saveAndValidate) {}

    bool Failed() const { return m_failed; }
    // Reports a refused value of `control`: shows `message`, moves the focus
    // there with its text selected and stops the exchange.
    void Fail(QLineEdit* control, const QString& message);

private:
    QWidget* m_dialog;
    bool m_failed = false;

public:
    const bool m_bSaveAndValidate;
};

// Once an exchange has failed, every later call does nothing.
void DDX_Text(CDataExchange* pDX, QLineEdit* edit, double& value);  // "Please enter a number."
void DDX_Text(CDataExchange* pDX, QLineEdit* edit, int& value);     // "Please enter an integer."
void DDX_Text(CDataExchange* pDX, QLineEdit* edit, QString& value);
void DDX_Text(CDataExchange* pDX, QLabel* label, QString& value);
// The box's state; shown, a value outside 0 to 2 is first set to 0.
void DDX_Check(CDataExchange* pDX, QCheckBox* box, int& value);
// Reading, refuses a text longer than `maxChars`; both ways, limits the edit.
void DDV_MaxChars(CDataExchange* pDX, QLineEdit* edit, const QString& value, int maxChars);
// Reading, refuses a value outside min to max.
void DDV_MinMaxInt(CDataExchange* pDX, QLineEdit* edit, int value, int minValue, int maxValue);

class CDialog : public QDialog {
    Q_OBJECT
public:
    explicit CDialog(QWidget* parent = nullptr);

    // Runs the dialog modally and gives QDialog::Accepted (OK),
    // QDialog::Rejected (cancelled) or what EndDialog set. The results are
    // Qt's own, so accepted(), rejected() and finished() are emitted as usual.
    int DoModal();
    // Moves the members to the controls (false) or reads the controls into
    // the members (true); false when a value was refused.
    bool UpdateData(bool saveAndValidate = true);
    void EndDialog(int result);

    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }
    void done(int result) override;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    // Runs each time the dialog is about to show; the default shows the
    // members. Returning true gives the focus to the first tab stop.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // Runs once when the dialog closes.
    virtual void OnDestroy() {}

    void showEvent(QShowEvent* event) override;

private:
    bool m_initialized = false;
};

}  // namespace ui
