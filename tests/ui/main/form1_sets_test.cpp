// SPDX-License-Identifier: MIT
// Sets of enabled maps through the Sets menu, as a user saves and applies
// them, and the same set files from quellmir-cli.

#include <QtTest>

#include <future>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>

#include "main/busy_work.h"
#include "main/pick_list.h"
#include "main_window.h"
#include "map_files.h"
#include "modal_answerer.h"
#include "scratch_folder.h"
#include "shared/file_names.h"
#include "test_main.h"
#include "widgets.h"

namespace {

// What the user does in the sets' dialogs, and what they showed.
struct SetDialogs {
    // Each "Save Set As" dialog gets the next name typed; Cancel once they are used up.
    QStringList typedNames;
    // The button clicked in the confirmation of an apply: "Apply" or "Cancel".
    QString choice = "Apply";
    // Done while the confirmation is up, before its button is clicked.
    std::function<void()> whileAsked;

    QStringList offeredNames;  // what each name dialog offered
    QString summary;
    QString applyCaption;
    QStringList missing;
};

// Answers the sets' dialogs as a user does: types into the name's box and
// clicks its OK, reads the confirmation and clicks one of its buttons.
class SetsUser {
public:
    SetsUser(ModalAnswerer& answerer, SetDialogs& dialogs)
    {
        answerer.SetWindowHandler([this, &dialogs](QWidget& modal) {
            if (&modal == handled_.data())
                return;
            handled_ = &modal;
            if (auto* name = qobject_cast<QInputDialog*>(&modal))
                AnswerName(*name, dialogs);
            else if (modal.objectName() == "ApplySet")
                AnswerApply(modal, dialogs);
        });
    }

private:
    static void AnswerName(QInputDialog& dialog, SetDialogs& dialogs)
    {
        auto* box = dialog.findChild<QLineEdit*>();
        dialogs.offeredNames << box->text();
        if (dialogs.typedNames.isEmpty()) {
            QMetaObject::invokeMethod(&dialog, &QDialog::reject, Qt::QueuedConnection);
            return;
        }
        box->selectAll();
        QTest::keyClicks(box, dialogs.typedNames.takeFirst());
        QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QMetaObject::invokeMethod(ok, &QPushButton::click, Qt::QueuedConnection);
    }

    static void AnswerApply(QWidget& dialog, SetDialogs& dialogs)
    {
        dialogs.summary = Child<QLabel>(dialog, "Summary")->text();
        auto* apply = Child<QPushButton>(dialog, "Apply");
        dialogs.applyCaption = apply->text();
        dialogs.missing.clear();
        if (auto* missing = dialog.findChild<QListWidget*>("Missing"))
            for (int row = 0; row < missing->count(); ++row)
                dialogs.missing << missing->item(row)->text();
        if (dialogs.whileAsked)
            dialogs.whileAsked();
        auto* button = Child<QPushButton>(dialog, qPrintable(dialogs.choice));
        QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
    }

    QPointer<QWidget> handled_;
};

QString SetsPath(const QString& dataHome)
{
    return dataHome + "/quellmir/sets";
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteSet(const QString& data, const QString& name, const QByteArray& text)
{
    QVERIFY(QDir().mkpath(SetsPath(data)));
    QFile file(SetsPath(data) + '/' + name + ".txt");
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
}

// The Sets menu's entries as it shows them when opened, each with "[x]"
// when checked; closed again.
QStringList SetsMenuEntries(Form1& form1)
{
    TypeInMainWindow(form1, Qt::Key_T, Qt::AltModifier);
    auto* menu = Child<QMenu>(form1, "T_Menu");
    QStringList entries;
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
        return {"(the menu did not open)"};
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            entries << (action->isChecked() ? "[x] " + action->text() : action->text());
    QTest::keyClick(menu, Qt::Key_Escape);
    return entries;
}

QString Caption(const Form1& form1, const char* name)
{
    const QAction& action = *Child<QAction>(form1, name);
    return action.isEnabled() ? action.text() : action.text() + " (disabled)";
}

// The maps on disk in the list's order, bytes as they are (Qt cannot name
// those that are not UTF-8); read off the window's thread, as the program
// reads folders.
std::vector<std::string> OnDisk()
{
    return std::async(std::launch::async, [] {
               std::vector<std::string> names;
               for (const maps::MapEntry& map : maps::ListFolder(".").maps)
                   names.push_back(map.fileName);
               return names;
           })
        .get();
}

int RunCli(const QStringList& arguments, QByteArray* errors = nullptr)
{
    QProcess cli;
    cli.start(QUELLMIR_CLI, arguments);
    if (!cli.waitForFinished(-1))
        return -1;
    if (errors)
        *errors = cli.readAllStandardError();
    return cli.exitCode();
}

}  // namespace

class Form1SetsTest : public QObject {
    Q_OBJECT

public slots:
    void OpenUrl(const QUrl& url) { openedUrls_ << url; }

private slots:
    void init();
    void cleanup();

    void savedSet_appliedFromTheMenuInAnotherState_data();
    void savedSet_appliedFromTheMenuInAnotherState();
    void setWithMissingNames_offersTheRest_data();
    void setWithMissingNames_offersTheRest();
    void setOfTheWindow_andOfTheCommandLine_areOne();
    void saveSetAs_refusesNamesNoDriveTakes_andAsksBeforeReplacing();
    void apply_stoppedMidway_givesBackEveryRename_data();
    void apply_stoppedMidway_givesBackEveryRename();
    void apply_whenAnotherProgramRenamesAMapOfThePlan_renamesNothing();
    void setsMenu_followsTheSetsFolder_andRestsInTheResultsView();

private:
    std::unique_ptr<ScratchFolder> folder_;
    std::unique_ptr<QTemporaryDir> data_;
    QString dataHome_;  // where the program keeps its data
    QList<QUrl> openedUrls_;
};

void Form1SetsTest::init()
{
    folder_ = std::make_unique<ScratchFolder>();
    QVERIFY(folder_->IsValid());
    // Nothing of a test may reach the real user's data folder. Windows takes
    // it from the user's profile whatever the environment says: Qt's test
    // mode gives a folder of the tests' own there, emptied before and after.
#ifdef Q_OS_WIN
    QStandardPaths::setTestModeEnabled(true);
    dataHome_ = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QDir(dataHome_ + "/quellmir").removeRecursively();
#else
    data_ = std::make_unique<QTemporaryDir>();
    QVERIFY(data_->isValid());
    dataHome_ = data_->path();
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome_));
#endif
    openedUrls_.clear();
}

void Form1SetsTest::cleanup()
{
    folder_.reset();
#ifdef Q_OS_WIN
    QDir(dataHome_ + "/quellmir").removeRecursively();
#endif
    data_.reset();
    BusyWork::SetDialogDelay(std::chrono::milliseconds(400));
}

void Form1SetsTest::savedSet_appliedFromTheMenuInAnotherState_data()
{
    QTest::addColumn<std::vector<std::string>>("maps");
    QTest::addColumn<QString>("change");  // the menu entry that changes the folder after the save
    QTest::addColumn<QString>("summary");
    QTest::newRow("some enabled, then Disable All")
        << std::vector<std::string>{"alpha.mpr", "beta.mps", "gamma.mpr"} << "FD_Menu"
        << "Apply the set \"Friends\"? It enables 2 and disables 0 of this folder's maps.";
    QTest::newRow("some enabled, then Enable All")
        << std::vector<std::string>{"alpha.mpr", "beta.mps", "gamma.mps"} << "FE_Menu"
        << "Apply the set \"Friends\"? It enables 0 and disables 2 of this folder's maps.";
    QTest::newRow("names with spaces and bytes that are not UTF-8")
        << std::vector<std::string>{kCafeName + " map.mpr", "with space.mpr", "#hash.mps"} << "FD_Menu"
        << "Apply the set \"Friends\"? It enables 2 and disables 0 of this folder's maps.";
}

// Save, change, apply from the menu; the apply is one Undo step, which
// redoes too.
void Form1SetsTest::savedSet_appliedFromTheMenuInAnotherState()
{
    QFETCH(std::vector<std::string>, maps);
    QFETCH(QString, change);
    QFETCH(QString, summary);
    for (const std::string& name : maps)
        WriteMap(name);
    const std::vector<std::string> saved = OnDisk();
    const auto form1 = ShowMainWindow();
    ModalAnswerer answerer;
    SetDialogs dialogs;
    const SetsUser user(answerer, dialogs);

    dialogs.typedNames = {"Friends"};
    TypeInMainWindow(*form1, Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(QFile::exists(SetsPath(dataHome_) + "/Friends.txt"));
    QCOMPARE(dialogs.offeredNames, QStringList{QFileInfo(folder_->QPath()).fileName()});
    QByteArray expected = "# Maps folder: " + QByteArray::fromStdString(folder_->Path()) + '\n';
    for (const std::string& name : maps)
        if (maps::StatusOf(name) == maps::MapStatus::Enabled)
            expected += QByteArray::fromStdString(maps::SetLine(name));
    QCOMPARE(ReadAll(SetsPath(dataHome_) + "/Friends.txt"), expected);
    QCOMPARE(SetsMenuEntries(*form1), (QStringList{"&Save Set As...", "[x] &1 Friends", "&Open Sets Folder"}));

    Child<QAction>(*form1, change.toLatin1())->trigger();
    const std::vector<std::string> changed = OnDisk();
    QVERIFY(changed != saved);
    QCOMPARE(SetsMenuEntries(*form1), (QStringList{"&Save Set As...", "&1 Friends", "&Open Sets Folder"}));

    PickFromMenu(*form1, Qt::Key_T, "T_Menu", Qt::Key_1);
    QTRY_COMPARE(OnDisk(), saved);
    QCOMPARE(dialogs.summary, summary);
    QCOMPARE(dialogs.applyCaption, QString("Apply"));
    QCOMPARE(FileList(*form1).Names(), saved);
    QCOMPARE(Caption(*form1, "EU_Menu"), QString("&Undo Apply Set \"Friends\""));
    QCOMPARE(SetsMenuEntries(*form1), (QStringList{"&Save Set As...", "[x] &1 Friends", "&Open Sets Folder"}));

    TypeInMainWindow(*form1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(OnDisk(), changed);
    QCOMPARE(Caption(*form1, "ER_Menu"), QString("&Redo Apply Set \"Friends\""));
    TypeInMainWindow(*form1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(OnDisk(), saved);
    // A successful apply says nothing more: the list and the Undo entry show it.
    QCOMPARE(answerer.Texts(), QStringList());
}

void Form1SetsTest::setWithMissingNames_offersTheRest_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<std::vector<std::string>>("after");
    QTest::newRow("Apply the Rest") << "Apply" << std::vector<std::string>{"alpha.mpr", "beta.mps", "gamma.mps"};
    QTest::newRow("Cancel") << "Cancel" << std::vector<std::string>{"alpha.mps", "beta.mpr", "gamma.mps"};
}

// Names that are no maps here are listed and skipped; the set saved from
// another folder says so.
void Form1SetsTest::setWithMissingNames_offersTheRest()
{
    QFETCH(QString, choice);
    QFETCH(std::vector<std::string>, after);
    for (const char* name : {"alpha.mps", "beta.mpr", "gamma.mps"})
        WriteMap(name);
    WriteSet(dataHome_, "Tournament", "# Maps folder: /elsewhere/maps\nalpha.mpr\nghost one.mpr\n\nlost.mps\n");
    const auto form1 = ShowMainWindow();
    ModalAnswerer answerer;
    SetDialogs dialogs;
    dialogs.choice = choice;
    const SetsUser user(answerer, dialogs);

    PickFromMenu(*form1, Qt::Key_T, "T_Menu", Qt::Key_1);
    QTRY_VERIFY(!dialogs.summary.isEmpty());
    QCOMPARE(dialogs.summary, QString("Apply the set \"Tournament\"? It enables 1 and disables 1 of this folder's maps.\n"
                                      "The set was saved from another maps folder, \"/elsewhere/maps\"."));
    QCOMPARE(dialogs.applyCaption, QString("Apply the Rest"));
    QCOMPARE(dialogs.missing, (QStringList{"ghost one.mpr", "lost.mps"}));
    QTRY_COMPARE(OnDisk(), after);
    QCOMPARE(FileList(*form1).Names(), after);
    QCOMPARE(Caption(*form1, "EU_Menu"),
             choice == "Cancel" ? QString("&Undo (disabled)") : QString("&Undo Apply Set \"Tournament\""));
    QCOMPARE(answerer.Texts(), QStringList());
}

// A set the window saved is one quellmir-cli applies, and one it saves
// shows in the menu and applies from there.
void Form1SetsTest::setOfTheWindow_andOfTheCommandLine_areOne()
{
    for (const std::string& name : {std::string("alpha.mpr"), std::string("beta.mps"), kCafeName + ".mps"})
        WriteMap(name);
    const std::vector<std::string> saved = OnDisk();
    const auto form1 = ShowMainWindow();
    ModalAnswerer answerer;
    SetDialogs dialogs;
    const SetsUser user(answerer, dialogs);
    dialogs.typedNames = {"Window"};
    TypeInMainWindow(*form1, Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(QFile::exists(SetsPath(dataHome_) + "/Window.txt"));

    QCOMPARE(RunCli({"enable", "--all"}), 0);
    QCOMPARE(RunCli({"apply", SetsPath(dataHome_) + "/Window.txt"}), 0);
    QCOMPARE(OnDisk(), saved);

    QCOMPARE(RunCli({"enable", "beta.mps"}), 0);
    QCOMPARE(RunCli({"save", SetsPath(dataHome_) + "/Command line.txt"}), 0);
    QCOMPARE(RunCli({"disable", "--all"}), 0);
    QTRY_COMPARE(FileList(*form1).Names(), OnDisk());
    QCOMPARE(SetsMenuEntries(*form1),
             (QStringList{"&Save Set As...", "&1 Command line", "&2 Window", "&Open Sets Folder"}));
    PickFromMenu(*form1, Qt::Key_T, "T_Menu", Qt::Key_1);
    QTRY_COMPARE(OnDisk(), (std::vector<std::string>{"alpha.mpr", "beta.mpr", kCafeName + ".mps"}));
    // No comment names a folder: the command line's set is no other folder's.
    QCOMPARE(dialogs.summary, QString("Apply the set \"Command line\"? It enables 2 and disables 0 of this folder's maps."));
    QCOMPARE(answerer.Texts(), QStringList());
}

void Form1SetsTest::saveSetAs_refusesNamesNoDriveTakes_andAsksBeforeReplacing()
{
    WriteMap("alpha.mpr");
    WriteSet(dataHome_, "Old", "beta.mpr\n");
    const auto form1 = ShowMainWindow();
    // The refusals, then "Old", which exists: No asks again, Yes replaces it.
    ModalAnswerer answerer({ModalAnswerer::Click(QMessageBox::Ok), ModalAnswerer::Click(QMessageBox::Ok),
                            ModalAnswerer::Click(QMessageBox::Ok), ModalAnswerer::Click(QMessageBox::No),
                            ModalAnswerer::Click(QMessageBox::Yes)});
    SetDialogs dialogs;
    const SetsUser user(answerer, dialogs);
    dialogs.typedNames = {"a:b", "CON", "in/side", "Old", "Old"};
    TypeInMainWindow(*form1, Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE(ReadAll(SetsPath(dataHome_) + "/Old.txt"),
                 "# Maps folder: " + QByteArray::fromStdString(folder_->Path()) + "\nalpha.mpr\n");
    QCOMPARE(answerer.Texts(),
             (QStringList{"No set can be named \"a:b\": its name holds \":\", which FAT and NTFS drives refuse.",
                          "No set can be named \"CON\": its name is that of a device, which Windows opens instead of a file.",
                          "No set can be named \"in/side\": its name holds \"/\", which no file name may.",
                          "A set named \"Old\" exists. Replace it?", "A set named \"Old\" exists. Replace it?"}));
    // Each dialog after a refusal offers what was typed.
    QCOMPARE(dialogs.offeredNames.mid(1, 3), (QStringList{"a:b", "CON", "in/side"}));
    QCOMPARE(QDir(SetsPath(dataHome_)).entryList(QDir::Files), QStringList{"Old.txt"});
}

void Form1SetsTest::apply_stoppedMidway_givesBackEveryRename_data()
{
    QTest::addColumn<bool>("cancel");  // else another program renames the plan's last map
    QTest::addColumn<QString>("message");
    QTest::newRow("Cancel") << true << "";
    QTest::newRow("another program renames a map of the plan") << false << "\"m19999.mpr\"";
}

// Cancel, or a rename that fails, stops the run between two renames and
// gives back those made, each atomic: no Undo step, nothing replaced.
void Form1SetsTest::apply_stoppedMidway_givesBackEveryRename()
{
    QFETCH(bool, cancel);
    QFETCH(QString, message);
#ifdef _WIN32
    QSKIP("under Wine the box is never seen midway through the 20,000 renames; not understood yet");
#endif
    // Enough that the renames outlast the click on a fast disk.
    constexpr int kMaps = 20000;
    for (int i = 0; i < kMaps; ++i)
        WriteMap(QString("m%1.mpr").arg(i, 5, 10, QChar('0')).toStdString());
    WriteSet(dataHome_, "None", "# nothing enabled\n");
    std::vector<std::string> after = OnDisk();
    if (!cancel)
        after.pop_back();  // moved out of the maps by the other program
    const auto form1 = ShowMainWindow();
    ModalAnswerer answerer;
    SetDialogs dialogs;
    const SetsUser user(answerer, dialogs);
    BusyWork::SetDialogDelay(std::chrono::milliseconds(0));
    int valueAtStop = -1;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != "Busy" || dialog->value() < 10 || valueAtStop >= 0)
            return;
        valueAtStop = dialog->value();
        if (cancel)
            QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
        else
            QVERIFY(QFile::rename("m19999.mpr", "m19999.mpr.moved"));
    });
    watcher.start(1);
    PickFromMenu(*form1, Qt::Key_T, "T_Menu", Qt::Key_1);
    QTRY_VERIFY(valueAtStop >= 10);
    QTRY_VERIFY(!BusyWork::Active());
    watcher.stop();
    QCOMPARE(OnDisk(), after);
    QCOMPARE(Caption(*form1, "EU_Menu"), QString("&Undo (disabled)"));
    if (message.isEmpty()) {
        QCOMPARE(answerer.Texts(), QStringList());
    } else {
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY2(answerer.boxes.front().text.contains(message), qPrintable(answerer.boxes.front().text));
    }
}

// The plan is checked again as a whole when it runs: a map another program
// renamed meanwhile stops it before any rename, and the message names it.
void Form1SetsTest::apply_whenAnotherProgramRenamesAMapOfThePlan_renamesNothing()
{
    for (const char* name : {"alpha.mps", "beta.mps", "gamma.mpr"})
        WriteMap(name);
    WriteSet(dataHome_, "Friends", "alpha.mpr\nbeta.mpr\n");
    const auto form1 = ShowMainWindow();
    ModalAnswerer answerer;
    SetDialogs dialogs;
    dialogs.whileAsked = [] { QVERIFY(QFile::rename("beta.mps", "beta-renamed.mps")); };
    const SetsUser user(answerer, dialogs);
    PickFromMenu(*form1, Qt::Key_T, "T_Menu", Qt::Key_1);
    QTRY_COMPARE(answerer.boxes.size(), 1);
    QVERIFY2(answerer.boxes.front().text.contains("\"beta.mps\""), qPrintable(answerer.boxes.front().text));
    QCOMPARE(OnDisk(), (std::vector<std::string>{"alpha.mps", "beta-renamed.mps", "gamma.mpr"}));
    QCOMPARE(Caption(*form1, "EU_Menu"), QString("&Undo (disabled)"));
}

void Form1SetsTest::setsMenu_followsTheSetsFolder_andRestsInTheResultsView()
{
    WriteMap("alpha.mpr");
    // A second map for the search's results view, disabled so that it is in no set below.
    WriteMap("beta.mps");
    const auto form1 = ShowMainWindow();
    ModalAnswerer answerer;
    QCOMPARE(SetsMenuEntries(*form1), (QStringList{"&Save Set As...", "&Open Sets Folder"}));
    QVERIFY(!QDir(SetsPath(dataHome_)).exists());

    WriteSet(dataHome_, "b & c", "alpha.mpr\n");
    WriteSet(dataHome_, "A", "beta.mpr\n");
    QVERIFY(QFile::copy(SetsPath(dataHome_) + "/A.txt", SetsPath(dataHome_) + "/not a set.json"));
    for (int i = 3; i <= 10; ++i)
        WriteSet(dataHome_, QString("set %1").arg(i, 2, 10, QChar('0')), "");
    const QStringList entries = SetsMenuEntries(*form1);
    QCOMPARE(entries.mid(0, 4), (QStringList{"&Save Set As...", "&1 A", "[x] &2 b && c", "&3 set 03"}));
    QCOMPARE(entries.mid(9), (QStringList{"&9 set 09", "set 10", "&Open Sets Folder"}));

    QVERIFY(QFile::remove(SetsPath(dataHome_) + "/A.txt"));
    QCOMPARE(SetsMenuEntries(*form1).mid(0, 2), (QStringList{"&Save Set As...", "[x] &1 b && c"}));

    QDesktopServices::setUrlHandler("file", this, "OpenUrl");
    Child<QAction>(*form1, "TO_Menu")->trigger();
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(openedUrls_, QList<QUrl>{QUrl::fromLocalFile(SetsPath(dataHome_))});

    QVERIFY(ShowSearchResults(*form1));
    QVERIFY(!Child<QMenu>(*form1, "T_Menu")->menuAction()->isEnabled());
    QVERIFY(!Child<QAction>(*form1, "TS_Menu")->isEnabled());
    Child<QAction>(*form1, "FA_Menu")->trigger();
    QVERIFY(Child<QMenu>(*form1, "T_Menu")->menuAction()->isEnabled());
    QCOMPARE(answerer.Texts(), QStringList());
}

QUELLMIR_TEST_MAIN(Form1SetsTest)
#include "form1_sets_test.moc"
