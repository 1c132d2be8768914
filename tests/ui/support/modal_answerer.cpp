// SPDX-License-Identifier: MIT
#include "modal_answerer.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QTest>

namespace {

// Answers modal windows from a timer that fires every 10 ms inside their own event loop, while the
// test's call is still blocked. A message box is recorded, shown to the watcher and only then
// answered, from the given list in order or, once that is empty, by AnswerAsAUserWould.
void AnswerAsAUserWould(QMessageBox& box)
{
    QAbstractButton* button = box.button(QMessageBox::Cancel);
    if (!button)
        button = box.defaultButton();
    if (!button && !box.buttons().isEmpty())
        button = box.buttons().constFirst();
    if (button)
        button->click();
    else
        box.reject();
}

}  // namespace

ModalAnswerer::ModalAnswerer(QList<Answer> answers)
    : answers_(std::move(answers))
{
    connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::Poll);
    timer_.start(10);
}

ModalAnswerer::Answer ModalAnswerer::Click(QMessageBox::StandardButton button)
{
    return [button](QMessageBox& box) {
        // A box without this button is rejected instead, so that it closes and the test goes on to
        // its checks.
        if (QAbstractButton* offered = box.button(button))
            offered->click();
        else
            box.reject();
    };
}

ModalAnswerer::Answer ModalAnswerer::Key(Qt::Key key)
{
    return [key](QMessageBox& box) { QTest::keyClick(&box, key); };
}

QStringList ModalAnswerer::Texts() const
{
    QStringList texts;
    for (const SeenBox& box : boxes)
        texts << (box.detailedText.isEmpty() ? box.text : box.text + '\n' + box.detailedText);
    return texts;
}

void ModalAnswerer::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) {
        if (modal && windowHandler_)
            windowHandler_(*modal);
        return;
    }
    // A box is answered once; one that stays open after its answer is left
    // for the test to notice.
    if (box == lastBox_)
        return;
    // Set before the answer, so polls during it pass the box by. The QPointer turns null when the
    // box is destroyed, so a later box at the same address counts as new.
    lastBox_ = box;
    SeenBox seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.informativeText = box->informativeText();
    seen.detailedText = box->detailedText();
    seen.textFormat = box->textFormat();
    seen.icon = box->icon();
    seen.buttons = box->standardButtons();
    if (box->defaultButton())
        seen.defaultButton = box->standardButton(box->defaultButton());
    boxes << seen;
    if (boxWatcher_)
        boxWatcher_(*box);
    // The answer leaves the list before it runs, so a box opened from within it gets the next one.
    if (answers_.isEmpty())
        AnswerAsAUserWould(*box);
    else
        answers_.takeFirst()(*box);
}
