#include <QtTest>

#include "shared/application.h"

class Form1Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(); }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
