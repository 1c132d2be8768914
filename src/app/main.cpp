// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QCoreApplication>

#include "main/form1.h"
#include "shared/application.h"
#include "shared/folder_call.h"
#include "shared/remembered_folder.h"
#include "shared/start_folder.h"
#include "shared/start_options.h"
#include "shared/warning.h"

// Answers at once when the parsed options ask for an ending; otherwise enters the start folder,
// opens the main window and runs its event loop. The folder is entered before Form1 is built, and
// a failure there only warns.
int main(int argc, char* argv[])
{
    NameTheProgram();
    StartOptions options(argc, argv);
    if (options.ending() != StartOptions::Ending::None) {
        // No display is needed to answer.
        QCoreApplication core(argc, argv);
        return options.Answer();
    }

    QApplication app(options.toolkitArgumentCount(), options.toolkitArguments());
    SetUpApplication();
    if (const std::optional<QString> failure = EnterStartFolder(options.folder(), options.rememberFolder()))
        ShowWarning(nullptr, QCoreApplication::applicationName(), *failure);

    Form1 form1;
    form1.show();
    const int status = QApplication::exec();
    // Runs after the event loop, so it keeps the folder current by then.
    if (options.rememberFolder())
        RememberedFolder::KeepCurrentFolder();
    return EndOfProgram(status);
}
