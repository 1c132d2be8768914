// SPDX-License-Identifier: MIT
#include "main/form1.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QShowEvent>

#include "main/etched_line.h"
#include "main/folder_list.h"
#include "main/pick_list.h"
#include "search/form3.h"
#include "shared/centre_on_screen.h"
#include "shared/layout.h"
#include "shared/twips.h"
#include "viewer/form2.h"

namespace {

QLabel* MakeLabel(QWidget* container, const char* name, const QString& text, int left, int top, int width,
                  int height, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* label = Place(new QLabel(text, container), name, left, top, width, height);
    // Values come from map files: never let one read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// A one-pixel horizontal line, half of an etched separator.
void MakeLine(QWidget* container, const char* name, EtchedLine::Part part, int left, int top, int right)
{
    Place(new EtchedLine(part, container), name, left, top, right - left, 15);
}

// Three columns filled top to bottom, then left to right, scrolling sideways.
void ShowInThreeColumns(QListWidget& list)
{
    list.setFlow(QListView::TopToBottom);
    list.setWrapping(true);
    list.setResizeMode(QListView::Adjust);
    list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const int columnWidth = list.contentsRect().width() / 3;
    list.setGridSize(QSize(columnWidth, list.fontMetrics().height() + 2));
}

}  // namespace

Form1::Form1(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                              | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("Form1");
    setWindowTitle(tr("Quellmir - By the Quellmir developers (quellmir@example.org)"));
    BuildMenus();
    BuildControls();
    SetFocusOrder();
    form2_ = new Form2(this);
    form3_ = new Form3(this);
    ConnectHandlers();
    ConnectSearchWindow();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setAcceptDrops(true);

    StartFolderWatch();
    ShowWhereTheProgramIs();
    FillDriveList();
}

Form1::~Form1() = default;

void Form1::BuildMenus()
{
    QMenu* fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->setObjectName("F_Menu");
    feMenu_ = fileMenu->addAction(tr("&Enable All"));
    feMenu_->setObjectName("FE_Menu");
    fdMenu_ = fileMenu->addAction(tr("&Disable All"));
    fdMenu_->setObjectName("FD_Menu");
    fileMenu->addSeparator()->setObjectName("Sep2");
    fiMenu_ = fileMenu->addAction(tr("&Import Maps..."));
    fiMenu_->setObjectName("FI_Menu");
    fiMenu_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    fileMenu->addSeparator()->setObjectName("Sep1");
    fxMenu_ = fileMenu->addAction(tr("E&xit Program"));
    fxMenu_->setObjectName("FX_Menu");

    QMenu* searchMenu = menuBar()->addMenu(tr("&Search"));
    searchMenu->setObjectName("S_Menu");
    sfMenu_ = searchMenu->addAction(tr("&Search for a map"));
    sfMenu_->setObjectName("SF_Menu");
    faMenu_ = searchMenu->addAction(tr("&Clear all references"));
    faMenu_->setObjectName("FA_Menu");
    faMenu_->setEnabled(false);

    BuildEditMenu();
}

void Form1::BuildControls()
{
    auto* area = new QWidget(this);
    area->setFixedSize(Twips(7095), Twips(2775));
    setCentralWidget(area);

    frame2_ = Place(new QGroupBox(tr("Map Select"), area), "Frame2", 120, 120, 3735, 2175);
    file1_ = Place(new PickList(frame2_), "File1", 120, 240, 1455, 1815);
    file1_->FitEntriesToWidth();
    dir1_ = Place(new FolderList(frame2_), "Dir1", 1680, 240, 1935, 1380);
    drive1_ = Place(new QComboBox(frame2_), "Drive1", 1680, 1740, 1935, 315);

    picture1_ = Place(new QWidget(frame2_), "Picture1", 120, 240, 3495, 1815);
    picture1_->hide();
    list1_ = Place(new PickList(picture1_), "List1", 0, 0, 3495, 1425);
    ShowInThreeColumns(*list1_);
    label7_ = MakeLabel(picture1_, "Label7", tr("2 hits"), 0, 1560, 3495, 255, Qt::AlignRight);
    label7_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label7_->setLineWidth(1);

    command1_ = Place(new QPushButton(tr("View Map Source Code"), area), "Command1", 120, 2400, 3735, 255);
    command1_->setEnabled(false);
    // Enter and Return click it as Space does, although it is in no dialog.
    command1_->setAutoDefault(true);

    frame1_ = Place(new QGroupBox(tr("Map Attributes"), area), "Frame1", 4080, 120, 2895, 2535);
    MakeLabel(frame1_, "Label1", tr("Name:"), 120, 240, 735, 255);
    label8_ = MakeLabel(frame1_, "Label8", {}, 960, 240, 1815, 225, Qt::AlignRight);
    MakeLabel(frame1_, "Label2", tr("Terrain:"), 120, 480, 735, 255);
    label9_ = MakeLabel(frame1_, "Label9", {}, 960, 480, 1815, 255, Qt::AlignRight);
    MakeLabel(frame1_, "Label3", tr("Size:"), 120, 720, 735, 255);
    label10_ = MakeLabel(frame1_, "Label10", {}, 960, 720, 1815, 255, Qt::AlignRight);
    MakeLine(frame1_, "Line1", EtchedLine::Part::Shadow, 120, 1080, 2760);
    MakeLine(frame1_, "Line2", EtchedLine::Part::Highlight, 135, 1095, 2775);
    MakeLabel(frame1_, "Label4", tr("File name:"), 120, 1320, 735, 255);
    label11_ = MakeLabel(frame1_, "Label11", {}, 960, 1320, 1815, 255, Qt::AlignRight);
    MakeLabel(frame1_, "Label5", tr("File size:"), 120, 1560, 735, 255);
    label12_ = MakeLabel(frame1_, "Label12", {}, 960, 1560, 1815, 255, Qt::AlignRight);
    MakeLine(frame1_, "Line3", EtchedLine::Part::Shadow, 120, 1920, 2760);
    MakeLine(frame1_, "Line4", EtchedLine::Part::Highlight, 135, 1935, 2775);
    MakeLabel(frame1_, "Label6", tr("Status:"), 120, 2160, 735, 255);
    // A screen reader reads each value with its meaning.
    label8_->setAccessibleName(tr("Name"));
    label9_->setAccessibleName(tr("Terrain"));
    label10_->setAccessibleName(tr("Size"));
    label11_->setAccessibleName(tr("File name"));
    label12_->setAccessibleName(tr("File size"));
    option1_ = Place(new QRadioButton(tr("Enabled"), frame1_), "Option1", 840, 2160, 975, 255);
    option2_ = Place(new QRadioButton(tr("Disabled"), frame1_), "Option2", 1800, 2160, 975, 255);
    option1_->setEnabled(false);
    option2_->setEnabled(false);
    option2_->setChecked(true);
}

void Form1::SetFocusOrder()
{
    QWidget::setTabOrder(file1_, list1_);
    QWidget::setTabOrder(list1_, option1_);
    QWidget::setTabOrder(option1_, option2_);
    QWidget::setTabOrder(option2_, command1_);
    QWidget::setTabOrder(command1_, dir1_);
    QWidget::setTabOrder(dir1_, drive1_);
    file1_->setFocus();
}

void Form1::ConnectHandlers()
{
    connect(file1_, &PickList::picked, this, [this](int row) { DisplayMap(file1_->NameAt(row)); });
    connect(list1_, &PickList::picked, this, [this](int row) { DisplayMap(list1_->NameAt(row)); });
    connect(dir1_, &FolderList::folderOpened, this, &Form1::ChangeFolder);
    // Drive1 only shows the volumes; choosing one changes nothing.

    // Only a user's click changes a file: selecting an option in code does not.
    connect(option1_, &QRadioButton::clicked, this, [this] { ChangeStatus(maps::MapStatus::Enabled); });
    connect(option2_, &QRadioButton::clicked, this, [this] { ChangeStatus(maps::MapStatus::Disabled); });
    connect(feMenu_, &QAction::triggered, this, [this] { ChangeAllStatus(maps::MapStatus::Enabled); });
    connect(fdMenu_, &QAction::triggered, this, [this] { ChangeAllStatus(maps::MapStatus::Disabled); });
    connect(faMenu_, &QAction::triggered, this, &Form1::ClearAllReferences);
    connect(fiMenu_, &QAction::triggered, this, &Form1::ChooseMapsToImport);

    connect(command1_, &QPushButton::clicked, this, [this] {
        form2_->SetMap({label8_->text(), SelectedMapName(), NoMapSelectedMessage()}, Folder());
        form2_->exec();
        ComeBackFromDialog();
    });
    connect(sfMenu_, &QAction::triggered, this, [this] {
        form3_->SetMaps(file1_->Entries(), Folder());
        form3_->exec();
        ComeBackFromDialog();
    });
    connect(fxMenu_, &QAction::triggered, this, [] { QCoreApplication::quit(); });
    // Re-reads the list in use, for files changed by other programs.
    auto* refresh = new QShortcut(QKeySequence(Qt::Key_F5), this);
    refresh->setObjectName("Refresh");
    connect(refresh, &QShortcut::activated, this, &Form1::ScreenCheck);
}

// Each change is applied when the search window reports it, within the run,
// so the order of steps is the run's own.
void Form1::ConnectSearchWindow()
{
    connect(form3_, &Form3::runStarted, this, &Form1::ClearResults);
    connect(form3_, &Form3::mapPicked, this, &Form1::SelectFileIndex);
    connect(form3_, &Form3::matchesListed, this, &Form1::AddResults);
    connect(form3_, &Form3::resultsShown, this, [this](const QString& countCaption) {
        EnterResultsView(countCaption);
        SelectResultIndex(0);
    });
}

void Form1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (loaded_ || event->spontaneous())
        return;
    loaded_ = true;
    CentreOnScreen(*this);
    SelectFileIndex(0);
}

// A window manager need not give the focus back when a modal window hides
// (openbox gives it to no one), which would leave the keyboard dead until a
// click.
void Form1::ComeBackFromDialog()
{
    if (!isActiveWindow())
        activateWindow();
    CatchUp();
}

std::string Form1::SelectedMapName() const
{
    return InResultsView() ? list1_->NameAt(list1_->SelectedRow()) : file1_->NameAt(file1_->SelectedRow());
}

QString Form1::NoMapSelectedMessage() const
{
    return InResultsView() ? tr("No map is selected in the results list. Please pick a map first.")
                           : tr("No map is selected in the file list. Please pick a map first.");
}

bool Form1::InResultsView() const
{
    return !picture1_->isHidden();
}

void Form1::SelectFileIndex(int index)
{
    file1_->SelectRowQuietly(index);
    if (index >= 0 && index < file1_->count())
        DisplayMap(file1_->NameAt(index));
}

void Form1::ClearResults()
{
    list1_->SetNames({});
}

void Form1::AddResults(const std::vector<std::string>& fileNames)
{
    list1_->AppendNames(fileNames);
}

void Form1::SelectResultIndex(int index)
{
    list1_->SelectRowQuietly(index);
    if (index >= 0 && index < list1_->count())
        DisplayMap(list1_->NameAt(index));
}
