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

#include "main/about_box.h"
#include "main/etched_line.h"
#include "main/folder_list.h"
#include "main/pick_list.h"
#include "main/value_label.h"
#include "search/form3.h"
#include "shared/centre_on_screen.h"
#include "shared/layout.h"
#include "shared/named_combo_box.h"
#include "shared/twips.h"
#include "viewer/form2.h"

namespace {

// Builds the main window's menus, frames and lists, connects their signals to the window's
// handlers, and moves the selection in either of two lists. The constructor creates the widgets
// first, then the viewer and the search window, and connects signals only once their senders
// exist. The first map is displayed at the first show, not during construction. A pick in the file
// list or the results list ends in DisplayMap with the name at that row. Whether the results panel
// is hidden is the one record of which view is in use, and the name and message helpers both go by
// it.
template <typename Label>
Label* Shape(Label* label, Qt::Alignment alignment)
{
    // Values come from map files: never let one read as markup.
    label->setTextFormat(Qt::PlainText);
    // Callers pass the horizontal part alone; the vertical centring is added here for captions and
    // values alike.
    label->setAlignment(alignment | Qt::AlignVCenter);
    // Returning the caller's own pointer type lets MakeValue get a ValueLabel back and not a plain
    // QLabel.
    return label;
}

QLabel* MakeLabel(QWidget* container, const char* name, const QString& text, int left, int top, int width,
                  int height, Qt::Alignment alignment = Qt::AlignLeft)
{
    // The container is the label's Qt parent and deletes it, so the pointer must not be deleted
    // elsewhere.
    return Shape(Place(new QLabel(text, container), name, left, top, width, height), alignment);
}

// The value on the row of `caption`.
ValueLabel* MakeValue(QWidget* container, const char* name, const QLabel* caption, int top, int height)
{
    // The caption's text is copied into the value when it is built, so the caption needs its text
    // before this call. Values start at 960 and end at 960 + 1815 = 2775, the right end of the
    // highlight lines.
    return Shape(Place(new ValueLabel(caption->text(), container), name, 960, top, 1815, height), Qt::AlignRight);
}

// A one-pixel horizontal line, half of an etched separator.
void MakeLine(QWidget* container, const char* name, EtchedLine::Part part, int left, int top, int right)
{
    // The callers give both ends and the width is derived: Line1 runs from 120 to 2760, which is
    // 2640 wide. Its partner Line2 has the same width but starts 15 further right and 15 lower,
    // one pixel each way, and that offset makes the pair look etched.
    Place(new EtchedLine(part, container), name, left, top, right - left, 15);
}

// Three columns filled top to bottom, then left to right, scrolling sideways.
void ShowInThreeColumns(QListView& list)
{
    list.setFlow(QListView::TopToBottom);
    list.setWrapping(true);
    list.setResizeMode(QListView::Adjust);
    list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The width is measured once, so the list must have its final geometry before this function is
    // called. The division rounds down on purpose of fit: a contents width of 229 gives columns of
    // 76, and three take 228. Rounded up to 77 they would take 231, and the third would no longer
    // fit without scrolling.
    const int columnWidth = list.contentsRect().width() / 3;
    // One fixed cell for each entry keeps the columns even, whatever the length of the names.
    list.setGridSize(QSize(columnWidth, list.fontMetrics().height() + 2));
}

}  // namespace

// With CustomizeWindowHint only the listed title bar parts are asked for, so there is no maximize
// button; it would have no use in a window of fixed size.
Form1::Form1(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                              | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("Form1");
    setWindowTitle(tr("Quellmir - By the Quellmir developers (quellmir@example.org)"));
    BuildMenus();
    // SetFocusOrder and ConnectHandlers use the pointers set here and in BuildMenus, so both must
    // run after these two.
    BuildControls();
    SetFocusOrder();
    // Both windows are created once, hidden, and reused each time they are opened.
    // ConnectSearchWindow needs form3_ to exist as a signal sender.
    form2_ = new Form2(this);
    form3_ = new Form3(this);
    ConnectHandlers();
    ConnectSearchWindow();
    // The window takes its size from its contents, the fixed central area and the menu bar, and
    // cannot be resized by the user.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setAcceptDrops(true);

    StartFolderWatch();
    ShowWhereTheProgramIs();
    FillDriveList();
}

// The widgets built here, form2_ and form3_ have this window as direct or indirect Qt parent and
// are deleted with it.
Form1::~Form1() = default;

void Form1::BuildMenus()
{
    QMenu* fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->setObjectName("F_Menu");
    enableAllAction_ = fileMenu->addAction(tr("&Enable All"));
    enableAllAction_->setObjectName("FE_Menu");
    disableAllAction_ = fileMenu->addAction(tr("&Disable All"));
    disableAllAction_->setObjectName("FD_Menu");
    fileMenu->addSeparator()->setObjectName("Sep2");
    importAction_ = fileMenu->addAction(tr("&Import Maps..."));
    importAction_->setObjectName("FI_Menu");
    importAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    // A file dialog picks files or a folder, never both.
    importFolderAction_ = fileMenu->addAction(tr("Import Maps from a F&older..."));
    importFolderAction_->setObjectName("FO_Menu");
    fileMenu->addSeparator()->setObjectName("Sep1");
    exitAction_ = fileMenu->addAction(tr("E&xit Program"));
    exitAction_->setObjectName("FX_Menu");
    exitAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* searchMenu = menuBar()->addMenu(tr("&Search"));
    searchMenu->setObjectName("S_Menu");
    searchAction_ = searchMenu->addAction(tr("&Search for a map"));
    searchAction_->setObjectName("SF_Menu");
    searchAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    clearReferencesAction_ = searchMenu->addAction(tr("&Clear all references"));
    clearReferencesAction_->setObjectName("FA_Menu");
    // There are no results to clear until a search run has shown some.
    clearReferencesAction_->setEnabled(false);

    BuildEditMenu();
    BuildSetsMenu();

    // After the program's own menus, where desktops put it.
    QMenu* helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->setObjectName("H_Menu");
    QAction* aboutAction = helpMenu->addAction(tr("&About Quellmir"));
    aboutAction->setObjectName("HA_Menu");
    // The explicit role lets Qt find the entry on platforms that move it to an application menu,
    // without guessing from the translated text.
    aboutAction->setMenuRole(QAction::AboutRole);
    connect(aboutAction, &QAction::triggered, this, [this] {
        ShowAboutBox(this);
        ComeBackFromDialog();
    });
}

void Form1::BuildControls()
{
    auto* area = new QWidget(this);
    area->setFixedSize(Twips(7095), Twips(2775));
    setCentralWidget(area);

    mapSelectFrame_ = Place(new QGroupBox(tr("Map Select"), area), "Frame2", 120, 120, 3735, 2175);
    fileList_ = Place(new PickList(mapSelectFrame_), "File1", 120, 240, 1455, 1815);
    fileList_->FitEntriesToWidth();
    folderList_ = Place(new FolderList(mapSelectFrame_), "Dir1", 1680, 240, 1935, 1380);
    driveList_ = Place(new NamedComboBox(mapSelectFrame_), "Drive1", 1680, 1740, 1935, 315);

    // The panel covers exactly the area of the three controls above: 120 to 3615 across (1680 +
    // 1935) and 240 to 2055 down (1740 + 315). A change to their geometry needs the same change
    // here.
    resultsPanel_ = Place(new QWidget(mapSelectFrame_), "Picture1", 120, 240, 3495, 1815);
    // Hidden explicitly, because InResultsView reads this state and a child left alone would
    // appear with the window.
    resultsPanel_->hide();
    resultsList_ = Place(new PickList(resultsPanel_), "List1", 0, 0, 3495, 1425);
    ShowInThreeColumns(*resultsList_);
    resultsCount_ = MakeLabel(resultsPanel_, "Label7", tr("2 hits"), 0, 1560, 3495, 255, Qt::AlignRight);
    resultsCount_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    resultsCount_->setLineWidth(1);
    // What a screen reader says each list holds; none has a caption beside it.
    fileList_->setAccessibleName(tr("Map files"));
    folderList_->setAccessibleName(tr("Folders"));
    driveList_->setAccessibleName(tr("Drives"));
    resultsList_->setAccessibleName(tr("Search results"));

    viewSourceButton_ = Place(new QPushButton(tr("View Map Source Code"), area), "Command1", 120, 2400, 3735, 255);
    viewSourceButton_->setEnabled(false);
    // Enter and Return click it as Space does, although it is in no dialog.
    viewSourceButton_->setAutoDefault(true);

    attributesFrame_ = Place(new QGroupBox(tr("Map Attributes"), area), "Frame1", 4080, 120, 2895, 2535);
    // The variable is reused for each row, so every MakeValue must come before the next caption is
    // made.
    QLabel* caption = MakeLabel(attributesFrame_, "Label1", tr("Name:"), 120, 240, 735, 255);
    mapNameValue_ = MakeValue(attributesFrame_, "Label8", caption, 240, 225);
    caption = MakeLabel(attributesFrame_, "Label2", tr("Terrain:"), 120, 480, 735, 255);
    // The second argument of tr sets this text apart for translators, who can then shorten the
    // visible caption and keep the full wording here. Without a translation both texts are the
    // same.
    GiveFullWording(caption, caption->text(), tr("Terrain:", "full wording"));
    terrainValue_ = MakeValue(attributesFrame_, "Label9", caption, 480, 255);
    caption = MakeLabel(attributesFrame_, "Label3", tr("Size:"), 120, 720, 735, 255);
    sizeValue_ = MakeValue(attributesFrame_, "Label10", caption, 720, 255);
    MakeLine(attributesFrame_, "Line1", EtchedLine::Part::Shadow, 120, 1080, 2760);
    MakeLine(attributesFrame_, "Line2", EtchedLine::Part::Highlight, 135, 1095, 2775);
    caption = MakeLabel(attributesFrame_, "Label4", tr("File name:"), 120, 1320, 735, 255);
    GiveFullWording(caption, caption->text(), tr("File name:", "full wording"));
    fileNameValue_ = MakeValue(attributesFrame_, "Label11", caption, 1320, 255);
    caption = MakeLabel(attributesFrame_, "Label5", tr("File size:"), 120, 1560, 735, 255);
    GiveFullWording(caption, caption->text(), tr("File size:", "full wording"));
    fileSizeValue_ = MakeValue(attributesFrame_, "Label12", caption, 1560, 255);
    MakeLine(attributesFrame_, "Line3", EtchedLine::Part::Shadow, 120, 1920, 2760);
    MakeLine(attributesFrame_, "Line4", EtchedLine::Part::Highlight, 135, 1935, 2775);
    MakeLabel(attributesFrame_, "Label6", tr("Status:"), 120, 2160, 735, 255);
    enabledOption_ = Place(new QRadioButton(tr("Enabled"), attributesFrame_), "Option1", 840, 2160, 975, 255);
    disabledOption_ = Place(new QRadioButton(tr("Disabled"), attributesFrame_), "Option2", 1800, 2160, 975, 255);
    GiveFullWording(enabledOption_, enabledOption_->text(), tr("Enabled", "full wording"));
    GiveFullWording(disabledOption_, disabledOption_->text(), tr("Disabled", "full wording"));
    // DisplayMap enables both options and the source button once there is a map to act on.
    enabledOption_->setEnabled(false);
    disabledOption_->setEnabled(false);
    // This matches what ShowDisplayedStatus falls back to while no status has been displayed.
    disabledOption_->setChecked(true);
}

void Form1::SetFocusOrder()
{
    // Each call puts its second widget right after its first, so the chain must be built from
    // front to back. Tab skips hidden or disabled widgets, so one order serves both views.
    QWidget::setTabOrder(fileList_, resultsList_);
    QWidget::setTabOrder(resultsList_, enabledOption_);
    QWidget::setTabOrder(enabledOption_, disabledOption_);
    QWidget::setTabOrder(disabledOption_, viewSourceButton_);
    QWidget::setTabOrder(viewSourceButton_, folderList_);
    QWidget::setTabOrder(folderList_, driveList_);
    fileList_->setFocus();
}

void Form1::ConnectHandlers()
{
    connect(fileList_, &PickList::picked, this, [this](int row) { DisplayMap(fileList_->NameAt(row)); });
    connect(resultsList_, &PickList::picked, this, [this](int row) { DisplayMap(resultsList_->NameAt(row)); });
    connect(folderList_, &FolderList::folderOpened, this, &Form1::ChangeFolder);
    // Drive1 only shows the volumes; choosing one changes nothing.

    // Only a user's click changes a file: selecting an option in code does not.
    connect(enabledOption_, &QRadioButton::clicked, this, [this] { ChangeStatus(maps::MapStatus::Enabled); });
    // The signal also comes when the option clicked was already checked, so ChangeStatus can be
    // asked for the status the map already has.
    connect(disabledOption_, &QRadioButton::clicked, this, [this] { ChangeStatus(maps::MapStatus::Disabled); });
    connect(enableAllAction_, &QAction::triggered, this, [this] { ChangeAllStatus(maps::MapStatus::Enabled); });
    connect(disableAllAction_, &QAction::triggered, this, [this] { ChangeAllStatus(maps::MapStatus::Disabled); });
    connect(clearReferencesAction_, &QAction::triggered, this, &Form1::ClearAllReferences);
    connect(importAction_, &QAction::triggered, this, [this] { ChooseMapsToImport(false); });
    connect(importFolderAction_, &QAction::triggered, this, [this] { ChooseMapsToImport(true); });

    connect(viewSourceButton_, &QPushButton::clicked, this, [this] {
        // The viewer must have its map before exec(), which returns only when the viewer closes.
        form2_->SetMap({mapNameValue_->text(), SelectedMapName(), NoMapSelectedMessage()}, Folder());
        form2_->exec();
        ComeBackFromDialog();
    });
    connect(searchAction_, &QAction::triggered, this, [this] {
        // The search gets the file list's entries even in the results view, so a new run covers
        // the whole folder and not the previous results.
        form3_->SetMaps(fileList_->SharedEntries(), Folder());
        form3_->exec();
        ComeBackFromDialog();
    });
    connect(exitAction_, &QAction::triggered, this, [] { QCoreApplication::quit(); });
    // Re-reads the list in use, for files changed by other programs.
    auto* refresh = new QShortcut(QKeySequence(Qt::Key_F5), this);
    refresh->setObjectName("Refresh");
    connect(refresh, &QShortcut::activated, this, &Form1::RefreshListInUse);
}

// Each change is applied when the search window reports it, within the run,
// so the order of steps is the run's own.
void Form1::ConnectSearchWindow()
{
    connect(form3_, &Form3::runStarted, this, &Form1::ClearResults);
    // The index is used as a row of the file list, so that list must keep the entries handed to
    // the search window while it is open.
    connect(form3_, &Form3::mapPicked, this, &Form1::SelectFileIndex);
    connect(form3_, &Form3::matchesListed, this, &Form1::AddResults);
    connect(form3_, &Form3::resultsShown, this, [this](const QString& countCaption) {
        // The panel must be shown before the selection, since SelectedMapName reads the results
        // list only in the results view.
        EnterResultsView(countCaption);
        SelectResultIndex(0);
    });
}

void Form1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    windowThread_.Shown();
    // Spontaneous events come from the window system, for example on restoring a minimized window.
    // They and later shows must not move the window or reset the selection.
    if (loaded_ || event->spontaneous())
        return;
    loaded_ = true;
    CentreOnScreen(*this);
    // DisplayMap can raise a warning, so it runs here and not in the constructor. In an empty
    // folder nothing is displayed and the options stay disabled.
    SelectFileIndex(0);
}

// A window manager need not give the focus back when a modal window hides
// (openbox gives it to no one), which would leave the keyboard dead until a
// click.
void Form1::ComeBackFromDialog()
{
    if (!isActiveWindow())
        activateWindow();
    // Needed whether or not the window was active: a live refresh may have been held back while
    // the dialog was open.
    CatchUp();
}

std::string Form1::SelectedMapName() const
{
    const PickList& list = InResultsView() ? *resultsList_ : *fileList_;
    return list.NameAt(list.SelectedRow());
}

QString Form1::NoMapSelectedMessage() const
{
    // The same test as in SelectedMapName, so the message names the list that was found without a
    // selection.
    return InResultsView() ? tr("No map is selected in the results list. Please pick a map first.")
                           : tr("No map is selected in the file list. Please pick a map first.");
}

bool Form1::InResultsView() const
{
    // isHidden() tells only whether the panel itself was hidden; isVisible() would also be false
    // while the whole window is not yet shown.
    return !resultsPanel_->isHidden();
}

void Form1::SelectFileIndex(int index)
{
    fileList_->SelectRowQuietly(index);
    // With three files, rows 0 to 2 are displayed; -1, 3, or 0 in an empty list leave the
    // attributes as they were.
    if (index >= 0 && index < fileList_->count())
        DisplayMap(fileList_->NameAt(index));
}

void Form1::ClearResults()
{
    // Only the entries go; the panel stays as it is, so a run started from the results view fills
    // the same panel again.
    resultsList_->SetNames({});
}

void Form1::AddResults(const std::vector<std::string>& fileNames)
{
    // Appending lets a run report its matches in several parts, and relies on ClearResults having
    // emptied the list at the start.
    resultsList_->AppendNames(fileNames);
}

void Form1::SelectResultIndex(int index)
{
    resultsList_->SelectRowQuietly(index);
    // A run without matches arrives here with index 0 and a count of 0, and the previously
    // displayed map stays.
    if (index >= 0 && index < resultsList_->count())
        DisplayMap(resultsList_->NameAt(index));
}
