// SPDX-License-Identifier: MIT
#include "shared/folder_call.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <mutex>
#include <set>
#include <thread>

#include "shared/file_names.h"

namespace {

using Clock = std::chrono::steady_clock;

// A call that ends within this is waited for without running the window's
// events, exactly as a call made on the window's thread: a folder that
// answers sees no difference.
constexpr std::chrono::milliseconds kGrace{50};
// How often a longer wait runs the window's events and looks at the call.
constexpr std::chrono::milliseconds kTick{10};

// The folders with a call pending. Never destroyed: a stuck call may end
// after main() has.
struct PendingFolders {
    std::mutex mutex;
    std::set<std::string> paths;
};

PendingFolders& Pending()
{
    static auto* pending = new PendingFolders;
    return *pending;
}

bool ClaimFolder(const std::string& path)
{
    const std::lock_guard lock(Pending().mutex);
    return Pending().paths.insert(path).second;
}

void ReleaseFolder(const std::string& path)
{
    const std::lock_guard lock(Pending().mutex);
    Pending().paths.erase(path);
}

// The property that marks a window whose input goes through while a call waits.
constexpr char kTakesInputWhileWaiting[] = "quellmirTakesInputWhileWaiting";

bool TakesInputWhileWaiting(QObject* target)
{
    if (auto* widget = qobject_cast<QWidget*>(target))
        return widget->window()->property(kTakesInputWhileWaiting).toBool();
    if (auto* window = qobject_cast<QWindow*>(target))
        return window->property(kTakesInputWhileWaiting).toBool();
    return false;
}

// Swallows the user's input to every window but those marked while installed.
class InputDiscarder : public QObject {
public:
    InputDiscarder() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputDiscarder() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::ContextMenu:
        case QEvent::Close:
            if (TakesInputWhileWaiting(target))
                return false;
            event->ignore();
            return true;
        default:
            return false;
        }
    }
};

// Shared by the window and the call's thread, which may outlive the wait.
class CallState : public CallProgress {
public:
    void Made() override { steps_.fetch_add(1, std::memory_order_relaxed); }

    void Show(std::function<void()> apply) override
    {
        const std::lock_guard lock(mutex_);
        if (givenUp_)
            return;
        // Not woken for it: the window takes what is queued at its next tick
        // or at the call's end, which spares a search a hundred wake-ups.
        toShow_.push_back(std::move(apply));
        Made();
    }

    bool GivenUp() override
    {
        const std::lock_guard lock(mutex_);
        return givenUp_;
    }

    void Finish(std::exception_ptr error)
    {
        const std::lock_guard lock(mutex_);
        error_ = std::move(error);
        done_ = true;
        changed_.notify_all();
    }

    // The window's side: true once the call has ended, false past its deadline.
    bool Wait()
    {
        const Clock::time_point start = Clock::now();
        Clock::time_point lastProgress = start;
        Clock::time_point lastEvents = start;
        std::uint64_t seenSteps = 0;
        std::optional<InputDiscarder> discarder;
        std::unique_lock lock(mutex_);
        for (;;) {
            if (!toShow_.empty()) {
                std::deque<std::function<void()>> shown;
                shown.swap(toShow_);
                lock.unlock();
                for (const std::function<void()>& apply : shown)
                    apply();
                lock.lock();
                lastProgress = Clock::now();
                continue;
            }
            if (done_)
                break;
            const Clock::time_point now = Clock::now();
            if (const std::uint64_t steps = steps_.load(std::memory_order_relaxed); steps != seenSteps) {
                seenSteps = steps;
                lastProgress = now;
            }
            if (now - lastProgress >= kFolderDeadline) {
                givenUp_ = true;
                break;
            }
            // Events run once a tick, not at every step shown: a search
            // shows up to a hundred, and each run of the events costs.
            if (now - start >= kGrace && now - lastEvents >= kTick) {
                if (!discarder)
                    discarder.emplace();
                lock.unlock();
                QCoreApplication::processEvents();
                lock.lock();
                lastEvents = Clock::now();
                if (!toShow_.empty() || done_)
                    continue;
            }
            changed_.wait_for(lock, kTick);
        }
        const bool answered = !givenUp_;
        lock.unlock();
        // Input that came while the window waited goes too.
        if (discarder)
            QCoreApplication::processEvents();
        if (answered && error_)
            std::rethrow_exception(error_);
        return answered;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::atomic<std::uint64_t> steps_{0};
    std::deque<std::function<void()>> toShow_;
    bool done_ = false;
    bool givenUp_ = false;
    std::exception_ptr error_;
};

}  // namespace

bool CallOnFolder(const std::string& folderPath, std::function<void(CallProgress&)> work)
{
    if (!ClaimFolder(folderPath))
        return false;
    const auto state = std::make_shared<CallState>();
    try {
        // Detached: a thread stuck in the kernel can be neither joined nor cancelled.
        std::thread([state, work = std::move(work), folderPath] {
            std::exception_ptr error;
            try {
                work(*state);
            } catch (...) {
                error = std::current_exception();
            }
            // Released first: the window, once it sees the end, may call again at once.
            ReleaseFolder(folderPath);
            state->Finish(std::move(error));
        }).detach();
    } catch (...) {
        ReleaseFolder(folderPath);
        throw;
    }
    return state->Wait();
}

std::shared_ptr<const maps::OpenFolder> FolderToCall(const HeldFolder& folder)
{
    if (folder.handle)
        return folder.handle;
    return std::make_shared<const maps::OpenFolder>(maps::OpenFolder::Current(folder.path));
}

QString FolderDoesNotAnswer(const std::string& folderPath)
{
    return QCoreApplication::translate("FolderCall", "The folder \"%1\" does not answer.")
        .arg(DisplayFileName(folderPath));
}

void TakeInputWhileWaiting(QWidget& window)
{
    window.setProperty(kTakesInputWhileWaiting, true);
    if (QWindow* handle = window.windowHandle())
        handle->setProperty(kTakesInputWhileWaiting, true);
}

bool FolderCallsPending()
{
    const std::lock_guard lock(Pending().mutex);
    return !Pending().paths.empty();
}

int EndOfProgram(int exitStatus)
{
    if (FolderCallsPending()) {
        std::fflush(nullptr);
        std::_Exit(exitStatus);
    }
    return exitStatus;
}
