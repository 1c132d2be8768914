// SPDX-License-Identifier: MIT
#include "shared/folder_call.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QTimer>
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

std::atomic<std::chrono::milliseconds::rep> deadlineMs{kFolderDeadline.count()};

// The window's waits under way, nested in one another's events.
int waitsUnderWay = 0;

// A late end runs on the window's thread once no wait is under way: inside
// one, it would change the window in the middle of another command.
void RunOnceNoWait(std::function<void()> late)
{
    if (waitsUnderWay == 0)
        return late();
    QTimer::singleShot(kTick, QCoreApplication::instance(), [late = std::move(late)] { RunOnceNoWait(late); });
}

// The folders with a call pending. Never destroyed: a stuck call may end
// after main() has.
struct PendingFolders {
    std::mutex mutex;
    std::condition_variable released;
    std::set<std::string> waited;      // a window waits for the call, or gave it up
    std::set<std::string> background;  // no window waits for it
};

PendingFolders& Pending()
{
    static auto* pending = new PendingFolders;
    return *pending;
}

bool ClaimFolder(const std::string& path)
{
    const std::lock_guard lock(Pending().mutex);
    return Pending().waited.insert(path).second;
}

void ReleaseFolder(const std::string& path)
{
    const std::lock_guard lock(Pending().mutex);
    Pending().waited.erase(path);
    Pending().released.notify_all();
}

bool ClaimInBackground(const std::string& path)
{
    const std::lock_guard lock(Pending().mutex);
    return Pending().waited.count(path) == 0 && Pending().background.insert(path).second;
}

void ReleaseBackground(const std::string& path)
{
    const std::lock_guard lock(Pending().mutex);
    Pending().background.erase(path);
    Pending().released.notify_all();
}

// On a call's thread: a call in the background goes first, as one call on
// the folder; the window's deadline counts meanwhile.
void WaitForBackground(const std::string& path)
{
    std::unique_lock lock(Pending().mutex);
    Pending().released.wait(lock, [&] { return Pending().background.count(path) == 0; });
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
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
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

    // Whether the window had given the call up by its end.
    bool Finish(std::exception_ptr error)
    {
        const std::lock_guard lock(mutex_);
        error_ = std::move(error);
        done_ = true;
        changed_.notify_all();
        return givenUp_;
    }

    // The window's side: true once the call has ended, false past its deadline.
    bool Wait()
    {
        ++waitsUnderWay;
        const struct Ended {
            ~Ended() { --waitsUnderWay; }
        } ended;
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
            if (now - lastProgress >= FolderDeadline()) {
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

std::chrono::milliseconds FolderDeadline()
{
    return std::chrono::milliseconds(deadlineMs.load(std::memory_order_relaxed));
}

void SetFolderDeadlineForTests(std::chrono::milliseconds deadline)
{
    deadlineMs.store(deadline.count(), std::memory_order_relaxed);
}

bool CallOnFolder(const std::string& folderPath, std::function<void(CallProgress&)> work,
                  std::function<void()> late)
{
    if (!ClaimFolder(folderPath))
        return false;
    const auto state = std::make_shared<CallState>();
    try {
        // Detached: a thread stuck in the kernel can be neither joined nor cancelled.
        std::thread([state, work = std::move(work), late = std::move(late), folderPath] {
            WaitForBackground(folderPath);
            std::exception_ptr error;
            try {
                // Also once given up: the work asks GivenUp() at its steps,
                // and its end is told.
                work(*state);
            } catch (...) {
                error = std::current_exception();
            }
            // Released first: the window, once it sees the end, may call again at once.
            ReleaseFolder(folderPath);
            const bool failed = error != nullptr;
            if (state->Finish(std::move(error)) && late && !failed)
                if (QCoreApplication* application = QCoreApplication::instance())
                    QMetaObject::invokeMethod(application, [late] { RunOnceNoWait(late); }, Qt::QueuedConnection);
        }).detach();
    } catch (...) {
        ReleaseFolder(folderPath);
        throw;
    }
    return state->Wait();
}

bool CallInBackground(const std::string& folderPath, std::function<void()> work, std::function<void()> done)
{
    if (!ClaimInBackground(folderPath))
        return false;
    try {
        std::thread([work = std::move(work), done = std::move(done), folderPath] {
            bool ended = true;
            try {
                work();
            } catch (...) {
                ended = false;
            }
            ReleaseBackground(folderPath);
            if (ended && done)
                if (QCoreApplication* application = QCoreApplication::instance())
                    QMetaObject::invokeMethod(application, done, Qt::QueuedConnection);
        }).detach();
    } catch (...) {
        ReleaseBackground(folderPath);
        throw;
    }
    return true;
}

bool WindowWaitsForCall()
{
    return waitsUnderWay > 0;
}

bool FolderCallPending(const std::string& folderPath)
{
    const std::lock_guard lock(Pending().mutex);
    return Pending().waited.count(folderPath) > 0 || Pending().background.count(folderPath) > 0;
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

void WindowThreadMark::Shown()
{
    if (marked_)
        return;
    marked_ = true;
    maps::KeepFolderCallsOffThisThread(true);
}

WindowThreadMark::~WindowThreadMark()
{
    if (marked_)
        maps::KeepFolderCallsOffThisThread(false);
}

bool FolderCallsPending()
{
    const std::lock_guard lock(Pending().mutex);
    return !Pending().waited.empty() || !Pending().background.empty();
}

int EndOfProgram(int exitStatus)
{
    if (FolderCallsPending()) {
        std::fflush(nullptr);
        std::_Exit(exitStatus);
    }
    return exitStatus;
}
