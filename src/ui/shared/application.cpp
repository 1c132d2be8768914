#include "shared/application.h"

#include <QApplication>
#include <QIcon>

void SetUpApplication()
{
    Q_INIT_RESOURCE(resources);
    QApplication::setApplicationName("Quellmir");
    QApplication::setApplicationVersion("1.00");
    QApplication::setWindowIcon(QIcon(":/quellmir.svg"));
}
