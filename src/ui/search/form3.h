#pragma once

#include <QDialog>

class Form1;

// The map search window.
class Form3 : public QDialog {
    Q_OBJECT

public:
    explicit Form3(Form1& mainWindow, QWidget* parent = nullptr);

private:
    Form1& mainWindow_;
};
