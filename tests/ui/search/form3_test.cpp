#include <QtTest>

#include "shared/application.h"

class Form3Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(); }
};

QTEST_MAIN(Form3Test)
#include "form3_test.moc"
