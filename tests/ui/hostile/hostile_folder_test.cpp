// SPDX-License-Identifier: MIT
// The whole program, on the offscreen platform, over a folder of everything a
// map folder may hold: each entry is shown, viewed, searched and renamed or
// gives one message naming it; nothing blocks; no file is lost or changed
// beyond the renames a status command asks for.
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "hostile_folder.h"
#include "main/pick_list.h"
#include "main_window.h"
#include "map_files.h"
#include "modal_driver.h"
#include "scratch_folder.h"
#include "shared/file_names.h"
#include "test_main.h"
#include "widgets.h"

using hostile::kGone;
using hostile::kLongName;
using hostile::kMarkup;
using hostile::kNotUtf8;
using hostile::kSparse;

namespace {

// Acts on a Form1 window through its named widgets while a ModalDriver handles and records the
// windows it opens. init() fills a fresh folder, takes its snapshot into before_ and shows the
// window; a test then picks, views, searches or renames, and notes the renames it expects in
// renames_. cleanup() compares the folder's last state with before_ after those renames, so a test
// that looks only at labels still fails when a file was lost or changed. The two sets split the
// listed entries by whether a map header can be read from them, and several tests share them.
const std::set<std::string> kGoodMaps{".mpr", "a.MPR", "alpha.mpr", "alpha.mps", kNotUtf8, kLongName,
                                      "cr_only.mpr", "lf_only.mpr", "mixed.mpr"};
// The list shows these names too, but displaying or searching them gives a message. The first
// seven are still small files the viewer can show; the other six it refuses. kGone belongs here
// because the window lists it before init() deletes it.
const std::set<std::string> kUnreadable{"empty.mpr", "garbage.mpr", "no_basic.mpr", "no_map.mpr",
                                        "map_first.mpr", "cut_in_basic.mpr", "cut_in_map.mpr", kSparse,
                                        "dangling.mpr", kMarkup, "fifo.mpr", "zero.mpr", kGone};

// A line of /proc/self/status, in KiB.
long long MemoryKiB(const char* key)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    // A file in /proc reports a size of 0, so the loop goes by an empty readLine(), which means
    // the end, and not by the size. From "VmHWM:   51200 kB" the prefix is cut, the blanks are
    // trimmed, and the first word gives 51200.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').constFirst().toLongLong();
    return -1;
}

// Starts the peak resident size afresh from the current one, where allowed.
bool ResetPeakMemory()
{
    QFile clearRefs("/proc/self/clear_refs");
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

// Compares in both directions: the first loop finds names that are gone or have another content,
// the second finds names that are new. A rename that was not expected therefore gives two entries,
// the old name as missing and the new one as unexpected. An empty string means that the snapshots
// are equal.
QString Differences(const hostile::Snapshot& expected, const hostile::Snapshot& actual)
{
    QStringList lines;
    for (const auto& [name, content] : expected) {
        const auto found = actual.find(name);
        if (found == actual.end())
            lines << "missing: " + DisplayFileName(name);
        else if (found->second != content)
            lines << "changed: " + DisplayFileName(name) + " (" + QString::fromStdString(found->second) + ")";
    }
    for (const auto& [name, content] : actual)
        if (!expected.count(name))
            lines << "unexpected: " + DisplayFileName(name);
    return lines.join("; ");
}

QString Viewed(const std::string& fileName)
{
    return QString::fromStdString(hostile::ViewedText(fileName));
}

}  // namespace

// Qt Test runs init() before and cleanup() after each test function, and again for each row of a
// _data function, so no row sees the renames or messages of another. A slot named like a test with
// _data added supplies that test's rows.
class HostileFolderTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listing_showsEveryEntryNamedLikeAMapExceptFolders();
    void display_showsEachMapOrOneMessageNamingIt_data();
    void display_showsEachMapOrOneMessageNamingIt();
    void viewer_showsEachTextOrOneMessageNamingIt_data();
    void viewer_showsEachTextOrOneMessageNamingIt();
    void search_findsEveryGoodMapAndNamesEveryUnreadableOne();
    void search_invalidPatternIsShownAsTyped();
    void sparseGigabyte_isReadInBoundedMemory();
    void fifoWithAWriter_isNeverRead();
    void statusOptions_neverReplaceTheOtherStatusFile_data();
    void statusOptions_neverReplaceTheOtherStatusFile();
    void statusOptions_renameHostileNamesAndKeepTheirBytes_data();
    void statusOptions_renameHostileNamesAndKeepTheirBytes();
    void bulkCommands_renameOnlyWhatTheyMayAndUndoCleanly();
    void clearAllReferences_leavesBothStatusFiles();
    void subfoldersNotUtf8_openByTheirBytes();
    void folderDeeperThanPathMax_listsShowsAndRenames();
    void folderMovedAndReplaced_staysWithTheMovedOne();

private:
    bool Select(const std::string& fileName);
    QString Label(const char* name) const;
    bool OptionChecked(const char* name) const;
    void View();
    std::string SelectedMapName() const;
    // The results view of a search for both alpha files; the search's
    // messages about the unreadable maps are forgotten.
    void SearchForBothAlphas();

    std::unique_ptr<ScratchFolder> scratch_;
    std::string folder_;
    std::unique_ptr<ModalDriver> driver_;
    std::unique_ptr<Form1> form1_;
    // The folder as it must be apart from the renames in renames_. A test that adds entries of its
    // own has to bring this up to date, or cleanup() reports them as unexpected.
    hostile::Snapshot before_;
    // The renames a test's commands are expected to make, old name to new.
    std::map<std::string, std::string> renames_;
};

void HostileFolderTest::init()
{
    scratch_ = std::make_unique<ScratchFolder>();
    QVERIFY(scratch_->IsValid());
    folder_ = scratch_->Path();
    // An exception must not leave a slot that Qt Test calls, so it becomes a failure with its
    // text.
    try {
        hostile::FillFolder(folder_);
    } catch (const std::exception& error) {
        QFAIL(error.what());
    }

    // One object serves the whole run, so renames noted by an earlier test would otherwise still
    // be expected here.
    renames_.clear();
    // Taken before the window exists, so that anything the program changes while starting counts
    // as a difference too.
    before_ = hostile::TakeSnapshot(folder_);
    // Made before the window, so that a message shown while the window starts is already recorded.
    driver_ = std::make_unique<ModalDriver>();
    form1_ = std::make_unique<Form1>();
    form1_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form1_.get()));
    // Listed, then gone before any click reaches it.
    QCOMPARE(::unlink(kGone.c_str()), 0);
    // The test deleted this file itself, so cleanup() must not miss it.
    before_.erase(kGone);
}

void HostileFolderTest::cleanup()
{
    // Checked only once the folder is gone, so that a failure leaves nothing behind.
    const bool running = form1_ && form1_->isVisible();
    const bool dialogLeftOpen = QApplication::activeModalWidget() != nullptr;
    // The pointers are tested because an init() that stopped early leaves the later ones null.
    const QStringList unexpected = driver_ ? driver_->unexpected : QStringList();
    const QStringList asMarkup = driver_ ? driver_->AsMarkup() : QStringList();
    // The window goes before the snapshot, so that the snapshot also holds whatever closing the
    // window does to the folder.
    form1_.reset();
    driver_.reset();
    hostile::Snapshot after;
    QString unreadable;
    // The error is kept as text instead of failing here, so that the folder is still removed
    // first.
    try {
        after = hostile::TakeSnapshot(folder_);
    } catch (const std::exception& error) {
        unreadable = error.what();
    }
    scratch_.reset();

    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable));
    QVERIFY(running);
    QVERIFY(!dialogLeftOpen);
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(", ")));
    // A file name or a pattern is shown as it is, never drawn as markup.
    QVERIFY2(asMarkup.isEmpty(), qPrintable(asMarkup.join('\n')));
    // For a.MPR renamed to a.mpr the expected snapshot holds the old content under the new name. A
    // rename that also altered bytes thus shows as changed, and one that did not happen shows as
    // a.mpr missing and a.MPR unexpected.
    const QString differences = Differences(hostile::AfterRenames(before_, renames_), after);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

namespace {

// A name as the lists show it.
std::string Shown(const std::string& fileName)
{
    return DisplayFileName(fileName).toStdString();
}

// Names that read alike on screen become one entry in the result.
std::set<std::string> Shown(const std::set<std::string>& fileNames)
{
    std::set<std::string> shown;
    for (const std::string& name : fileNames)
        shown.insert(Shown(name));
    return shown;
}

}  // namespace

bool HostileFolderTest::Select(const std::string& fileName)
{
    return Pick(FileList(*form1_), fileName);
}

// Reads whichever list is in view, so tests can use it in the folder view and the results view
// alike. The name comes back as displayed, not as bytes on disk, which is why callers compare it
// with Shown().
std::string HostileFolderTest::SelectedMapName() const
{
    return SelectedName(InResultsView(*form1_) ? ResultsList(*form1_) : FileList(*form1_));
}

// `name` must be the object name of a QLabel in the window, as findChild() gives null for anything
// else.
QString HostileFolderTest::Label(const char* name) const
{
    return form1_->findChild<QLabel*>(name)->text();
}

// Option1 stands for the enabled status and Option2 for the disabled one.
bool HostileFolderTest::OptionChecked(const char* name) const
{
    return form1_->findChild<QRadioButton*>(name)->isChecked();
}

// Clicks "View Map Source Code"; returns once the viewer is gone again.
void HostileFolderTest::View()
{
    form1_->findChild<QPushButton*>("Command1")->click();
}

// The pattern is handed to the driver before the action is triggered, because the search window
// opens within that call. A check that fails here returns from this helper only; the calling test
// goes on, already marked as failed.
void HostileFolderTest::SearchForBothAlphas()
{
    driver_->SearchOnNextShowing("alpha *");
    form1_->findChild<QAction*>("SF_Menu")->trigger();
    QTRY_VERIFY(InResultsView(*form1_));
    QCOMPARE(Names(ResultsList(*form1_)), (std::vector<std::string>{"alpha.mpr", "alpha.mps"}));
    driver_->Forget();
}

void HostileFolderTest::listing_showsEveryEntryNamedLikeAMapExceptFolders()
{
    const std::vector<std::string> names = Names(FileList(*form1_));
    const std::set<std::string> listed(names.begin(), names.end());
    std::set<std::string> expected = kGoodMaps;
    expected.insert(kUnreadable.begin(), kUnreadable.end());
    // Equal sets mean that nothing is left out and nothing is added, so a folder named like a map
    // would fail here if it were listed.
    QVERIFY(listed == Shown(expected));

    // The first map was shown at start, with nothing to report.
    QCOMPARE(Label("Label8"), QString("Only An Extension"));
    QVERIFY(driver_->boxes.isEmpty());

    // The name that is not UTF-8 reads with a replacement mark yet keeps its bytes.
    QVERIFY(Select(kNotUtf8));
    QCOMPARE(FileList(*form1_).currentIndex().data().toString(), QString::fromUtf8("caf\uFFFD.mpr"));
    QCOMPARE(SelectedMapName(), Shown(kNotUtf8));
    QCOMPARE(Label("Label8"), QString::fromUtf8("Caf\u00e9 Terrace"));
}

// An empty reason marks a map that must be shown with this name and size. Rows with a reason leave
// both empty, since the test then looks at the message and not at those labels.
void HostileFolderTest::display_showsEachMapOrOneMessageNamingIt_data()
{
    QTest::addColumn<std::string>("fileName");
    QTest::addColumn<QString>("name");  // shown when no message is expected
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("reason");

    const QString small = "64x64 (Small)";
    QTest::newRow("empty") << std::string("empty.mpr") << "" << "" << "has no \"[Basic]\" section";
    QTest::newRow("binary garbage") << std::string("garbage.mpr") << "" << "" << "has no \"[Basic]\" section";
    QTest::newRow("CR only") << std::string("cr_only.mpr") << "CR Only" << small << "";
    QTest::newRow("LF only") << std::string("lf_only.mpr") << "LF Only" << small << "";
    QTest::newRow("mixed endings") << std::string("mixed.mpr") << "Mixed Endings" << "96x96 (Large)" << "";
    QTest::newRow("no basic") << std::string("no_basic.mpr") << "" << "" << "has no \"[Basic]\" section";
    QTest::newRow("no map") << std::string("no_map.mpr") << "" << "" << "has no \"[Map]\" section";
    // The file has a [Map] section, but ahead of [Basic]. The expected message shows that only a
    // [Map] section after [Basic] counts.
    QTest::newRow("map before basic") << std::string("map_first.mpr") << "" << "" << "has no \"[Map]\" section";
    QTest::newRow("ends inside basic") << std::string("cut_in_basic.mpr") << "" << ""
                                       << "ends inside the \"[Basic]\" section";
    QTest::newRow("ends inside map") << std::string("cut_in_map.mpr") << "" << ""
                                     << "ends inside the \"[Map]\" section";
    QTest::newRow("sparse gigabyte") << kSparse << "" << "" << "hold no complete map header";
    QTest::newRow("dangling link") << std::string("dangling.mpr") << "" << "" << "No such file or directory";
    QTest::newRow("deleted after listing") << kGone << "" << "" << "No such file or directory";
    // This entry cannot be opened, which brings its name into a message. There the <u> has to
    // appear as typed, and cleanup() fails if any text was drawn as markup.
    QTest::newRow("name like markup") << kMarkup << "" << "" << "No such file or directory";
    QTest::newRow("fifo") << std::string("fifo.mpr") << "" << "" << "not a regular file";
    QTest::newRow("link to /dev/zero") << std::string("zero.mpr") << "" << "" << "not a regular file";
    QTest::newRow("not UTF-8") << kNotUtf8 << QString::fromUtf8("Caf\u00e9 Terrace") << small << "";
    // 251 letters and the four of ".mpr" make 255 bytes, the longest name that common Linux file
    // systems take.
    QTest::newRow("255 bytes") << kLongName << "Long Name" << small << "";
    QTest::newRow("only an extension") << std::string(".mpr") << "Only An Extension" << small << "";
    QTest::newRow("capital extension") << std::string("a.MPR") << "Capital Extension" << small << "";
}

void HostileFolderTest::display_showsEachMapOrOneMessageNamingIt()
{
    QFETCH(std::string, fileName);
    QFETCH(QString, name);
    QFETCH(QString, size);
    QFETCH(QString, reason);

    // Start from another map, so that every label must change to pass.
    QVERIFY(Select("alpha.mps"));
    // Drops whatever the first selection brought, so that the counts below belong to the entry
    // under test.
    driver_->Forget();
    QVERIFY(Select(fileName));

    // Checked for both outcomes: a map that cannot be read still has its name shown, so the label
    // does not keep the previous one.
    QCOMPARE(Label("Label11"), DisplayFileName(fileName));
    if (reason.isEmpty()) {
        QCOMPARE(driver_->Texts(), QStringList());
        QCOMPARE(Label("Label8"), name);
        QCOMPARE(Label("Label10"), size);
        // Only a name ending in "mpr" exactly is enabled.
        QCOMPARE(OptionChecked("Option1"), fileName.ends_with("mpr"));
    } else {
        // Exactly one: a second box would tell the user of the same failure twice.
        QCOMPARE(driver_->boxes.size(), 1);
        const QString& message = driver_->boxes.constFirst().text;
        QVERIFY2(message.contains(DisplayFileName(fileName)), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
    }
}

// The viewer shows text and does not need a valid header. Files that the display test expects a
// message for, such as no_basic.mpr, therefore stand here with an empty reason, and only entries
// that cannot be opened, are not regular files or are too large keep one.
void HostileFolderTest::viewer_showsEachTextOrOneMessageNamingIt_data()
{
    QTest::addColumn<std::string>("fileName");
    QTest::addColumn<QString>("reason");

    // Cutting the row name to 40 characters shortens the 255-byte name in the test's output; the
    // good maps still differ within that length.
    for (const std::string& name : kGoodMaps)
        QTest::newRow(qPrintable(DisplayFileName(name).left(40))) << name << "";
    for (const char* name : {"empty.mpr", "garbage.mpr", "no_basic.mpr", "no_map.mpr", "map_first.mpr",
                             "cut_in_basic.mpr", "cut_in_map.mpr"})
        QTest::newRow(name) << std::string(name) << "";
    QTest::newRow("sparse gigabyte") << kSparse << "too large to show";
    QTest::newRow("dangling link") << std::string("dangling.mpr") << "No such file or directory";
    QTest::newRow("deleted after listing") << kGone << "No such file or directory";
    QTest::newRow("name like markup") << kMarkup << "No such file or directory";
    QTest::newRow("fifo") << std::string("fifo.mpr") << "not a regular file";
    QTest::newRow("link to /dev/zero") << std::string("zero.mpr") << "not a regular file";
}

void HostileFolderTest::viewer_showsEachTextOrOneMessageNamingIt()
{
    QFETCH(std::string, fileName);
    QFETCH(QString, reason);

    QVERIFY(Select(fileName));
    // Selecting an unreadable map has already brought the display's own message. Without this,
    // that box would be counted as the viewer's.
    driver_->Forget();
    View();

    if (reason.isEmpty()) {
        QCOMPARE(driver_->Texts(), QStringList());
        QCOMPARE(driver_->viewed.size(), 1);
        // Binary garbage has no lines to compare; it only has to show.
        if (fileName != "garbage.mpr")
            QCOMPARE(driver_->viewed.constFirst(), Viewed(fileName));
    } else {
        // A refused file opens no viewer at all, not even an empty one.
        QCOMPARE(driver_->viewed, QStringList());
        QCOMPARE(driver_->boxes.size(), 1);
        const QString& message = driver_->boxes.constFirst().text;
        QVERIFY2(message.contains(DisplayFileName(fileName)), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
    }
}

void HostileFolderTest::search_findsEveryGoodMapAndNamesEveryUnreadableOne()
{
    driver_->SearchOnNextShowing();
    form1_->findChild<QAction*>("SF_Menu")->trigger();

    // One warning lists what was skipped; the results need no message.
    QCOMPARE(driver_->boxes.size(), 1);
    const QString skipped = driver_->Texts().constFirst();
    // kGone is expected as well, although its file was deleted after the listing: the search must
    // name it and not pass over it in silence.
    for (const std::string& name : kUnreadable)
        QVERIFY2(skipped.contains(DisplayFileName(name)), qPrintable(DisplayFileName(name)));
    // The quotes make this a match of whole names. Without them the good map ".mpr" would be found
    // at the end of almost any name in the warning.
    for (const std::string& name : kGoodMaps)
        QVERIFY2(!skipped.contains("\"" + DisplayFileName(name) + "\""), qPrintable(DisplayFileName(name)));

    QVERIFY(InResultsView(*form1_));
    std::set<std::string> found;
    // Picks each result in turn, which also displays it, and collects the name the window then has
    // selected. A result that cannot be picked or that selects another map fails here.
    for (const std::string& name : Names(ResultsList(*form1_))) {
        QVERIFY(Pick(ResultsList(*form1_), name));
        found.insert(SelectedMapName());
    }
    QVERIFY(found == Shown(kGoodMaps));
    // Still only the search's warning, so displaying the results added no message.
    QCOMPARE(driver_->boxes.size(), 1);
}

void HostileFolderTest::search_invalidPatternIsShownAsTyped()
{
    // The bracket is not closed, which makes the pattern invalid. The <u> before it would vanish
    // from the message if that were drawn as markup.
    driver_->SearchOnNextShowing("<u>[");
    // Set up before the trigger, which returns only once the search window is gone. The function
    // runs in that window's own event loop, and without its close() the test would wait forever.
    QTimer::singleShot(0, this, [this] {
        // The window stays open after an invalid pattern; close it as a user would.
        QTRY_VERIFY(!driver_->boxes.isEmpty());
        if (auto* search = QApplication::activeModalWidget())
            search->close();
    });
    form1_->findChild<QAction*>("SF_Menu")->trigger();

    QCOMPARE(driver_->boxes.size(), 1);
    QVERIFY2(driver_->boxes.constFirst().text.contains("\"<u>[\""), qPrintable(driver_->boxes.constFirst().text));
    QVERIFY(!InResultsView(*form1_));
}

void HostileFolderTest::sparseGigabyte_isReadInBoundedMemory()
{
    const bool reset = ResetPeakMemory();
    // After a reset the peak starts from the current size, so VmRSS is the right base. Without one
    // the old peak stays, and only growth beyond it can be seen, so the base has to be VmHWM
    // itself.
    const long long start = MemoryKiB(reset ? "VmRSS" : "VmHWM");
    QVERIFY(start > 0);

    // Selecting, viewing and searching are three separate ways to read the file, and each of them
    // has to stay within the limit.
    QVERIFY(Select(kSparse));
    View();
    driver_->SearchOnNextShowing();
    form1_->findChild<QAction*>("SF_Menu")->trigger();

    // The display, the refused view and the search's skip: one message each.
    QCOMPARE(driver_->boxes.size(), 3);
    QVERIFY(driver_->boxes[1].text.contains("too large to show"));
    const long long growth = MemoryKiB("VmHWM") - start;
    // The limit is 65536 KiB, or 64 MiB, a sixteenth of the file. Loading the whole gigabyte even
    // once would add 1048576 KiB and fail clearly.
    QVERIFY2(growth < 64 * 1024, qPrintable(QString("the peak grew by %1 KiB").arg(growth)));
}

void HostileFolderTest::fifoWithAWriter_isNeverRead()
{
    // A pipe that another program feeds with a whole map: reading it would
    // take that program's data, so it must be refused like any FIFO.
    const std::string name = "piped.mpr";
    QCOMPARE(::mkfifo(name.c_str(), 0644), 0);
    // Made by the test, so it joins the expected state; the value has to match what TakeSnapshot()
    // writes for a FIFO.
    before_[name] = "fifo";
    // Both ends open here, so that neither this test nor the program blocks.
    const int pipe = ::open(name.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(pipe >= 0);
    const std::string map = hostile::GoodMap("Piped");
    // The descriptor does not block, so the map has to fit into the pipe's buffer in one write. A
    // short write would spoil the comparison at the end and fails here instead.
    QCOMPARE(::write(pipe, map.data(), map.size()), static_cast<ssize_t>(map.size()));

    // The FIFO came after the window had read the folder, so the folder is listed anew before the
    // name can be picked.
    form1_->ScreenCheck();
    QVERIFY(Select(name));
    View();
    driver_->SearchOnNextShowing();
    form1_->findChild<QAction*>("SF_Menu")->trigger();

    // One byte more than was written, so that the count tells both ways: fewer bytes mean that the
    // program took some, more mean that something was added.
    std::string left(map.size() + 1, '\0');
    const ssize_t got = ::read(pipe, left.data(), left.size());
    ::close(pipe);
    QCOMPARE(got, static_cast<ssize_t>(map.size()));
    left.resize(map.size());
    QVERIFY(left == map);
    // The display and the viewer refuse it, and the search skips it.
    QCOMPARE(driver_->boxes.size(), 3);
    for (const QString& message : driver_->Texts())
        QVERIFY2(message.contains("\"piped.mpr\": it is not a regular file"), qPrintable(message));
}

// Both alpha files exist, so either change of status leads to a name that is taken: disabling
// alpha.mpr would give alpha.mps, and enabling alpha.mps would give alpha.mpr. Two files in two
// views make four rows.
void HostileFolderTest::statusOptions_neverReplaceTheOtherStatusFile_data()
{
    QTest::addColumn<bool>("resultsView");
    QTest::addColumn<std::string>("fileName");
    QTest::addColumn<QString>("option");

    for (const bool resultsView : {false, true}) {
        const char* view = resultsView ? "results view" : "folder view";
        QTest::addRow("%s, disable alpha.mpr", view) << resultsView << std::string("alpha.mpr") << "Option2";
        QTest::addRow("%s, enable alpha.mps", view) << resultsView << std::string("alpha.mps") << "Option1";
    }
}

void HostileFolderTest::statusOptions_neverReplaceTheOtherStatusFile()
{
    QFETCH(bool, resultsView);
    QFETCH(std::string, fileName);
    QFETCH(QString, option);

    if (resultsView) {
        SearchForBothAlphas();
        QVERIFY(Pick(ResultsList(*form1_), fileName));
    } else {
        QVERIFY(Select(fileName));
    }
    QCOMPARE(SelectedMapName(), Shown(fileName));
    driver_->Forget();

    form1_->findChild<QRadioButton*>(option)->click();

    QCOMPARE(driver_->boxes.size(), 1);
    const QString& message = driver_->boxes.constFirst().text;
    QVERIFY2(message.contains("\"" + DisplayFileName(fileName) + "\""), qPrintable(message));
    QVERIFY2(message.contains("already exists"), qPrintable(message));
    // The options show the map's real status again.
    QCOMPARE(OptionChecked("Option1"), fileName == "alpha.mpr");
    // The refused command must not move the selection to the other alpha file either.
    QCOMPARE(SelectedMapName(), Shown(fileName));
}

void HostileFolderTest::statusOptions_renameHostileNamesAndKeepTheirBytes_data()
{
    QTest::addColumn<std::string>("fileName");
    QTest::addColumn<QString>("option");
    QTest::addColumn<std::string>("newName");  // empty: a message instead

    QTest::newRow("not UTF-8") << kNotUtf8 << "Option2" << std::string("caf\xe9.mps");
    // The new name again has 255 bytes, so a rename that went through a longer temporary name
    // would fail.
    QTest::newRow("255 bytes") << kLongName << "Option2" << std::string(251, 'x') + ".mps";
    QTest::newRow("only an extension") << std::string(".mpr") << "Option2" << std::string(".mps");
    // Its capital ending does not count as enabled, so this row enables the map. The result has
    // the ending in small letters, a change of case only.
    QTest::newRow("capital extension") << std::string("a.MPR") << "Option1" << std::string("a.mpr");
    QTest::newRow("deleted after listing") << kGone << "Option2" << std::string();
}

void HostileFolderTest::statusOptions_renameHostileNamesAndKeepTheirBytes()
{
    QFETCH(std::string, fileName);
    QFETCH(QString, option);
    QFETCH(std::string, newName);

    // The refresh after a rename selects the same position again, which the
    // gone entry dropping out of the list would shift: list the folder anew.
    if (fileName != kGone)
        form1_->ScreenCheck();
    QVERIFY(Select(fileName));
    driver_->Forget();
    form1_->findChild<QRadioButton*>(option)->click();

    if (newName.empty()) {
        QCOMPARE(driver_->boxes.size(), 1);
        QVERIFY2(driver_->boxes.constFirst().text.contains(DisplayFileName(fileName)),
                 qPrintable(driver_->boxes.constFirst().text));
        return;
    }
    // The file should have its new name by now, and cleanup() must expect that even when a check
    // below fails and returns.
    renames_[fileName] = newName;
    QVERIFY2(driver_->boxes.isEmpty(), qPrintable(driver_->Texts().join('\n')));
    QCOMPARE(SelectedMapName(), Shown(newName));
    QCOMPARE(Label("Label11"), DisplayFileName(newName));
    QCOMPARE(OptionChecked("Option1"), option == "Option1");

    View();
    QCOMPARE(driver_->Texts(), QStringList());
    QCOMPARE(driver_->viewed.size(), 1);
    // Looked up by the old name, because ViewedText() knows the files as FillFolder() made them.
    // Equal text under the new name shows that the rename kept the content.
    QCOMPARE(driver_->viewed.constFirst(), Viewed(fileName));
}

void HostileFolderTest::bulkCommands_renameOnlyWhatTheyMayAndUndoCleanly()
{
    form1_->findChild<QAction*>("FD_Menu")->trigger();

    // Every listed name ending in "mpr" whose other-status name is free; not
    // alpha.mpr beside alpha.mps, not a.MPR, not what is gone or unlisted.
    std::map<std::string, std::string> disabled;
    // Only the last three letters change, so cr_only.mpr becomes cr_only.mps. Unreadable maps,
    // links and the FIFO are in the list too: a rename touches the entry itself and needs neither
    // its content nor a link's target.
    for (const std::string& name :
         {std::string(".mpr"), kNotUtf8, kLongName, std::string("cr_only.mpr"), std::string("lf_only.mpr"),
          std::string("mixed.mpr"), std::string("empty.mpr"), std::string("garbage.mpr"),
          std::string("no_basic.mpr"), std::string("no_map.mpr"), std::string("map_first.mpr"),
          std::string("cut_in_basic.mpr"), std::string("cut_in_map.mpr"), kSparse, std::string("dangling.mpr"), kMarkup,
          std::string("fifo.mpr"), std::string("zero.mpr")})
        disabled[name] = name.substr(0, name.size() - 3) + "mps";
    // Compared here, as this state is gone again by the time cleanup() runs. renames_ stays empty
    // on purpose: after the enabling below, the folder must equal before_, with a.MPR and
    // alpha.mps also left as they are.
    const QString differences = Differences(hostile::AfterRenames(before_, disabled), hostile::TakeSnapshot(folder_));
    QVERIFY2(differences.isEmpty(), qPrintable(differences));

    // Enabling all brings back every name, and cleanup() checks each byte.
    form1_->findChild<QAction*>("FE_Menu")->trigger();
    // No message was forgotten since the start, so this covers both commands: names that may not
    // be renamed, and the deleted one, are passed over without a box.
    QCOMPARE(driver_->Texts(), QStringList());
}

void HostileFolderTest::clearAllReferences_leavesBothStatusFiles()
{
    SearchForBothAlphas();
    // Picks the disabled one of the pair, whose enabled name is taken.
    QVERIFY(Pick(ResultsList(*form1_), "alpha.mps"));

    form1_->findChild<QAction*>("FA_Menu")->trigger();

    // The command leads back to the folder view. As renames_ is empty, cleanup() proves that
    // neither alpha file was renamed or lost on the way.
    QVERIFY(!InResultsView(*form1_));
    QCOMPARE(driver_->Texts(), QStringList());
}

// Three subfolders that all read "sub\uFFFD" on screen: one is not UTF-8, one
// is the replacement mark itself. Each opens by its own bytes, and what is
// renamed there is renamed in that folder.
void HostileFolderTest::subfoldersNotUtf8_openByTheirBytes()
{
    // In the order of their bytes, e9 before ef before ff, because the loop below pairs
    // subfolders[i] with the tree's i-th item. 0xe9 starts a sequence that does not follow, ef bf
    // bd is U+FFFD in UTF-8, and 0xff does not occur in UTF-8.
    const std::vector<std::string> subfolders{"sub\xe9", "sub\xef\xbf\xbd", "sub\xff"};
    for (const std::string& name : subfolders) {
        QCOMPARE(::mkdir(name.c_str(), 0755), 0);
        // The fourth byte tells the folders apart, so their maps are called "In 233", "In 239" and
        // "In 255". The cast matters where char is signed: 0xe9 would otherwise give -23.
        WriteFile(name + "/in.mpr", hostile::GoodMap("In " + std::to_string(static_cast<unsigned char>(name[3]))));
    }
    // Taken anew with the subfolders in it, before the program renames anything. kGone is already
    // off the disk and needs no erasing here.
    before_ = hostile::TakeSnapshot(folder_);
    auto* dir1 = Child<QTreeWidget>(*form1_, "Dir1");
    // Opening the folder shown reads its subfolders anew.
    OpenFolderEntry(*dir1, dir1->currentItem());
    // Fetched only after the folder was opened, since that reads the subfolders anew and may
    // replace the items.
    QTreeWidgetItem* current = dir1->currentItem();

    // Folders that read alike keep the order of their bytes.
    QStringList shown;
    std::vector<QTreeWidgetItem*> items;
    for (int i = 0; i < current->childCount(); ++i) {
        if (current->child(i)->text(0).startsWith("sub")) {
            shown << current->child(i)->text(0);
            items.push_back(current->child(i));
        }
    }
    QCOMPARE(shown, QStringList(3, QString::fromUtf8("sub\uFFFD")));

    for (std::size_t i = 0; i < subfolders.size(); ++i) {
        // Looks the item up among the current folder's children, so an item that is no longer one
        // of them gives index -1 and a null child.
        OpenFolderEntry(*dir1, dir1->currentItem()->child(dir1->currentItem()->indexOfChild(items[i])));
        QCOMPARE(driver_->Texts(), QStringList());
        QCOMPARE(Names(FileList(*form1_)), std::vector<std::string>{"in.mpr"});
        QVERIFY(Select("in.mpr"));
        // All three folders hold a file called in.mpr, so only the map's name shows that the right
        // one was opened.
        QCOMPARE(Label("Label8"), QString("In %1").arg(static_cast<unsigned char>(subfolders[i][3])));
        form1_->findChild<QRadioButton*>("Option2")->click();
        renames_[subfolders[i] + "/in.mpr"] = subfolders[i] + "/in.mps";
        QCOMPARE(Names(FileList(*form1_)), std::vector<std::string>{"in.mps"});

        // Goes back up for the next subfolder. The items are then collected again, because the
        // pointers from before may no longer be valid.
        OpenFolderEntry(*dir1, dir1->currentItem()->parent());
        current = dir1->currentItem();
        items.clear();
        for (int j = 0; j < current->childCount(); ++j)
            if (current->child(j)->text(0).startsWith("sub"))
                items.push_back(current->child(j));
        // Keeps items[i] within range in the next round.
        QCOMPARE(items.size(), subfolders.size());
    }
    QCOMPARE(driver_->Texts(), QStringList());
}

// No path of the folder fits in PATH_MAX: the program gets there one folder
// at a time, and lists, shows, views and renames there as anywhere.
void HostileFolderTest::folderDeeperThanPathMax_listsShowsAndRenames()
{
    // Each level adds 250 letters and a slash, so 20 levels make 5020 bytes, more than the 4096 of
    // PATH_MAX on Linux even without the part above them.
    const std::string step(250, 'd');
    constexpr int kDepth = 20;
    // The way back up: the test has to walk down one mkdir() and chdir() at a time, and this
    // descriptor returns to the start in a single call, without any path.
    const int top = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(top >= 0);
    for (int level = 0; level < kDepth; ++level) {
        QCOMPARE(::mkdir(step.c_str(), 0755), 0);
        QCOMPARE(::chdir(step.c_str()), 0);
    }
    WriteFile("deep.mpr", hostile::GoodMap("Deep Down"));
    // Back in the scratch folder before the window is used again, as the walk moved the working
    // directory of the whole process, the program under test included.
    QCOMPARE(::fchdir(top), 0);
    ::close(top);
    before_ = hostile::TakeSnapshot(folder_);
    std::string deepMap;
    for (int level = 0; level < kDepth; ++level)
        deepMap += step + "/";
    QVERIFY(folder_.size() + deepMap.size() > 4096);

    auto* dir1 = Child<QTreeWidget>(*form1_, "Dir1");
    OpenFolderEntry(*dir1, dir1->currentItem());
    for (int level = 0; level < kDepth; ++level) {
        QTreeWidgetItem* current = dir1->currentItem();
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; i < current->childCount(); ++i)
            if (current->child(i)->text(0) == QString::fromStdString(step))
                next = current->child(i);
        // Stops at the first level whose subfolder is not in the tree and names that level, before
        // a null item is opened.
        QVERIFY2(next, qPrintable(QString("level %1").arg(level)));
        OpenFolderEntry(*dir1, next);
    }
    QCOMPARE(driver_->Texts(), QStringList());
    QCOMPARE(Names(FileList(*form1_)), std::vector<std::string>{"deep.mpr"});
    QVERIFY(Select("deep.mpr"));
    QCOMPARE(Label("Label8"), QString("Deep Down"));
    View();
    // The file was written with CR LF, but the viewer's lines end in a line feed alone, so the
    // expected text is built with "\n".
    QCOMPARE(driver_->viewed, QStringList{QString::fromStdString(hostile::GoodMap("Deep Down", "\n"))});
    form1_->findChild<QRadioButton*>("Option2")->click();
    renames_[deepMap + "deep.mpr"] = deepMap + "deep.mps";
    QCOMPARE(Names(FileList(*form1_)), std::vector<std::string>{"deep.mps"});

    // A program started down there lists it too.
    Form1 startedThere;
    startedThere.show();
    // The second window reads the folder for itself, so it finds the name that the first window's
    // rename left.
    QCOMPARE(Names(FileList(startedThere)), std::vector<std::string>{"deep.mps"});
    QCOMPARE(LabelText(startedThere, "Label8"), QString("Deep Down"));
    QCOMPARE(driver_->Texts(), QStringList());
}

// The folder shown is moved away and another put in its place while the
// program is open: the list, the display and the renames all stay with the
// folder the program is in, which is the moved one.
void HostileFolderTest::folderMovedAndReplaced_staysWithTheMovedOne()
{
    QCOMPARE(::mkdir("place", 0755), 0);
    WriteFile("place/moving.mpr", hostile::GoodMap("Moved Away"));
    auto* dir1 = Child<QTreeWidget>(*form1_, "Dir1");
    OpenFolderEntry(*dir1, dir1->currentItem());
    QTreeWidgetItem* place = nullptr;
    for (int i = 0; i < dir1->currentItem()->childCount(); ++i)
        if (dir1->currentItem()->child(i)->text(0) == "place")
            place = dir1->currentItem()->child(i);
    QVERIFY(place);
    OpenFolderEntry(*dir1, place);
    QCOMPARE(Names(FileList(*form1_)), std::vector<std::string>{"moving.mpr"});

    // Absolute paths from here on: the working directory is now the opened folder, and a relative
    // "place" would be looked for inside it.
    const std::string top = folder_ + "/";
    QCOMPARE(::rename((top + "place").c_str(), (top + "place.old").c_str()), 0);
    QCOMPARE(::mkdir((top + "place").c_str(), 0755), 0);
    // The same file name with another map name, so that a program going by the path would show
    // "Newcomer". The second file would give it away in the list as well.
    WriteFile(top + "place/moving.mpr", hostile::GoodMap("Newcomer"));
    WriteFile(top + "place/other.mpr", hostile::GoodMap("Other"));
    // Taken after the move, so that the test's own changes belong to the starting state and only
    // the program's rename is left to compare.
    before_ = hostile::TakeSnapshot(folder_);

    QVERIFY(Select("moving.mpr"));
    QCOMPARE(Label("Label8"), QString("Moved Away"));
    form1_->findChild<QRadioButton*>("Option2")->click();
    // Expected under the folder's new name. Had the program renamed the newcomer in "place"
    // instead, cleanup() would report both folders.
    renames_["place.old/moving.mpr"] = "place.old/moving.mps";

    QCOMPARE(driver_->Texts(), QStringList());
    // The rename is followed by a refresh, which must read the moved folder again: other.mpr would
    // appear here if it went by the old path.
    QCOMPARE(Names(FileList(*form1_)), std::vector<std::string>{"moving.mps"});
    QCOMPARE(SelectedMapName(), std::string("moving.mps"));
    QCOMPARE(Label("Label8"), QString("Moved Away"));
}

QUELLMIR_TEST_MAIN(HostileFolderTest)
#include "hostile_folder_test.moc"
