#include "viewer/form2.h"

#include "main/form1.h"

Form2::Form2(Form1& mainWindow, QWidget* parent)
    : QDialog(parent)
    , mainWindow_(mainWindow)
{
}
