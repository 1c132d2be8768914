// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>

#include "maps/maps.h"

class CallProgress;
class QProgressDialog;
class QWidget;

// Long work on the window's thread that shows itself: a busy cursor at once
// and, once it has taken more than a moment, a small progress dialog, with
// Cancel where the work can stop between two steps. The windows repaint
// meanwhile; the user's input reaches only the dialog.
class BusyWork {
public:
    BusyWork(QWidget* window, QString label, bool cancellable);
    ~BusyWork();
    BusyWork(const BusyWork&) = delete;
    BusyWork& operator=(const BusyWork&) = delete;

    // Step `index` of `count` is next; false once Cancel was pressed.
    bool Step(std::size_t index, std::size_t count);
    maps::RenameProgress Progress();
    // For work off the window's thread, whose wait runs the events: shows
    // step `index` of `count` without running them; false once Cancel was
    // pressed.
    bool Show(std::size_t index, std::size_t count);
    // The same with the label's text afresh, for a count the dialog's bar
    // cannot show ("120 files read").
    bool ShowText(const QString& label);
    // Set the moment Cancel is pressed, for work off the window's thread to
    // stop at its next step.
    std::shared_ptr<const std::atomic<bool>> CancelFlag() const { return canceled_; }

    // How often work off the window's thread shows how far it came.
    static constexpr std::chrono::milliseconds kShownEvery{30};

    // Whether long work is under way: what the event loop runs meanwhile
    // must not start other work on the folder.
    static bool Active();

    // How long work runs before its dialog shows; tests shorten it.
    static void SetDialogDelay(std::chrono::milliseconds delay);

private:
    void ShowDialog(std::size_t count);
    bool Canceled() const;

    QWidget* window_;
    QString label_;
    bool cancellable_;
    QPointer<QProgressDialog> dialog_;
    QElapsedTimer sinceStart_;
    QElapsedTimer sinceEvents_;
    std::shared_ptr<std::atomic<bool>> canceled_ = std::make_shared<std::atomic<bool>>(false);
};

// A run of renames made in a call on the folder (shared/folder_call.h),
// shown by `busy`: taken on the window's thread, handed to the call, whose
// run asks For(call) before each rename. The rename counts as the call's
// progress, the dialog shows how far the run came at most every
// BusyWork::kShownEvery, and the run stops once Cancel was pressed or once
// the window gave the call up, so that nothing goes on unseen.
class RenamesShown {
public:
    explicit RenamesShown(BusyWork& busy) : busy_(&busy), canceled_(busy.CancelFlag()) {}
    maps::RenameProgress For(CallProgress& call) const;

private:
    BusyWork* busy_;
    std::shared_ptr<const std::atomic<bool>> canceled_;
};
