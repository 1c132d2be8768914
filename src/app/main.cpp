// SPDX-License-Identifier: MIT
#include <QApplication>

#include "main/form1.h"
#include "shared/application.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication();

    Form1 form1;
    form1.show();
    return QApplication::exec();
}
