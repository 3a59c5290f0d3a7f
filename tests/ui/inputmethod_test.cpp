// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// The window typed into through a real input method: IBus with its Anthy and
// Hangul engines, real X keys from xdotool, on the xcb platform. Runs under
// run_with_ibus.sh, which starts the X server, the D-Bus session and the
// IBus daemon; each test chooses its engine once the window has the keyboard.
#include <QFile>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <utility>

#include "tests/support/testsupport.h"
#include "ui/language.h"

using orvane::testing::kBulbasaurAt10;
using orvane::testing::kBulbasaurAt10Wild;
using orvane::testing::WindowFixture;

namespace {

// What input methods send a widget: the texts being composed and committed,
// in their order.
class InputMethodText : public QObject {
public:
    explicit InputMethodText(QWidget* widget) { widget->installEventFilter(this); }
    [[nodiscard]] const QStringList& composed() const { return composed_; }
    [[nodiscard]] QString committed() const { return committed_; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::InputMethod) {
            const auto* im = static_cast<QInputMethodEvent*>(event);
            committed_ += im->commitString();
            if (!im->preeditString().isEmpty()) {
                composed_ << im->preeditString();
            }
        }
        return false;
    }

private:
    QStringList composed_;
    QString committed_;
};

// The last text cursor location that IBus has told its panel (the test's
// own, scripts/lib/ibus_panel.py), in screen pixels; empty before the first.
QRect ToldCursor() {
    QFile log(qEnvironmentVariable("ORVANE_IBUS_CURSOR_LOG"));
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    const QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.isEmpty()) {
        return {};
    }
    const QStringList numbers = lines.last().split(QLatin1Char(' '));
    if (numbers.size() != 4) {
        return {};
    }
    return {numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt()};
}

// The columns of `widget`'s rendering that differ from `blank`'s, or -1.
int LastInkColumn(const QImage& blank, QWidget* widget) {
    const QImage drawn = widget->grab().toImage();
    for (int x = drawn.width() - 1; x >= 0; --x) {
        for (int y = 0; y < drawn.height(); ++y) {
            if (drawn.pixel(x, y) != blank.pixel(x, y)) {
                return x;
            }
        }
    }
    return -1;
}

}  // namespace

class InputMethodTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() {
        f.close();
        orvane::i18n::Use(orvane::Language::English);
    }

    void anthyTypesTheLevelInFullWidthDigits();
    void anthyComposesANameAtTheList();
    void hangulCommitsAName();
    void aWholeNameCommittedWinsOverALongerOne_data();
    void aWholeNameCommittedWinsOverALongerOne();

private:
    // Opens the window in `language` with the control named `control` focused and the keyboard
    // the window's, and chooses IBus's engine `engine` for it.
    void openWith(orvane::Language language, const QString& control, const QString& engine);
    // Types `keys` (xdotool's arguments) as real X keys.
    void press(const QStringList& keys) const;

    WindowFixture f;
    QString xdotool_;
};

void InputMethodTest::initTestCase() {
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb") && qEnvironmentVariableIsSet("IBUS_ADDRESS") &&
                 qEnvironmentVariableIsSet("ORVANE_IBUS_CURSOR_LOG"),
             "run through tests/ui/run_with_ibus.sh");
    xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    const QString setxkbmap = QStandardPaths::findExecutable(QStringLiteral("setxkbmap"));
    QVERIFY2(!xdotool_.isEmpty() && !setxkbmap.isEmpty(), "xdotool or setxkbmap is not installed");
    // The US layout holds every key typed.
    QCOMPARE(QProcess::execute(setxkbmap, {QStringLiteral("-layout"), QStringLiteral("us")}), 0);
}

void InputMethodTest::openWith(orvane::Language language, const QString& control, const QString& engine) {
    f.close();
    orvane::i18n::Use(language);
    f.open();
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    auto* target = f.find<QWidget>(control);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    // Its status is no guide: IBus 1.5.27's command fails after choosing
    // the engine. The engine it then names is.
    QProcess choose;
    choose.start(QStringLiteral("ibus"), {QStringLiteral("engine"), engine});
    QVERIFY(choose.waitForFinished(30000));
    QProcess current;
    current.start(QStringLiteral("ibus"), {QStringLiteral("engine")});
    QVERIFY(current.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(current.readAllStandardOutput()).trimmed(), engine);
}

void InputMethodTest::press(const QStringList& keys) const {
    QStringList arguments = keys;
    arguments.insert(1, QStringLiteral("--delay"));
    arguments.insert(2, QStringLiteral("50"));
    QProcess typing;
    typing.start(xdotool_, arguments);
    // The window takes each key as it comes, as it would from a person.
    QTRY_VERIFY_WITH_TIMEOUT(typing.state() == QProcess::NotRunning, 20000);
    QCOMPARE(typing.exitCode(), 0);
}

// "10" in Anthy's usual hiragana mode is "１０", committed by Return: the
// level box holds it, and the calculation reads it as level 10.
void InputMethodTest::anthyTypesTheLevelInFullWidthDigits() {
    openWith(orvane::Language::Japanese, QStringLiteral("leveltxt"), QStringLiteral("anthy"));
    if (QTest::currentTestFailed()) {
        return;
    }
    InputMethodText arrived(f.level());
    press({QStringLiteral("type"), QStringLiteral("10")});
    if (QTest::currentTestFailed()) {
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(arrived.composed().contains(QStringLiteral("１０")), 20000);
    press({QStringLiteral("key"), QStringLiteral("Return")});
    if (QTest::currentTestFailed()) {
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(f.level()->text(), QStringLiteral("１０"), 20000);
    QCOMPARE(arrived.committed(), QStringLiteral("１０"));
    f.species()->setCurrentIndex(0);  // フシギダネ, Bulbasaur
    f.typeStats(kBulbasaurAt10.stats);
    f.click(f.calculate());
    QVERIFY(f.messages.isEmpty());
    QCOMPARE(f.rows(), kBulbasaurAt10Wild);
}

// "hitokage" in Anthy is ひとかげ being composed: the closed list shows it,
// the input method is told the cursor's place in the box as it grows, and
// nothing is picked until Return commits it, which picks ヒトカゲ.
void InputMethodTest::anthyComposesANameAtTheList() {
    openWith(orvane::Language::Japanese, QStringLiteral("pokemoncmb"), QStringLiteral("anthy"));
    if (QTest::currentTestFailed()) {
        return;
    }
    QWidget* list = f.species();
    const QImage blank = list->grab().toImage();
    const QRect box(list->mapTo(f.window.get(), QPoint(0, 0)), list->size());
    InputMethodText arrived(list);
    press({QStringLiteral("type"), QStringLiteral("hito")});
    if (QTest::currentTestFailed()) {
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(arrived.composed().contains(QStringLiteral("ひと")), 20000);
    const int hito = LastInkColumn(blank, list);
    QVERIFY2(hito >= 0, "nothing of ひと is shown");
    const QRect cursorAtHito = QGuiApplication::inputMethod()->cursorRectangle().toRect();
    QVERIFY(box.contains(cursorAtHito));
    // IBus is told where its windows open: at the end of ひと, in the box.
    const auto onScreen = [this](const QRect& rect) {
        return QRect(f.window->mapToGlobal(rect.topLeft()), rect.size());
    };
    QTRY_COMPARE_WITH_TIMEOUT(ToldCursor(), onScreen(cursorAtHito), 20000);
    press({QStringLiteral("type"), QStringLiteral("kage")});
    if (QTest::currentTestFailed()) {
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(arrived.composed().contains(QStringLiteral("ひとかげ")), 20000);
    QVERIFY(LastInkColumn(blank, list) > hito);
    const QRect cursorAtHitokage = QGuiApplication::inputMethod()->cursorRectangle().toRect();
    QVERIFY(box.contains(cursorAtHitokage) && cursorAtHitokage.x() > cursorAtHito.x());
    QTRY_COMPARE_WITH_TIMEOUT(ToldCursor(), onScreen(cursorAtHitokage), 20000);
    QCOMPARE(f.species()->currentIndex(), -1);
    press({QStringLiteral("key"), QStringLiteral("Return")});
    if (QTest::currentTestFailed()) {
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(f.species()->currentText(), QStringLiteral("ヒトカゲ"), 20000);
    QCOMPARE(arrived.committed(), QStringLiteral("ひとかげ"));
}

// On the two-set Korean layout, v k d l f l is 파이리: ibus-hangul commits
// each syllable as the next begins, the last on Return.
void InputMethodTest::hangulCommitsAName() {
    openWith(orvane::Language::Korean, QStringLiteral("pokemoncmb"), QStringLiteral("hangul"));
    if (QTest::currentTestFailed()) {
        return;
    }
    InputMethodText arrived(f.species());
    press({QStringLiteral("type"), QStringLiteral("vkdlfl")});
    if (QTest::currentTestFailed()) {
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(arrived.composed().contains(QStringLiteral("리")), 20000);
    press({QStringLiteral("key"), QStringLiteral("Return")});
    if (QTest::currentTestFailed()) {
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(arrived.committed(), QStringLiteral("파이리"), 20000);
    QCOMPARE(f.species()->currentText(), QStringLiteral("파이리"));
}

// A whole name committed by the input method is chosen over a longer one
// that starts with it: さんだー is サンダー, not サンダース (which comes first);
// on the two-set Korean layout, a b is 뮤, not 뮤츠.
void InputMethodTest::aWholeNameCommittedWinsOverALongerOne_data() {
    QTest::addColumn<orvane::Language>("language");
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("anthy") << orvane::Language::Japanese << QStringLiteral("anthy") << QStringLiteral("sanda-")
                           << QStringLiteral("さんだー") << QStringLiteral("サンダー");
    QTest::newRow("hangul") << orvane::Language::Korean << QStringLiteral("hangul") << QStringLiteral("ab")
                            << QStringLiteral("뮤") << QStringLiteral("뮤");
}

void InputMethodTest::aWholeNameCommittedWinsOverALongerOne() {
    QFETCH(orvane::Language, language);
    QFETCH(QString, engine);
    QFETCH(QString, keys);
    QFETCH(QString, committed);
    QFETCH(QString, chosen);
    openWith(language, QStringLiteral("pokemoncmb"), engine);
    if (QTest::currentTestFailed()) {
        return;
    }
    InputMethodText arrived(f.species());
    press({QStringLiteral("type"), keys});
    if (QTest::currentTestFailed()) {
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(arrived.composed().contains(committed), 20000);
    press({QStringLiteral("key"), QStringLiteral("Return")});
    if (QTest::currentTestFailed()) {
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(arrived.committed(), committed, 20000);
    QCOMPARE(f.species()->currentText(), chosen);
}

QTEST_MAIN(InputMethodTest)
#include "inputmethod_test.moc"
