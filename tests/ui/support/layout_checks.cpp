// SPDX-License-Identifier: MIT
#include "layout_checks.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QMap>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextLayout>
#include <QtMath>

namespace {

// The room a button's style leaves for its caption.
QRect CaptionRoom(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    // initFrom() takes over the rectangle, state and font metrics, but not the caption.
    option.text = button.text();
    // A button that is neither a check box nor a radio button is measured as a push button.
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&button))
        element = QStyle::SE_RadioButtonContents;
    return button.style()->subElementRect(element, &option, &button);
}

QRect CaptionRoom(const QGroupBox& frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.textAlignment = frame.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    const QRect label = frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
    // A style may make the label as wide as the title, past the frame's edge. Clipped to the
    // frame, a title of 120 pixels in a frame of 100 gets at most 100 and is reported.
    return label.intersected(frame.rect());
}

// The text as drawn without its access-key marker, laid out as Qt lays it
// out, so that glyphs the font lacks are measured in the font that draws them.
QSize DrawnSize(QString text, const QFont& font)
{
    text.remove(QRegularExpression("&(?!&)"));
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return {qCeil(line.naturalTextWidth()), qCeil(line.height())};
}

void Check(QStringList& faults, const QWidget& control, const QString& text, const QRect& room)
{
    const QSize drawn = DrawnSize(text, control.font());
    if (drawn.width() > room.width() || drawn.height() > control.height())
        faults << QStringLiteral("%1 \"%2\": %3x%4 in %5x%6")
                      .arg(control.objectName(), text)
                      .arg(drawn.width())
                      .arg(drawn.height())
                      .arg(room.width())
                      .arg(control.height());
}

// Every entry's access key is its own within the bar or menu.
void CheckAccessKeys(QStringList& faults, const QWidget& owner, const QList<QAction*>& actions)
{
    QMap<int, QString> taken;
    for (const QAction* action : actions) {
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        if (key.isEmpty())
            continue;
        if (taken.contains(key[0].toCombined()))
            faults << QStringLiteral("%1: \"%2\" and \"%3\" share their access key")
                          .arg(owner.objectName(), taken[key[0].toCombined()], action->text());
        taken[key[0].toCombined()] = action->text();
    }
}

QString Describe(const QWidget& widget)
{
    const QRect r = widget.geometry();
    return QStringLiteral("%1 (%2,%3 %4x%5)").arg(widget.objectName()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The named controls the window placed itself; Qt's own parts of a control
// (a scroll bar's viewport, say) carry no name and are left out.
QList<const QWidget*> PlacedChildren(const QWidget& container)
{
    QList<const QWidget*> children;
    for (const QObject* child : container.children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        // Child windows are skipped because their position is not relative to the container.
        // isHidden() rather than isVisible() keeps a control that is out of sight only because its
        // parent is hidden.
        if (widget && !widget->isWindow() && !widget->isHidden() && !widget->objectName().isEmpty()
            && !widget->objectName().startsWith("qt_"))
            children << widget;
    }
    return children;
}

// The layouts' rows are 255 twips tall and 240 apart, so that neighbours
// share their edge pixel; more than that is an overlap.
bool Overlap(const QRect& a, const QRect& b)
{
    // At 15 twips to the pixel a row is 17 pixels tall and the next starts 16 below, so the common
    // height is 1 and passes. Starting 15 below, it would be 2 and, with more than one common
    // column, an overlap. Rectangles that do not meet give an empty intersection and pass.
    const QRect common = a.intersected(b);
    return common.width() > 1 && common.height() > 1;
}

void CheckContainer(QStringList& faults, const QWidget& container)
{
    const QList<const QWidget*> children = PlacedChildren(container);
    for (int i = 0; i < children.size(); ++i) {
        const QWidget& child = *children[i];
        // A child's geometry is in its parent's coordinates, as is container.rect(), so the two
        // compare directly; touching the edge is allowed.
        if (!container.rect().contains(child.geometry()))
            faults << Describe(child) + " sticks out of " + Describe(container);
        // Starting after i reports each pair once and does not compare a control with itself.
        for (int j = i + 1; j < children.size(); ++j)
            if (Overlap(child.geometry(), children[j]->geometry()))
                faults << Describe(child) + " overlaps " + Describe(*children[j]);
        // Goes down into the child, so controls are compared with their siblings, not across
        // containers. What lies inside an unnamed widget is not reached, since PlacedChildren()
        // leaves that widget out.
        CheckContainer(faults, child);
    }
}

}  // namespace

QStringList CaptionsThatDoNotFit(const QWidget& window)
{
    QStringList faults;
    // findChildren() searches all levels below the window and does not ask about visibility, so
    // captions of hidden controls are measured too.
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (!label->objectName().startsWith("qt_"))
            Check(faults, *label, label->text(), label->contentsRect());
    // Check boxes and radio buttons are found here as well, being abstract buttons; CaptionRoom()
    // tells them apart.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (!button->objectName().startsWith("qt_"))
            Check(faults, *button, button->text(), CaptionRoom(*button));
    for (const QGroupBox* frame : window.findChildren<QGroupBox*>())
        Check(faults, *frame, frame->title(), CaptionRoom(*frame));
    return faults;
}

QStringList MenusThatDoNotFit(const QWidget& window)
{
    QStringList faults;
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        // A dialog's bar is laid out once the dialog is shown, and checked then.
        if (bar->window() != &window)
            continue;
        CheckAccessKeys(faults, *bar, bar->actions());
        // An entry past the bar's end would go into its overflow button.
        for (QAction* action : bar->actions()) {
            const QRect entry = bar->actionGeometry(action);
            if (entry.isEmpty() || !bar->rect().contains(entry))
                faults << QStringLiteral("%1's menu bar \"%2\": %3 wide at %4 in a bar %5 wide")
                              .arg(window.objectName(), action->text())
                              .arg(entry.width())
                              .arg(entry.x())
                              .arg(bar->width());
            else
                Check(faults, *bar, action->text(), entry);
        }
    }
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        CheckAccessKeys(faults, *menu, menu->actions());
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                Check(faults, *menu, action->text(), menu->actionGeometry(action));
    }
    return faults;
}

QStringList LayoutFaults(const QWidget& container)
{
    QStringList faults;
    // The container's own place in its parent is not checked, only what lies inside it. An empty
    // list means no fault was found.
    CheckContainer(faults, container);
    return faults;
}
