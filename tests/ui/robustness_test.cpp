// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// Thousands of random user actions against the real window: typing any text
// into any box, picking species, every menu item, the option buttons, Reset
// and Calculate, with each refusal answered in the real message box. After
// every step the window must be in a state the tool allows.
//
// ORVANE_GUI_SEED and ORVANE_GUI_STEPS choose another run; a failure names
// the seed and the step.
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTimer>
#include <QtTest>

#include "engine/request.h"
#include "tests/support/testsupport.h"

using orvane::testing::WindowFixture;
using orvane::testing::WindowState;

// Keeps a small model of the window, two flags for simple mode and recalculation, and compares it
// with the real controls after each random step. Everything else is read back from the window. A
// calculation is run a second time by calling the engine directly, with the inputs read off the
// controls and the DVs shown before the click, and the window must then agree with the engine's
// refusal or with its rows. The choices come from one seeded generator, so a seed stands for one
// sequence of actions.
class RobustnessTest : public QObject {
    Q_OBJECT

private slots:
    void randomActionsKeepTheWindowConsistent();

private:
    enum class Box { Level, Stat, Effort };
    QString randomText(Box box);
    QString where(int step) const { return QStringLiteral("seed %1, step %2").arg(seed_).arg(step); }

    WindowFixture f;
    // Each draw moves the sequence on, so adding, removing or reordering draws makes an old seed
    // stand for another run.
    QRandomGenerator random_;
    quint32 seed_ = 20261222;
};

// Mostly a number that the box accepts, so that many calculations run;
// otherwise any text, or a number out of bounds.
QString RobustnessTest::randomText(Box box) {
    static const QString alphabet = QStringLiteral("0123456789.-+ ,eExa\u00e9\u0663");
    // 19 draws in 20 return from the inner switch; the twentieth falls through to the odd texts
    // below. The upper bounds are exclusive, so a level is 1 to 100 here.
    if (random_.bounded(20) < 19) {
        switch (box) {
        case Box::Level:
            return QString::number(static_cast<int>(random_.bounded(1, 101)));
        case Box::Stat:
            return QString::number(static_cast<int>(random_.bounded(5, 400)));
        case Box::Effort:
            return QString::number(static_cast<int>(random_.bounded(2, 65026)));
        }
    }
    switch (random_.bounded(4)) {
    case 0: {
        QString text;
        // The length is 0 to 6, so the box may also be left empty.
        const int length = static_cast<int>(random_.bounded(7));
        for (int i = 0; i < length; ++i) {
            text += alphabet[static_cast<int>(random_.bounded(static_cast<quint32>(alphabet.size())))];
        }
        return text;
    }
    case 1:
        return QString::number(static_cast<int>(random_.bounded(-50000, 70000)));
    case 2:
        return QString::number(static_cast<int>(random_.bounded(0, 120)));
    default:
        // A number from 0 up to 1100 with no, one or two decimals.
        return QString::number(random_.bounded(1100.0), 'f', static_cast<int>(random_.bounded(3)));
    }
}

void RobustnessTest::randomActionsKeepTheWindowConsistent() {
    // The seed is stored in the member because where() puts it into the message of each failure.
    seed_ = qEnvironmentVariableIsSet("ORVANE_GUI_SEED") ? qEnvironmentVariable("ORVANE_GUI_SEED").toUInt() : seed_;
    const int steps =
        qEnvironmentVariableIsSet("ORVANE_GUI_STEPS") ? qEnvironmentVariableIntValue("ORVANE_GUI_STEPS") : 4000;
    random_.seed(seed_);
    f.open();

    // Refusals go to the real modal box, answered with its OK button.
    QStringList answered;
    f.window->setMessageHandler([&](QWidget* parent, const QString& message) {
        // The click is queued before the box opens: a modal box that blocks its caller leaves no
        // later moment to press OK, but its event loop still runs the timer.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr) {
                answered << box->text();
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            }
        });
        orvane::OrvaneForm::showMessageBox(parent, message);
    });

    bool simple = true;
    bool recalculate = false;
    int calculations = 0;
    int refusals = 0;
    for (int step = 0; step < steps; ++step) {
        // Taken before the action: a refusal must leave this state as it was, and a calculation
        // starts from its DV rows.
        const WindowState before = f.state();
        // Of the 16 values, 0 to 6 type into a box, 7 to 12 are one action each, and 13 to 15
        // reach the default and calculate.
        const int action = static_cast<int>(random_.bounded(16));
        bool calculated = false;
        orvane::RequestInputs inputs;
        switch (action) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6: {
            const int box = static_cast<int>(random_.bounded(11));
            // 0 is the level, 1 to 5 are stats 0 to 4, and 6 to 10 are efforts 0 to 4; a draw of 8
            // types into effort 2.
            QLineEdit* edit = box == 0 ? f.level() : box <= 5 ? f.stat(box - 1) : f.effort(box - 6);
            f.type(edit, randomText(box == 0 ? Box::Level : box <= 5 ? Box::Stat : Box::Effort));
            break;
        }
        case 7:
            f.species()->setCurrentIndex(static_cast<int>(random_.bounded(251)));
            break;
        case 8:
            f.action("simplemnu")->trigger();
            simple = true;
            break;
        case 9:
            f.action("complexmnu")->trigger();
            simple = false;
            break;
        case 10:
            f.action("recalcmenu")->trigger();
            recalculate = !recalculate;
            break;
        case 11:
            f.click(f.reset());
            // Reset ends recalculation but leaves the choice of simple or complex, so the other
            // flag stays.
            recalculate = false;
            break;
        case 12:
            f.click(f.option(static_cast<int>(random_.bounded(2))));
            break;
        default: {
            // What the window hands to the engine, read off the controls.
            inputs.species = f.species()->currentText().toStdString();
            inputs.level = f.level()->text().toStdString();
            for (int k = 0; k < 5; ++k) {
                inputs.stats[static_cast<std::size_t>(k)] = f.stat(k)->text().toStdString();
                inputs.efforts[static_cast<std::size_t>(k)] = f.effort(k)->text().toStdString();
            }
            inputs.training = f.option(0)->isChecked() ? orvane::Training::Wild : orvane::Training::FullyTrained;
            inputs.simple = simple;
            inputs.recalculate = recalculate;
            // Emptied before the click, so that it holds only what this calculation answers.
            answered.clear();
            f.click(f.calculate());
            calculated = true;
            ++calculations;
            break;
        }
        }

        const WindowState after = f.state();
        const QString at = where(step);
        QVERIFY2(after.simpleChecked == simple && after.complexChecked == !simple, qPrintable(at));
        for (const bool enabled : after.effortEnabled) {
            // The effort boxes are open only in complex mode, and the option buttons below only in
            // simple mode.
            QVERIFY2(enabled == !simple, qPrintable(at));
        }
        QVERIFY2(after.optionEnabled[0] == simple && after.optionEnabled[1] == simple, qPrintable(at));
        QVERIFY2(after.recalculateChecked == recalculate, qPrintable(at));
        QVERIFY2(after.caption == (recalculate ? "Recalculate DV" : "Calculate DV"), qPrintable(at));
        // Exactly one option stays chosen, even while both are disabled.
        QVERIFY2(after.wild != after.fullyTrained, qPrintable(at));
        QVERIFY2(after.rows[2] == after.rows[3], qPrintable(at));
        QVERIFY2(QApplication::activeModalWidget() == nullptr, qPrintable(at));

        if (!calculated) {
            continue;
        }
        // The engine, run on the same inputs and the DVs shown before, says what
        // the window must show now.
        orvane::DvPossibilities dvs;
        for (int k = 0; k < 5; ++k) {
            // The rows from before the click, since a recalculation narrows the DVs already shown.
            dvs.SetRow(k, before.rows[k]);
        }
        std::string pokemon;
        const auto message = orvane::CalculationRequest(inputs, pokemon, dvs);
        if (message) {
            ++refusals;
            const std::string_view text = orvane::MessageText(*message);
            // Comparing whole lists checks the text and also that exactly one box appeared. The
            // length is passed because a string_view need not end in a null.
            QVERIFY2(answered == QStringList{QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()))},
                     qPrintable(at));
            QVERIFY2(after == before, qPrintable(at));
            continue;
        }
        QVERIFY2(answered.isEmpty(), qPrintable(at));
        for (int k = 0; k < 5; ++k) {
            QVERIFY2(after.rows[k] == dvs.Row(k), qPrintable(at));
            if (recalculate) {
                // A row is a set of bits, and recalculating may only remove some. From 0110 to
                // 0100 passes; 1000 would leave 1000 & ~0110 = 1000, a DV that was not there
                // before.
                QVERIFY2((after.rows[k] & ~before.rows[k]) == 0, qPrintable(at));
            }
        }
    }
    qInfo("%d random steps from seed %u: %d calculations, %d of them refused", steps, seed_, calculations, refusals);
    f.close();
}

QTEST_MAIN(RobustnessTest)
#include "robustness_test.moc"
