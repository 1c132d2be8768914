// SPDX-License-Identifier: MIT
// The viewer on its own: handed a map's name and file, it shows the file's
// whole text under a caption naming the map.
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <memory>

#include "map_files.h"
#include "maps/maps.h"
#include "modal_answerer.h"
#include "scratch_folder.h"
#include "test_main.h"
#include "viewer/form2.h"
#include "viewer/map_text_view.h"
#include "widgets.h"

namespace {

// Shows the viewer dialog modally on map files in a scratch folder and checks, once it has closed,
// what was seen. View hands over a map and blocks in exec; meanwhile the ViewerDriver, run by its
// base's timer, takes a sighting and leaves the dialog, or answers a message box. A driver must
// therefore exist before View is called, or nothing would close the dialog.
QString CaptionFor(const QString& mapName)
{
    return "Quellmir: Source code for map \"" + mapName + ".\"";
}

enum class Leave { ByExitEntry, ByEscape, ByCloseButton };
// What keeps a map from being shown: its file deleted, its file one byte over the limit, or no
// file name at all.
enum class Fault { Removed, TooLarge, NothingPicked };

// Copied out while the viewer is up. A scroll position of -1 means the text view was not found,
// and exitEntryWhole stays false when the menu bar or its entry is missing.
struct ViewerSighting {
    QString caption;
    QString text;
    int scrollPosition = -1;
    QRect frame;
    QRect screen;
    bool exitEntryWhole = false;
};

// Records what the viewer shows once it is active and then leaves it; message
// boxes are recorded and answered, with whether the viewer was still up.
class ViewerDriver : public ModalAnswerer {
public:
    explicit ViewerDriver(Leave leave)
    {
        SetWindowHandler([this, leave](QWidget& modal) {
            auto* viewer = qobject_cast<Form2*>(&modal);
            // Polls that find the viewer modal but not yet the active window pass without a
            // record; a later poll takes the sighting.
            if (!viewer || QApplication::activeWindow() != viewer)
                return;
            Record(*viewer);
            LeaveViewer(*viewer, leave);
        });
        SetBoxWatcher([this](const QMessageBox&) { viewerUpWithMessage << ViewerVisible(); });
    }

    // Scrolls the view to its end before leaving, to see the next showing
    // start at the top again.
    bool scrollToEndBeforeLeaving = false;
    QList<ViewerSighting> sightings;
    // A viewer still up when its message closes would be activated again,
    // and so load and fail once more.
    QList<bool> viewerUpWithMessage;

private:
    // Looks through the top-level windows, where a dialog is listed even though it has a parent.
    static bool ViewerVisible()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<Form2*>(window) && window->isVisible())
                return true;
        return false;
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
            // Both rectangles are in the bar's coordinates. An empty one, or one reaching past the
            // bar, counts as not whole.
            sighting.exitEntryWhole = !entry.isEmpty() && bar->rect().contains(entry);
        }
        if (auto* view = viewer.findChild<MapTextView*>("RichTextBox1")) {
            sighting.text = AccessibleText(*view);
            // Read before the scroll below, so it is the position the viewer opened with.
            sighting.scrollPosition = view->verticalScrollBar()->value();
            if (scrollToEndBeforeLeaving)
                view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        }
        sightings << sighting;
    }

    static void LeaveViewer(Form2& viewer, Leave leave)
    {
        switch (leave) {
        case Leave::ByExitEntry:
            // If the entry is missing the viewer is hidden, which also ends exec, so the test
            // cannot hang here.
            if (auto* exit = viewer.findChild<QAction*>("EX"))
                exit->trigger();
            else
                viewer.hide();
            break;
        case Leave::ByEscape:
            // The key goes to the child that has the focus, as from a keyboard, so Escape has to
            // find its way from there to the dialog.
            QTest::keyClick(viewer.focusWidget() ? viewer.focusWidget() : &viewer, Qt::Key_Escape);
            break;
        case Leave::ByCloseButton:
            viewer.close();
            break;
        }
    }
};

// The text of MapText as the view shows it: the same map with line feeds.
QString Shown(const MapFields& fields, const std::string& body = {})
{
    // Fit for ASCII only: a byte 0x80 would come out as a Latin-1 control character and not as the
    // euro sign the view shows.
    return QString::fromLatin1(MapText(fields, body, "\n"));
}

}  // namespace

// The data tables carry the enums as QVariant, so addColumn and QFETCH need them as metatypes.
Q_DECLARE_METATYPE(Leave)
Q_DECLARE_METATYPE(Fault)

class Form2Test : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The folder comes first, since it becomes the current directory that the relative map
        // names are written to.
        folder_ = std::make_unique<ScratchFolder>();
        QVERIFY(folder_->IsValid());
        parent_ = std::make_unique<QWidget>();
        parent_->show();
        viewer_ = new Form2(parent_.get());
    }

    void cleanup()
    {
        // Deletes the viewer too, as its child. The windows go before the folder their maps lie
        // in.
        parent_.reset();
        folder_.reset();
        // With the parent gone, a window still visible here is one the test left open, such as a
        // second message box.
        for (QWidget* window : QApplication::topLevelWidgets())
            QVERIFY2(!window->isVisible(), qPrintable(window->windowTitle()));
    }

    void view_showsEveryLineDecodedUnderTheMapsName()
    {
        // The body ends lines with LF, CR and CRLF, and the doubled CRLF makes an empty line. Byte
        // 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so it tells
        // the two decodings apart; 0xE9 is é in both.
        WriteMap("coastal.mpr", {"Coastal Run", "SNOW"}, "Lf=1\nCr=Caf\xE9\rCrLf=\x80\r\n\r\nLast=end");
        ViewerDriver driver(Leave::ByExitEntry);
        View({"Coastal Run", "coastal.mpr", {}});

        QCOMPARE(driver.Texts(), QStringList());
        QCOMPARE(driver.sightings.size(), 1);
        QCOMPARE(driver.sightings[0].caption, CaptionFor("Coastal Run"));
        QCOMPARE(driver.sightings[0].text,
                 Shown({"Coastal Run", "SNOW"}) + QString::fromUtf8("Lf=1\nCr=Caf\u00E9\nCrLf=\u20AC\n\nLast=end"));
    }

    void viewer_isAFixedCentredWindowWithItsExitEntryShownWhole()
    {
        WriteMap("a.mpr");
        // Away from the middle, where a dialog would open anyway.
        parent_->move(0, 0);
        QCOMPARE(viewer_->windowTitle(), QString("Quellmir: Source code for map <untitled>."));

        ViewerDriver driver(Leave::ByExitEntry);
        View({"Alpha", "a.mpr", {}});

        QVERIFY(!viewer_->isVisible());
        QCOMPARE(driver.sightings.size(), 1);
        const ViewerSighting& seen = driver.sightings[0];
        QVERIFY(seen.exitEntryWhole);
        // The whole frame is centred on the full screen, not only the area inside the frame. An
        // odd pixel is dropped: a frame 461 wide on a screen 800 wide starts at 339 / 2 = 169.
        QCOMPARE(seen.frame.topLeft(),
                 seen.screen.topLeft()
                     + QPoint((seen.screen.width() - seen.frame.width()) / 2,
                              (seen.screen.height() - seen.frame.height()) / 2));
        QCOMPARE(Child<QAction>(*viewer_, "EX")->text(), QString("Click here to exit back to the Quellmir"));
        QCOMPARE(Child<MapTextView>(*viewer_, "RichTextBox1")->size(), QSize(449, 177));
        // Equal limits mean that the window cannot be resized.
        QCOMPARE(viewer_->minimumSize(), viewer_->maximumSize());
        const Qt::WindowFlags flags = viewer_->windowFlags();
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
    }

    void viewAgain_showsTheNewMapFromTheTop_data()
    {
        QTest::addColumn<Leave>("leave");
        QTest::newRow("exit entry") << Leave::ByExitEntry;
        QTest::newRow("Escape") << Leave::ByEscape;
        QTest::newRow("close button") << Leave::ByCloseButton;
    }

    void viewAgain_showsTheNewMapFromTheTop()
    {
        QFETCH(Leave, leave);
        // Both longer than the view, so that each could be shown scrolled.
        std::string crlfBody;
        std::string lfBody;
        for (int line = 0; line < 200; ++line) {
            // The same lines twice: with CRLF for the file, with LF for the text expected in the
            // view.
            crlfBody += "Cell" + std::to_string(line) + "=0\r\n";
            lfBody += "Cell" + std::to_string(line) + "=0\n";
        }
        WriteMap("a.mpr", {"Alpha"}, crlfBody);
        WriteMap("b.mpr", {"Beta"}, crlfBody + "Last=1\r\n");

        ViewerDriver driver(leave);
        driver.scrollToEndBeforeLeaving = true;
        // One dialog and one driver serve both showings, so sighting 0 is Alpha's and sighting 1
        // Beta's.
        View({"Alpha", "a.mpr", {}});
        View({"Beta", "b.mpr", {}});

        QCOMPARE(driver.Texts(), QStringList());
        QCOMPARE(driver.sightings.size(), 2);
        QCOMPARE(driver.sightings[0].caption, CaptionFor("Alpha"));
        QCOMPARE(driver.sightings[1].caption, CaptionFor("Beta"));
        QCOMPARE(driver.sightings[1].text, Shown({"Beta"}, lfBody + "Last=1\n"));
        QCOMPARE(driver.sightings[1].scrollPosition, 0);
    }

    void unloadableFile_givesOneMessageAndTheProgramGoesOn_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QStringList>("told");
        // The second column holds pieces the message must contain; the rest of its wording is left
        // open.
        QTest::newRow("removed") << Fault::Removed << QStringList{"\"a.mpr\"", "No such file"};
        QTest::newRow("too large") << Fault::TooLarge << QStringList{"\"a.mpr\"", "too large"};
        QTest::newRow("nothing picked") << Fault::NothingPicked << QStringList{"Please pick one"};
    }

    void unloadableFile_givesOneMessageAndTheProgramGoesOn()
    {
        QFETCH(Fault, fault);
        QFETCH(QStringList, told);
        WriteMap("a.mpr", {"Alpha"});
        WriteMap("b.mpr", {"Beta"});
        ViewedMap map{"Alpha", "a.mpr", "Please pick one"};
        switch (fault) {
        case Fault::Removed:
            QVERIFY(QFile::remove("a.mpr"));
            break;
        case Fault::TooLarge:
            // Growing the file by resize is enough; the limit plus one is the smallest size that
            // must be refused.
            QVERIFY(QFile("a.mpr").resize(maps::kMaxMapTextBytes + 1));
            break;
        case Fault::NothingPicked:
            // Without a file name, the map's third value is what the message is expected to say.
            map.fileName.clear();
            break;
        }

        ViewerDriver driver(Leave::ByExitEntry);
        View(map);
        QVERIFY(!viewer_->isVisible());
        QCOMPARE(driver.boxes.size(), 1);
        QCOMPARE(driver.boxes[0].title, QString("Quellmir"));
        QCOMPARE(driver.boxes[0].textFormat, Qt::PlainText);
        // One box, and the viewer was already gone while it showed.
        QCOMPARE(driver.viewerUpWithMessage, QList<bool>{false});
        for (const QString& part : told)
            QVERIFY2(driver.boxes[0].text.contains(part), qPrintable(driver.boxes[0].text));

        View({"Beta", "b.mpr", {}});
        // Still one box: the same viewer loads the next map without a message.
        QCOMPARE(driver.boxes.size(), 1);
        QVERIFY(!driver.sightings.isEmpty());
        // The failed showing may have been sighted as well, so it is the last sighting that has to
        // be Beta's.
        QCOMPARE(driver.sightings.last().caption, CaptionFor("Beta"));
        QCOMPARE(driver.sightings.last().text, Shown({"Beta"}));
    }

    void mapOfTwoMillionLines_opensWhole()
    {
        std::string body;
        for (int line = 0; line < 2'000'000; ++line)
            body += "x\r\n";
        WriteMap("a.mpr", {"Alpha"}, body + "Last=1");

        ViewerDriver driver(Leave::ByExitEntry);
        View({"Alpha", "a.mpr", {}});

        QCOMPARE(driver.Texts(), QStringList());
        QCOMPARE(driver.sightings.size(), 1);
        const QString& text = driver.sightings[0].text;
        // Each line counts two characters once its CRLF has become one line feed, and "Last=1"
        // adds six: 4,000,006 after the header.
        QCOMPARE(text.size(), static_cast<qsizetype>(Shown({"Alpha"}).size() + 2 * 2'000'000 + 6));
        QVERIFY(text.startsWith(Shown({"Alpha"}) + "x\nx\n"));
        QVERIFY(text.endsWith("x\nx\nLast=1"));
    }

private:
    // Returns when the viewer, shown modally, has been left again.
    void View(const ViewedMap& map)
    {
        viewer_->SetMap(map);
        viewer_->exec();
        // The offscreen platform has no window manager to give the focus
        // back once the viewer is gone.
        parent_->activateWindow();
        // A failure here returns from View only; the calling test is marked as failed but runs on.
        QVERIFY(QTest::qWaitForWindowActive(parent_.get()));
    }

    std::unique_ptr<ScratchFolder> folder_;
    std::unique_ptr<QWidget> parent_;
    // Owned by parent_, and so dangling from cleanup until the next init.
    Form2* viewer_ = nullptr;
};

QUELLMIR_TEST_MAIN(Form2Test)
#include "form2_test.moc"
