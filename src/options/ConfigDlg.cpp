/*
 * Shows the options in controls and takes the user's changes back into members. The owner calls
 * SetOptions before DoModal and Options after it. Between the two, OnInitDialog fills the
 * controls, and the base class's OK handling reads them back through DoDataExchange, closing the
 * dialog only if the number of places passes its range check.
 */
#include "options/ConfigDlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "ui/Controls.h"
#include "ui/DialogUnits.h"
#include "ui/UpDownCtrl.h"

CConfigDlg::CConfigDlg(QWidget* parent) : ui::CDialog(parent) {
    setWindowTitle(QStringLiteral("Configuration"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    CreateControls();
}

CConfigDlg::~CConfigDlg() = default;

void CConfigDlg::CreateControls() {
    // Laid out in dialog units of the dialog's font; the creation order is
    // the tab order. There is no Cancel button: Escape and the close box
    // cancel.
    const ui::DialogUnits du(font());
    setFixedSize(du.ToPixels(136, 111));

    // Made first, so it comes first in the tab order and is the first candidate when the base
    // class looks for a control to focus.
    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("IDOK"));
    m_okButton->setDefault(true);
    du.Place(m_okButton, 41, 92, 50, 12);
    connect(m_okButton, &QPushButton::clicked, this, [this] { OnOK(); });

    auto* options = new QGroupBox(QStringLiteral("Options:"), this);
    du.Place(options, 7, 7, 120, 41);

    // The number changes only through the up-down control.
    m_decimalsEdit = new QLineEdit(this);
    m_decimalsEdit->setObjectName(QStringLiteral("IDC_DECIMALS"));
    m_decimalsEdit->setReadOnly(true);
    m_decimalsEdit->setAlignment(Qt::AlignRight);
    m_decimalsEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_decimalsEdit));
    du.Place(m_decimalsEdit, 48, 17, 11, 12);

    m_spinDecimals = new ui::UpDownCtrl(this);
    m_spinDecimals->setObjectName(QStringLiteral("IDC_DECIMALS_SPIN"));
    m_spinDecimals->setAccessibleName(QStringLiteral("Decimal places"));
    m_spinDecimals->SetBuddy(m_decimalsEdit);
    du.Place(m_spinDecimals, 61, 17, 11, 11);

    QLabel* roundTo = ui::MakeStatic(this, QStringLiteral("Round to"));
    roundTo->setBuddy(m_decimalsEdit);  // names the edit for screen readers
    du.Place(roundTo, 16, 19, 30, 8);
    QLabel* places = ui::MakeStatic(this, QStringLiteral("decimal places"));
    du.Place(places, 74, 19, 48, 8);

    m_rememberLastBox = new QCheckBox(QStringLiteral("Remember last conversion"), this);
    m_rememberLastBox->setObjectName(QStringLiteral("IDC_REMEMBER_LAST"));
    du.Place(m_rememberLastBox, 15, 63, 98, 10);

    auto* onExit = new QGroupBox(QStringLiteral("On Exit:"), this);
    du.Place(onExit, 7, 52, 119, 40);
    // Created after the box above it, the frame would cover it.
    onExit->stackUnder(m_rememberLastBox);

    m_saveOptionsBox = new QCheckBox(QStringLiteral("Save options"), this);
    m_saveOptionsBox->setObjectName(QStringLiteral("IDC_SAVE_OPTIONS"));
    du.Place(m_saveOptionsBox, 15, 79, 57, 10);

    // The limit for widening is 132 of the dialog's 136 units, which keeps four units free at the
    // right edge.
    const int right = du.ToPixels(132, 0).width();
    for (QWidget* text : std::initializer_list<QWidget*>{places, m_rememberLastBox, m_saveOptionsBox}) {
        ui::WidenToText(text, right);
    }
}

// Sets the members only. The controls follow at the next UpdateData(false), which OnInitDialog
// runs, so this belongs before DoModal; during a run, OK would overwrite the values from the
// controls.
void CConfigDlg::SetOptions(const optionsfile::Options& options) {
    m_nDecimals = options.decimals;
    m_bSaveOptions = options.saveOptions;
    m_bRememberLast = options.rememberLast;
    m_lastConversion = options.lastConversion;
}

// Gives the members, not the controls, so edits not yet accepted with OK are missing from it. The
// braces fill the struct by position, and both flags are ints here: swapping them would compile
// unnoticed.
optionsfile::Options CConfigDlg::Options() const {
    return optionsfile::Options{m_nDecimals, m_bSaveOptions, m_bRememberLast, m_lastConversion};
}

void CConfigDlg::DoDataExchange(ui::CDataExchange* pDX) {
    // The up-down control is bound to m_spinDecimals when it is made.
    ui::DDX_Text(pDX, m_decimalsEdit, m_nDecimals);
    // Has to follow the DDX_Text that fills m_nDecimals. A 9 from the options file is shown as it
    // is, and if the edit still says 9 at OK it is refused and the two flags are not read.
    ui::DDV_MinMaxInt(pDX, m_decimalsEdit, m_nDecimals, kMinDecimals, kMaxDecimals);
    ui::DDX_Check(pDX, m_rememberLastBox, m_bRememberLast);
    ui::DDX_Check(pDX, m_saveOptionsBox, m_bSaveOptions);
}

bool CConfigDlg::OnInitDialog() {
    ui::CDialog::OnInitDialog();
    m_spinDecimals->SetRange(kMinDecimals, kMaxDecimals);
    // The base class has already shown the members once; showing them again after SetRange makes
    // the edit hold m_nDecimals even if setting the range touched its text.
    UpdateData(false);
    return true;
}
