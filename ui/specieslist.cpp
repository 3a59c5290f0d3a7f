// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "ui/specieslist.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <utility>

namespace orvane {
namespace {

qint64 SteadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A name as it is compared. The kana's voicing marks (dakuten and
// handakuten) are kept and composed again with their kana, so that "ハ" is
// neither "バ" nor "パ"; composing also makes Hangul syllables whole again.
QString Folded(const QString& name) {
    constexpr char16_t kVoicedMark = u'\u3099';
    constexpr char16_t kSemiVoicedMark = u'\u309a';
    const QString decomposed = name.normalized(QString::NormalizationForm_KD);
    QString plain;
    plain.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (!c.isMark() || c == kVoicedMark || c == kSemiVoicedMark) {
            plain.append(c);
        }
    }
    QString folded = plain.normalized(QString::NormalizationForm_C).toCaseFolded();
    // Hiragana (ぁ ... ゖ, and the iteration marks ゝ ゞ) as their katakana.
    for (QChar& c : folded) {
        const char16_t u = c.unicode();
        if ((u >= u'\u3041' && u <= u'\u3096') || u == u'\u309d' || u == u'\u309e') {
            c = QChar(static_cast<char16_t>(u + 0x60));
        }
    }
    return folded;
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

}  // namespace

SpeciesList::SpeciesList(QWidget* parent) : QComboBox(parent), clock_(&SteadyMilliseconds) {
    setEditable(false);
    // Japanese and Korean are typed through an input method, which sends
    // its text only to a widget that takes it.
    setAttribute(Qt::WA_InputMethodEnabled);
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
    QComboBox::showPopup();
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
    event->accept();
}

bool SpeciesList::startsWith(int index, const QString& folded) const {
    if (Folded(itemText(index)).startsWith(folded)) {
        return true;
    }
    const QStringList keys = itemData(index, kSearchKeysRole).toStringList();
    return std::any_of(keys.begin(), keys.end(), [&](const QString& key) { return Folded(key).startsWith(folded); });
}

void SpeciesList::search(const QString& text) {
    if (!searchUnderWay()) {
        typed_.clear();
    }
    lastKey_ = clock_();
    typed_ += text;
    const QString name = Folded(typed_);
    if (name.isEmpty()) {
        return;
    }
    for (int i = 0; i < count(); ++i) {
        if (startsWith(i, name)) {
            setCurrentIndex(i);
            return;
        }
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
