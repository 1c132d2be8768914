// SPDX-License-Identifier: MIT
// The search window on its own: it is handed the maps and reports what the
// main window is to show through its signals.
#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <functional>
#include <memory>
#include <new>
#include <system_error>

#include "layout_checks.h"
#include "map_files.h"
#include "modal_answerer.h"
#include "scratch_folder.h"
#include "search/form3.h"
#include "test_main.h"
#include "widgets.h"

namespace {

// One map as a test wants it on disk: the name it is listed under and the fields written into it.
// The data tables hold these as values, so each row has its own set.
struct FixtureMap {
    std::string fileName;
    MapFields fields;
};

// Counts the paint events that reach one widget. It only looks on: the event goes to the base
// class's filter, which lets it through, so the widget still paints itself.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// The file names sort in the order of the constants, and the expected indexes rely on it. No
// terrain box stands for DESERT, so this map fails even with every box ticked: the first match
// among the four is at index 1, not 0. Caverns has its theater in lower case and is still expected
// to match.
const FixtureMap kDesert{"a_desert.mpr", {"Dune Sea", "DESERT", "64", "64"}};
const FixtureMap kAlpine{"b_alpine.mpr", {"Alpine Pass", "SNOW", "96", "96"}};
const FixtureMap kCaverns{"c_caverns.mps", {"Caverns", "interior", "64", "126"}};
const FixtureMap kMeadow{"d_meadow.mpr", {"Meadow", "TEMPERATE", "126", "126"}};

// Puts a reported list into one event string, so that both the names and their order are compared:
// two names become "b_alpine.mpr,c_caverns.mps".
QString Joined(const std::vector<std::string>& names)
{
    QStringList texts;
    for (const std::string& name : names)
        texts << QString::fromStdString(name);
    return texts.join(',');
}

}  // namespace

// Test data columns keep their values in Qt's metatype system, so addColumn and QFETCH need these
// types declared. The macro specialises a Qt template and so stands outside the unnamed namespace.
Q_DECLARE_METATYPE(FixtureMap)
Q_DECLARE_METATYPE(std::function<void()>)

class Form3Test : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after every test function, and once per row where a
    // _data function supplies rows. Nothing in the members below carries over from one row to the
    // next.
    void init();
    void cleanup();

    void window_hasItsCaptionSizeAndFlags();
    void controls_holdTheirCaptionsInTheirFrames_data();
    void controls_holdTheirCaptionsInTheirFrames();
    void controls_lineUpAsTheyAreRead();
    void layout_keepsEveryControlInsideItsFrameApart();
    void captions_fitTheirControls();
    void focus_startsInNameBoxAndFollowsTheOrder();
    void showing_centresTheWindowOnTheScreen();
    void comingBackFromAnotherWindowOfTheProgram_centresTheWindow();

    void run_reportsItsOutcomeInOrder_data();
    void run_reportsItsOutcomeInOrder();
    void noMatch_answers_data();
    void noMatch_answers();
    void invalidPattern_warnsBeforeReadingAnyMap_data();
    void invalidPattern_warnsBeforeReadingAnyMap();
    void unreadableMaps_areSkippedAndListedOnce_data();
    void unreadableMaps_areSkippedAndListedOnce();
    void manyUnreadableMaps_listTheRestInDetails();
    void failureOfTheRunItself_endsItWithAMessage_data();
    void failureOfTheRunItself_endsItWithAMessage();
    void progress_followsTheRunAndEndsAtZero_data();
    void progress_followsTheRunAndEndsAtZero();
    void hiding_keepsValues_closing_resetsThem_data();
    void hiding_keepsValues_closing_resetsThem();
    void keyboard_choosesTheDisplayAfterEveryReset();

private:
    // Writes the maps and opens the search window on them, in this order.
    void OpenWindow(const QList<FixtureMap>& maps, const std::vector<std::string>& more = {});
    // Clicks Search; every report and message box lands in events_, in order.
    void Search(QList<ModalAnswerer::Answer> answers = {});

    // Finds a control inside the search window by its objectName. OpenWindow must have run first,
    // as search_ is null until then.
    template <typename T>
    T* Control(const char* name)
    {
        return Child<T>(*search_, name);
    }

    // Declared first and so destroyed last: the folder outlives the window even if the test object
    // goes without a cleanup.
    std::unique_ptr<ScratchFolder> folder_;
    std::unique_ptr<QWidget> parent_;
    // Owned by parent_, its Qt parent; deleting parent_ deletes it, so cleanup only has to clear
    // this pointer.
    Form3* search_ = nullptr;
    // The run as the main window and the user would meet it: signals and message boxes in one
    // list, so a test can check their order across both kinds.
    QStringList events_;
    QList<SeenBox> boxes_;
};

// Enters a new folder before a test writes any map, since the fixtures use bare file names. When
// the check fails, Qt Test skips the test function.
void Form3Test::init()
{
    folder_ = std::make_unique<ScratchFolder>();
    QVERIFY(folder_->IsValid());
    events_.clear();
    boxes_.clear();
}

void Form3Test::cleanup()
{
    // Read before the teardown and checked after it: a failing QVERIFY returns from the function
    // at once, which would leave the window and the folder standing for the next test.
    const bool boxLeftOpen = QApplication::activeModalWidget() != nullptr;
    // The window goes before its folder, so nothing of it is left when the directory with its maps
    // is removed.
    parent_.reset();
    search_ = nullptr;
    folder_.reset();
    QVERIFY(!boxLeftOpen);
}

// The maps come first and then the names in `more`, and a "picked" event counts in that joint
// order. Only `maps` are written here, as regular files; a test that passes `more` writes those
// files itself, and they are listed with an unknown type.
void Form3Test::OpenWindow(const QList<FixtureMap>& maps, const std::vector<std::string>& more)
{
    std::vector<maps::MapEntry> entries;
    for (const FixtureMap& map : maps) {
        WriteMap(map.fileName, map.fields);
        entries.push_back({map.fileName, maps::EntryType::RegularFile});
    }
    for (const std::string& name : more)
        entries.push_back({name, maps::EntryType::Unknown});
    // A dialog with a parent gets no task bar entry of its own.
    parent_ = std::make_unique<QWidget>();
    search_ = new Form3(parent_.get());
    search_->SetMaps(std::make_shared<const std::vector<maps::MapEntry>>(entries));
    // Each handler appends one string at the moment of its signal. These strings are what the
    // expected lists spell out, so a changed wording here needs the same change in the tests.
    connect(search_, &Form3::runStarted, this, [this] { events_ << "run started"; });
    connect(search_, &Form3::mapPicked, this, [this](int index) { events_ << QString("picked %1").arg(index); });
    connect(search_, &Form3::matchesListed, this,
            [this](const std::vector<std::string>& names) { events_ << "listed " + Joined(names); });
    connect(search_, &Form3::resultsShown, this, [this](const QString& caption) { events_ << "shown " + caption; });
    // QDialog emits accepted only when it is ended by accept, so "hidden" marks a window that a
    // run put away, not one that was closed or left with Escape.
    connect(search_, &QDialog::accepted, this, [this] { events_ << "hidden"; });
    search_->show();
    search_->activateWindow();
}

// Takes the answers in the order the boxes come up. Both events_ and boxes_ are complete when it
// returns, so tests compare them straight away.
void Form3Test::Search(QList<ModalAnswerer::Answer> answers)
{
    ModalAnswerer answerer(std::move(answers));
    // Only the first line of a box's text becomes an event; file names listed on later lines are
    // checked through boxes_ instead.
    answerer.SetBoxWatcher([this](const QMessageBox& box) { events_ << "box " + box.text().section('\n', 0, 0); });
    // click() comes back only when the run and its message boxes are over, so the answerer has to
    // be in place before it and its record is copied after it.
    Control<QPushButton>("Command1")->click();
    boxes_ = answerer.boxes;
}

// --- The window and its controls ---------------------------------------------

void Form3Test::window_hasItsCaptionSizeAndFlags()
{
    OpenWindow({});
    QCOMPARE(search_->windowTitle(), QString("Map Search"));
    QCOMPARE(search_->size(), QSize(425, 145));
    // Equal minimum and maximum sizes are what keep a user from resizing the window.
    QCOMPARE(search_->minimumSize(), search_->maximumSize());
    const Qt::WindowFlags flags = search_->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // windowType() gives the whole type field of the flags. Testing for the Dialog bits with &
    // would not do, as Qt::Dialog contains the bit of Qt::Window and a plain window would pass
    // too.
    QVERIFY(search_->windowType() == Qt::Dialog);
}

void Form3Test::controls_holdTheirCaptionsInTheirFrames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("caption");

    // The control's name serves as the row's tag as well, so a failure report names the control.
    const auto row = [](const char* name, const char* className, const char* container, const char* caption) {
        QTest::newRow(name) << name << className << container << caption;
    };
    row("Frame1", "QGroupBox", "Form3", "Search by map name...");
    row("Text1", "QLineEdit", "Frame1", "*");
    row("Frame4", "QGroupBox", "Form3", "Display...");
    row("Option1", "QRadioButton", "Frame4", "First match only");
    row("Option2", "QRadioButton", "Frame4", "All matches");
    row("Frame3", "QGroupBox", "Form3", "Search by size...");
    row("Check4", "QCheckBox", "Frame3", "Small (64x64)");
    row("Check5", "QCheckBox", "Frame3", "Medium (64x126)");
    row("Check6", "QCheckBox", "Frame3", "Medium (126x64)");
    row("Check7", "QCheckBox", "Frame3", "Large (96x96)");
    row("Check8", "QCheckBox", "Frame3", "Huge (126x126)");
    row("Frame2", "QGroupBox", "Form3", "Search by terrain...");
    row("Check1", "QCheckBox", "Frame2", "Temperate");
    row("Check2", "QCheckBox", "Frame2", "Snow");
    row("Check3", "QCheckBox", "Frame2", "Interior");
    row("Command1", "QPushButton", "Form3", "Search");
    row("ProgressBar1", "QProgressBar", "Form3", "");
}

void Form3Test::controls_holdTheirCaptionsInTheirFrames()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, container);
    QFETCH(QString, caption);

    OpenWindow({});
    auto* control = Control<QWidget>(qPrintable(name));
    // Compares the exact class, not just what the control can be cast to: a subclass with a
    // meta-object of its own would fail here.
    QCOMPARE(control->metaObject()->className(), className);
    QCOMPARE(control->parentWidget()->objectName(), container);

    // Each kind of control keeps its caption elsewhere. Check boxes and option buttons are caught
    // by QAbstractButton; the progress bar matches no branch, so its empty caption in the table is
    // never compared.
    if (auto* frame = qobject_cast<QGroupBox*>(control))
        QCOMPARE(frame->title(), caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        QCOMPARE(button->text(), caption);
    else if (auto* box = qobject_cast<QLineEdit*>(control))
        QCOMPARE(box->text(), caption);
    if (auto* check = qobject_cast<QCheckBox*>(control))
        QVERIFY(check->isChecked());
    if (auto* bar = qobject_cast<QProgressBar*>(control)) {
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 100);
        QCOMPARE(bar->value(), 0);
    }
    // Holds for both option rows: Option1 must be ticked and Option2 must not, which makes "First
    // match only" the starting choice.
    if (auto* option = qobject_cast<QRadioButton*>(control))
        QCOMPARE(option->isChecked(), name == "Option1");
    QVERIFY(control->isEnabled());
}

// As a user reads the window: three frames side by side along the top, the
// display options under the name box, Search under the terrain boxes, and the
// progress bar across the foot, with one margin all round; in each frame its
// controls one under another at even steps, lined up on the left.
void Form3Test::controls_lineUpAsTheyAreRead()
{
    OpenWindow({});
    // geometry() is relative to the control's parent. The frames, Command1 and the progress bar
    // share the window's coordinates and can be compared directly; a control in a frame is placed
    // relative to that frame.
    const auto at = [this](const char* name) { return Control<QWidget>(name)->geometry(); };

    QCOMPARE(at("Frame3").top(), at("Frame1").top());
    QCOMPARE(at("Frame2").top(), at("Frame1").top());
    QVERIFY(at("Frame1").right() < at("Frame3").left());
    QVERIFY(at("Frame3").right() < at("Frame2").left());
    QCOMPARE(at("Frame3").left() - at("Frame1").right(), at("Frame2").left() - at("Frame3").right());

    QCOMPARE(at("Frame4").left(), at("Frame1").left());
    QCOMPARE(at("Frame4").right(), at("Frame1").right());
    // The gap between rows equals the gap between columns. QRect's right() and bottom() both name
    // the last pixel inside, so both differences are one more than the empty space and can be
    // compared as they are.
    QCOMPARE(at("Frame4").top() - at("Frame1").bottom(), at("Frame3").left() - at("Frame1").right());
    QCOMPARE(at("Command1").left(), at("Frame2").left());
    QCOMPARE(at("Command1").right(), at("Frame2").right());
    QCOMPARE(at("Command1").top() - at("Frame2").bottom(), at("Frame3").left() - at("Frame1").right());
    QCOMPARE(at("Frame4").bottom(), at("Frame3").bottom());
    QCOMPARE(at("Command1").bottom(), at("Frame3").bottom());

    QCOMPARE(at("ProgressBar1").left(), at("Frame1").left());
    QCOMPARE(at("ProgressBar1").right(), at("Frame2").right());
    QVERIFY(at("ProgressBar1").top() > at("Frame3").bottom());
    const int margin = at("Frame1").left();
    QVERIFY(margin > 0);
    QCOMPARE(at("Frame1").top(), margin);
    // right() is the last pixel inside, hence the 1. In a window 425 wide the last column is 424,
    // so a left margin of 8 would need Frame2 to end at 424 - 8 = 416.
    QCOMPARE(search_->width() - 1 - at("Frame2").right(), margin);
    QCOMPARE(search_->height() - 1 - at("ProgressBar1").bottom(), margin);

    // One list for each frame, from the top down. The name box stands alone, so for it the inner
    // loop has nothing to do and only the starting corner counts.
    const QList<QStringList> stacks = {{"Text1"},
                                       {"Option1", "Option2"},
                                       {"Check4", "Check5", "Check6", "Check7", "Check8"},
                                       {"Check1", "Check2", "Check3"}};
    const QRect first = at("Text1");
    for (const QStringList& stack : stacks) {
        // Both corners are relative to their own frames, so this asks that every frame starts its
        // controls at the same inset.
        QCOMPARE(at(qPrintable(stack.front())).topLeft(), first.topLeft());
        for (int i = 1; i < stack.size(); ++i) {
            const QRect above = at(qPrintable(stack[i - 1]));
            const QRect control = at(qPrintable(stack[i]));
            QCOMPARE(control.left(), above.left());
            QCOMPARE(control.height(), above.height());
            // The step between the two option buttons is the measure for every stack. It could be
            // zero or negative in all of them alike, which is why the next check asks that each
            // control really lies below the one above.
            QCOMPARE(control.top() - above.top(), at("Option2").top() - at("Option1").top());
            QVERIFY2(control.top() > above.top(), qPrintable(stack[i]));
        }
    }
}

void Form3Test::layout_keepsEveryControlInsideItsFrameApart()
{
    OpenWindow({});
    // The helper returns one text per fault, so a failure prints all of them at once instead of
    // stopping at the first.
    const QStringList faults = LayoutFaults(*search_);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void Form3Test::captions_fitTheirControls()
{
    OpenWindow({});
    const QStringList faults = CaptionsThatDoNotFit(*search_);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void Form3Test::focus_startsInNameBoxAndFollowsTheOrder()
{
    OpenWindow({});
    // QApplication::focusWidget() is null while no window of the program is active, so the window
    // has to become active before the focus can be checked.
    QVERIFY(QTest::qWaitForWindowActive(search_));
    QTRY_COMPARE(QApplication::focusWidget(), Control<QLineEdit>("Text1"));

    // Tab passes over the unticked one of two option buttons, so the chain
    // itself is what shows the order.
    QStringList order;
    QWidget* widget = Control<QLineEdit>("Text1");
    // The focus chain is a ring: starting from the name box, the walk ends when it is back there.
    // Widgets that take no focus are part of the ring too and are left out by their focus policy.
    do {
        if (widget->focusPolicy() != Qt::NoFocus)
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != Control<QLineEdit>("Text1"));
    QCOMPARE(order, QStringList({"Text1", "Option1", "Option2", "Check4", "Check5", "Check6", "Check7",
                                 "Check8", "Check1", "Check2", "Check3", "Command1"}));
}

void Form3Test::showing_centresTheWindowOnTheScreen()
{
    OpenWindow({});
    search_->hide();
    // Moved to the corner while hidden, so that the position found later must come from the new
    // showing and not from the first one.
    search_->move(0, 0);
    search_->show();
    search_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(search_));
    const QRect screen = search_->screen()->geometry();
    const QRect frame = search_->frameGeometry();
    // Centres the frame, title bar included, on the whole screen. With integer division, a frame
    // 425 wide on a screen 800 wide that starts at 0 begins at (800 - 425) / 2 = 187.
    QTRY_COMPARE(frame.topLeft(), QPoint(screen.x() + (screen.width() - frame.width()) / 2,
                                         screen.y() + (screen.height() - frame.height()) / 2));
}

// Coming back from one of the program's own windows centres the window. (A
// user who comes back from another program finds it where they left it: the
// offscreen platform cannot take the focus out of the program, so the
// window-manager test shows that.)
void Form3Test::comingBackFromAnotherWindowOfTheProgram_centresTheWindow()
{
    OpenWindow({});
    QVERIFY(QTest::qWaitForWindowActive(search_));
    QWidget other;
    // A position that serves as a mark: the test asks only that the window has left it after
    // coming back. The other window must have become active in between, or there would be no
    // return to react to.
    search_->move(3, 4);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    search_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(search_));
    QTRY_VERIFY(search_->pos() != QPoint(3, 4));
}

// --- The run and its outcomes --------------------------------------------------

void Form3Test::run_reportsItsOutcomeInOrder_data()
{
    QTest::addColumn<QList<FixtureMap>>("maps");
    QTest::addColumn<bool>("allMatches");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("unchecked");
    QTest::addColumn<QStringList>("events");

    // The indexes in the "picked" events below count in this list: Dune Sea 0, Alpine Pass 1,
    // Caverns 2, Meadow 3.
    const QList<FixtureMap> four{kDesert, kAlpine, kCaverns, kMeadow};
    QTest::newRow("first match only: the first that passes every test")
        << four << false << "*" << QStringList() << QStringList{"run started", "picked 1", "hidden"};
    QTest::newRow("all matches, two or more: the results view")
        << four << true << "*" << QStringList()
        << QStringList{"run started", "listed b_alpine.mpr,c_caverns.mps,d_meadow.mpr", "shown 3 matches found",
                       "hidden"};
    // Only the size rules this search: Meadow is the one huge map.
    QTest::newRow("all matches, exactly one: picked in the file list")
        << four << true << "*" << QStringList{"Check4", "Check5", "Check7"}
        << QStringList{"run started", "listed d_meadow.mpr", "picked 3", "hidden"};
    // The capitals in the pattern are to match "Caverns", and the index reported is its place
    // among all four maps, not among the matches.
    QTest::newRow("the name test ignores case")
        << four << false << "CAV*" << QStringList() << QStringList{"run started", "picked 2", "hidden"};
    // The euro sign is a character of the maps' own set, not a wildcard.
    QTest::newRow("a typed euro sign matches only itself")
        << QList<FixtureMap>{{"a.mpr", {"Price 5\x80"}}, {"b.mpr", {"Price 50"}}} << true
        << QString::fromUtf8("Price 5\u20AC") << QStringList()
        << QStringList{"run started", "listed a.mpr", "picked 0", "hidden"};
}

void Form3Test::run_reportsItsOutcomeInOrder()
{
    QFETCH(QList<FixtureMap>, maps);
    QFETCH(bool, allMatches);
    QFETCH(QString, pattern);
    QFETCH(QStringList, unchecked);
    QFETCH(QStringList, events);

    OpenWindow(maps);
    // The option buttons exclude each other, so ticking one is enough to untick the other.
    Control<QRadioButton>(allMatches ? "Option2" : "Option1")->setChecked(true);
    Control<QLineEdit>("Text1")->setText(pattern);
    for (const QString& name : unchecked)
        Control<QCheckBox>(qPrintable(name))->setChecked(false);
    Search();

    // The whole list is compared, so a signal too many, a missing one or an unexpected message box
    // fails the row just as a wrong order does.
    QCOMPARE(events_, events);
    QVERIFY(!search_->isVisible());
    QVERIFY(Control<QPushButton>("Command1")->isEnabled());
    QCOMPARE(Control<QProgressBar>("ProgressBar1")->value(), 0);
}

void Form3Test::noMatch_answers_data()
{
    QTest::addColumn<bool>("allMatches");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("staysOpen");

    // The choice of display varies along with the answers, so that both kinds of run are seen to
    // end in the same message.
    QTest::newRow("Retry") << false << "Retry" << true;
    QTest::newRow("Enter is Retry") << true << "Enter" << true;
    QTest::newRow("Cancel") << true << "Cancel" << false;
    QTest::newRow("Escape is Cancel") << false << "Escape" << false;
}

void Form3Test::noMatch_answers()
{
    QFETCH(bool, allMatches);
    QFETCH(QString, answer);
    QFETCH(bool, staysOpen);

    // The pattern alone rules out both maps. The unticked Snow box is there to be found again
    // afterwards, whichever answer was given.
    OpenWindow({kDesert, kAlpine});
    Control<QRadioButton>(allMatches ? "Option2" : "Option1")->setChecked(true);
    Control<QLineEdit>("Text1")->setText("zebra*");
    Control<QCheckBox>("Check2")->setChecked(false);

    // The rows carry only a name, and the answer itself is looked up here; a new row needs its
    // name in this map as well.
    const QMap<QString, ModalAnswerer::Answer> answers{
        {"Retry", ModalAnswerer::Click(QMessageBox::Retry)},
        {"Enter", ModalAnswerer::Key(Qt::Key_Return)},
        {"Cancel", ModalAnswerer::Click(QMessageBox::Cancel)},
        {"Escape", ModalAnswerer::Key(Qt::Key_Escape)},
    };
    Search({answers.value(answer)});

    QCOMPARE(boxes_.size(), 1);
    QCOMPARE(boxes_[0].title, QString("Map Search"));
    QCOMPARE(boxes_[0].text, QString("No matches were found."));
    QCOMPARE(boxes_[0].icon, QMessageBox::Warning);
    QCOMPARE(boxes_[0].buttons, QMessageBox::Retry | QMessageBox::Cancel);
    QCOMPARE(boxes_[0].defaultButton, QMessageBox::Retry);

    // Cancel puts the window away by accepting the dialog, hence "hidden"; after Retry the list
    // ends with the box.
    QStringList expected{"run started", "box No matches were found."};
    if (!staysOpen)
        expected << "hidden";
    QCOMPARE(events_, expected);
    QCOMPARE(search_->isVisible(), staysOpen);
    // Cancel sets only the pattern back to "*". The unticked box and the display choice checked
    // below stay as they were after either answer, unlike after closing the window, which resets
    // everything.
    QCOMPARE(Control<QLineEdit>("Text1")->text(), QString(staysOpen ? "zebra*" : "*"));
    // Asks the window for its own focus widget, which is known even while the window is not the
    // active one.
    if (staysOpen)
        QCOMPARE(search_->focusWidget(), Control<QLineEdit>("Text1"));
    QVERIFY(!Control<QCheckBox>("Check2")->isChecked());
    QCOMPARE(Control<QRadioButton>("Option2")->isChecked(), allMatches);
    QVERIFY(Control<QPushButton>("Command1")->isEnabled());
    QCOMPARE(Control<QProgressBar>("ProgressBar1")->value(), 0);
}

void Form3Test::invalidPattern_warnsBeforeReadingAnyMap_data()
{
    QTest::addColumn<QString>("pattern");
    // The opening bracket is never closed, which is what makes the pattern invalid.
    QTest::newRow("ASCII") << QString("[ab");
    // The message quotes the pattern as typed, not as map text.
    QTest::newRow("beyond ASCII") << QString::fromUtf8("Ch\u00E2teau \u2603[ab");
}

void Form3Test::invalidPattern_warnsBeforeReadingAnyMap()
{
    QFETCH(QString, pattern);
    // Were any map read, this one would add a warning of its own.
    WriteFile("broken.mpr", "[Basic]\r\nFormat=1\r\n");
    // The broken map is handed over by name only, since it was already written above; OpenWindow
    // would have written it as a complete map.
    OpenWindow({kDesert, kAlpine}, {"broken.mpr"});
    Control<QRadioButton>("Option2")->setChecked(true);
    Control<QLineEdit>("Text1")->setText(pattern);
    Search({ModalAnswerer::Key(Qt::Key_Return)});

    QCOMPARE(boxes_.size(), 1);
    QCOMPARE(boxes_[0].icon, QMessageBox::Warning);
    QCOMPARE(boxes_[0].textFormat, Qt::PlainText);
    QVERIFY2(boxes_[0].text.contains("\"" + pattern + "\""), qPrintable(boxes_[0].text));
    // Nothing was reported: the main window's results stay as they were.
    QCOMPARE(events_, QStringList{"box " + boxes_[0].text.section('\n', 0, 0)});
    QVERIFY(search_->isVisible());
    // The pattern is left as typed with the focus on it, so the user can correct it and search
    // again.
    QCOMPARE(search_->focusWidget(), Control<QLineEdit>("Text1"));
    QCOMPARE(Control<QLineEdit>("Text1")->text(), pattern);
    QVERIFY(Control<QPushButton>("Command1")->isEnabled());
    QCOMPARE(Control<QProgressBar>("ProgressBar1")->value(), 0);
}

void Form3Test::unreadableMaps_areSkippedAndListedOnce_data()
{
    QTest::addColumn<bool>("allMatches");
    QTest::newRow("first match only") << false;
    QTest::newRow("all matches") << true;
}

void Form3Test::unreadableMaps_areSkippedAndListedOnce()
{
    QFETCH(bool, allMatches);

    // Written here rather than by OpenWindow, which would list the good maps ahead of the broken
    // ones; the test needs the two kinds mixed.
    for (const FixtureMap& map : {kDesert, kAlpine, kMeadow})
        WriteMap(map.fileName, map.fields);
    WriteFile("a_truncated.mpr", "[Basic]\r\nFormat=1\r\nName=Half\r\n");
    WriteFile("c_no_map_section.mps", "[Basic]\r\nFormat=1\r\nName=Nowhere\r\n\r\n[Waypoints]\r\n");
    // Sets the indexes: desert 0, truncated 1, alpine 2, the one without a map section 3, meadow
    // 4. A first-match run skips index 1, stops at 2 and never gets to 3.
    OpenWindow({}, {kDesert.fileName, "a_truncated.mpr", kAlpine.fileName, "c_no_map_section.mps", kMeadow.fileName});
    Control<QRadioButton>(allMatches ? "Option2" : "Option1")->setChecked(true);
    Search();

    QCOMPARE(boxes_.size(), 1);
    QCOMPARE(boxes_[0].icon, QMessageBox::Warning);
    QCOMPARE(boxes_[0].textFormat, Qt::PlainText);
    QVERIFY2(boxes_[0].text.contains("a_truncated.mpr"), qPrintable(boxes_[0].text));
    // Only a run for all matches reads as far as this file, so its name belongs in the warning
    // only then.
    QCOMPARE(boxes_[0].text.contains("c_no_map_section.mps"), allMatches);
    QVERIFY(!boxes_[0].text.contains(QString::fromStdString(kAlpine.fileName)));

    // The warning comes before the outcome changes the main window.
    const QString warned = "box " + boxes_[0].text.section('\n', 0, 0);
    // With all matches the names are handed over before the warning and the caption follows it;
    // with the first match nothing but the start comes before the warning. The 2 in "picked 2"
    // counts the skipped map, so an index always refers to the full list.
    const QStringList expected = allMatches
        ? QStringList{"run started", "listed b_alpine.mpr,d_meadow.mpr", warned, "shown 2 matches found", "hidden"}
        : QStringList{"run started", warned, "picked 2", "hidden"};
    QCOMPARE(events_, expected);
    QCOMPARE(Control<QProgressBar>("ProgressBar1")->value(), 0);
}

void Form3Test::manyUnreadableMaps_listTheRestInDetails()
{
    std::vector<std::string> broken;
    for (int i = 0; i < 12; ++i) {
        // Two digits padded with zeros, so the names run from broken00.mpr to broken11.mpr and
        // their order as text is their order as numbers.
        broken.push_back(QString("broken%1.mpr").arg(i, 2, 10, QChar('0')).toStdString());
        WriteFile(broken.back(), "no header here\r\n");
    }
    // The desert map can be read but passes no terrain box, so it adds neither a match nor a
    // warning.
    OpenWindow({kDesert}, broken);
    Control<QRadioButton>("Option2")->setChecked(true);
    // Two boxes come up one after the other: Escape closes the warning, then Cancel answers the
    // message that nothing was found.
    Search({ModalAnswerer::Key(Qt::Key_Escape), ModalAnswerer::Click(QMessageBox::Cancel)});

    QCOMPARE(boxes_.size(), 2);
    // The text counts all 12 maps but names only the first ten; 12 - 10 = 2 are left for "2 more".
    // The last name, broken11.mpr, is therefore found in the details and not in the text.
    QVERIFY(boxes_[0].text.contains("12 maps"));
    QVERIFY(boxes_[0].text.contains("broken00.mpr"));
    QVERIFY(!boxes_[0].text.contains("broken11.mpr"));
    QVERIFY(boxes_[0].informativeText.contains("2 more"));
    QVERIFY(boxes_[0].detailedText.contains("broken11.mpr"));
    // Nothing could be read, so nothing was found.
    QCOMPARE(boxes_[1].text, QString("No matches were found."));
    QVERIFY(!search_->isVisible());
}

void Form3Test::failureOfTheRunItself_endsItWithAMessage_data()
{
    QTest::addColumn<std::function<void()>>("fail");
    QTest::addColumn<QString>("reason");

    // The lambda is wrapped by hand because a row's value must have exactly the column's type.
    QTest::newRow("no memory") << std::function<void()>([] { throw std::bad_alloc(); })
                               << "there is not enough memory";
    // The expected reason is taken from the same error code, as its wording differs between
    // systems. The word "thread" given to the exception is not part of what the message shows.
    QTest::newRow("system error") << std::function<void()>([] {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again), "thread");
    }) << QString::fromStdString(std::make_error_code(std::errc::resource_unavailable_try_again).message());
}

// What the core throws beyond its own errors must not reach the event loop,
// which would end the program without a word.
void Form3Test::failureOfTheRunItself_endsItWithAMessage()
{
    QFETCH(std::function<void()>, fail);
    QFETCH(QString, reason);

    OpenWindow({kDesert, kAlpine, kCaverns});
    Control<QRadioButton>("Option2")->setChecked(true);
    // The progress is reported from inside the run: a failure there is one of the run's.
    auto* bar = Control<QProgressBar>("ProgressBar1");
    // Throws only on values above 0, because the bar also changes when it is set back to 0 after
    // the failure, and that must go through.
    connect(bar, &QProgressBar::valueChanged, this, [&](int value) {
        if (value > 0)
            fail();
    });
    Search({ModalAnswerer::Key(Qt::Key_Return)});

    QCOMPARE(boxes_.size(), 1);
    QCOMPARE(boxes_[0].title, QString("Map Search"));
    // The bar first moves after the second map: the third is the one not reached.
    QCOMPARE(boxes_[0].text, "The search stopped at map \"c_caverns.mps\": " + reason + ".");
    // The message is a single line, so the event holds it in full. Neither "listed" nor "hidden"
    // follows: what was found before the failure, Alpine Pass, is not reported.
    QCOMPARE(events_, (QStringList{"run started", "box " + boxes_[0].text}));
    QVERIFY(search_->isVisible());
    QVERIFY(Control<QPushButton>("Command1")->isEnabled());
    QCOMPARE(bar->value(), 0);
}

void Form3Test::progress_followsTheRunAndEndsAtZero_data()
{
    QTest::addColumn<QList<FixtureMap>>("maps");
    QTest::addColumn<QList<int>>("values");

    // The values fit index * 100 / (count - 1). For three maps that is 0, 50 and 100, and the
    // first 0 is not seen because valueChanged comes only on a change; the last 0 is the reset
    // after the run. A single map would divide by zero and goes straight to 100.
    QTest::newRow("three maps") << QList<FixtureMap>{kDesert, kAlpine, kCaverns} << QList<int>{50, 100, 0};
    QTest::newRow("one map goes to 100") << QList<FixtureMap>{kAlpine} << QList<int>{100, 0};
    QTest::newRow("five maps") << QList<FixtureMap>{kDesert, kAlpine, kCaverns, kMeadow,
                                                    {"e_isle.mpr", {"Isle", "TEMPERATE", "64", "64"}}}
                               << QList<int>{25, 50, 75, 100, 0};
}

void Form3Test::progress_followsTheRunAndEndsAtZero()
{
    QFETCH(QList<FixtureMap>, maps);
    QFETCH(QList<int>, values);

    OpenWindow(maps);
    Control<QRadioButton>("Option2")->setChecked(true);
    // A window that is not yet exposed gets no paint events, so without this wait the count below
    // could stay at zero.
    QVERIFY(QTest::qWaitForWindowExposed(search_));
    auto* bar = Control<QProgressBar>("ProgressBar1");
    QList<int> seenValues;
    connect(bar, &QProgressBar::valueChanged, this, [&](int value) { seenValues.append(value); });
    // One paint is asked for at each value but the closing 0: for three maps, 3 - 1 = 2. More are
    // allowed, as other causes can repaint the bar.
    PaintCounter paints(*bar);
    Search();

    QCOMPARE(seenValues, values);
    // The run takes no input and so runs no event loop: only a repaint at
    // each new value shows the bar moving.
    QVERIFY2(paints.count >= values.size() - 1, qPrintable(QString::number(paints.count)));
}

void Form3Test::hiding_keepsValues_closing_resetsThem_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("frame's close button") << false;
    QTest::newRow("Escape") << true;
}

void Form3Test::hiding_keepsValues_closing_resetsThem()
{
    QFETCH(bool, byEscape);

    // Caverns is an interior map of 64x126, so unticking Temperate and Huge does not rule it out.
    // The run finds it and hides the window with four settings changed from their defaults.
    OpenWindow({kDesert, kAlpine, kCaverns});
    Control<QLineEdit>("Text1")->setText("c*");
    Control<QRadioButton>("Option2")->setChecked(true);
    Control<QCheckBox>("Check1")->setChecked(false);
    Control<QCheckBox>("Check8")->setChecked(false);
    Search();
    QCOMPARE(events_, (QStringList{"run started", "listed c_caverns.mps", "picked 2", "hidden"}));

    // The first showing after a run: everything the user had set must still be there.
    search_->show();
    QCOMPARE(Control<QLineEdit>("Text1")->text(), QString("c*"));
    QVERIFY(Control<QRadioButton>("Option2")->isChecked());
    QVERIFY(!Control<QCheckBox>("Check1")->isChecked());
    QVERIFY(!Control<QCheckBox>("Check8")->isChecked());

    // The key press needs an active window to go to, and both rows take the same path up to this
    // point.
    search_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(search_));
    if (byEscape)
        QTest::keyClick(search_, Qt::Key_Escape);
    else
        search_->close();
    QVERIFY(!search_->isVisible());

    // Shown once more, now after a close by the user: the pattern, the display choice and all
    // eight boxes must be back at their starting values, not only the four that were changed.
    search_->show();
    QCOMPARE(Control<QLineEdit>("Text1")->text(), QString("*"));
    QVERIFY(Control<QRadioButton>("Option1")->isChecked());
    for (const char* name : {"Check1", "Check2", "Check3", "Check4", "Check5", "Check6", "Check7", "Check8"})
        QVERIFY2(Control<QCheckBox>(name)->isChecked(), name);
    QCOMPARE(Control<QProgressBar>("ProgressBar1")->value(), 0);
    // show() alone need not make the window active, and the focus can be read only once it is.
    search_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(search_));
    QTRY_COMPARE(QApplication::focusWidget(), Control<QLineEdit>("Text1"));
}

// Qt gives Tab focus to the option that last had the focus, not to the
// ticked one: after a reset that would be the unticked "All matches", on
// which Down does nothing.
void Form3Test::keyboard_choosesTheDisplayAfterEveryReset()
{
    OpenWindow({kDesert, kAlpine});
    // One pass would prove little: the option that last had the focus is remembered from an
    // earlier showing, so the second and third passes are the ones that can go wrong.
    for (int showing = 1; showing <= 3; ++showing) {
        // Goes into the failure messages, which otherwise would not tell in which pass a check
        // failed.
        const QByteArray when = "showing " + QByteArray::number(showing);
        search_->show();
        search_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(search_));
        QTRY_COMPARE(QApplication::focusWidget(), Control<QLineEdit>("Text1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == Control<QRadioButton>("Option1"), when);
        // Down moves both the focus and the tick to the second option, which leaves the very state
        // that the reset has to undo before the next pass.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY2(Control<QRadioButton>("Option2")->isChecked(), when);
        // A run ends by hiding, keeping the choice; Escape at the next showing resets it.
        Search();
        QVERIFY(!search_->isVisible());
        search_->show();
        search_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(search_));
        // Sent to the control that has the focus, as a real key press would be; the window must
        // still treat it as its own Escape.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!search_->isVisible());
        QVERIFY(Control<QRadioButton>("Option1")->isChecked());
    }
}

// The .moc include that follows is needed because a class with Q_OBJECT is defined in a source
// file here: its meta-object code has to be compiled together with the class.
QUELLMIR_TEST_MAIN(Form3Test)
#include "form3_test.moc"
