// SPDX-License-Identifier: MIT
#include "shared/start_options.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstring>

namespace {

// Sorts the command line into what the program acts on itself and what the toolkit receives. The
// constructor keeps two views of argv: a decoded list for the parser, and the raw pointers before
// "--" for the toolkit. Parsing then settles one ending, the first that applies: a parse error,
// help, version, too many folders. The remember flag and the folder are set when none of these
// does. Answer later turns the stored ending into output and an exit status.
constexpr char kRememberFolder[] = "remember-folder";

// The options QGuiApplication, QApplication and the X11 platform take out
// of the arguments (Qt 6.4), with a value or without: known here so that
// they pass, hidden from the help.
constexpr const char* kToolkitOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "geometry",
    "qwindowtitle", "title",          "qwindowicon",   "icon",    "session",         "style",
    "stylesheet",   "display",        "name",          "visual",  "qmljsdebugger"};
constexpr const char* kToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "testability"};

void AddToolkitOptions(QCommandLineParser& parser)
{
    // The value name makes the parser take the next word as the option's value. Without it,
    // "-style fusion" would leave "fusion" among the positional arguments, to be taken for the
    // folder.
    for (const char* name : kToolkitOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), {}, QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kToolkitFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

void Write(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

}  // namespace

StartOptions::StartOptions(int argc, char** argv) : parser_(std::make_unique<QCommandLineParser>())
{
    QCommandLineParser& parser = *parser_;
    // Qt's options are single-dash words (-platform), not clusters of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QCoreApplication::translate("StartOptions", "Lists, searches, enables and disables the map files of a game."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        QString::fromLatin1(kRememberFolder),
        QCoreApplication::translate("StartOptions",
                                    "Start in the folder given, else in the folder shown when the program last "
                                    "ended, else in the home folder, and keep the folder shown at the end.")));
    parser.addPositionalArgument(
        QStringLiteral("folder"),
        QCoreApplication::translate("StartOptions", "The folder to open (default: the current directory)."),
        QStringLiteral("[--] [folder]"));
    AddToolkitOptions(parser);

    // Each byte as one character, so that a folder's name comes back as the
    // bytes it was, UTF-8 or not.
    for (int i = 0; i < argc; ++i)
        arguments_ << QString::fromLatin1(argv[i]);

    // The pointers are borrowed from argv, not copied, so argv must outlive this object. The
    // program's name goes in ahead of the loop, which looks for "--" from index 1.
    toolkitArguments_.push_back(argv[0]);
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        toolkitArguments_.push_back(argv[i]);
    // Counted before the closing null goes in, as argc leaves it out: "prog -style fusion -- maps"
    // gives a count of 3 and 4 entries.
    toolkitArgumentCount_ = static_cast<int>(toolkitArguments_.size());
    toolkitArguments_.push_back(nullptr);

    const auto usageError = [this](const QString& latin1Text) {
        ending_ = Ending::UsageError;
        // Back to the bytes, shown in the system's encoding.
        usageError_ = QString::fromLocal8Bit(latin1Text.toLatin1());
    };
    // parse() only reports failure, where process() would print and exit by itself. Since this
    // check comes first, an unknown option beside --help is a usage error.
    if (!parser.parse(arguments_)) {
        usageError(parser.errorText());
        return;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        ending_ = Ending::Help;
        return;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        ending_ = Ending::Version;
        return;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        // The names go in with one two-argument call, so a "%3" inside the first name is not
        // filled with the second. For "a b c" the text reads "not 3: 'a', 'b'...".
        usageError(QCoreApplication::translate("StartOptions", "One folder at most, not %1: '%2', '%3'...")
                       .arg(positional.size())
                       .arg(positional[0], positional[1]));
        return;
    }
    rememberFolder_ = parser.isSet(QString::fromLatin1(kRememberFolder));
    // An empty argument counts as no folder. toLatin1 undoes the decoding above: byte 0xE9 became
    // U+00E9 and is 0xE9 again.
    if (!positional.isEmpty() && !positional[0].isEmpty())
        folder_ = positional[0].toLatin1().toStdString();
}

int StartOptions::Answer() const
{
    switch (ending_) {
    case Ending::Help:
        // Only the parser's own answer lists the toolkit's options; it ends the process.
        if (parser_->isSet(QStringLiteral("help-all")))
            parser_->process(arguments_);
        Write(stdout, parser_->helpText());
        return 0;
    case Ending::Version:
        Write(stdout, QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion() + '\n');
        return 0;
    case Ending::UsageError:
        Write(stderr, QCoreApplication::translate("StartOptions", "%1: %2\nTry '%1 --help' for the options.\n")
                          .arg(QStringLiteral("quellmir"), usageError_));
        return 2;
    case Ending::None:
        break;
    }
    return 0;
}
