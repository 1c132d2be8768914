/*
 * Creates the QApplication that widgets need, runs the three test objects in turn and returns the
 * sum of their failure counts.
 */
#include <QApplication>
#include <QTest>

#include "form1_test.h"
#include "shared/application.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication();
    Form1BrowseTest browse;
    Form1StatusTest status;
    Form1KeyboardTest keyboard;
    int failures = QTest::qExec(&browse, argc, argv);
    failures += QTest::qExec(&status, argc, argv);
    failures += QTest::qExec(&keyboard, argc, argv);
    return failures;
}
