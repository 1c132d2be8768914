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

// Builds the map search window, sets its starting state and handles its showing and closing. The
// constructor creates the controls, gives them their initial values and connects the button to
// Search(), which reads the controls and runs over the maps last handed to SetMaps(). Closing
// through reject() restores the initial values for the next showing, while a run that ends in
// accept() bypasses that reset.
QGroupBox* Frame(QWidget* container, const char* name, const QString& caption, int left, int top,
                 int width, int height)
{
    return Place(new QGroupBox(caption, container), name, left, top, width, height);
}

// Button needs a constructor taking a caption and a parent; the container, as parent, deletes the
// control.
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
    // An empty list instead of null: RunSearch() dereferences maps_, so a search before SetMaps()
    // runs over no maps.
    maps_ = std::make_shared<const std::vector<maps::MapEntry>>();
    BuildControls();
    SetInitialValues();

    auto* activation = new ProgramActivation(*this);
    connect(activation, &ProgramActivation::activated, this, [this] { CentreOnScreen(*this); });
    connect(searchButton_, &QPushButton::clicked, this, &Form3::Search);
}

// A run in progress holds its own copies of the pointer and the folder, so replacing them here
// does not change the list under it. The list must not be null, and the two belong together: the
// run reads the list's maps from this folder.
void Form3::SetMaps(std::shared_ptr<const std::vector<maps::MapEntry>> maps, HeldFolder folder)
{
    maps_ = std::move(maps);
    folder_ = std::move(folder);
}

void Form3::BuildControls()
{
    // The columns fill the fixed width of 6375: this frame ends at 120 + 2055 = 2175, the next
    // spans 2280 to 4095 and the last 4200 to 6255, which leaves 120 at the right edge.
    nameFrame_ = Frame(this, "Frame1", tr("Search by map name..."), 120, 120, 2055, 615);
    namePattern_ = Place(new QLineEdit(nameFrame_), "Text1", 120, 240, 1815, 285);

    displayFrame_ = Frame(this, "Frame4", tr("Display..."), 120, 840, 2055, 855);
    // With displayFrame_ as their common parent the two options exclude each other: ticking one
    // unticks the other.
    firstMatchOption_ = Captioned<QRadioButton>(displayFrame_, "Option1", tr("First match only"), 120, 240, 1815, 255);
    allMatchesOption_ = Captioned<QRadioButton>(displayFrame_, "Option2", tr("All matches"), 120, 480, 1215, 255);
    GiveFullWording(firstMatchOption_, firstMatchOption_->text(), tr("First match only", "full wording"));
    GiveFullWording(allMatchesOption_, allMatchesOption_->text(), tr("All matches", "full wording"));

    sizeFrame_ = Frame(this, "Frame3", tr("Search by size..."), 2280, 120, 1815, 1575);
    smallCheck_ = Captioned<QCheckBox>(sizeFrame_, "Check4", tr("Small (64x64)"), 120, 240, 1575, 255);
    mediumTallCheck_ = Captioned<QCheckBox>(sizeFrame_, "Check5", tr("Medium (64x126)"), 120, 480, 1575, 255);
    mediumWideCheck_ = Captioned<QCheckBox>(sizeFrame_, "Check6", tr("Medium (126x64)"), 120, 720, 1575, 255);
    largeCheck_ = Captioned<QCheckBox>(sizeFrame_, "Check7", tr("Large (96x96)"), 120, 960, 1575, 255);
    hugeCheck_ = Captioned<QCheckBox>(sizeFrame_, "Check8", tr("Huge (126x126)"), 120, 1200, 1575, 255);
    GiveFullWording(hugeCheck_, hugeCheck_->text(), tr("Huge (126x126)", "full wording"));

    terrainFrame_ = Frame(this, "Frame2", tr("Search by terrain..."), 4200, 120, 2055, 1095);
    temperateCheck_ = Captioned<QCheckBox>(terrainFrame_, "Check1", tr("Temperate"), 120, 240, 1095, 255);
    GiveFullWording(temperateCheck_, temperateCheck_->text(), tr("Temperate", "full wording"));
    snowCheck_ = Captioned<QCheckBox>(terrainFrame_, "Check2", tr("Snow"), 120, 480, 1095, 255);
    interiorCheck_ = Captioned<QCheckBox>(terrainFrame_, "Check3", tr("Interior"), 120, 720, 1095, 255);

    searchButton_ = Captioned<QPushButton>(this, "Command1", tr("Search"), 4200, 1320, 2055, 375);

    progressBar_ = Place(new QProgressBar(this), "ProgressBar1", 120, 1800, 6135, 255);
    // Matches the percentages of ProgressValue(): with five maps, index 1 gives 100 / 4 = 25 and
    // index 4 gives 100.
    progressBar_->setRange(0, 100);
    progressBar_->setTextVisible(false);
    progressBar_->setAccessibleName(tr("Search progress"));
    // The bar repaints up to a hundred times inside a run that takes no
    // input; the plain style draws it in a fraction of the application
    // style's time, which keeps the run close to the cost of the reading.
    if (QStyle* plain = QStyleFactory::create("Windows")) {
        // setStyle() takes no ownership, so the bar becomes the parent that deletes the style.
        plain->setParent(progressBar_);
        progressBar_->setStyle(plain);
    }

    QWidget* const order[] = {namePattern_, firstMatchOption_, allMatchesOption_, smallCheck_,
                              mediumTallCheck_, mediumWideCheck_, largeCheck_, hugeCheck_,
                              temperateCheck_, snowCheck_, interiorCheck_, searchButton_};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    progressBar_->setFocusPolicy(Qt::NoFocus);
}

void Form3::SetInitialValues()
{
    namePattern_->setText("*");
    firstMatchOption_->setChecked(true);
    // Qt gives Tab, within a group of options, to the one that last had the
    // focus; after a reset that may be the unticked one. The ticked one takes
    // it, as at the first showing.
    for (QRadioButton* option : {firstMatchOption_, allMatchesOption_}) {
        const Qt::FocusPolicy policy = option->focusPolicy();
        // Only the Tab bit changes, so the unticked option keeps the other ways its policy lets it
        // take the focus.
        option->setFocusPolicy(option->isChecked() ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                   : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
    for (QCheckBox* check : {temperateCheck_, snowCheck_, interiorCheck_, smallCheck_, mediumTallCheck_,
                             mediumWideCheck_, largeCheck_, hugeCheck_})
        check->setChecked(true);
    searchButton_->setEnabled(true);
    progressBar_->setValue(0);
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
    windowThread_.Shown();
    // A show event also comes when a minimised window is restored. The flag, set only by a reset,
    // keeps that and a showing after a finished run from pulling the focus back to the name box.
    if (focusNameBoxOnShow_) {
        namePattern_->setFocus();
        focusNameBoxOnShow_ = false;
    }
}
