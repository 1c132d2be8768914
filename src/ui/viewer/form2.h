#pragma once

#include <QDialog>

class Form1;
class QPlainTextEdit;

// The source viewer: the selected map file's whole text. Each activation
// loads the file anew, so the view always shows what is on disk now.
class Form2 : public QDialog {
    Q_OBJECT

public:
    explicit Form2(Form1& mainWindow, QWidget* parent = nullptr);

private:
    void OnActivated();
    // Empties and hides the viewer, then reports over the main window.
    void ReportLoadFailure(const QString& message);

    Form1& mainWindow_;
    QPlainTextEdit* textView_;
};
