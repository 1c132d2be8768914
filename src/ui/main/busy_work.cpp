// SPDX-License-Identifier: MIT
#include "main/busy_work.h"

#include <QApplication>
#include <QCursor>
#include <QProgressDialog>

#include "shared/folder_call.h"

namespace {

std::chrono::milliseconds dialogDelay{400};
int underWay = 0;
// Often enough for a smooth bar and a quick Cancel, rarely enough to cost
// nothing beside the renames.
constexpr qint64 kEventsEveryMs = 30;

}  // namespace

BusyWork::BusyWork(QWidget* window, QString label, bool cancellable)
    : window_(window), label_(std::move(label)), cancellable_(cancellable)
{
    ++underWay;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    sinceStart_.start();
    sinceEvents_.start();
}

BusyWork::~BusyWork()
{
    delete dialog_;
    QApplication::restoreOverrideCursor();
    --underWay;
}

bool BusyWork::Active()
{
    return underWay > 0;
}

void BusyWork::SetDialogDelay(std::chrono::milliseconds delay)
{
    dialogDelay = delay;
}

bool BusyWork::Step(std::size_t index, std::size_t count)
{
    if (index != 0 && sinceEvents_.elapsed() < kEventsEveryMs)
        return !Canceled();
    sinceEvents_.restart();
    if (!dialog_ && sinceStart_.elapsed() >= dialogDelay.count())
        ShowDialog(count);
    if (dialog_) {
        dialog_->setValue(static_cast<int>(index));
        // The dialog is modal: only its Cancel takes the user's input.
        QCoreApplication::processEvents();
        return !Canceled();
    }
    // Before the dialog shows, the window repaints but takes no input: a
    // click now would start another command in the middle of this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return true;
}

bool BusyWork::Show(std::size_t index, std::size_t count)
{
    if (!dialog_ && sinceStart_.elapsed() >= dialogDelay.count())
        ShowDialog(count);
    if (dialog_)
        dialog_->setValue(static_cast<int>(index));
    return !Canceled();
}

bool BusyWork::ShowText(const QString& label)
{
    label_ = label;
    if (dialog_)
        dialog_->setLabelText(label);
    return Show(0, 0);
}

bool BusyWork::Canceled() const
{
    // Escape closes a dialog without Cancel as well: that work goes on.
    return cancellable_ && dialog_ && dialog_->wasCanceled();
}

maps::RenameProgress BusyWork::Progress()
{
    return [this](std::size_t index, std::size_t count) { return Step(index, count); };
}

void BusyWork::ShowDialog(std::size_t count)
{
    dialog_ = new QProgressDialog(label_, cancellable_ ? QObject::tr("Cancel") : QString(), 0,
                                  static_cast<int>(count), window_);
    dialog_->setObjectName("Busy");
    dialog_->setWindowTitle(QObject::tr("Quellmir"));
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    dialog_->setMinimumDuration(0);
    // A small window of a fixed size, as the main window is.
    dialog_->setFixedSize(dialog_->sizeHint());
    if (cancellable_)
        QObject::connect(dialog_, &QProgressDialog::canceled, [flag = canceled_] { flag->store(true); });
    dialog_->show();
    // Its Cancel answers also while the window waits for a call on the folder.
    TakeInputWhileWaiting(*dialog_);
}

maps::RenameProgress RenamesShown::For(CallProgress& call) const
{
    return [busy = busy_, &call, canceled = canceled_, lastShown = std::chrono::steady_clock::time_point{}](
               std::size_t index, std::size_t count) mutable {
        call.Made();
        if (call.GivenUp())
            return false;
        if (const auto now = std::chrono::steady_clock::now(); now - lastShown >= BusyWork::kShownEvery) {
            lastShown = now;
            // Run by the window while it waits, never once it gave up.
            call.Show([busy, index, count] { busy->Show(index, count); });
        }
        return !canceled->load();
    };
}
