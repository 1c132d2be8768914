#pragma once

#include <QDialog>
#include <QStringList>

#include "maps/maps.h"

class Form1;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

// The map search window. A run ends by hiding the window, so the controls
// keep their values for the next showing; closing it (frame button, Escape)
// puts them back to their initial values.
class Form3 : public QDialog {
    Q_OBJECT

public:
    explicit Form3(Form1& mainWindow, QWidget* parent = nullptr);

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void SetInitialValues();
    maps::SearchCriteria ReadCriteria() const;
    void SetProgress(int index, int count);

    // Click of Command1.
    void Search();
    void EndWithFirstMatch(int fileIndex);
    void EndWithOutcome(int lastMatch);
    void WarnSkipped(const QStringList& reasons);
    void WarnInvalidPattern(const QString& reason);

    Form1& mainWindow_;
    bool focusNameBoxOnShow_ = true;

    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QGroupBox* frame3_ = nullptr;
    QGroupBox* frame4_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QCheckBox* check3_ = nullptr;
    QCheckBox* check4_ = nullptr;
    QCheckBox* check5_ = nullptr;
    QCheckBox* check6_ = nullptr;
    QCheckBox* check7_ = nullptr;
    QCheckBox* check8_ = nullptr;
    QPushButton* command1_ = nullptr;
    QProgressBar* progressBar1_ = nullptr;
};
