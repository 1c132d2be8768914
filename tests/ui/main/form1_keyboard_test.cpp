// The keyboard and the screen reader: the menus' access keys and the names
// the value labels carry.

#include "form1_test.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "main_window_fixture.h"

namespace {

// Opens a menu of the menu bar with Alt and its access key, then picks an
// entry by its access key, as a user does.
void PickFromMenu(Form1& form1, Qt::Key menuKey, const char* menuName, Qt::Key entryKey)
{
    // The offscreen platform has no window manager to give focus back.
    form1.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form1));
    QTest::keyClick(QApplication::focusWidget(), menuKey, Qt::AltModifier);
    auto* menu = Child<QMenu>(form1, menuName);
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, entryKey);
}

}  // namespace

void Form1KeyboardTest::init()
{
    folder_ = std::make_unique<ScratchFolder>();
    QVERIFY(folder_->IsValid());
}

void Form1KeyboardTest::cleanup()
{
    folder_.reset();
}

void Form1KeyboardTest::menuAccessKeys_runTheirEntries()
{
    WriteMap("alpha.mpr");
    WriteMap("beta.mps");
    const auto form1 = ShowMainWindow();

    PickFromMenu(*form1, Qt::Key_F, "F_Menu", Qt::Key_D);
    QTRY_COMPARE(FilesOnDisk(), QStringList({"alpha.mps", "beta.mps"}));

    PickFromMenu(*form1, Qt::Key_F, "F_Menu", Qt::Key_E);
    QTRY_COMPARE(FilesOnDisk(), QStringList({"alpha.mpr", "beta.mpr"}));

    // The search window is modal: note that it came up, then close it.
    bool searchShown = false;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            searchShown = dialog->objectName() == "Form3";
            dialog->reject();
        }
    });
    closer.start(10);
    PickFromMenu(*form1, Qt::Key_S, "S_Menu", Qt::Key_S);
    QTRY_VERIFY(searchShown);
    closer.stop();

    form1->EnterResultsView("1 matches found");
    form1->AddResult("alpha.mpr");
    QVERIFY(form1->InResultsView());
    PickFromMenu(*form1, Qt::Key_S, "S_Menu", Qt::Key_C);
    QTRY_VERIFY(!form1->InResultsView());
}

void Form1KeyboardTest::valueLabels_carryTheirMeaningForScreenReaders()
{
    const auto form1 = ShowMainWindow();
    const QList<QPair<const char*, QString>> expected = {
        {"Label8", "Name"}, {"Label9", "Terrain"}, {"Label10", "Size"},
        {"Label11", "File name"}, {"Label12", "File size"},
    };
    for (const auto& [name, meaning] : expected)
        QCOMPARE(Child<QLabel>(*form1, name)->accessibleName(), meaning);
}
