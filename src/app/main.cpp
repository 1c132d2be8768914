// SPDX-License-Identifier: MIT
#include <QApplication>

#include "main/form1.h"
#include "shared/application.h"
#include "shared/folder_call.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication();

    Form1 form1;
    form1.show();
    return EndOfProgram(QApplication::exec());
}
