#include <QtTest>

#include "shared/application.h"

class Form2Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(); }
};

QTEST_MAIN(Form2Test)
#include "form2_test.moc"
