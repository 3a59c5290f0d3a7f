// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// The reader of the translations that the window tests expect
// (Translations, tests/support/testsupport.h): a finished translation is
// the one expected; a missing, empty, unfinished, vanished or obsolete one,
// or a source held twice without its comment, is none, so that a test that
// expects it stops rather than pass.
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include "tests/support/testsupport.h"

using orvane::testing::LanguageCodes;
using orvane::testing::Translations;

class ExpectedTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsWhatTheFileHolds_data();
    void readsWhatTheFileHolds();
    void englishIsTheSource();
    void everyLanguageOfTheBuildHasItsFile();

private:
    QString path_;
};

void ExpectedTranslationsTest::initTestCase() {
    path_ = QStringLiteral(ORVANE_TEST_SAMPLE_TS);
    QVERIFY2(QFileInfo::exists(path_), qPrintable(path_));
}

void ExpectedTranslationsTest::readsWhatTheFileHolds_data() {
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("comment");   // null: none given
    QTest::addColumn<QString>("expected");  // null: none
    const auto row = [](const char* name, const char* context, const char* source, const char* comment,
                        const char* expected) {
        QTest::newRow(name) << QString::fromUtf8(context) << QString::fromUtf8(source) << QString::fromUtf8(comment)
                            << QString::fromUtf8(expected);
    };
    row("finished", "Form", "Finished", nullptr, "Fertig");
    row("entities as the file writes them", "Form", "Spaced&", nullptr, "mit\u00a0Raum &");
    row("in its own context", "Other", "Elsewhere", nullptr, "Anderswo");
    row("by its comment", "Form", "%1 %2", "second", "%2 %1");
    row("unfinished", "Form", "Unfinished", nullptr, nullptr);
    row("vanished", "Form", "Vanished", nullptr, nullptr);
    row("obsolete", "Form", "Obsolete", nullptr, nullptr);
    row("empty", "Form", "Empty", nullptr, nullptr);
    row("missing", "Form", "Missing", nullptr, nullptr);
    row("in another context", "Form", "Elsewhere", nullptr, nullptr);
    row("twice without the comment", "Form", "%1 %2", nullptr, nullptr);
    row("another comment", "Form", "%1 %2", "third", nullptr);
}

void ExpectedTranslationsTest::readsWhatTheFileHolds() {
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, comment);
    QFETCH(QString, expected);
    const Translations translations = Translations::FromFile(path_);
    QString fault;
    const QByteArray commentUtf8 = comment.toUtf8();
    const std::optional<QString> found = translations.find(
        qPrintable(context), source.toUtf8().constData(), comment.isNull() ? nullptr : commentUtf8.constData(), &fault);
    if (expected.isNull()) {
        QVERIFY2(!found.has_value(), qPrintable(found.value_or(QString())));
        QVERIFY2(fault.contains(source) && fault.contains(QLatin1String("orvane_xx.ts")), qPrintable(fault));
    } else {
        QVERIFY2(found.has_value(), qPrintable(fault));
        QCOMPARE(*found, expected);
    }
}

void ExpectedTranslationsTest::englishIsTheSource() {
    QCOMPARE(Translations(QStringLiteral("en"))("Form", "Missing"), QStringLiteral("Missing"));
}

// The build names a Qt Linguist file for every language but English, each
// with the window's captions, which no language writes as English does.
void ExpectedTranslationsTest::everyLanguageOfTheBuildHasItsFile() {
    for (const QString& code : LanguageCodes().mid(1)) {
        const QString calculate = Translations(code)("orvane::OrvaneForm", "Calculate DV");
        QVERIFY2(!calculate.isEmpty() && calculate != QLatin1String("Calculate DV"), qPrintable(code));
    }
}

QTEST_GUILESS_MAIN(ExpectedTranslationsTest)
#include "expected_translations_test.moc"
