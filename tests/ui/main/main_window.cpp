// SPDX-License-Identifier: MIT
#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QLabel>
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <algorithm>

#include "main/pick_list.h"
#include "modal_answerer.h"
#include "search/form3.h"
#include "search_window.h"
#include "shared/file_names.h"
#include "widgets.h"

// Finds the main window's controls by object name, works them with clicks, keys and events, and
// reads back what they show. A search goes through two layers: ShowSearchResults calls
// SearchFromTheMenu, whose handler fills in the search window while the menu action is still
// running, and then waits for the results view. The caller owns the window returned here. One that
// is not exposed in time is returned all the same, with a warning.
std::unique_ptr<Form1> ShowMainWindow()
{
    auto form1 = std::make_unique<Form1>();
    form1->show();
    if (!QTest::qWaitForWindowExposed(form1.get()))
        qWarning("the main window was never exposed");
    return form1;
}

QString LabelText(const Form1& form1, const char* name)
{
    return Child<QLabel>(form1, name)->text();
}

PickList& FileList(const Form1& form1)
{
    return *Child<PickList>(form1, "File1");
}

PickList& ResultsList(const Form1& form1)
{
    return *Child<PickList>(form1, "List1");
}

std::vector<std::string> Names(const PickList& list)
{
    std::vector<std::string> names;
    for (const QString& entry : Entries(list))
        names.push_back(entry.toStdString());
    return names;
}

std::string SelectedName(const PickList& list)
{
    const QModelIndexList selected = list.selectionModel()->selectedIndexes();
    // Several selected entries give the empty string too, so a match with a name also proves that
    // nothing else is selected.
    return selected.size() == 1 ? selected.front().data(Qt::DisplayRole).toString().toStdString() : std::string();
}

bool Pick(PickList& list, const std::string& name)
{
    const std::vector<std::string> names = Names(list);
    // Compared in display form, since a name with bytes that are not UTF-8 looks different in the
    // list. The first of two entries that look alike wins.
    const auto found = std::find(names.begin(), names.end(), DisplayFileName(name).toStdString());
    if (found == names.end())
        return false;
    // Cleared first, so that picking the selected entry again shows it again.
    list.clearSelection();
    // Names keeps the list's order, so the position found is the row: the third name is row 2.
    list.setCurrentIndex(list.model()->index(static_cast<int>(found - names.begin()), 0));
    return true;
}

bool InResultsView(const Form1& form1)
{
    // Also false while the main window itself is hidden, as Qt counts a child visible only with
    // its parents.
    return Child<QWidget>(form1, "Picture1")->isVisible();
}

SearchRun SearchFromTheMenu(Form1& form1, const QString& pattern, bool allMatches)
{
    SearchRun run;
    ModalAnswerer answerer;
    // Set before the trigger, because the search window is answered while the trigger is still
    // running.
    answerer.SetWindowHandler([&](QWidget& modal) {
        auto* search = qobject_cast<Form3*>(&modal);
        if (!search || run.searched)
            return;
        run.searched = true;
        // Read before StartSearch works the controls, which could move the focus.
        run.nameBoxFocused = search->focusWidget() == Child<QLineEdit>(*search, "Text1");
        StartSearch(*search, pattern, allMatches);
    });
    Child<QAction>(form1, "SF_Menu")->trigger();
    run.messages = answerer.Texts();
    return run;
}

bool ShowSearchResults(Form1& form1, const QString& pattern)
{
    const SearchRun run = SearchFromTheMenu(form1, pattern, true);
    if (!run.messages.isEmpty())
        qWarning("the search showed: %s", qPrintable(run.messages.join('\n')));
    // The offscreen platform has no window manager to give the focus back.
    form1.activateWindow();
    // The checks run left to right, so a search that failed or showed a message returns at once
    // without waiting for a view.
    return run.searched && run.messages.isEmpty() && QTest::qWaitFor([&] { return InResultsView(form1); }) &&
           QTest::qWaitForWindowActive(&form1);
}

void TypeInMainWindow(Form1& form1, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The offscreen platform has no window manager to give focus back.
    form1.activateWindow();
    // A failure returns from this helper only: the key is not sent, and the calling test runs on,
    // marked as failed.
    QVERIFY(QTest::qWaitForWindowActive(&form1));
    // The focus comes back from a dialog that has just closed in its own
    // time: a key sent before then goes to the hidden dialog.
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == &form1);
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void PickFromMenu(Form1& form1, Qt::Key menuKey, const char* menuName, Qt::Key entryKey)
{
    TypeInMainWindow(form1, menuKey, Qt::AltModifier);
    auto* menu = Child<QMenu>(form1, menuName);
    QTRY_VERIFY(menu->isVisible());
    // Sent to the menu itself, once it is open, and not to the window.
    QTest::keyClick(menu, entryKey);
}

bool Drop(Form1& form1, const QStringList& files)
{
    // The events keep just a pointer to the data, so it has to outlive both of them.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& file : files)
        urls << QUrl::fromLocalFile(QDir::current().absoluteFilePath(file));
    data.setUrls(urls);
    const QPointF middle(form1.width() / 2.0, form1.height() / 2.0);
    QDragEnterEvent enter(middle.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&form1, &enter);
    // A refused enter ends the drag, as in Qt, where a widget that does not accept the enter gets
    // no drop.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&form1, &drop);
    return drop.isAccepted();
}

QString CurrentRoot()
{
    const QString here = QDir::currentPath();
    // Qt's paths use "/" on Windows too: "/home/maps" has it at 0 and gives "/", "C:/maps" has it
    // at 2 and gives "C:/", shown as "C:\".
    return QDir::toNativeSeparators(here.left(here.indexOf('/') + 1));
}
