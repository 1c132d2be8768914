#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "main/form1.h"
#include "search/form3.h"
#include "shared/application.h"
#include "shared/twips.h"

namespace {

struct FixtureMap {
    const char* fileName;
    const char* name;
    const char* theater;
    const char* width;
    const char* height;
};

QByteArray MapText(const FixtureMap& map)
{
    return QByteArray("; made for the search tests\r\n[Basic]\r\nFormat=1\r\nName=") + map.name
        + "\r\n\r\n[Map]\r\nTheater=" + map.theater + "\r\nX=1\r\nY=1\r\nWidth=" + map.width
        + "\r\nHeight=" + map.height + "\r\n\r\n[Waypoints]\r\n0=1\r\n";
}

// What a message box showed, taken before the box is answered.
struct SeenBox {
    QString title;
    QString text;
    QString details;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool mainWindowInResultsView = false;
};

// Answers each modal message box as it appears, recording it first. A box
// the test did not plan for is closed all the same, so a test never hangs.
class BoxAnswerer : public QObject {
public:
    using Answer = std::function<void(QMessageBox&)>;

    BoxAnswerer(const Form1& mainWindow, QList<Answer> answers)
        : mainWindow_(mainWindow)
        , answers_(std::move(answers))
    {
        connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::Poll);
        timer_.start(10);
    }

    QList<SeenBox> seen;

private:
    void Poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == lastBox_)
            return;
        lastBox_ = box;
        SeenBox record;
        record.title = box->windowTitle();
        record.text = box->text() + '\n' + box->informativeText();
        record.details = box->detailedText();
        record.icon = box->icon();
        record.buttons = box->standardButtons();
        if (box->defaultButton())
            record.defaultButton = box->standardButton(box->defaultButton());
        record.mainWindowInResultsView = mainWindow_.InResultsView();
        seen.append(record);
        if (answers_.isEmpty())
            box->reject();
        else
            answers_.takeFirst()(*box);
    }

    const Form1& mainWindow_;
    QList<Answer> answers_;
    QTimer timer_;
    QPointer<QMessageBox> lastBox_;
};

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

BoxAnswerer::Answer Click(QMessageBox::StandardButton button)
{
    return [button](QMessageBox& box) { box.button(button)->click(); };
}

BoxAnswerer::Answer Key(Qt::Key key)
{
    return [key](QMessageBox& box) { QTest::keyClick(&box, key); };
}

const FixtureMap kDesert{"a_desert.mpr", "Dune Sea", "DESERT", "64", "64"};
const FixtureMap kAlpine{"b_alpine.mpr", "Alpine Pass", "SNOW", "96", "96"};
const FixtureMap kCaverns{"c_caverns.mps", "Caverns", "interior", "64", "126"};
const FixtureMap kMeadow{"d_meadow.mpr", "Meadow", "TEMPERATE", "126", "126"};

}  // namespace

Q_DECLARE_METATYPE(FixtureMap)

class Form3Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(); }
    void init();
    void cleanup();

    void window_hasItsCaptionSizeAndFlags();
    void controls_sitWhereTheTableSays_data();
    void controls_sitWhereTheTableSays();
    void captions_fitTheirControls();
    void focus_startsInNameBoxAndFollowsTheOrder();
    void showing_centresTheWindowOnTheScreen();

    void firstMatchOnly_selectsFirstMatchAndHides();
    void searchMenu_showsTheWindowUntilARunHidesIt();
    void firstMatchOnly_leavesResultsViewAsItIs();
    void allMatches_twoOrMore_showResultsView();
    void allMatches_exactlyOne_selectsItInTheFileList();
    void noMatch_answers_data();
    void noMatch_answers();
    void invalidPattern_warnsBeforeReadingAnyMap_data();
    void invalidPattern_warnsBeforeReadingAnyMap();
    void unreadableMaps_areSkippedAndListedOnce_data();
    void unreadableMaps_areSkippedAndListedOnce();
    void manyUnreadableMaps_listTheRestInDetails();
    void progress_followsTheRunAndEndsAtZero_data();
    void progress_followsTheRunAndEndsAtZero();
    void hiding_keepsValues_closing_resetsThem_data();
    void hiding_keepsValues_closing_resetsThem();

private:
    void WriteMaps(const QList<FixtureMap>& maps);
    void WriteFile(const char* fileName, const QByteArray& content);
    // Builds the main window on the folder as it now is, and the search window on it.
    void OpenWindows();
    void Search(QList<BoxAnswerer::Answer> answers = {});

    template <typename T>
    T* Control(const char* name)
    {
        auto* control = search_->findChild<T*>(name);
        if (!control)
            qFatal("no control %s", name);
        return control;
    }

    std::unique_ptr<QTemporaryDir> folder_;
    QString previousFolder_;
    std::unique_ptr<Form1> main_;
    Form3* search_ = nullptr;
    QList<SeenBox> seen_;
};

void Form3Test::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    previousFolder_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder_->path()));
    seen_.clear();
}

void Form3Test::cleanup()
{
    const bool boxLeftOpen = QApplication::activeModalWidget() != nullptr;
    main_.reset();
    search_ = nullptr;
    QDir::setCurrent(previousFolder_);
    folder_.reset();
    QVERIFY(!boxLeftOpen);
}

void Form3Test::WriteFile(const char* fileName, const QByteArray& content)
{
    QFile file(folder_->filePath(fileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

void Form3Test::WriteMaps(const QList<FixtureMap>& maps)
{
    for (const FixtureMap& map : maps)
        WriteFile(map.fileName, MapText(map));
}

void Form3Test::OpenWindows()
{
    main_ = std::make_unique<Form1>();
    // The main window shows the folder's first map as it opens; a box it
    // raised for that would mean the fixture is wrong.
    BoxAnswerer answerer(*main_, {});
    main_->show();
    QVERIFY2(answerer.seen.isEmpty(), qPrintable(answerer.seen.value(0).text));
    search_ = new Form3(*main_, main_.get());
    search_->show();
    search_->activateWindow();
}

void Form3Test::Search(QList<BoxAnswerer::Answer> answers)
{
    BoxAnswerer answerer(*main_, std::move(answers));
    Control<QPushButton>("Command1")->click();
    seen_ = answerer.seen;
}

// --- The window and its controls ---------------------------------------------

void Form3Test::window_hasItsCaptionSizeAndFlags()
{
    OpenWindows();
    QCOMPARE(search_->windowTitle(), QString("Map Search"));
    QCOMPARE(search_->size(), QSize(Twips(6375), Twips(2175)));
    QCOMPARE(search_->minimumSize(), search_->maximumSize());
    const Qt::WindowFlags flags = search_->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // A dialog with a parent gets no task bar entry of its own.
    QCOMPARE(search_->parentWidget(), main_.get());
    QVERIFY(search_->windowType() == Qt::Dialog);
}

void Form3Test::controls_sitWhereTheTableSays_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("caption");

    const auto row = [](const char* name, const char* className, const char* container, QRect twips,
                        const char* caption) {
        QTest::newRow(name) << name << className << container << twips << caption;
    };
    row("Frame1", "QGroupBox", "Form3", {120, 120, 2055, 615}, "Search by map name...");
    row("Text1", "QLineEdit", "Frame1", {120, 240, 1815, 285}, "*");
    row("Frame4", "QGroupBox", "Form3", {120, 840, 2055, 855}, "Display...");
    row("Option1", "QRadioButton", "Frame4", {120, 240, 1815, 255}, "First match only");
    row("Option2", "QRadioButton", "Frame4", {120, 480, 1215, 255}, "All matches");
    row("Frame3", "QGroupBox", "Form3", {2280, 120, 1815, 1575}, "Search by size...");
    row("Check4", "QCheckBox", "Frame3", {120, 240, 1575, 255}, "Small (64x64)");
    row("Check5", "QCheckBox", "Frame3", {120, 480, 1575, 255}, "Medium (64x126)");
    row("Check6", "QCheckBox", "Frame3", {120, 720, 1575, 255}, "Medium (126x64)");
    row("Check7", "QCheckBox", "Frame3", {120, 960, 1575, 255}, "Large (96x96)");
    row("Check8", "QCheckBox", "Frame3", {120, 1200, 1575, 255}, "Huge (126x126)");
    row("Frame2", "QGroupBox", "Form3", {4200, 120, 2055, 1095}, "Search by terrain...");
    row("Check1", "QCheckBox", "Frame2", {120, 240, 1095, 255}, "Temperate");
    row("Check2", "QCheckBox", "Frame2", {120, 480, 1095, 255}, "Snow");
    row("Check3", "QCheckBox", "Frame2", {120, 720, 1095, 255}, "Interior");
    row("Command1", "QPushButton", "Form3", {4200, 1320, 2055, 375}, "Search");
    row("ProgressBar1", "QProgressBar", "Form3", {120, 1800, 6135, 255}, "");
}

void Form3Test::controls_sitWhereTheTableSays()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, container);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);

    OpenWindows();
    auto* control = search_->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->metaObject()->className(), className);
    QCOMPARE(control->parentWidget()->objectName(), container);
    QCOMPARE(control->geometry(),
             QRect(Twips(twips.x()), Twips(twips.y()), Twips(twips.width()), Twips(twips.height())));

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
    if (auto* option = qobject_cast<QRadioButton*>(control))
        QCOMPARE(option->isChecked(), name == "Option1");
    QVERIFY(control->isEnabled());
}

void Form3Test::captions_fitTheirControls()
{
    OpenWindows();
    for (auto* button : search_->findChildren<QAbstractButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QRect usable;
        if (qobject_cast<QCheckBox*>(button))
            usable = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
        else if (qobject_cast<QRadioButton*>(button))
            usable = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        else
            usable = button->rect().adjusted(0, 0, -2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin), 0);
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= usable.width(),
                 qPrintable(button->objectName()));
        QVERIFY2(button->fontMetrics().height() <= button->height(), qPrintable(button->objectName()));
    }
    for (auto* frame : search_->findChildren<QGroupBox*>()) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.textAlignment = frame->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, frame);
        QVERIFY2(frame->rect().contains(label), qPrintable(frame->objectName()));
        QVERIFY2(frame->fontMetrics().horizontalAdvance(frame->title()) <= label.width(),
                 qPrintable(frame->objectName()));
    }
}

void Form3Test::focus_startsInNameBoxAndFollowsTheOrder()
{
    OpenWindows();
    QVERIFY(QTest::qWaitForWindowActive(search_));
    QTRY_COMPARE(QApplication::focusWidget(), Control<QLineEdit>("Text1"));

    // Tab passes over the unchecked one of two option buttons, so the chain
    // itself is what shows the order.
    QStringList order;
    QWidget* widget = Control<QLineEdit>("Text1");
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != Control<QLineEdit>("Text1"));
    QCOMPARE(order, QStringList({"Text1", "Option1", "Option2", "Check4", "Check5", "Check6", "Check7",
                                 "Check8", "Check1", "Check2", "Check3", "Command1"}));
}

void Form3Test::showing_centresTheWindowOnTheScreen()
{
    OpenWindows();
    search_->hide();
    search_->move(0, 0);
    search_->show();
    search_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(search_));
    const QRect screen = search_->screen()->geometry();
    const QRect frame = search_->frameGeometry();
    QTRY_COMPARE(frame.topLeft(), QPoint(screen.x() + (screen.width() - frame.width()) / 2,
                                         screen.y() + (screen.height() - frame.height()) / 2));
}

// --- The run and its outcomes --------------------------------------------------

void Form3Test::firstMatchOnly_selectsFirstMatchAndHides()
{
    WriteMaps({kDesert, kAlpine, kCaverns});
    OpenWindows();
    Search();

    QVERIFY(seen_.isEmpty());
    QVERIFY(!search_->isVisible());
    QCOMPARE(main_->SelectedMapName(), std::string(kAlpine.fileName));
    QCOMPARE(main_->DisplayedMapName(), QString(kAlpine.name));
    QVERIFY(!main_->InResultsView());
    QCOMPARE(main_->ResultCount(), 0);
    QVERIFY(Control<QPushButton>("Command1")->isEnabled());
    QCOMPARE(Control<QProgressBar>("ProgressBar1")->value(), 0);
}

void Form3Test::searchMenu_showsTheWindowUntilARunHidesIt()
{
    WriteMaps({kDesert, kAlpine});
    OpenWindows();
    search_->close();

    // The menu runs the main window's own search window modally.
    QPointer<Form3> shown;
    bool nameBoxFocused = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        shown = qobject_cast<Form3*>(QApplication::activeModalWidget());
        if (!shown)
            return;
        poll.stop();
        nameBoxFocused = shown->focusWidget() == shown->findChild<QLineEdit*>("Text1");
        shown->findChild<QPushButton*>("Command1")->click();
    });
    poll.start(10);
    main_->findChild<QAction*>("SF_Menu")->trigger();

    QVERIFY(shown);
    QVERIFY(shown != search_);
    QVERIFY(nameBoxFocused);
    QVERIFY(!shown->isVisible());
    QCOMPARE(main_->SelectedMapName(), std::string(kAlpine.fileName));
}

void Form3Test::firstMatchOnly_leavesResultsViewAsItIs()
{
    WriteMaps({kDesert, kAlpine, kCaverns});
    OpenWindows();
    Control<QRadioButton>("Option2")->setChecked(true);
    Search();
    QVERIFY(main_->InResultsView());

    search_->show();
    Control<QRadioButton>("Option1")->setChecked(true);
    Control<QLineEdit>("Text1")->setText("cav*");
    Search();

    // The results list was emptied, the view stays, the match is picked in the file list.
    QVERIFY(main_->InResultsView());
    QCOMPARE(main_->ResultCount(), 0);
    QCOMPARE(main_->DisplayedMapName(), QString(kCaverns.name));
    QVERIFY(main_->findChild<QAction*>("FA_Menu")->isEnabled());
}

void Form3Test::allMatches_twoOrMore_showResultsView()
{
    WriteMaps({kDesert, kAlpine, kCaverns, kMeadow});
    OpenWindows();
    Control<QRadioButton>("Option2")->setChecked(true);
    Search();

    QVERIFY(seen_.isEmpty());
    QVERIFY(!search_->isVisible());
    QVERIFY(main_->InResultsView());
    QCOMPARE(main_->ResultCount(), 3);
    QCOMPARE(main_->findChild<QLabel*>("Label7")->text(), QString("3 matches found"));
    QCOMPARE(main_->SelectedMapName(), std::string(kAlpine.fileName));
    QCOMPARE(main_->DisplayedMapName(), QString(kAlpine.name));
    QVERIFY(main_->findChild<QAction*>("FA_Menu")->isEnabled());
    QVERIFY(!main_->findChild<QAction*>("FE_Menu")->isEnabled());
    QVERIFY(!main_->findChild<QAction*>("FD_Menu")->isEnabled());
    QVERIFY(Control<QPushButton>("Command1")->isEnabled());
    QCOMPARE(Control<QProgressBar>("ProgressBar1")->value(), 0);
}

void Form3Test::allMatches_exactlyOne_selectsItInTheFileList()
{
    WriteMaps({kDesert, kAlpine, kCaverns, kMeadow});
    OpenWindows();
    Control<QRadioButton>("Option2")->setChecked(true);
    // Only the size rules this search: Meadow is the one huge map.
    Control<QCheckBox>("Check4")->setChecked(false);
    Control<QCheckBox>("Check5")->setChecked(false);
    Control<QCheckBox>("Check7")->setChecked(false);
    Search();

    QVERIFY(seen_.isEmpty());
    QVERIFY(!search_->isVisible());
    QVERIFY(!main_->InResultsView());
    QCOMPARE(main_->ResultCount(), 1);
    QCOMPARE(main_->SelectedMapName(), std::string(kMeadow.fileName));
    QCOMPARE(main_->DisplayedMapName(), QString(kMeadow.name));
    QVERIFY(!main_->findChild<QAction*>("FA_Menu")->isEnabled());
    QVERIFY(main_->findChild<QAction*>("FE_Menu")->isEnabled());
}

void Form3Test::noMatch_answers_data()
{
    QTest::addColumn<bool>("allMatches");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("staysOpen");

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

    WriteMaps({kDesert, kAlpine});
    OpenWindows();
    Control<QRadioButton>(allMatches ? "Option2" : "Option1")->setChecked(true);
    Control<QLineEdit>("Text1")->setText("zebra*");
    Control<QCheckBox>("Check2")->setChecked(false);
    const std::string shownBefore = main_->SelectedMapName();

    const QMap<QString, BoxAnswerer::Answer> answers{
        {"Retry", Click(QMessageBox::Retry)},
        {"Enter", Key(Qt::Key_Return)},
        {"Cancel", Click(QMessageBox::Cancel)},
        {"Escape", Key(Qt::Key_Escape)},
    };
    Search({answers.value(answer)});

    QCOMPARE(seen_.size(), 1);
    QCOMPARE(seen_[0].title, QString("Map Search"));
    QCOMPARE(seen_[0].text.trimmed(), QString("No matches were found."));
    QCOMPARE(seen_[0].icon, QMessageBox::Warning);
    QCOMPARE(seen_[0].buttons, QMessageBox::Retry | QMessageBox::Cancel);
    QCOMPARE(seen_[0].defaultButton, QMessageBox::Retry);

    QCOMPARE(search_->isVisible(), staysOpen);
    QCOMPARE(Control<QLineEdit>("Text1")->text(), QString(staysOpen ? "zebra*" : "*"));
    if (staysOpen)
        QCOMPARE(search_->focusWidget(), Control<QLineEdit>("Text1"));
    QVERIFY(!Control<QCheckBox>("Check2")->isChecked());
    QCOMPARE(Control<QRadioButton>("Option2")->isChecked(), allMatches);
    QCOMPARE(main_->SelectedMapName(), shownBefore);
    QVERIFY(!main_->InResultsView());
    QVERIFY(Control<QPushButton>("Command1")->isEnabled());
    QCOMPARE(Control<QProgressBar>("ProgressBar1")->value(), 0);
}

void Form3Test::invalidPattern_warnsBeforeReadingAnyMap_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::newRow("ASCII") << QString("[ab");
    // The message quotes the pattern as typed, not as map text.
    QTest::newRow("beyond ASCII") << QString::fromUtf8("Ch\u00E2teau \u2603[ab");
}

void Form3Test::invalidPattern_warnsBeforeReadingAnyMap()
{
    QFETCH(QString, pattern);
    WriteMaps({kDesert, kAlpine});
    // Were any map read, this one would add a warning of its own.
    WriteFile("broken.mpr", "[Basic]\r\nFormat=1\r\n");
    OpenWindows();
    Control<QRadioButton>("Option2")->setChecked(true);
    Control<QLineEdit>("Text1")->setText(pattern);
    const std::string shownBefore = main_->SelectedMapName();
    Search({Key(Qt::Key_Return)});

    QCOMPARE(seen_.size(), 1);
    QCOMPARE(seen_[0].icon, QMessageBox::Warning);
    QVERIFY2(seen_[0].text.contains("\"" + pattern + "\""), qPrintable(seen_[0].text));
    QVERIFY(search_->isVisible());
    QCOMPARE(search_->focusWidget(), Control<QLineEdit>("Text1"));
    QCOMPARE(Control<QLineEdit>("Text1")->text(), pattern);
    QVERIFY(Control<QPushButton>("Command1")->isEnabled());
    QCOMPARE(Control<QProgressBar>("ProgressBar1")->value(), 0);
    QCOMPARE(main_->SelectedMapName(), shownBefore);
    QVERIFY(!main_->InResultsView());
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

    // The first map is the one the main window shows on opening, so it is a good one.
    WriteMaps({kDesert});
    WriteFile("a_truncated.mpr", "[Basic]\r\nFormat=1\r\nName=Half\r\n");
    WriteMaps({kAlpine});
    WriteFile("c_no_map_section.mps", "[Basic]\r\nFormat=1\r\nName=Nowhere\r\n\r\n[Waypoints]\r\n");
    WriteMaps({kMeadow});
    OpenWindows();
    Control<QRadioButton>(allMatches ? "Option2" : "Option1")->setChecked(true);
    Search();

    QCOMPARE(seen_.size(), 1);
    QCOMPARE(seen_[0].icon, QMessageBox::Warning);
    QVERIFY2(seen_[0].text.contains("a_truncated.mpr"), qPrintable(seen_[0].text));
    QCOMPARE(seen_[0].text.contains("c_no_map_section.mps"), allMatches);
    QVERIFY(!seen_[0].text.contains(kAlpine.fileName));
    // The warning comes before the outcome changes the main window.
    QVERIFY(!seen_[0].mainWindowInResultsView);

    QVERIFY(!search_->isVisible());
    QCOMPARE(main_->SelectedMapName(), std::string(kAlpine.fileName));
    QCOMPARE(main_->InResultsView(), allMatches);
    QCOMPARE(main_->ResultCount(), allMatches ? 2 : 0);
    QCOMPARE(Control<QProgressBar>("ProgressBar1")->value(), 0);
}

void Form3Test::manyUnreadableMaps_listTheRestInDetails()
{
    WriteMaps({kDesert});
    for (int i = 0; i < 12; ++i)
        WriteFile(qPrintable(QString("broken%1.mpr").arg(i, 2, 10, QChar('0'))), "no header here\r\n");
    OpenWindows();
    Control<QRadioButton>("Option2")->setChecked(true);
    Search({Key(Qt::Key_Escape), Click(QMessageBox::Cancel)});

    QCOMPARE(seen_.size(), 2);
    QVERIFY(seen_[0].text.contains("12 maps"));
    QVERIFY(seen_[0].text.contains("broken00.mpr"));
    QVERIFY(!seen_[0].text.contains("broken11.mpr"));
    QVERIFY(seen_[0].details.contains("broken11.mpr"));
    // Nothing could be read, so nothing was found.
    QCOMPARE(seen_[1].text.trimmed(), QString("No matches were found."));
    QVERIFY(!search_->isVisible());
}

void Form3Test::progress_followsTheRunAndEndsAtZero_data()
{
    QTest::addColumn<QList<FixtureMap>>("maps");
    QTest::addColumn<QList<int>>("values");

    QTest::newRow("three maps") << QList<FixtureMap>{kDesert, kAlpine, kCaverns} << QList<int>{50, 100, 0};
    QTest::newRow("one map goes to 100") << QList<FixtureMap>{kAlpine} << QList<int>{100, 0};
    QTest::newRow("five maps") << QList<FixtureMap>{kDesert, kAlpine, kCaverns, kMeadow,
                                                    {"e_isle.mpr", "Isle", "TEMPERATE", "64", "64"}}
                               << QList<int>{25, 50, 75, 100, 0};
}

void Form3Test::progress_followsTheRunAndEndsAtZero()
{
    QFETCH(QList<FixtureMap>, maps);
    QFETCH(QList<int>, values);

    WriteMaps(maps);
    OpenWindows();
    Control<QRadioButton>("Option2")->setChecked(true);
    QVERIFY(QTest::qWaitForWindowExposed(search_));
    auto* bar = Control<QProgressBar>("ProgressBar1");
    QList<int> seenValues;
    connect(bar, &QProgressBar::valueChanged, this, [&](int value) { seenValues.append(value); });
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

    WriteMaps({kDesert, kAlpine, kCaverns});
    OpenWindows();
    Control<QLineEdit>("Text1")->setText("c*");
    Control<QRadioButton>("Option2")->setChecked(true);
    Control<QCheckBox>("Check1")->setChecked(false);
    Control<QCheckBox>("Check8")->setChecked(false);
    Search();
    QVERIFY(!search_->isVisible());
    QCOMPARE(main_->DisplayedMapName(), QString(kCaverns.name));

    search_->show();
    QCOMPARE(Control<QLineEdit>("Text1")->text(), QString("c*"));
    QVERIFY(Control<QRadioButton>("Option2")->isChecked());
    QVERIFY(!Control<QCheckBox>("Check1")->isChecked());
    QVERIFY(!Control<QCheckBox>("Check8")->isChecked());

    search_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(search_));
    if (byEscape)
        QTest::keyClick(search_, Qt::Key_Escape);
    else
        search_->close();
    QVERIFY(!search_->isVisible());

    search_->show();
    QCOMPARE(Control<QLineEdit>("Text1")->text(), QString("*"));
    QVERIFY(Control<QRadioButton>("Option1")->isChecked());
    for (const char* name : {"Check1", "Check2", "Check3", "Check4", "Check5", "Check6", "Check7", "Check8"})
        QVERIFY2(Control<QCheckBox>(name)->isChecked(), name);
    QCOMPARE(Control<QProgressBar>("ProgressBar1")->value(), 0);
    search_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(search_));
    QTRY_COMPARE(QApplication::focusWidget(), Control<QLineEdit>("Text1"));
}

QTEST_MAIN(Form3Test)
#include "form3_test.moc"
