#include "gui/dialogs/AboutDialog.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "core/BuildInfo.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/DialogUnits.h"
#include "gui/widgets/ModalRun.h"
#include "gui/widgets/Picture.h"

// Set by the build from its cache variables of the same names.

namespace {

// The About dialog's texts sit at the top of their places.
QLabel* MakeTopStatic(QWidget* parent, const QString& text) {
    return ui::MakeStatic(parent, text, nullptr, Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About Mirvane %1").arg(QLatin1String(buildinfo::kVersion)));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    createControls();
}

AboutDialog::~AboutDialog() = default;

QString AboutDialog::WebAddress() { return QString::fromUtf8(buildinfo::kWebsite); }

QString AboutDialog::SupportEmail() { return QString::fromUtf8(buildinfo::kSupportEmail); }

QUrl AboutDialog::WebsiteUrl(const QString& address) {
    if (address.contains(QLatin1String("://"))) return QUrl(address);
    return QUrl(QStringLiteral("https://") + address);
}

void AboutDialog::createControls() {
    // Laid out in dialog units of the dialog's font; the creation order is
    // the tab order.
    const ui::DialogUnits du(font());

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("programIcon"));
    icon->setAccessibleName(tr("Mirvane"));
    du.Place(icon, 11, 17, 20, 20);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(ui::RenderSvg(QStringLiteral(":/mirvane.svg"), icon->size(), icon->devicePixelRatioF()));

    QLabel* title = MakeTopStatic(this, tr("Mirvane2 Version %1 by Quorvex").arg(QLatin1String(buildinfo::kVersion)));
    title->setWordWrap(true);
    du.Place(title, 41, 10, 119, 16);
    QLabel* notice = MakeTopStatic(this, tr("Copyright (C) Quorvex"));
    du.Place(notice, 41, 29, 119, 8);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    du.Place(ok, 179, 7, 50, 14);
    connect(ok, &QPushButton::clicked, this, &AboutDialog::accept);

    auto* website = new QPushButton(tr("WebSite"), this);
    website->setObjectName(QStringLiteral("websiteButton"));
    du.Place(website, 179, 25, 50, 14);
    connect(website, &QPushButton::clicked, this, &AboutDialog::onWebsite);

    QLabel* visit = MakeTopStatic(this, tr("Visit us at %1").arg(WebAddress()));
    du.Place(visit, 66, 43, 103, 8);
    QLabel* bugs = MakeTopStatic(this, tr("Please report bugs to :E-mail - %1").arg(SupportEmail()));
    du.Place(bugs, 38, 59, 160, 8);

    // The addresses are chosen when building and may not fit their place:
    // an address is never cut, its static grows to the right instead, and
    // the dialog with it, keeping the margin the buttons keep.
    QSize size = du.ToPixels(235, 74);
    const int margin = du.ToPixels(6, 0).width();
    for (QLabel* address : {visit, bugs}) {
        ui::WidenToText(address);
        size.setWidth(std::max(size.width(), address->geometry().right() + 1 + margin));
    }
    setFixedSize(size);
}

void AboutDialog::onWebsite() { QDesktopServices::openUrl(WebsiteUrl(WebAddress())); }

void AboutDialog::showEvent(QShowEvent* event) {
    ui::focusFirstTabStop(this);
    QDialog::showEvent(event);
}
