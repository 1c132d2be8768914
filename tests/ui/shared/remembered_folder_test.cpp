// SPDX-License-Identifier: MIT
// The start folder the arguments give, with the launcher's option or
// without, with a configuration folder and a home folder of the test's own.

#include <QtTest>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include "shared/remembered_folder.h"
#include "shared/start_folder.h"
#include "test_main.h"

namespace {

// The program's settings, kept as it keeps them.
QSettings Settings()
{
#ifdef Q_OS_WIN
    // On Windows the native format is the registry, which QSettings::setPath() cannot redirect; an
    // INI file keeps the test inside its own configuration folder.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Quellmir", "Quellmir");
#else
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quellmir", "Quellmir");
#endif
}

QString Here()
{
    // Canonical, because the temporary folder may be reached through a link: the expected paths
    // are resolved the same way before they are compared.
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
    void withoutTheOption_nothingIsWritten();
    void theFolderShownAtTheEnd_opensNextTime();

private:
    std::unique_ptr<QTemporaryDir> scratch_;
    QString home_;
    QString config_;
    QString previous_;
    QByteArray previousHome_;
};

void RememberedFolderTest::init()
{
    // Qt Test runs this before every data row, so no row sees the folders or settings another one
    // left.
    scratch_ = std::make_unique<QTemporaryDir>();
    QVERIFY(scratch_->isValid());
    const QDir root(scratch_->path());
    for (const char* name : {"home", "config", "maps", "opened", "elsewhere"})
        QVERIFY(root.mkdir(name));
    config_ = root.filePath("config");
#ifdef Q_OS_WIN
    // Qt takes it from the user's profile, whatever the environment says.
    home_ = QDir(QDir::homePath()).canonicalPath();
#else
    home_ = QDir(root.filePath("home")).canonicalPath();
    previousHome_ = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home_));
#endif
    // Both formats are redirected because Settings() picks one by platform. This has to come
    // before a QSettings is constructed: setPath() does not change existing objects.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config_);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config_);
    previous_ = QDir::currentPath();
    // Every test starts from "elsewhere", so a row that expects "elsewhere" expects that no folder
    // was entered.
    QVERIFY(QDir::setCurrent(root.filePath("elsewhere")));
}

void RememberedFolderTest::cleanup()
{
    // Out of the scratch folder before it is deleted: Windows does not remove a folder that is
    // some process's current one.
    QDir::setCurrent(previous_);
#ifndef Q_OS_WIN
    qputenv("HOME", previousHome_);
#endif
    scratch_.reset();
}

void RememberedFolderTest::startFolder_data()
{
    QTest::addColumn<QString>("given");  // empty: none, as from the menu
    QTest::addColumn<bool>("remember");
    QTest::addColumn<QString>("last");      // empty: never remembered
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("told");  // that the folder given was not entered
    QTest::newRow("first run") << "" << true << "" << "home" << false;
    QTest::newRow("last folder") << "" << true << "maps" << "maps" << false;
    // A remembered folder that is gone falls back to home without a message, since the user did
    // not ask for it this time; compare the row with a given folder that is gone.
    QTest::newRow("last folder gone") << "" << true << "gone" << "home" << false;
    QTest::newRow("remembering, given a folder") << "opened" << true << "maps" << "opened" << false;
    // Two steps in one row: the given folder fails and is reported, then the remembered "maps" is
    // entered rather than home.
    QTest::newRow("remembering, given a folder that is gone") << "gone" << true << "maps" << "maps" << true;
    QTest::newRow("given a folder") << "opened" << false << "maps" << "opened" << false;
    // Relative to "elsewhere", the current folder set by init(), so "../opened" is the scratch
    // folder's "opened".
    QTest::newRow("given a folder from here") << "../opened" << false << "maps" << "opened" << false;
    QTest::newRow("given a folder that is gone") << "gone" << false << "maps" << "elsewhere" << true;
    // The file does exist, as startFolder() creates it: what fails here is entering something that
    // is not a folder.
    QTest::newRow("given a file") << "file.mpr" << false << "" << "elsewhere" << true;
    QTest::newRow("given nothing") << "" << false << "maps" << "elsewhere" << false;
}

void RememberedFolderTest::startFolder()
{
    QFETCH(QString, given);
    QFETCH(bool, remember);
    QFETCH(QString, last);
    QFETCH(QString, expected);
    QFETCH(bool, told);
    const QDir root(scratch_->path());
    if (!last.isEmpty()) {
        // The block ends the object's life before EnterStartFolder() is called, and its destructor
        // writes the value out.
        QSettings settings = Settings();
        settings.setValue("lastFolder", QFile::encodeName(root.filePath(last)));
    }
    QFile file(root.filePath("file.mpr"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Stays without a value when the row gives nothing, which is a different case from a folder
    // with an empty name.
    std::optional<std::string> folder;
    // Relative names go in untouched, so that the code under test resolves them; other names are
    // made absolute, for example "gone" becomes a path in the scratch folder that was never
    // created.
    if (given.startsWith(".."))
        folder = given.toStdString();
    else if (!given.isEmpty())
        folder = QFile::encodeName(root.filePath(given)).toStdString();

    const std::optional<QString> failure = EnterStartFolder(folder, remember);
    // Home has its own case because on Windows it is the user's real profile, not the scratch
    // folder's "home".
    QCOMPARE(Here(), expected == "home" ? home_ : QDir(root.filePath(expected)).canonicalPath());
    QCOMPARE(failure.has_value(), told);
    if (failure)
        QVERIFY2(failure->contains(QFile::decodeName(folder->c_str())), qPrintable(*failure));
}

void RememberedFolderTest::withoutTheOption_nothingIsWritten()
{
    QVERIFY(!EnterStartFolder(QFile::encodeName(QDir(scratch_->path()).filePath("maps")).toStdString(), false));
    // Hidden entries count too, so even a lock file or an empty subfolder left in the
    // configuration folder fails the test.
    QCOMPARE(QDir(config_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void RememberedFolderTest::theFolderShownAtTheEnd_opensNextTime()
{
    const QDir root(scratch_->path());
    QVERIFY(QDir::setCurrent(root.filePath("maps")));
    RememberedFolder::KeepCurrentFolder();
    // Moves away first, so that ending in "maps" below can only come from what was remembered, not
    // from staying in place.
    QVERIFY(QDir::setCurrent(root.filePath("elsewhere")));

    QVERIFY(!EnterStartFolder(std::nullopt, true));
    QCOMPARE(Here(), QDir(root.filePath("maps")).canonicalPath());
}

QUELLMIR_TEST_MAIN(RememberedFolderTest)
#include "remembered_folder_test.moc"
