// SPDX-License-Identifier: MIT
#include "window_driver.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QString>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "main/form1.h"
#include "main/pick_list.h"
#include "search/form3.h"

namespace bench {
namespace {

// Searches all descendants, not just direct children, for a match in both type and name; aborting
// spares the callers a null check.
template <typename Child>
Child& RequiredChild(const QObject& parent, const char* objectName)
{
    Child* child = parent.findChild<Child*>(objectName);
    if (!child) {
        std::fprintf(stderr, "no %s in %s\n", objectName, parent.metaObject()->className());
        std::abort();
    }
    return *child;
}

QtMessageHandler defaultHandler = nullptr;

void DropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains("does not support propagateSizeHints")) {
        return;
    }
    defaultHandler(type, context, message);
}

}  // namespace

void UseQuietOffscreenPlatform()
{
    // Headless, so the figures do not depend on a display server.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The call returns the handler it replaces, to which DropSizeHintWarnings passes the other
    // messages. Install it once only: a second call would store the filter as its own fallback,
    // and it would recurse without end.
    defaultHandler = qInstallMessageHandler(DropSizeHintWarnings);
}

void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void ShowAndSettle(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "%s was never exposed\n", window.metaObject()->className());
        std::abort();
    }
    // An exposed window may still have layout or repaint events queued.
    Settle();
}

QAction& MenuAction(Form1& form1, const char* objectName)
{
    return RequiredChild<QAction>(form1, objectName);
}

Form3& SearchWindow(Form1& form1)
{
    Form3* form3 = form1.findChild<Form3*>();
    if (!form3) {
        std::fprintf(stderr, "the main window has no search window\n");
        std::abort();
    }
    form3->SetMaps(RequiredChild<PickList>(form1, "File1").SharedEntries());
    return *form3;
}

bool InResultsView(const Form1& form1)
{
    // isVisible also needs the ancestors shown, so this is false until form1 itself has been
    // shown.
    return RequiredChild<QWidget>(form1, "Picture1").isVisible();
}

int ResultCount(const Form1& form1)
{
    return RequiredChild<PickList>(form1, "List1").count();
}

void RunAllMatchesSearch(Form3& form3)
{
    // click() runs directly connected slots before it returns, so the option is set by the time
    // the search starts; Settle then handles what the search has queued.
    RequiredChild<QAbstractButton>(form3, "Option2").click();
    RequiredChild<QAbstractButton>(form3, "Command1").click();
    Settle();
}

}  // namespace bench
