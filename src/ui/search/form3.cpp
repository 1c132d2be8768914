#include "search/form3.h"

#include "main/form1.h"

Form3::Form3(Form1& mainWindow, QWidget* parent)
    : QDialog(parent)
    , mainWindow_(mainWindow)
{
}
