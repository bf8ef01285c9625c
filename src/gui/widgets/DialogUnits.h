#pragma once
// Dialog units, the layout measure of the program's dialogs: a horizontal
// unit is a quarter of the font's average character width, a vertical unit an
// eighth of its height, so a dialog laid out in them grows with its font.

#include <QFont>
#include <QRect>

class QWidget;

namespace ui {

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    QRect ToPixels(int x, int y, int width, int height) const;
    QSize ToPixels(int width, int height) const;

    // Places `widget` at the given dialog-unit rectangle of its parent.
    void Place(QWidget* widget, int x, int y, int width, int height) const;
    // Places a caption the same way, but widens it when its text needs more
    // room than the layout gives it in this font, so it is never cut off.
    void PlaceCaption(QWidget* widget, int x, int y, int width, int height) const;

private:
    int m_baseX;
    int m_baseY;
};

}  // namespace ui
