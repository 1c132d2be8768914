// SPDX-License-Identifier: MIT
// What the program's arguments ask for, the toolkit's options among them.

#include <QtTest>

#include "shared/start_options.h"
#include "test_main.h"

namespace {

// The arguments as main() has them, kept alive with the options read.
struct Started {
    // The strings are all stored before the first pointer is taken: a growing vector moves its
    // strings, and a short one holds its characters inside itself, so an earlier pointer would
    // dangle.
    explicit Started(const QStringList& arguments)
    {
        for (const QString& argument : arguments)
            bytes.push_back(argument.toLatin1().toStdString());
        for (std::string& argument : bytes)
            argv.push_back(argument.data());
        // Built last, once both vectors have their final size; {"quellmir", "maps"} gives a count
        // of 2.
        options.emplace(static_cast<int>(argv.size()), argv.data());
    }
    QStringList Toolkit()
    {
        QStringList given;
        for (int i = 0; i < options->toolkitArgumentCount(); ++i)
            given << QString::fromLatin1(options->toolkitArguments()[i]);
        return given;
    }
    // Members are destroyed in reverse order, so the options go before the pointers and characters
    // they were built from.
    std::vector<std::string> bytes;
    std::vector<char*> argv;
    std::optional<StartOptions> options;
};

}  // namespace

// Lets Qt Test carry the enum in a data column and QFETCH() read it back; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(StartOptions::Ending)

class StartOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void arguments_data();
    void arguments();
    void aFolderNamedInBytesThatAreNotUtf8_staysThoseBytes();
};

void StartOptionsTest::arguments_data()
{
    using Ending = StartOptions::Ending;
    QTest::addColumn<QStringList>("arguments");  // after the program's name
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<bool>("remember");
    // A marker is needed because a QString column cannot hold "no value"; arguments() turns it
    // into a check of has_value().
    QTest::addColumn<QString>("folder");  // "-": none
    QTest::addColumn<QStringList>("toolkit");  // after the program's name

    QTest::newRow("none") << QStringList{} << Ending::None << false << "-" << QStringList{};
    QTest::newRow("a folder") << QStringList{"maps"} << Ending::None << false << "maps" << QStringList{"maps"};
    // The "--" and what follows are kept from the toolkit, which gets only the part before it.
    QTest::newRow("the launcher")
        << QStringList{"--remember-folder", "--", "/m"} << Ending::None << true << "/m"
        << QStringList{"--remember-folder"};
    QTest::newRow("the launcher without a folder")
        << QStringList{"--remember-folder", "--"} << Ending::None << true << "-" << QStringList{"--remember-folder"};
    // After "--" even "--help" is a folder's name, so the ending stays None and the toolkit list
    // is empty.
    QTest::newRow("folders named like options, after --")
        << QStringList{"--", "--help"} << Ending::None << false << "--help" << QStringList{};
    QTest::newRow("named like a toolkit option, after --")
        << QStringList{"-platform", "offscreen", "--", "-style"} << Ending::None << false << "-style"
        << QStringList{"-platform", "offscreen"};
    // "offscreen" and "T" are values of the options before them; taken as folders, they would make
    // three with "maps" and end in a usage error. Without "--", the folder stays in the toolkit's
    // list.
    QTest::newRow("toolkit options")
        << QStringList{"-platform", "offscreen", "-style=Fusion", "-reverse", "--qwindowtitle", "T", "maps"}
        << Ending::None << false << "maps"
        << QStringList{"-platform", "offscreen", "-style=Fusion", "-reverse", "--qwindowtitle", "T", "maps"};
    QTest::newRow("--help") << QStringList{"--help"} << Ending::Help << false << "-" << QStringList{"--help"};
    // Help wins although a folder came first, and that folder is then not reported.
    QTest::newRow("-h among others") << QStringList{"maps", "-h"} << Ending::Help << false << "-"
                                     << QStringList{"maps", "-h"};
    QTest::newRow("--version") << QStringList{"--version"} << Ending::Version << false << "-"
                               << QStringList{"--version"};
    QTest::newRow("an unknown option") << QStringList{"--bogus"} << Ending::UsageError << false << "-"
                                       << QStringList{"--bogus"};
    // Letters after a single dash are not split into separate options: the argument is refused as
    // a whole.
    QTest::newRow("letters that are no option") << QStringList{"-rf"} << Ending::UsageError << false << "-"
                                                << QStringList{"-rf"};
    QTest::newRow("a toolkit option without its value")
        << QStringList{"-platform"} << Ending::UsageError << false << "-" << QStringList{"-platform"};
    QTest::newRow("two folders") << QStringList{"a", "b"} << Ending::UsageError << false << "-"
                                 << QStringList{"a", "b"};
}

void StartOptionsTest::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(StartOptions::Ending, ending);
    QFETCH(bool, remember);
    QFETCH(QString, folder);
    QFETCH(QStringList, toolkit);
    // The program's name takes index 0, as in main(), so the row's own arguments start at index 1.
    Started started(QStringList{"quellmir"} + arguments);
    QCOMPARE(started.options->ending(), ending);
    QCOMPARE(started.options->rememberFolder(), remember);
    QCOMPARE(started.options->folder().has_value(), folder != "-");
    if (started.options->folder())
        QCOMPARE(QString::fromStdString(*started.options->folder()), folder);
    QCOMPARE(started.Toolkit(), QStringList{"quellmir"} + toolkit);
    // The toolkit's list must end in a null pointer just past its count, as argv does in main().
    // Started adds no such entry to its own list.
    QCOMPARE(started.options->toolkitArguments()[started.options->toolkitArgumentCount()], nullptr);
}

void StartOptionsTest::aFolderNamedInBytesThatAreNotUtf8_staysThoseBytes()
{
    // Arrays rather than string literals, because argv holds pointers to characters that may be
    // changed.
    char program[] = "quellmir";
    // The first two bytes after the slash are not valid UTF-8, while the pair after the dash is. A
    // detour through UTF-8 text would replace the former, so the mix shows whether the name was
    // converted on its way.
    char folder[] = "/maps/\xe4\xff-\xc3\xa4";
    char* argv[] = {program, folder, nullptr};
    const StartOptions options(2, argv);
    QCOMPARE(options.ending(), StartOptions::Ending::None);
    QVERIFY(options.folder());
    // Compared as bytes; through QString, as arguments() does it, differing invalid bytes could
    // turn into the same replacement character and pass as equal.
    QCOMPARE(*options.folder(), std::string(folder));
}

QUELLMIR_TEST_MAIN(StartOptionsTest)
#include "start_options_test.moc"
