#include "gui/dialogs/ConfigDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <algorithm>
#include <initializer_list>

#include "core/NumberText.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/DialogUnits.h"
#include "gui/widgets/MessageBox.h"
#include "gui/widgets/ModalRun.h"
#include "gui/widgets/SpinArrows.h"

namespace {
// A flag the check box can show: 0 to 2; any other value becomes 0.
int ShowableFlag(int flag) { return flag < 0 || flag > 2 ? 0 : flag; }
}  // namespace

ConfigDialog::ConfigDialog(const optionsfile::Options& options, QWidget* parent)
    : QDialog(parent), m_options(options) {
    setWindowTitle(tr("Configuration"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    createControls();
    m_options.rememberLast = ShowableFlag(m_options.rememberLast);
    m_options.saveOptions = ShowableFlag(m_options.saveOptions);
    m_decimalsArrows->setRange(kMinDecimals, kMaxDecimals);
    // Places from the options file are shown as they stand, even outside
    // the range OK accepts.
    m_decimalsEdit->setText(QString::fromStdString(numtext::FormatInt(m_options.decimals)));
    m_rememberLastBox->setChecked(m_options.rememberLast != 0);
    m_saveOptionsBox->setChecked(m_options.saveOptions != 0);
}

ConfigDialog::~ConfigDialog() = default;

void ConfigDialog::createControls() {
    // The creation order is the tab order. There is no Cancel button:
    // Escape and the close box cancel.
    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &ConfigDialog::accept);

    m_optionsFrame = new QGroupBox(tr("Options:"), this);

    // The number changes only through the arrows.
    m_decimalsEdit = new QLineEdit(this);
    m_decimalsEdit->setObjectName(QStringLiteral("decimalsEdit"));
    m_decimalsEdit->setReadOnly(true);
    m_decimalsEdit->setAlignment(Qt::AlignRight);
    m_decimalsEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_decimalsEdit));

    m_decimalsArrows = new ui::SpinArrows(this);
    m_decimalsArrows->setObjectName(QStringLiteral("decimalsArrows"));
    m_decimalsArrows->setAccessibleName(tr("Decimal places"));
    m_decimalsArrows->setBuddy(m_decimalsEdit);

    m_roundToCaption = ui::MakeStatic(this, tr("Round to"));
    m_roundToCaption->setBuddy(m_decimalsEdit);  // names the edit for screen readers
    m_placesCaption = ui::MakeStatic(this, tr("decimal places"));

    m_rememberLastBox = new QCheckBox(tr("Remember last conversion"), this);
    m_rememberLastBox->setObjectName(QStringLiteral("rememberLastBox"));
    m_onExitFrame = new QGroupBox(tr("On Exit:"), this);
    // Created after the box above it, the frame would cover it.
    m_onExitFrame->stackUnder(m_rememberLastBox);
    m_saveOptionsBox = new QCheckBox(tr("Save options"), this);
    m_saveOptionsBox->setObjectName(QStringLiteral("saveOptionsBox"));
    placeControls();
}

void ConfigDialog::placeControls() {
    // Laid out in dialog units of the dialog's font.
    const ui::DialogUnits du(font());
    const auto width = [&du](int units) { return du.ToPixels(units, 0).width(); };
    du.Place(m_okButton, 41, 92, 50, 12);
    du.Place(m_optionsFrame, 7, 7, 120, 41);
    du.Place(m_rememberLastBox, 15, 63, 98, 10);
    du.Place(m_onExitFrame, 7, 52, 119, 40);
    du.Place(m_saveOptionsBox, 15, 79, 57, 10);
    for (QWidget* box : std::initializer_list<QWidget*>{m_rememberLastBox, m_saveOptionsBox}) ui::WidenToText(box);

    // "Round to [n][^v] decimal places" on one line, each part after the
    // one before it; a text wider than its place in this font widens it and
    // moves what follows.
    int x = width(16);
    const auto placeInLine = [&](QWidget* widget, int y, int units, int height, bool text) {
        const QRect r = du.ToPixels(0, y, units, height);
        const int w = text ? std::max(r.width(), widget->sizeHint().width()) : r.width();
        widget->setGeometry(x, r.y(), w, r.height());
        x += w + width(2);
    };
    placeInLine(m_roundToCaption, 19, 30, 8, true);
    placeInLine(m_decimalsEdit, 17, 11, 12, false);
    placeInLine(m_decimalsArrows, 17, 11, 11, false);
    placeInLine(m_placesCaption, 19, 48, 8, true);

    // The group boxes reach past the widest text inside them by the margin
    // the layout gives, and the dialog past them; OK stays in the middle.
    int inner = 0;
    for (QWidget* text : std::initializer_list<QWidget*>{m_placesCaption, m_rememberLastBox, m_saveOptionsBox}) {
        inner = std::max(inner, text->geometry().right() + 1);
    }
    const int grow = std::max(0, inner + width(5) - m_optionsFrame->geometry().right() - 1);
    for (QGroupBox* box : {m_optionsFrame, m_onExitFrame}) box->resize(box->width() + grow, box->height());
    m_okButton->move(m_okButton->x() + grow / 2, m_okButton->y());
    setFixedSize(du.ToPixels(136, 111) + QSize(grow, 0));
}

void ConfigDialog::accept() {
    const auto decimals = numtext::ReadInt(m_decimalsEdit->text().toStdString());
    const auto refuse = [this](const QString& message) {
        ui::MessageBox(this, message, ui::Icon::Exclamation);
        m_decimalsEdit->setFocus(Qt::OtherFocusReason);
        m_decimalsEdit->selectAll();
    };
    if (!decimals) {
        refuse(tr("Please enter an integer."));
        return;
    }
    if (*decimals < kMinDecimals || *decimals > kMaxDecimals) {
        refuse(tr("Please enter an integer between %1 and %2.").arg(kMinDecimals).arg(kMaxDecimals));
        return;
    }
    m_options.decimals = *decimals;
    m_options.rememberLast = m_rememberLastBox->isChecked() ? 1 : 0;
    m_options.saveOptions = m_saveOptionsBox->isChecked() ? 1 : 0;
    QDialog::accept();
}

void ConfigDialog::showEvent(QShowEvent* event) {
    ui::focusFirstTabStop(this);
    QDialog::showEvent(event);
}
