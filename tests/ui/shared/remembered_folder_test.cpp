// SPDX-License-Identifier: MIT
// The start folder the launcher's option gives, with a configuration
// folder and a home folder of the test's own.

#include <QtTest>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include "shared/remembered_folder.h"
#include "test_main.h"

namespace {

// Compares the process's current directory with the folder expected after RememberedFolder has
// acted in a scratch tree. Before each test init() points HOME, the user settings path and the
// current directory into that tree; cleanup() puts HOME and the directory back before the tree is
// deleted. A test seeds the settings or calls KeepCurrentFolder(), builds a command line, passes
// it through Started(), and reads the outcome of EnterStartFolder() with Here().
std::optional<RememberedFolder> Started(std::vector<std::string> arguments)
{
    // The pointers lead into the strings of the by-value parameter, which live until this function
    // returns.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    return RememberedFolder::FromArguments(static_cast<int>(argv.size()), argv.data());
}

QString Here()
{
    // Canonical on both sides of a comparison, so that a temporary folder reached through a
    // symbolic link still matches.
    return QDir::current().canonicalPath();
}

}  // namespace

class RememberedFolderTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startFolder_data();
    void startFolder();
    void withoutTheOption_nothingIsRememberedOrWritten();
    void theFolderShownAtTheEnd_opensNextTime();

private:
    std::unique_ptr<QTemporaryDir> scratch_;
    QString home_;
    QString config_;
    // With previousHome_, the state of the process before init(), for cleanup() to put back.
    QString previous_;
    QByteArray previousHome_;
};

void RememberedFolderTest::init()
{
    scratch_ = std::make_unique<QTemporaryDir>();
    QVERIFY(scratch_->isValid());
    const QDir root(scratch_->path());
    // No folder "gone" is made: the rows of startFolder_data() that use the name need it to be
    // missing.
    for (const char* name : {"home", "config", "maps", "opened", "elsewhere"})
        QVERIFY(root.mkdir(name));
    home_ = QDir(root.filePath("home")).canonicalPath();
    config_ = root.filePath("config");
    previousHome_ = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home_));
    // Applies to QSettings objects constructed afterwards, so it has to precede any use of the
    // settings by a test.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config_);
    previous_ = QDir::currentPath();
    // No row expects "elsewhere", so a start folder that is not entered fails the comparison
    // instead of passing by chance.
    QVERIFY(QDir::setCurrent(root.filePath("elsewhere")));
}

void RememberedFolderTest::cleanup()
{
    // Leaves the scratch tree first, since resetting scratch_ deletes the folder the process would
    // be standing in.
    QDir::setCurrent(previous_);
    qputenv("HOME", previousHome_);
    scratch_.reset();
}

void RememberedFolderTest::startFolder_data()
{
    QTest::addColumn<QString>("openedOn");  // empty: started from the menu
    QTest::addColumn<QString>("last");      // empty: never remembered
    QTest::addColumn<QString>("expected");
    QTest::newRow("first run") << "" << "" << "home";
    QTest::newRow("last folder") << "" << "maps" << "maps";
    QTest::newRow("last folder gone") << "" << "gone" << "home";
    QTest::newRow("opened on a folder") << "opened" << "maps" << "opened";
    // A missing folder on the command line falls back to the remembered one, not straight to home:
    // "gone" with "maps" remembered gives "maps".
    QTest::newRow("opened on a folder that is gone") << "gone" << "maps" << "maps";
}

void RememberedFolderTest::startFolder()
{
    QFETCH(QString, openedOn);
    QFETCH(QString, last);
    QFETCH(QString, expected);
    const QDir root(scratch_->path());
    // An empty value leaves the key out of the settings altogether, as on a first run, rather than
    // storing an empty path.
    if (!last.isEmpty()) {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Quellmir", "Quellmir");
        // Stored as the bytes of the file name in the file system's encoding, not as a QString.
        settings.setValue("lastFolder", QFile::encodeName(root.filePath(last)));
    }
    std::vector<std::string> arguments{"quellmir", RememberedFolder::kOption};
    if (!openedOn.isEmpty())
        arguments.push_back(QFile::encodeName(root.filePath(openedOn)).toStdString());

    const std::optional<RememberedFolder> remembered = Started(arguments);
    QVERIFY(remembered);
    remembered->EnterStartFolder();
    QCOMPARE(Here(), QDir(root.filePath(expected)).canonicalPath());
}

void RememberedFolderTest::withoutTheOption_nothingIsRememberedOrWritten()
{
    QVERIFY(!Started({"quellmir"}));
    QVERIFY(!Started({"quellmir", "--other"}));
    // A folder without the option before it must not switch the feature on.
    QVERIFY(!Started({"quellmir", QFile::encodeName(scratch_->path()).toStdString()}));
    // Hidden is included so that a settings file or folder starting with a dot would be noticed
    // too.
    QCOMPARE(QDir(config_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void RememberedFolderTest::theFolderShownAtTheEnd_opensNextTime()
{
    const QDir root(scratch_->path());
    QVERIFY(QDir::setCurrent(root.filePath("maps")));
    RememberedFolder::KeepCurrentFolder();
    // Moves away again, so that the last comparison passes only if EnterStartFolder() really goes
    // back to "maps".
    QVERIFY(QDir::setCurrent(root.filePath("elsewhere")));

    Started({"quellmir", RememberedFolder::kOption})->EnterStartFolder();
    QCOMPARE(Here(), QDir(root.filePath("maps")).canonicalPath());
}

QUELLMIR_TEST_MAIN(RememberedFolderTest)
#include "remembered_folder_test.moc"
