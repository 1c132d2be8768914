// SPDX-License-Identifier: MIT
// The windows in every language they speak: each caption drawn whole in
// its control with the fonts the program uses, menus whose access keys
// differ, numbers grouped as the language groups them, plural forms chosen
// by the language's rule.
#include <QCoreApplication>
#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "layout_checks.h"
#include "main_window.h"
#include "map_files.h"
#include "modal_answerer.h"
#include "scratch_folder.h"
#include "shared/application.h"
#include "test_main.h"
#include "viewer/form2.h"
#include "widgets.h"

namespace {

const char* const kLanguages[] = {"de", "fr", "es", "pl", "ru", "pt_BR", "zh_CN"};

}  // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

    // Each button of the box a conflicting import brings up, as
    // "text|role|default", in the box's order; the box is answered with
    // Skip Them.
    static QStringList ConflictBoxButtons()
    {
        ScratchFolder folder;
        if (!folder.IsValid() || !QDir().mkdir("downloads"))
            return {"no scratch folder"};
        WriteMap("x.mpr", {"Ours"});
        WriteMap("downloads/x.mpr", {"Theirs"});
        const auto form1 = ShowMainWindow();
        QStringList buttons;
        ModalAnswerer answerer({[&buttons](QMessageBox& box) {
            for (QAbstractButton* button : box.buttons())
                buttons << QStringLiteral("%1|%2|%3")
                               .arg(button->text())
                               .arg(box.buttonRole(button))
                               .arg(button == box.defaultButton());
            box.button(QMessageBox::Ok)->click();
        }});
        if (!Drop(*form1, {"downloads/x.mpr"}) || !QTest::qWaitFor([&] { return !answerer.boxes.isEmpty(); }))
            return {"no box came up"};
        return buttons;
    }

private slots:
    void cleanup() { UseLanguage(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void everyWindow_showsEachCaptionWhole_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : kLanguages)
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void everyWindow_showsEachCaptionWhole()
    {
        QFETCH(QString, language);
        QVERIFY(UseLanguage(QLocale(language)));
        ScratchFolder folder;
        QVERIFY(folder.IsValid());
        WriteMap("a.mpr", {"Alpha", "SNOW", "126", "126"});
        WriteMap("b.mps");
        const auto form1 = ShowMainWindow();
        QVERIFY(form1->windowTitle() != "Quellmir - By the Quellmir developers (quellmir@example.org)");
        QVERIFY(LabelText(*form1, "Label12").contains(language == "zh_CN" ? QString() : QStringLiteral(" ")));

        QStringList faults = CaptionsThatDoNotFit(*form1) + MenusThatDoNotFit(*form1) + LayoutFaults(*form1);
        QVERIFY(ShowSearchResults(*form1));
        faults += CaptionsThatDoNotFit(*form1);
        // The dialogs as they come up, with their menu bars laid out; a box
        // would mean a window that failed, and is answered so as not to hang.
        ModalAnswerer answerer;
        Child<Form2>(*form1, "Form2")->SetMap({"Alpha", "a.mpr", {}});
        for (const char* name : {"Form2", "Form3"}) {
            auto* dialog = Child<QDialog>(*form1, name);
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            for (const QMenuBar* bar : dialog->findChildren<QMenuBar*>())
                QTRY_COMPARE(bar->width(), dialog->width());
            faults += CaptionsThatDoNotFit(*dialog) + MenusThatDoNotFit(*dialog) + LayoutFaults(*dialog);
            dialog->hide();
        }
        QVERIFY2(answerer.boxes.isEmpty(), qPrintable(answerer.Texts().join('\n')));
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The core's failures as the windows word them: the sentence in the
    // language, the file and the reason in it.
    void coresFailure_isWordedInTheLanguage()
    {
        ScratchFolder folder;
        QVERIFY(folder.IsValid());
        WriteFile("bad.mpr", "no header at all\r\n");
        QVERIFY(UseLanguage(QLocale("de")));
        ModalAnswerer answerer;
        const auto form1 = ShowMainWindow();
        QTRY_COMPARE(answerer.boxes.size(), 1);
        QVERIFY2(answerer.boxes[0].text.startsWith(QString::fromUtf8("Die Karte „bad.mpr“ kann nicht gelesen werden: ")),
                 qPrintable(answerer.boxes[0].text));
    }

    // Qt's own buttons and dialogs, from Qt's catalog for the language.
    void qtsOwnTexts_speakTheLanguage_data() { everyWindow_showsEachCaptionWhole_data(); }

    void qtsOwnTexts_speakTheLanguage()
    {
        QFETCH(QString, language);
        QVERIFY(UseLanguage(QLocale(language)));
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        QVERIFY2(cancel != "Cancel" && !cancel.isEmpty(), qPrintable(cancel));
    }

    // The import's box for conflicts offers the same buttons in the same
    // roles, with the same default, in every language.
    void conflictBox_keepsItsButtonsRolesAndDefault_data() { everyWindow_showsEachCaptionWhole_data(); }

    void conflictBox_keepsItsButtonsRolesAndDefault()
    {
        QFETCH(QString, language);
        const QStringList english = ConflictBoxButtons();
        QVERIFY2(english.size() == 3 && english.join(" ").contains("&Keep Both|0"), qPrintable(english.join(" ")));
        QVERIFY(UseLanguage(QLocale(language)));
        QStringList translated;
        for (const QString& button : english) {
            // The program's own buttons, else Qt's (Show Details...).
            const QByteArray text = button.section('|', 0, 0).toUtf8();
            QString caption = QCoreApplication::translate("Form1", text);
            if (caption == text)
                caption = QCoreApplication::translate("QMessageBox", text);
            translated << caption + '|' + button.section('|', 1);
        }
        QCOMPARE(ConflictBoxButtons(), translated);
    }

    // A caption shortened to fit shows its full wording as its tooltip; one
    // that is the full wording has none.
    void shortenedCaptions_carryTheirFullWording()
    {
        ScratchFolder folder;
        QVERIFY(folder.IsValid());
        auto tooltip = [](const char* name) { return Child<QWidget>(*std::make_unique<Form1>(), name)->toolTip(); };
        QVERIFY(UseLanguage(QLocale("de")));
        QCOMPARE(tooltip("Label4"), QStringLiteral("Dateiname"));
        QCOMPARE(tooltip("Label1"), QString());
        QVERIFY(!UseLanguage(QLocale::c()));
        QCOMPARE(tooltip("Label4"), QString());
    }

    // Outside the seven languages, and in the C locale, the windows stay
    // as they were.
    void otherLocales_keepEnglish_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("C") << QLocale::c();
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom);
        QTest::newRow("Italian") << QLocale(QLocale::Italian, QLocale::Italy);
        QTest::newRow("European Portuguese") << QLocale(QLocale::Portuguese, QLocale::Portugal);
        QTest::newRow("traditional Chinese") << QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan);
    }

    void otherLocales_keepEnglish()
    {
        QFETCH(QLocale, locale);
        QVERIFY(!UseLanguage(locale));
        QCOMPARE(QCoreApplication::translate("Form1", "&File"), QStringLiteral("&File"));
        QCOMPARE(GroupedNumber(12345), QStringLiteral("12,345"));
        QCOMPARE(QCoreApplication::translate("Form3", "%n match(es) found", nullptr, 1), QStringLiteral("1 match found"));
    }

    // Grouped by threes whatever the language's own rule for short numbers.
    void fileSizes_groupAsTheLanguageDoes_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<quint64>("number");
        QTest::addColumn<QString>("grouped");
        QTest::newRow("English") << "en" << quint64(12345) << "12,345";
        QTest::newRow("English, large") << "en" << quint64(9876543210) << "9,876,543,210";
        QTest::newRow("English, short") << "en" << quint64(999) << "999";
        QTest::newRow("German") << "de" << quint64(12345) << "12.345";
        QTest::newRow("French") << "fr" << quint64(12345) << QString::fromUtf8("12\u202f345");
        QTest::newRow("Russian") << "ru" << quint64(12345) << QString::fromUtf8("12\u00a0345");
        QTest::newRow("Polish, four digits") << "pl" << quint64(1234) << QString::fromUtf8("1\u00a0234");
        QTest::newRow("Spanish, four digits") << "es" << quint64(1234) << "1.234";
        QTest::newRow("Brazilian") << "pt_BR" << quint64(1234567) << "1.234.567";
        QTest::newRow("Chinese") << "zh_CN" << quint64(12345) << "12,345";
    }

    void fileSizes_groupAsTheLanguageDoes()
    {
        QFETCH(QString, language);
        QFETCH(quint64, number);
        QFETCH(QString, grouped);
        UseLanguage(QLocale(language));
        QCOMPARE(GroupedNumber(number), grouped);
    }

    void counts_takeTheLanguagesPluralForm_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("English, one") << "en" << 1 << "1 match found";
        QTest::newRow("English, two") << "en" << 2 << "2 matches found";
        QTest::newRow("Polish, one") << "pl" << 1 << "Znaleziono 1 trafienie";
        QTest::newRow("Polish, 22") << "pl" << 22 << "Znaleziono 22 trafienia";
        QTest::newRow("Polish, 12") << "pl" << 12 << "Znaleziono 12 trafień";
        QTest::newRow("Polish, 25") << "pl" << 25 << "Znaleziono 25 trafień";
        QTest::newRow("Russian, 21") << "ru" << 21 << "Найдено 21 совпадение";
        QTest::newRow("Russian, 3") << "ru" << 3 << "Найдено 3 совпадения";
        QTest::newRow("Russian, 11") << "ru" << 11 << "Найдено 11 совпадений";
        QTest::newRow("French, 0") << "fr" << 0 << "0 résultat trouvé";
    }

    void counts_takeTheLanguagesPluralForm()
    {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, text);
        UseLanguage(QLocale(language));
        QCOMPARE(QCoreApplication::translate("Form3", "%n match(es) found", nullptr, count), text);
    }

    // The progress windows group their counts as the file size does.
    void progress_groupsItsCount()
    {
        UseLanguage(QLocale("de"));
        QCOMPARE(QCoreApplication::translate("Form1", "Importing maps... %Ln file(s) read", nullptr, 12345),
                 QStringLiteral("Karten werden importiert... 12.345 Dateien gelesen"));
        UseLanguage(QLocale::c());
        QCOMPARE(QCoreApplication::translate("Form1", "Importing maps... %Ln file(s) read", nullptr, 12345),
                 QStringLiteral("Importing maps... 12,345 files read"));
    }
};

QUELLMIR_TEST_MAIN(LanguagesTest)
#include "languages_test.moc"
