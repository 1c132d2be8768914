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
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "hostile_folder.h"
#include "main/form1.h"
#include "modal_driver.h"
#include "shared/application.h"
#include "shared/file_names.h"

using hostile::kGone;
using hostile::kLongName;
using hostile::kMarkup;
using hostile::kNotUtf8;
using hostile::kSparse;

Q_DECLARE_METATYPE(std::string)

namespace {

const std::set<std::string> kGoodMaps{".mpr", "a.MPR", "alpha.mpr", "alpha.mps", kNotUtf8, kLongName,
                                      "cr_only.mpr", "lf_only.mpr", "mixed.mpr"};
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

// What the viewer shows of an 8-bit map text: every line, ended by a line feed.
QString AsViewed(const std::string& bytes)
{
    QString text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return text;
}

// By the bytes of its name: Qt cannot open a name that is not UTF-8.
std::string ReadWhole(const std::string& name)
{
    std::ifstream file(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

class HostileFolderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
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

private:
    bool Select(const std::string& fileName);
    QString Label(const char* name) const;
    bool OptionChecked(const char* name) const;
    void View();

    std::string folder_;
    QString previous_;
    std::unique_ptr<ModalDriver> driver_;
    std::unique_ptr<Form1> form1_;
    hostile::Snapshot before_;
    // The renames a test's commands are expected to make, old name to new.
    std::map<std::string, std::string> renames_;
};

void HostileFolderTest::initTestCase()
{
    SetUpApplication();
}

void HostileFolderTest::init()
{
    // Removed by hand: Qt cannot name, so cannot remove, an entry whose name
    // is not UTF-8.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    scratch.setAutoRemove(false);
    folder_ = scratch.path().toStdString();
    try {
        hostile::FillFolder(folder_);
    } catch (const std::exception& error) {
        QFAIL(error.what());
    }
    previous_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(scratch.path()));

    renames_.clear();
    before_ = hostile::TakeSnapshot(folder_);
    driver_ = std::make_unique<ModalDriver>();
    form1_ = std::make_unique<Form1>();
    form1_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form1_.get()));
    // Listed, then gone before any click reaches it.
    QCOMPARE(::unlink(kGone.c_str()), 0);
    before_.erase(kGone);
}

void HostileFolderTest::cleanup()
{
    // Checked only once the folder is gone, so that a failure leaves nothing behind.
    const bool running = form1_ && form1_->isVisible();
    const bool dialogLeftOpen = QApplication::activeModalWidget() != nullptr;
    const QStringList unexpected = driver_ ? driver_->unexpected : QStringList();
    const QStringList asMarkup = driver_ ? driver_->asMarkup : QStringList();
    form1_.reset();
    driver_.reset();
    hostile::Snapshot after;
    QString unreadable;
    try {
        after = hostile::TakeSnapshot(folder_);
    } catch (const std::exception& error) {
        unreadable = error.what();
    }
    QDir::setCurrent(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);

    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable));
    QVERIFY(running);
    QVERIFY(!dialogLeftOpen);
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(", ")));
    // A file name or a pattern is shown as it is, never drawn as markup.
    QVERIFY2(asMarkup.isEmpty(), qPrintable(asMarkup.join('\n')));
    const QString differences = Differences(hostile::AfterRenames(before_, renames_), after);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

bool HostileFolderTest::Select(const std::string& fileName)
{
    for (int row = 0; row < form1_->FileCount(); ++row) {
        if (form1_->FileEntry(row) == fileName) {
            form1_->SelectFileIndex(row);
            return true;
        }
    }
    return false;
}

QString HostileFolderTest::Label(const char* name) const
{
    return form1_->findChild<QLabel*>(name)->text();
}

bool HostileFolderTest::OptionChecked(const char* name) const
{
    return form1_->findChild<QRadioButton*>(name)->isChecked();
}

// Clicks "View Map Source Code"; returns once the viewer is gone again.
void HostileFolderTest::View()
{
    form1_->findChild<QPushButton*>("Command1")->click();
}

void HostileFolderTest::listing_showsEveryEntryNamedLikeAMapExceptFolders()
{
    std::set<std::string> listed;
    for (int row = 0; row < form1_->FileCount(); ++row)
        listed.insert(form1_->FileEntry(row));
    std::set<std::string> expected = kGoodMaps;
    expected.insert(kUnreadable.begin(), kUnreadable.end());
    QVERIFY(listed == expected);

    // The first map was shown at start, with nothing to report.
    QCOMPARE(Label("Label8"), QString("Only An Extension"));
    QVERIFY(driver_->messages.isEmpty());

    // The name that is not UTF-8 reads with a replacement mark yet keeps its bytes.
    const auto* file1 = form1_->findChild<QListWidget*>("File1");
    QVERIFY(Select(kNotUtf8));
    QCOMPARE(file1->currentItem()->text(), QString::fromUtf8("caf\uFFFD.mpr"));
    QCOMPARE(form1_->SelectedMapName(), kNotUtf8);
    QCOMPARE(Label("Label8"), QString::fromUtf8("Caf\u00e9 Terrace"));
}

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
    QTest::newRow("map before basic") << std::string("map_first.mpr") << "" << "" << "has no \"[Map]\" section";
    QTest::newRow("ends inside basic") << std::string("cut_in_basic.mpr") << "" << ""
                                       << "ends inside the \"[Basic]\" section";
    QTest::newRow("ends inside map") << std::string("cut_in_map.mpr") << "" << ""
                                     << "ends inside the \"[Map]\" section";
    QTest::newRow("sparse gigabyte") << kSparse << "" << "" << "hold no complete map header";
    QTest::newRow("dangling link") << std::string("dangling.mpr") << "" << "" << "No such file or directory";
    QTest::newRow("deleted after listing") << kGone << "" << "" << "No such file or directory";
    QTest::newRow("name like markup") << kMarkup << "" << "" << "No such file or directory";
    QTest::newRow("fifo") << std::string("fifo.mpr") << "" << "" << "not a regular file";
    QTest::newRow("link to /dev/zero") << std::string("zero.mpr") << "" << "" << "not a regular file";
    QTest::newRow("not UTF-8") << kNotUtf8 << QString::fromUtf8("Caf\u00e9 Terrace") << small << "";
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
    driver_->Clear();
    QVERIFY(Select(fileName));

    QCOMPARE(Label("Label11"), DisplayFileName(fileName));
    if (reason.isEmpty()) {
        QCOMPARE(driver_->messages, QStringList());
        QCOMPARE(Label("Label8"), name);
        QCOMPARE(Label("Label10"), size);
        // Only a name ending in "mpr" exactly is enabled.
        QCOMPARE(OptionChecked("Option1"), fileName.ends_with("mpr"));
    } else {
        QCOMPARE(driver_->messages.size(), 1);
        const QString& message = driver_->messages.constFirst();
        QVERIFY2(message.contains(DisplayFileName(fileName)), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
    }
}

void HostileFolderTest::viewer_showsEachTextOrOneMessageNamingIt_data()
{
    QTest::addColumn<std::string>("fileName");
    QTest::addColumn<QString>("reason");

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
    driver_->Clear();
    View();

    if (reason.isEmpty()) {
        QCOMPARE(driver_->messages, QStringList());
        QCOMPARE(driver_->viewed.size(), 1);
        // Binary garbage has no lines to compare; it only has to show.
        if (fileName != "garbage.mpr")
            QCOMPARE(driver_->viewed.constFirst(), AsViewed(ReadWhole(fileName)));
    } else {
        QCOMPARE(driver_->viewed, QStringList());
        QCOMPARE(driver_->messages.size(), 1);
        const QString& message = driver_->messages.constFirst();
        QVERIFY2(message.contains(DisplayFileName(fileName)), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
    }
}

void HostileFolderTest::search_findsEveryGoodMapAndNamesEveryUnreadableOne()
{
    driver_->SearchOnNextShowing();
    form1_->findChild<QAction*>("SF_Menu")->trigger();

    // One warning lists what was skipped; the results need no message.
    QCOMPARE(driver_->messages.size(), 1);
    const QString& skipped = driver_->messages.constFirst();
    for (const std::string& name : kUnreadable)
        QVERIFY2(skipped.contains(DisplayFileName(name)), qPrintable(DisplayFileName(name)));
    for (const std::string& name : kGoodMaps)
        QVERIFY2(!skipped.contains("\"" + DisplayFileName(name) + "\""), qPrintable(DisplayFileName(name)));

    QVERIFY(form1_->InResultsView());
    std::set<std::string> found;
    for (int row = 0; row < form1_->ResultCount(); ++row) {
        form1_->SelectResultIndex(row);
        found.insert(form1_->SelectedMapName());
    }
    QVERIFY(found == kGoodMaps);
    QCOMPARE(driver_->messages.size(), 1);
}

void HostileFolderTest::search_invalidPatternIsShownAsTyped()
{
    driver_->SearchOnNextShowing("<u>[");
    QTimer::singleShot(0, this, [this] {
        // The window stays open after an invalid pattern; close it as a user would.
        QTRY_VERIFY(!driver_->messages.isEmpty());
        if (auto* search = QApplication::activeModalWidget())
            search->close();
    });
    form1_->findChild<QAction*>("SF_Menu")->trigger();

    QCOMPARE(driver_->messages.size(), 1);
    QVERIFY2(driver_->messages.constFirst().contains("\"<u>[\""), qPrintable(driver_->messages.constFirst()));
    QVERIFY(!form1_->InResultsView());
}

void HostileFolderTest::sparseGigabyte_isReadInBoundedMemory()
{
    const bool reset = ResetPeakMemory();
    const long long start = MemoryKiB(reset ? "VmRSS" : "VmHWM");
    QVERIFY(start > 0);

    QVERIFY(Select(kSparse));
    View();
    driver_->SearchOnNextShowing();
    form1_->findChild<QAction*>("SF_Menu")->trigger();

    // The display, the refused view and the search's skip: one message each.
    QCOMPARE(driver_->messages.size(), 3);
    QVERIFY(driver_->messages[1].contains("too large to show"));
    const long long growth = MemoryKiB("VmHWM") - start;
    QVERIFY2(growth < 64 * 1024, qPrintable(QString("the peak grew by %1 KiB").arg(growth)));
}

void HostileFolderTest::fifoWithAWriter_isNeverRead()
{
    // A pipe that another program feeds with a whole map: reading it would
    // take that program's data, so it must be refused like any FIFO.
    const std::string name = "piped.mpr";
    QCOMPARE(::mkfifo(name.c_str(), 0644), 0);
    before_[name] = "fifo";
    // Both ends open here, so that neither this test nor the program blocks.
    const int pipe = ::open(name.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(pipe >= 0);
    const std::string map = hostile::GoodMap("Piped");
    QCOMPARE(::write(pipe, map.data(), map.size()), static_cast<ssize_t>(map.size()));

    form1_->ScreenCheck();
    QVERIFY(Select(name));
    View();
    driver_->SearchOnNextShowing();
    form1_->findChild<QAction*>("SF_Menu")->trigger();

    std::string left(map.size() + 1, '\0');
    const ssize_t got = ::read(pipe, left.data(), left.size());
    ::close(pipe);
    QCOMPARE(got, static_cast<ssize_t>(map.size()));
    left.resize(map.size());
    QVERIFY(left == map);
    // The display and the viewer refuse it, and the search skips it.
    QCOMPARE(driver_->messages.size(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(driver_->messages[i].contains("\"piped.mpr\": it is not a regular file"),
                 qPrintable(driver_->messages[i]));
}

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
        form1_->ClearResults();
        form1_->AddResult("alpha.mpr");
        form1_->AddResult("alpha.mps");
        form1_->EnterResultsView("2 matches found");
        form1_->SelectResultIndex(fileName == "alpha.mpr" ? 0 : 1);
    } else {
        QVERIFY(Select(fileName));
    }
    QCOMPARE(form1_->SelectedMapName(), fileName);
    driver_->Clear();

    form1_->findChild<QRadioButton*>(option)->click();

    QCOMPARE(driver_->messages.size(), 1);
    const QString& message = driver_->messages.constFirst();
    QVERIFY2(message.contains("\"" + DisplayFileName(fileName) + "\""), qPrintable(message));
    QVERIFY2(message.contains("already exists"), qPrintable(message));
    // The options show the map's real status again.
    QCOMPARE(OptionChecked("Option1"), fileName == "alpha.mpr");
    QCOMPARE(form1_->SelectedMapName(), fileName);
}

void HostileFolderTest::statusOptions_renameHostileNamesAndKeepTheirBytes_data()
{
    QTest::addColumn<std::string>("fileName");
    QTest::addColumn<QString>("option");
    QTest::addColumn<std::string>("newName");  // empty: a message instead

    QTest::newRow("not UTF-8") << kNotUtf8 << "Option2" << std::string("caf\xe9.mps");
    QTest::newRow("255 bytes") << kLongName << "Option2" << std::string(251, 'x') + ".mps";
    QTest::newRow("only an extension") << std::string(".mpr") << "Option2" << std::string(".mps");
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
    driver_->Clear();
    form1_->findChild<QRadioButton*>(option)->click();

    if (newName.empty()) {
        QCOMPARE(driver_->messages.size(), 1);
        QVERIFY2(driver_->messages.constFirst().contains(DisplayFileName(fileName)),
                 qPrintable(driver_->messages.constFirst()));
        return;
    }
    renames_[fileName] = newName;
    QVERIFY2(driver_->messages.isEmpty(), qPrintable(driver_->messages.join('\n')));
    QCOMPARE(form1_->SelectedMapName(), newName);
    QCOMPARE(Label("Label11"), DisplayFileName(newName));
    QCOMPARE(OptionChecked("Option1"), option == "Option1");

    View();
    QCOMPARE(driver_->messages, QStringList());
    QCOMPARE(driver_->viewed.size(), 1);
    QCOMPARE(driver_->viewed.constFirst(), AsViewed(ReadWhole(newName)));
}

void HostileFolderTest::bulkCommands_renameOnlyWhatTheyMayAndUndoCleanly()
{
    form1_->findChild<QAction*>("FD_Menu")->trigger();

    // Every listed name ending in "mpr" whose other-status name is free; not
    // alpha.mpr beside alpha.mps, not a.MPR, not what is gone or unlisted.
    std::map<std::string, std::string> disabled;
    for (const std::string& name :
         {std::string(".mpr"), kNotUtf8, kLongName, std::string("cr_only.mpr"), std::string("lf_only.mpr"),
          std::string("mixed.mpr"), std::string("empty.mpr"), std::string("garbage.mpr"),
          std::string("no_basic.mpr"), std::string("no_map.mpr"), std::string("map_first.mpr"),
          std::string("cut_in_basic.mpr"), std::string("cut_in_map.mpr"), kSparse, std::string("dangling.mpr"), kMarkup,
          std::string("fifo.mpr"), std::string("zero.mpr")})
        disabled[name] = name.substr(0, name.size() - 3) + "mps";
    const QString differences = Differences(hostile::AfterRenames(before_, disabled), hostile::TakeSnapshot(folder_));
    QVERIFY2(differences.isEmpty(), qPrintable(differences));

    // Enabling all brings back every name, and cleanup() checks each byte.
    form1_->findChild<QAction*>("FE_Menu")->trigger();
    QCOMPARE(driver_->messages, QStringList());
}

void HostileFolderTest::clearAllReferences_leavesBothStatusFiles()
{
    form1_->ClearResults();
    form1_->AddResult("alpha.mpr");
    form1_->AddResult("alpha.mps");
    form1_->EnterResultsView("2 matches found");
    form1_->SelectResultIndex(1);
    driver_->Clear();

    form1_->findChild<QAction*>("FA_Menu")->trigger();

    QVERIFY(!form1_->InResultsView());
    QCOMPARE(driver_->messages, QStringList());
}

QTEST_MAIN(HostileFolderTest)
#include "hostile_folder_test.moc"
