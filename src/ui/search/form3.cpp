// SPDX-License-Identifier: MIT
#include "search/form3.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>

#include "shared/centre_on_screen.h"
#include "shared/layout.h"
#include "shared/program_activation.h"
#include "shared/twips.h"

namespace {

QGroupBox* Frame(QWidget* container, const char* name, const QString& caption, int left, int top,
                 int width, int height)
{
    return Place(new QGroupBox(caption, container), name, left, top, width, height);
}

template <typename Button>
Button* Captioned(QWidget* container, const char* name, const QString& caption, int left, int top,
                  int width, int height)
{
    return Place(new Button(caption, container), name, left, top, width, height);
}

}  // namespace

Form3::Form3(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("Form3");
    setWindowTitle(tr("Map Search"));
    setFixedSize(Twips(6375), Twips(2175));
    maps_ = std::make_shared<const std::vector<maps::MapEntry>>();
    BuildControls();
    SetInitialValues();

    auto* activation = new ProgramActivation(*this);
    connect(activation, &ProgramActivation::activated, this, [this] { CentreOnScreen(*this); });
    connect(command1_, &QPushButton::clicked, this, &Form3::Search);
}

void Form3::SetMaps(std::vector<maps::MapEntry> maps, HeldFolder folder)
{
    maps_ = std::make_shared<const std::vector<maps::MapEntry>>(std::move(maps));
    folder_ = std::move(folder);
}

void Form3::BuildControls()
{
    frame1_ = Frame(this, "Frame1", tr("Search by map name..."), 120, 120, 2055, 615);
    text1_ = Place(new QLineEdit(frame1_), "Text1", 120, 240, 1815, 285);

    frame4_ = Frame(this, "Frame4", tr("Display..."), 120, 840, 2055, 855);
    option1_ = Captioned<QRadioButton>(frame4_, "Option1", tr("First match only"), 120, 240, 1815, 255);
    option2_ = Captioned<QRadioButton>(frame4_, "Option2", tr("All matches"), 120, 480, 1215, 255);

    frame3_ = Frame(this, "Frame3", tr("Search by size..."), 2280, 120, 1815, 1575);
    check4_ = Captioned<QCheckBox>(frame3_, "Check4", tr("Small (64x64)"), 120, 240, 1575, 255);
    check5_ = Captioned<QCheckBox>(frame3_, "Check5", tr("Medium (64x126)"), 120, 480, 1575, 255);
    check6_ = Captioned<QCheckBox>(frame3_, "Check6", tr("Medium (126x64)"), 120, 720, 1575, 255);
    check7_ = Captioned<QCheckBox>(frame3_, "Check7", tr("Large (96x96)"), 120, 960, 1575, 255);
    check8_ = Captioned<QCheckBox>(frame3_, "Check8", tr("Huge (126x126)"), 120, 1200, 1575, 255);

    frame2_ = Frame(this, "Frame2", tr("Search by terrain..."), 4200, 120, 2055, 1095);
    check1_ = Captioned<QCheckBox>(frame2_, "Check1", tr("Temperate"), 120, 240, 1095, 255);
    check2_ = Captioned<QCheckBox>(frame2_, "Check2", tr("Snow"), 120, 480, 1095, 255);
    check3_ = Captioned<QCheckBox>(frame2_, "Check3", tr("Interior"), 120, 720, 1095, 255);

    command1_ = Captioned<QPushButton>(this, "Command1", tr("Search"), 4200, 1320, 2055, 375);

    progressBar1_ = Place(new QProgressBar(this), "ProgressBar1", 120, 1800, 6135, 255);
    progressBar1_->setRange(0, 100);
    progressBar1_->setTextVisible(false);
    // The bar repaints up to a hundred times inside a run that takes no
    // input; the plain style draws it in a fraction of the application
    // style's time, which keeps the run close to the cost of the reading.
    if (QStyle* plain = QStyleFactory::create("Windows")) {
        plain->setParent(progressBar1_);
        progressBar1_->setStyle(plain);
    }

    QWidget* const order[] = {text1_, option1_, option2_, check4_, check5_, check6_,
                               check7_, check8_, check1_, check2_, check3_, command1_};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    progressBar1_->setFocusPolicy(Qt::NoFocus);
}

void Form3::SetInitialValues()
{
    text1_->setText("*");
    option1_->setChecked(true);
    // Qt gives Tab, within a group of options, to the one that last had the
    // focus; after a reset that may be the unticked one. The ticked one takes
    // it, as at the first showing.
    for (QRadioButton* option : {option1_, option2_}) {
        const Qt::FocusPolicy policy = option->focusPolicy();
        option->setFocusPolicy(option->isChecked() ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                   : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
    for (QCheckBox* check : {check1_, check2_, check3_, check4_, check5_, check6_, check7_, check8_})
        check->setChecked(true);
    command1_->setEnabled(true);
    progressBar1_->setValue(0);
    focusNameBoxOnShow_ = true;
}

void Form3::reject()
{
    // Escape and the frame's close button close the window; a window opened
    // afresh starts from the initial values.
    SetInitialValues();
    QDialog::reject();
}

void Form3::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (focusNameBoxOnShow_) {
        text1_->setFocus();
        focusNameBoxOnShow_ = false;
    }
}
