// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "ui/specieslist.h"

#include "ui/language.h"
#include "ui/namesearch.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontInfo>
#include <QHash>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

namespace orvane {
namespace {

qint64 SteadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A key that only changes what the next key types.
bool ChangesTheNextKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay;
    }
}

// The window's style with the open list as a plain list, as Windows' style
// opens it. A style whose pick-only list opens as a menu over the box
// (SH_ComboBox_Popup; Fusion, the default on Linux) ignores the list's
// maximum of visible rows and shows every item: 251 names as tall as the
// screen, over the window and its title bar, and on Wayland, where the
// compositor keeps a popup on the screen, slid to the screen's top. One for
// every list, kept until the application ends.
class PlainListStyle final : public QProxyStyle {
public:
    explicit PlainListStyle(const QString& key) : QProxyStyle(key) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        return hint == SH_ComboBox_Popup ? 0 : QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    static QStyle* instance() {
        static auto* const style = [] {
            auto* created = new PlainListStyle(QApplication::style()->name());
            created->setParent(qApp);
            return created;
        }();
        return style;
    }
};

QString Printable(const QString& text) {
    QString printable;
    std::copy_if(text.begin(), text.end(), std::back_inserter(printable), [](QChar c) { return c.isPrint(); });
    return printable;
}

// The widest of the texts' bounding widths at the font, as
// QFontMetrics::boundingRect gives them, which is how the toolkit's list
// sizes itself to its items. Measuring a text shapes it, which for the 251
// names costs more than the rest of the window's layout, so the texts are
// measured from the widest down by a bound that needs no shaping: a text of
// letters is no wider than its letters' advances less the first one's left
// and the last one's right side bearing, but for kerning and rounding, which
// add less than half an em (a third at most in Debian's fonts); measuring
// stops where the next text's bound, with that margin, falls short of the
// widest measured. A text with another character (a space, a digit, a sign),
// which the text may draw in another font than the character alone, and
// every text at a font that spaces or capitalizes its letters, is measured.
int WidestBoundingWidth(const QFont& font, const QStringList& texts) {
    const QFontMetrics exact(font);
    const QFontMetricsF metrics(font);
    const bool plain =
        font.letterSpacing() == 0 && font.wordSpacing() == 0 && font.capitalization() == QFont::MixedCase;
    // The texts share most of their letters: each letter's metrics are looked up once.
    QHash<QChar, qreal> advances;
    QHash<QChar, qreal> leftBearings;
    QHash<QChar, qreal> rightBearings;
    const auto cached = [](QHash<QChar, qreal>& cache, QChar c, const auto& measure) {
        auto known = cache.constFind(c);
        if (known == cache.cend()) {
            known = cache.insert(c, measure(c));
        }
        return *known;
    };
    const auto advance = [&](QChar c) { return metrics.horizontalAdvance(c); };
    const auto leftBearing = [&](QChar c) { return metrics.leftBearing(c); };
    const auto rightBearing = [&](QChar c) { return metrics.rightBearing(c); };
    struct Candidate {
        qreal bound;
        const QString* text;
    };
    std::vector<Candidate> candidates;
    candidates.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString& text : texts) {
        qreal bound = std::numeric_limits<qreal>::infinity();
        if (plain && !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); })) {
            bound = -cached(leftBearings, text.front(), leftBearing) - cached(rightBearings, text.back(), rightBearing);
            for (const QChar c : text) {
                bound += cached(advances, c, advance);
            }
        }
        candidates.push_back({bound, &text});
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.bound > b.bound; });
    const qreal margin = 1 + QFontInfo(font).pixelSize() / 2.0;
    int widest = 0;
    for (const Candidate& candidate : candidates) {
        if (candidate.bound + margin < widest) {
            break;
        }
        widest = std::max(widest, exact.boundingRect(*candidate.text).width());
    }
    return widest;
}

}  // namespace

SpeciesList::SpeciesList(QWidget* parent) : QComboBox(parent), clock_(&SteadyMilliseconds) {
    setEditable(false);
    // Japanese and Korean are typed through an input method, which sends
    // its text only to a widget that takes it.
    setAttribute(Qt::WA_InputMethodEnabled);
    // The names as compared are folded once, as the first name is typed,
    // and again after the items change.
    const auto forget = [this] { folded_.clear(); };
    connect(model(), &QAbstractItemModel::dataChanged, this, forget);
    connect(model(), &QAbstractItemModel::rowsInserted, this, forget);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, forget);
    connect(model(), &QAbstractItemModel::rowsMoved, this, forget);
    connect(model(), &QAbstractItemModel::modelReset, this, forget);
    connect(model(), &QAbstractItemModel::layoutChanged, this, forget);
}

// The popup made under a menu style keeps that style's view without a
// scroll bar: the plain list shows its own, as a list's popup does on every
// desktop, so that a mouse user sees that more names are there.
void SpeciesList::usePlainList() {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    if (style()->styleHint(QStyle::SH_ComboBox_Popup, &option, this) != 0) {
        setStyle(PlainListStyle::instance());
    }
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void SpeciesList::showPopup() {
    usePlainList();
    fitOpenList();
    QComboBox::showPopup();
}

// The open list is as wide as its widest item as the style draws it there:
// its view's widest row, with the view's frame and its vertical scroll bar,
// left of which the names stand. Measured as it opens, at the font and in
// the style it opens in.
void SpeciesList::fitOpenList() {
    QAbstractItemView* list = view();
    const int scrollBar =
        list->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
            ? 0
            : list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list->verticalScrollBar());
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() + scrollBar);
}

QSize SpeciesList::sizeHint() const {
    QStringList names;
    names.reserve(count());
    for (int i = 0; i < count(); ++i) {
        names.append(itemText(i));
    }
    const QFontMetrics metrics = fontMetrics();
    constexpr int kFrame = 2;
    const int lineHeight = metrics.height() + 2 * kFrame;
    if (names.isEmpty()) {
        return {0, lineHeight};
    }
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    const QSize contents(WidestBoundingWidth(font(), names), metrics.height());
    return {style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this).width(), lineHeight};
}

void SpeciesList::setClock(Clock clock) {
    clock_ = std::move(clock);
}

bool SpeciesList::searchUnderWay() const {
    const qint64 pause = std::max(kTypingPause, QApplication::keyboardInputInterval());
    return !typed_.isEmpty() && clock_() - lastKey_ <= pause;
}

// Printable text without Ctrl, Alt or Meta is typing; every other key but
// those that only change the next one ends the name and is the list's own
// (the arrow keys, Alt+Down, F4, Home, End).
void SpeciesList::keyPressEvent(QKeyEvent* event) {
    if (ChangesTheNextKey(event->key())) {
        QComboBox::keyPressEvent(event);
        return;
    }
    const QString text = event->text();
    const bool typing = !text.isEmpty() && text.at(0).isPrint() &&
                        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
    if (!typing || (event->key() == Qt::Key_Space && !searchUnderWay())) {
        typed_.clear();
        QComboBox::keyPressEvent(event);
        return;
    }
    search(text);
    event->accept();
}

// The committed text is typed; the text being composed (preedit) only keeps
// the name going, however long the composing takes.
void SpeciesList::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = Printable(event->commitString());
    if (!committed.isEmpty() && committed.trimmed().isEmpty() && !searchUnderWay()) {
        typed_.clear();
        showPopup();
    } else if (!committed.isEmpty()) {
        search(committed);
    } else if (!event->preeditString().isEmpty() && searchUnderWay()) {
        lastKey_ = clock_();
    }
    int cursor = static_cast<int>(event->preeditString().size());
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            cursor = std::clamp(attribute.start, 0, static_cast<int>(event->preeditString().size()));
        }
    }
    compose(event->preeditString(), cursor);
    event->accept();
}

QStringList SpeciesList::Names(Language language) {
    QStringList names;
    const auto& table = SpeciesNames(language);
    names.reserve(static_cast<qsizetype>(table.size()));
    for (const std::string_view name : table) {
        names.append(i18n::FromUtf8(name));
    }
    return names;
}

void SpeciesList::showSpecies(Language language) {
    addItems(Names(language));
    language_ = language;
    folded_.clear();
}

std::string SpeciesList::chosenSpecies() const {
    const int row = currentIndex();
    return row >= 0 && static_cast<std::size_t>(row) < kSpeciesCount && language_
               ? std::string(SpeciesNames()[static_cast<std::size_t>(row)])
               : std::string();
}

const QStringList& SpeciesList::foldedNames(int index) const {
    if (folded_.size() != static_cast<std::size_t>(count())) {
        folded_.clear();
        folded_.reserve(static_cast<std::size_t>(count()));
        for (int i = 0; i < count(); ++i) {
            QStringList names{SearchFolded(itemText(i))};
            QStringList keys = itemData(i, kSearchKeysRole).toStringList();
            if (language_ && static_cast<std::size_t>(i) < kSpeciesCount) {
                keys += SpeciesSearchKeys(*language_, static_cast<std::size_t>(i));
            }
            for (const QString& key : keys) {
                names.append(SearchFolded(key));
            }
            folded_.push_back(std::move(names));
        }
    }
    return folded_[static_cast<std::size_t>(index)];
}

void SpeciesList::compose(const QString& preedit, int cursor) {
    if (preedit == preedit_ && cursor == preeditCursor_) {
        return;
    }
    preedit_ = preedit;
    preeditCursor_ = cursor;
    update();
    // The toolkit tells the input method where the cursor is only as the
    // list takes the focus; the composed text moves it.
    if (hasFocus()) {
        QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
    }
}

// Where the box shows its text.
QRect SpeciesList::textField() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
}

// The composed text as far as the box shows it: its end, where the cursor
// usually is, when it is wider than the box.
QString SpeciesList::shownPreedit() const {
    return fontMetrics().elidedText(preedit_, Qt::ElideLeft, std::max(textField().width(), 0));
}

QVariant SpeciesList::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImCursorRectangle: {
        const QRect field = textField();
        const QString shown = shownPreedit();
        // The cursor within what is shown; the part cut off is at the start.
        const int hidden = static_cast<int>(preedit_.size() - shown.size());
        const int inShown = std::clamp(preeditCursor_ - hidden, 0, static_cast<int>(shown.size()));
        const int x = field.left() + fontMetrics().horizontalAdvance(shown.left(inShown));
        const int height = std::min(fontMetrics().height(), field.height());
        return QRect(x, field.top() + (field.height() - height) / 2, 1, height);
    }
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition:
        return 0;
    case Qt::ImSurroundingText:
    case Qt::ImCurrentSelection:
        return QString();
    default:
        return QComboBox::inputMethodQuery(query);
    }
}

void SpeciesList::paintEvent(QPaintEvent* event) {
    if (preedit_.isEmpty()) {
        QComboBox::paintEvent(event);
        return;
    }
    // As the toolkit draws the box, the composed text in place of the item.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = shownPreedit();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    QFont underlined = font();
    underlined.setUnderline(true);
    painter.setFont(underlined);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

// What was composed and not committed is the input method's to end (it
// commits or drops it as the focus leaves); the box no longer shows it.
void SpeciesList::focusOutEvent(QFocusEvent* event) {
    compose({}, 0);
    QComboBox::focusOutEvent(event);
}

bool SpeciesList::startsWith(int index, const QString& folded) const {
    const QStringList& names = foldedNames(index);
    return std::any_of(names.begin(), names.end(), [&](const QString& name) { return name.startsWith(folded); });
}

void SpeciesList::search(const QString& text) {
    if (!searchUnderWay()) {
        typed_.clear();
    }
    lastKey_ = clock_();
    typed_ += text;
    const QString name = SearchFolded(typed_);
    if (name.isEmpty()) {
        return;
    }
    QStringList typedAs{name};
    if (language_ == Language::Japanese) {
        typedAs += RomajiReadings(typed_);
    }
    // The ways to read what has been typed, the first preferred ("rizaadon"
    // as リザードン before リザード-and-an-n-waiting).
    const auto select = [&](auto matches) {
        for (const QString& typed : typedAs) {
            for (int i = 0; i < count(); ++i) {
                const QStringList& item = foldedNames(i);
                if (std::any_of(item.begin(), item.end(),
                                [&](const QString& itemName) { return matches(itemName, typed); })) {
                    setCurrentIndex(i);
                    return true;
                }
            }
        }
        return false;
    };
    // A whole name first ("Mew", not "Mewtwo"), then the first that starts
    // with what has been typed.
    if (select([](const QString& itemName, const QString& typed) { return itemName == typed; }) ||
        select([](const QString& itemName, const QString& typed) { return itemName.startsWith(typed); })) {
        return;
    }
    // The same letter again: the next item that starts with it, round the list.
    const QString letter = name.left(1);
    if (name == QString(name.size(), letter.at(0))) {
        for (int step = 1; step <= count(); ++step) {
            const int i = (std::max(currentIndex(), 0) + step) % count();
            if (startsWith(i, letter)) {
                setCurrentIndex(i);
                break;
            }
        }
    }
}

}  // namespace orvane
