#include "gui/widgets/UnitComboBox.h"

#include <QAbstractItemView>
#include <QByteArray>
#include <QKeyEvent>
#include <QStringDecoder>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QWheelEvent>
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/NameOrder.h"

namespace ui {
namespace {

// Where an entry keeps the key of its unit (its bytes are its data).
constexpr int kKeyRole = Qt::UserRole + 1;

QString fromCp1252(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) {
        text += QChar(names::Cp1252ToUnicode(static_cast<unsigned char>(c)));
    }
    return text;
}

// Latin letters that decompose into no base letter, spelled as they sort.
struct Spelling {
    char32_t letter;
    const char* ascii;
};
constexpr Spelling kSpellings[] = {
    {U'ß', "ss"}, {U'æ', "ae"}, {U'œ', "oe"}, {U'ø', "o"}, {U'ð', "d"}, {U'þ', "th"}, {U'ƒ', "f"},
    {U'ª', "a"},  {U'º', "o"},  {U'ı', "i"},  {U'ł', "l"}, {U'đ', "d"}, {U'ħ', "h"},  {U'ŧ', "t"},
};

// The sort key of a text: one primary unit per sorting letter, and beside it
// what sets an accented letter after its base letter when all else is equal.
// For ASCII the primary unit is the byte with its case folded, and the
// secondary one 0, so ASCII names keep plain folded byte order.
struct SortKey {
    std::vector<std::uint64_t> primary;
    std::vector<char32_t> secondary;
};

constexpr std::uint64_t Unit(char32_t c) { return std::uint64_t{c} << 32; }

SortKey keyOf(const QString& text) {
    SortKey key;
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x80) {
            const char32_t lower = c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
            key.primary.push_back(Unit(lower));
            key.secondary.push_back(0);
            continue;
        }
        if (!QChar::isLetter(c)) {
            // After every ASCII character, in code point order.
            key.primary.push_back(Unit(0x80) + c);
            key.secondary.push_back(c);
            continue;
        }
        const char32_t lower = QChar::toLower(c);
        const char* spelled = nullptr;
        for (const auto& s : kSpellings) {
            if (s.letter == lower) spelled = s.ascii;
        }
        char32_t base = 0;
        if (!spelled) {
            const QString parts = QChar::decomposition(lower);
            const char32_t first = parts.isEmpty() ? 0 : parts.at(0).unicode();
            if (first >= U'a' && first <= U'z') base = first;
        }
        if (spelled) {
            for (const char* p = spelled; *p; ++p) {
                key.primary.push_back(Unit(static_cast<char32_t>(*p)));
                key.secondary.push_back(c);
            }
        } else if (base != 0) {
            key.primary.push_back(Unit(base));
            key.secondary.push_back(c);
        } else {
            // A letter of another script: after y, before z.
            key.primary.push_back(Unit(U'y') + 1 + lower);
            key.secondary.push_back(c);
        }
    }
    return key;
}

}  // namespace

QString displayName(std::string_view bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!utf8.hasError()) return text;
    return fromCp1252(bytes);
}

bool displayLess(const QString& a, const QString& b) {
    // ASCII names keep the order the catalogue sorts by.
    const auto ascii = [](const QString& text) {
        return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    };
    if (ascii(a) && ascii(b)) {
        const QByteArray la = a.toLatin1();
        const QByteArray lb = b.toLatin1();
        return names::NameLessNoCase(std::string_view(la.constData(), static_cast<std::size_t>(la.size())),
                                     std::string_view(lb.constData(), static_cast<std::size_t>(lb.size())));
    }
    const SortKey ka = keyOf(a);
    const SortKey kb = keyOf(b);
    if (ka.primary != kb.primary) return ka.primary < kb.primary;
    return ka.secondary < kb.secondary;
}

UnitComboBox::UnitComboBox(QWidget* parent) : QComboBox(parent) {
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The user's own changes; the quiet ones below refresh by themselves.
    connect(this, &QComboBox::currentIndexChanged, this, &UnitComboBox::refreshElision);
}

int UnitComboBox::textRoom() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style draws the text 1 pixel in from each side of the field.
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width() - 2;
}

QString UnitComboBox::shownText() const { return Elision::shown(fontMetrics(), currentText(), textRoom()); }

void UnitComboBox::refreshElision() { m_elision.apply(this, currentText(), textRoom()); }

void UnitComboBox::paintEvent(QPaintEvent*) {
    // As QComboBox paints, with the text elided to its room.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = Elision::shown(fontMetrics(), option.currentText, textRoom());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void UnitComboBox::resizeEvent(QResizeEvent* event) {
    QComboBox::resizeEvent(event);
    refreshElision();
}

void UnitComboBox::changeEvent(QEvent* event) {
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) refreshElision();
}

int UnitComboBox::insertSortedQuietly(const QString& name) {
    const std::string bytes = name.toStdString();
    return insertSortedQuietly(std::string_view(bytes));
}

int UnitComboBox::insertSortedQuietly(std::string_view name) {
    const QString text = displayName(name);
    int position = count();
    for (int i = 0; i < count(); ++i) {
        if (displayLess(text, itemText(i))) {
            position = i;
            break;
        }
    }
    const int selected = currentIndex();
    // Inserting into an empty combo box would select the new entry.
    const QSignalBlocker quiet(this);
    insertItem(position, text, QByteArray(name.data(), static_cast<qsizetype>(name.size())));
    if (selected < 0) setCurrentIndex(-1);
    refreshElision();
    return position;
}

void UnitComboBox::setUnitsQuietly(const std::vector<Unit>& units, int selected) {
    const QSignalBlocker quiet(this);
    clear();
    int index = -1;
    for (const auto& unit : units) {
        if (unit.key == selected) index = count();
        addItem(unit.text, QByteArray(unit.name.data(), static_cast<qsizetype>(unit.name.size())));
        setItemData(count() - 1, unit.key, kKeyRole);
    }
    setCurrentIndex(index);
    refreshElision();
}

int UnitComboBox::currentKey() const {
    const QVariant key = currentIndex() < 0 ? QVariant() : itemData(currentIndex(), kKeyRole);
    return key.isValid() ? key.toInt() : kNoKey;
}

void UnitComboBox::clearQuietly() {
    const QSignalBlocker quiet(this);
    clear();
    refreshElision();
}

void UnitComboBox::selectQuietly(int index) {
    const QSignalBlocker quiet(this);
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
    refreshElision();
}

std::string UnitComboBox::currentBytes() const {
    if (currentIndex() < 0) return std::string();
    return currentData().toByteArray().toStdString();
}

int UnitComboBox::findBytes(std::string_view name) const {
    return findData(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
}

void UnitComboBox::hidePopup() {
    // Qt also hides a popup that is not shown (when the combo box itself is
    // hidden, for one); only a popup that was open closes up. A choice made
    // with the keyboard is applied only after the popup has hidden, so the
    // owner hears of it once the current event is done.
    const bool wasOpen = view() && view()->isVisible();
    QComboBox::hidePopup();
    if (wasOpen) QMetaObject::invokeMethod(this, &UnitComboBox::popupClosed, Qt::QueuedConnection);
}

void UnitComboBox::keyPressEvent(QKeyEvent* event) {
    const int before = currentIndex();
    QComboBox::keyPressEvent(event);
    emitIfChangedFrom(before);
}

void UnitComboBox::wheelEvent(QWheelEvent* event) {
    const int before = currentIndex();
    QComboBox::wheelEvent(event);
    emitIfChangedFrom(before);
}

void UnitComboBox::emitIfChangedFrom(int before) {
    // A change made while the popup is open closes up through hidePopup.
    if (currentIndex() != before && !(view() && view()->isVisible())) emit closedListStepped();
}

}  // namespace ui
