#pragma once
// The About dialog: names the program, its version and its maker, shows the
// maker's web address and support e-mail, and opens the web site from its
// "WebSite" button. The main window builds one for each modal run from any of
// its three ways in. It exchanges no data.

#include <QUrl>

#include "ui/Dialog.h"

class CAboutDlg : public ui::CDialog {
    Q_OBJECT
public:

    explicit CAboutDlg(QWidget* parent = nullptr);
    ~CAboutDlg() override;

    // The maker's web address and support e-mail, fixed when the program is
    // built. The address is kept as the maker writes it, usually without a
    // scheme.
    static QString WebAddress();
    static QString SupportEmail();
    // What the desktop is asked to open for `address`: the address itself
    // when it names a scheme ("http://..."), else the address as https.
    static QUrl WebsiteUrl(const QString& address);

    // "WebSite": asks the desktop to show the maker's web site. Whether it
    // can is not looked at; the dialog stays open either way.
    void OnWebsite();

private:
    void CreateControls();
};
