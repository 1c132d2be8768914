#include <QtTest>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "main/form1.h"
#include "shared/application.h"
#include "maps/maps.h"
#include "viewer/form2.h"
#include "viewer/view_text.h"

namespace {

// A map in the usual layout, named `name`, with `body` after its header.
QByteArray MapBytes(const QByteArray& name, const QByteArray& body = {})
{
    return "[Basic]\r\nNameLine=1\r\nName=" + name
        + "\r\n\r\n[Map]\r\nTheater=SNOW\r\nX=1\r\nY=1\r\nWidth=64\r\nHeight=64\r\n" + body;
}

// What MapBytes looks like in the view.
QString MapShown(const QString& name, const QString& body = {})
{
    return "[Basic]\nNameLine=1\nName=" + name
        + "\n\n[Map]\nTheater=SNOW\nX=1\nY=1\nWidth=64\nHeight=64\n" + body;
}

QString CaptionFor(const QString& mapName)
{
    return "Quellmir: Source code for map \"" + mapName + ".\"";
}

enum class Leave { ByExitEntry, ByEscape, ByCloseButton };
enum class Fault { Removed, TooLarge, TooManyLines, NothingPicked };

struct ViewerSighting {
    QString caption;
    QString text;
    int scrollPosition = -1;
    QRect frame;
    QRect screen;
    bool exitEntryWhole = false;
};

// Answers the program's modal windows while a command runs: records what the
// viewer shows once it is active and then leaves it, and records and accepts
// each message box. The test checks the records after the command returns,
// so a failed check never leaves a window open.
class ModalDriver : public QObject {
public:
    explicit ModalDriver(Leave leave)
        : leave_(leave)
    {
        connect(&timer_, &QTimer::timeout, this, &ModalDriver::Poll);
        timer_.start(10);
        clock_.start();
    }

    // Scrolls the view to its end before leaving, to see the next showing
    // start at the top again.
    bool scrollToEndBeforeLeaving = false;

    QList<ViewerSighting> sightings;
    QStringList messages;
    QStringList messageTitles;
    // A viewer still up when its message closes would be activated again,
    // and so load and fail once more.
    QList<bool> viewerUpWithMessage;

private:
    void Poll()
    {
        if (clock_.elapsed() > 5000) {
            EndEveryDialog();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->text();
            messageTitles << box->windowTitle();
            viewerUpWithMessage << ViewerVisible();
            box->accept();
        } else if (auto* viewer = qobject_cast<Form2*>(modal);
                   viewer && QApplication::activeWindow() == viewer) {
            Record(*viewer);
            LeaveViewer(*viewer);
        }
    }

    static bool ViewerVisible()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(), [](QWidget* window) {
            return qobject_cast<Form2*>(window) && window->isVisible();
        });
    }

    // Something keeps coming back: end it rather than hang the run, the
    // viewer first so that a closing message box cannot bring it back.
    static void EndEveryDialog()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<Form2*>(window))
                window->hide();
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog*>(window))
                window->hide();
        }
    }

    void Record(Form2& viewer)
    {
        ViewerSighting sighting;
        sighting.caption = viewer.windowTitle();
        sighting.frame = viewer.frameGeometry();
        sighting.screen = viewer.screen()->geometry();
        auto* bar = viewer.findChild<QMenuBar*>();
        auto* exit = viewer.findChild<QAction*>("EX");
        if (bar && exit) {
            const QRect entry = bar->actionGeometry(exit);
            sighting.exitEntryWhole = !entry.isEmpty() && bar->rect().contains(entry);
        }
        if (auto* view = viewer.findChild<QPlainTextEdit*>("RichTextBox1")) {
            sighting.text = view->toPlainText();
            sighting.scrollPosition = view->verticalScrollBar()->value();
            if (scrollToEndBeforeLeaving)
                view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        }
        sightings << sighting;
    }

    void LeaveViewer(Form2& viewer)
    {
        switch (leave_) {
        case Leave::ByExitEntry:
            if (auto* exit = viewer.findChild<QAction*>("EX"))
                exit->trigger();
            else
                viewer.hide();
            break;
        case Leave::ByEscape:
            QTest::keyClick(viewer.focusWidget() ? viewer.focusWidget() : &viewer, Qt::Key_Escape);
            break;
        case Leave::ByCloseButton:
            viewer.close();
            break;
        }
    }

    Leave leave_;
    QTimer timer_;
    QElapsedTimer clock_;
};

}  // namespace

Q_DECLARE_METATYPE(Leave)
Q_DECLARE_METATYPE(Fault)

class Form2Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(); }

    void init()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        previousFolder_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder_->path()));
    }

    void cleanup()
    {
        QDir::setCurrent(previousFolder_);
        folder_.reset();
        for (QWidget* window : QApplication::topLevelWidgets())
            QVERIFY2(!window->isVisible(), qPrintable(window->windowTitle()));
    }

    void view_showsEveryLineDecodedUnderTheMapsName()
    {
        WriteFile("coastal.mpr", MapBytes("Coastal Run", "Lf=1\nCr=Caf\xE9\rCrLf=\x80\r\n\r\nLast=end"));
        Form1 main;
        ShowAndSelect(main, "coastal.mpr");

        ModalDriver driver(Leave::ByExitEntry);
        ClickView(main);

        QCOMPARE(driver.messages, QStringList());
        QCOMPARE(driver.sightings.size(), 1);
        QCOMPARE(driver.sightings[0].caption, CaptionFor("Coastal Run"));
        QCOMPARE(driver.sightings[0].text,
                 MapShown("Coastal Run", QString::fromUtf8("Lf=1\nCr=Caf\u00E9\nCrLf=\u20AC\n\nLast=end")));
    }

    void viewer_isAFixedCentredWindowWithItsExitEntryShownWhole()
    {
        WriteFile("a.mpr", MapBytes("Alpha"));
        Form1 main;
        ShowAndSelect(main, "a.mpr");
        // Away from the middle, where a dialog would open anyway.
        main.move(0, 0);
        auto* viewer = main.findChild<Form2*>();
        QVERIFY(viewer);
        QCOMPARE(viewer->windowTitle(), QString("Quellmir: Source code for map <untitled>."));

        ModalDriver driver(Leave::ByExitEntry);
        ClickView(main);

        QVERIFY(!viewer->isVisible());
        QCOMPARE(driver.sightings.size(), 1);
        const ViewerSighting& seen = driver.sightings[0];
        QVERIFY(seen.exitEntryWhole);
        QCOMPARE(seen.frame.topLeft(),
                 seen.screen.topLeft()
                     + QPoint((seen.screen.width() - seen.frame.width()) / 2,
                              (seen.screen.height() - seen.frame.height()) / 2));
        auto* exit = viewer->findChild<QAction*>("EX");
        QVERIFY(exit);
        QCOMPARE(exit->text(), QString("Click here to exit back to the Quellmir"));
        auto* view = viewer->findChild<QPlainTextEdit*>("RichTextBox1");
        QVERIFY(view);
        QCOMPARE(view->size(), QSize(449, 177));
        QCOMPARE(viewer->minimumSize(), viewer->maximumSize());
        const Qt::WindowFlags flags = viewer->windowFlags();
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QCOMPARE(viewer->parentWidget(), &main);
    }

    void viewAgain_showsTheNewlyPickedMapFromTheTop_data()
    {
        QTest::addColumn<Leave>("leave");
        QTest::newRow("exit entry") << Leave::ByExitEntry;
        QTest::newRow("Escape") << Leave::ByEscape;
        QTest::newRow("close button") << Leave::ByCloseButton;
    }

    void viewAgain_showsTheNewlyPickedMapFromTheTop()
    {
        QFETCH(Leave, leave);
        // Both longer than the view, so that each could be shown scrolled.
        QByteArray longBody;
        for (int line = 0; line < 200; ++line)
            longBody += "Cell" + QByteArray::number(line) + "=0\r\n";
        WriteFile("a.mpr", MapBytes("Alpha", longBody));
        WriteFile("b.mpr", MapBytes("Beta", longBody + "Last=1\r\n"));
        Form1 main;
        ShowAndSelect(main, "a.mpr");

        ModalDriver driver(leave);
        driver.scrollToEndBeforeLeaving = true;
        ClickView(main);
        SelectFile(main, "b.mpr");
        ClickView(main);

        QCOMPARE(driver.messages, QStringList());
        QCOMPARE(driver.sightings.size(), 2);
        QCOMPARE(driver.sightings[0].caption, CaptionFor("Alpha"));
        QCOMPARE(driver.sightings[1].caption, CaptionFor("Beta"));
        QCOMPARE(driver.sightings[1].text,
                 MapShown("Beta", QString::fromLatin1(longBody).replace("\r\n", "\n") + "Last=1\n"));
        QCOMPARE(driver.sightings[1].scrollPosition, 0);
    }

    void unloadableFile_givesOneMessageAndTheProgramGoesOn_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("removed") << Fault::Removed << QStringList{"\"a.mpr\"", "No such file"};
        QTest::newRow("too large") << Fault::TooLarge << QStringList{"\"a.mpr\"", "too large"};
        QTest::newRow("too many lines") << Fault::TooManyLines << QStringList{"\"a.mpr\"", "more lines"};
        QTest::newRow("no result picked")
            << Fault::NothingPicked << QStringList{"No map is selected in the results list"};
    }

    void unloadableFile_givesOneMessageAndTheProgramGoesOn()
    {
        QFETCH(Fault, fault);
        QFETCH(QStringList, told);
        WriteFile("a.mpr", MapBytes("Alpha"));
        WriteFile("b.mpr", MapBytes("Beta"));
        Form1 main;
        ShowAndSelect(main, "a.mpr");
        switch (fault) {
        case Fault::Removed:
            QVERIFY(QFile::remove("a.mpr"));
            break;
        case Fault::TooLarge: {
            QFile file("a.mpr");
            QVERIFY(file.resize(maps::kMaxMapTextBytes + 1));
            break;
        }
        case Fault::TooManyLines:
            WriteFile("a.mpr", MapBytes("Alpha", QByteArray(kMaxShownLines, '\n')));
            break;
        case Fault::NothingPicked:
            main.AddResult("b.mpr");
            main.EnterResultsView("1 hits");
            break;
        }

        ModalDriver driver(Leave::ByExitEntry);
        ClickView(main);
        auto* viewer = main.findChild<Form2*>();
        QVERIFY(viewer);
        QVERIFY(!viewer->isVisible());
        QCOMPARE(driver.messages.size(), 1);
        QCOMPARE(driver.messageTitles, QStringList("Quellmir"));
        QCOMPARE(driver.viewerUpWithMessage, QList<bool>{false});
        for (const QString& part : told)
            QVERIFY2(driver.messages[0].contains(part), qPrintable(driver.messages[0]));

        if (fault == Fault::NothingPicked)
            main.SelectResultIndex(0);
        else
            SelectFile(main, "b.mpr");
        ClickView(main);
        QCOMPARE(driver.messages.size(), 1);
        QVERIFY(!driver.sightings.isEmpty());
        QCOMPARE(driver.sightings.last().caption, CaptionFor("Beta"));
        QCOMPARE(driver.sightings.last().text, MapShown("Beta"));
    }

    void resultsView_showsTheSelectedResult()
    {
        WriteFile("a.mpr", MapBytes("Alpha"));
        WriteFile("b.mps", MapBytes("Beta"));
        WriteFile("c.mpr", MapBytes("Gamma"));
        Form1 main;
        ShowAndSelect(main, "a.mpr");
        main.AddResult("b.mps");
        main.AddResult("c.mpr");
        main.EnterResultsView("2 hits");
        main.SelectResultIndex(1);

        ModalDriver driver(Leave::ByExitEntry);
        ClickView(main);

        QCOMPARE(driver.sightings.size(), 1);
        QCOMPARE(driver.sightings[0].caption, CaptionFor("Gamma"));
        QCOMPARE(driver.sightings[0].text, MapShown("Gamma"));
    }

private:
    static void WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    static void SelectFile(Form1& main, const std::string& fileName)
    {
        for (int index = 0; index < main.FileCount(); ++index) {
            if (main.FileEntry(index) == fileName) {
                main.SelectFileIndex(index);
                return;
            }
        }
        QFAIL(("not listed: " + fileName).c_str());
    }

    static void ShowAndSelect(Form1& main, const std::string& fileName)
    {
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        SelectFile(main, fileName);
    }

    // Returns when the viewer, shown modally, has been left again.
    static void ClickView(Form1& main)
    {
        auto* button = main.findChild<QAbstractButton*>("Command1");
        QVERIFY(button);
        QVERIFY(button->isEnabled());
        button->click();
        // The offscreen platform has no window manager to give the focus
        // back to the main window once the viewer is gone.
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
    }

    std::unique_ptr<QTemporaryDir> folder_;
    QString previousFolder_;
};

QTEST_MAIN(Form2Test)
#include "form2_test.moc"
