#pragma once

#include <QDialog>

class Form1;

// The source viewer: the selected map file's whole text.
class Form2 : public QDialog {
    Q_OBJECT

public:
    explicit Form2(Form1& mainWindow, QWidget* parent = nullptr);

private:
    Form1& mainWindow_;
};
