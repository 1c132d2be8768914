// SPDX-License-Identifier: MIT
#include <QApplication>

#include "main/form1.h"
#include "shared/application.h"
#include "shared/folder_call.h"
#include "shared/remembered_folder.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication();
    // The toolkit has taken its own options out of the arguments by now.
    const std::optional<RememberedFolder> remembered = RememberedFolder::FromArguments(argc, argv);
    if (remembered)
        remembered->EnterStartFolder();

    Form1 form1;
    form1.show();
    const int status = QApplication::exec();
    if (remembered)
        RememberedFolder::KeepCurrentFolder();
    return EndOfProgram(status);
}
