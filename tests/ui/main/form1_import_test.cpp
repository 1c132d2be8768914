// SPDX-License-Identifier: MIT
// Import in the main window: the File menu's entry, drops from a file
// manager, the summary and its choice for conflicts, the refresh.

#include <QtTest>

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include "main/pick_list.h"
#include "main_window.h"
#include "map_files.h"
#include "modal_answerer.h"
#include "scratch_folder.h"
#include "test_main.h"
#include "widgets.h"

namespace {

ModalAnswerer::Answer ClickButtonTitled(const QString& text)
{
    return [text](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons())
            if (button->text() == text)
                return button->click();
        box.reject();
    };
}

}  // namespace

class Form1ImportTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fileMenu_hasImportAboveTheExistingSeparator();
    void drop_importsAndSelectsTheFirstNewMap();
    void summary_offersToKeepBothForConflicts();
    void menuEntry_importsTheFilesChosen();
    void resultsView_takesNoImport();

private:
    std::unique_ptr<ScratchFolder> folder_;
};

void Form1ImportTest::init()
{
    folder_ = std::make_unique<ScratchFolder>();
    QVERIFY(folder_->IsValid());
    QVERIFY(QDir().mkdir("downloads"));
}

void Form1ImportTest::cleanup()
{
    folder_.reset();
}

void Form1ImportTest::fileMenu_hasImportAboveTheExistingSeparator()
{
    const auto form1 = ShowMainWindow();
    QStringList entries;
    for (const QAction* action : Child<QMenu>(*form1, "F_Menu")->actions())
        entries << action->objectName() + (action->isSeparator() ? QString() : ' ' + action->text());
    QCOMPARE(entries, QStringList({"FE_Menu &Enable All", "FD_Menu &Disable All", "Sep2", "FI_Menu &Import Maps...",
                                   "Sep1", "FX_Menu E&xit Program"}));
    QCOMPARE(Child<QAction>(*form1, "FI_Menu")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
}

void Form1ImportTest::drop_importsAndSelectsTheFirstNewMap()
{
    QVERIFY(QDir().mkpath("downloads/pack"));
    WriteMap("alpha.mpr", {"Alpha"});
    WriteMap("downloads/pack/Zulu.MPR", {"Zulu"});
    WriteMap("downloads/pack/beta.mps", {"Beta"});
    WriteMap("downloads/alpha.mpr", {"Alpha"});
    WriteFile("downloads/pack/readme.txt", "read me");
    const auto form1 = ShowMainWindow();

    ModalAnswerer answerer;
    QVERIFY(Drop(*form1, {"downloads/pack", "downloads/alpha.mpr"}));
    QTRY_COMPARE(answerer.boxes.size(), 1);

    QCOMPARE(answerer.boxes[0].text, QString("2 imported, 1 already here, 0 in conflict, 0 refused."));
    const QString details = answerer.boxes[0].detailedText;
    QVERIFY2(details.contains("Imported: beta.mps (from "), qPrintable(details));
    QVERIFY2(details.contains("Already here: alpha.mpr"), qPrintable(details));
    QVERIFY2(details.contains("1 file that is no map (read-me files, pictures) passed over."), qPrintable(details));
    QCOMPARE(Names(FileList(*form1)), (std::vector<std::string>{"alpha.mpr", "beta.mps", "Zulu.mps"}));
    QCOMPARE(SelectedName(FileList(*form1)), std::string("beta.mps"));
    QCOMPARE(LabelText(*form1, "Label8"), QString("Beta"));
}

void Form1ImportTest::summary_offersToKeepBothForConflicts()
{
    WriteMap("x.mpr", {"Ours"});
    WriteMap("downloads/x.mpr", {"Theirs"});
    const auto form1 = ShowMainWindow();

    ModalAnswerer answerer({ClickButtonTitled("&Keep Both")});
    QVERIFY(Drop(*form1, {"downloads/x.mpr"}));
    QTRY_COMPARE(answerer.boxes.size(), 2);

    QCOMPARE(answerer.boxes[0].text, QString("0 imported, 0 already here, 1 in conflict, 0 refused."));
    QVERIFY(answerer.boxes[0].informativeText.contains("Keep Both"));
    QCOMPARE(answerer.boxes[1].text, QString("1 imported, 0 already here, 0 in conflict, 0 refused."));
    QCOMPARE(FilesOnDisk(), QStringList({"x-2.mpr", "x.mpr"}));
    QCOMPARE(SelectedName(FileList(*form1)), std::string("x-2.mpr"));
    QCOMPARE(LabelText(*form1, "Label8"), QString("Theirs"));
}

void Form1ImportTest::menuEntry_importsTheFilesChosen()
{
    WriteMap("downloads/one.mpr", {"One"});
    WriteMap("downloads/two.mps", {"Two"});
    const auto form1 = ShowMainWindow();

    ModalAnswerer answerer;
    bool chosen = false;
    answerer.SetWindowHandler([&](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        if (!dialog || chosen || dialog->objectName() != "ImportDialog")
            return;
        chosen = true;
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFiles);
        // Full names: the dialog reads a new folder in its own time.
        const QDir downloads(QDir::current().absoluteFilePath("downloads"));
        // Typed, as a user does: selectFile leaves a focused name box as it is.
        auto* names = dialog->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(names);
        names->setText('"' + downloads.absoluteFilePath("one.mpr") + "\" \"" + downloads.absoluteFilePath("two.mps") +
                       '"');
        QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
    });
    Child<QAction>(*form1, "FI_Menu")->trigger();
    QVERIFY(chosen);
    QTRY_COMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].text, QString("2 imported, 0 already here, 0 in conflict, 0 refused."));
    QCOMPARE(FilesOnDisk(), QStringList({"one.mpr", "two.mps"}));
}

void Form1ImportTest::resultsView_takesNoImport()
{
    WriteMap("alpha.mpr");
    WriteMap("downloads/new.mpr");
    const auto form1 = ShowMainWindow();
    ShowResults(*form1, {"alpha.mpr"});
    QVERIFY(!Child<QAction>(*form1, "FI_Menu")->isEnabled());
    QVERIFY(!Drop(*form1, {"downloads/new.mpr"}));
    QCOMPARE(FilesOnDisk(), QStringList({"alpha.mpr"}));
}

QUELLMIR_TEST_MAIN(Form1ImportTest)
#include "form1_import_test.moc"
