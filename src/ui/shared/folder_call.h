// SPDX-License-Identifier: MIT
// Calls on the folder the windows work on, made off the window's thread, so
// that a folder that stops answering (a NAS gone to sleep, a FUSE daemon that
// hangs) never freezes a window. The window waits for each call; a call that
// makes no progress for FolderDeadline() counts as "does not answer", and the
// window answers again while the call stays stuck in the kernel, where
// nothing can join or cancel it. Its result, when it comes, is dropped.
//
// The rules every call keeps:
// - it works through the folder's descriptor (maps::OpenFolder), taken when
//   the folder was entered, never through the current directory, which the
//   user may change once the window answers again;
// - it owns everything it uses (copies, shared pointers): it may outlive the
//   window that made it;
// - at most one call per folder is pending: while one is, the next answers
//   at once that the folder does not answer, so no file is renamed twice
//   (a check in the background only delays the next call);
// - no call on a folder runs on the window's thread once a window is shown
//   (WindowThreadMark; debug and sanitizer builds end the process when one
//   does);
// - a call the window gave up on stops at its next step once the folder
//   answers again (CallProgress::GivenUp), and its end is told through
//   `late`: nothing it did goes unseen;
// - while the window waits past a short grace, its events run (it repaints)
//   but the user's input is discarded, not deferred: no click made meanwhile
//   is replayed later as a rename.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "maps/maps.h"

class QString;
class QWidget;

// How long a call may go without progress before its folder does not answer.
inline constexpr std::chrono::milliseconds kFolderDeadline{3000};

// The deadline in force: kFolderDeadline, unless a test that waits out many
// deadlines set a shorter one. Not a user setting.
std::chrono::milliseconds FolderDeadline();
void SetFolderDeadlineForTests(std::chrono::milliseconds deadline);

// The folder a window's calls go to: its path as the user sees it, which
// names it in messages and tells its calls from another folder's, and the
// descriptor taken when the program entered it (empty when none could be,
// and then the current directory's is taken for each call).
struct HeldFolder {
    std::string path = ".";
    std::shared_ptr<const maps::OpenFolder> handle;
};

// What a call tells the window while it runs.
class CallProgress {
public:
    virtual ~CallProgress() = default;
    // The call goes on: its deadline starts again.
    virtual void Made() = 0;
    // Has `apply` run on the window's thread within a tick, after what the
    // call showed before and before the window sees the call's end, and
    // counts as progress. Returns at once: the call goes on while the window
    // shows. Dropped once the window has given the call up.
    virtual void Show(std::function<void()> apply) = 0;
    // Whether the window has given the call up: a step whose effect only the
    // waiting window wants (a change of the current directory) is skipped.
    virtual bool GivenUp() = 0;
};

// Runs `work` on a thread of its own for the folder at `folderPath` and
// waits for it. False when the folder does not answer: `work` made no
// progress for FolderDeadline() (it runs on, its end unseen), or a call on the
// same folder is still pending (it does not run). Rethrows what `work` threw.
// `late`, when given, runs on the window's thread once a call the window
// gave up on has ended without throwing, for what only its end can tell (the
// renames a run made before it stopped).
bool CallOnFolder(const std::string& folderPath, std::function<void(CallProgress&)> work,
                  std::function<void()> late = {});

// The same for a call with a result: empty when the folder does not answer.
// `late` is handed the result of a call the window gave up on.
template <typename Work, typename Late = std::nullptr_t>
auto CallForResult(const std::string& folderPath, Work work, Late late = nullptr)
    -> std::optional<std::invoke_result_t<Work&, CallProgress&>>
{
    using Result = std::invoke_result_t<Work&, CallProgress&>;
    auto result = std::make_shared<std::optional<Result>>();
    std::function<void()> whenLate;
    if constexpr (!std::is_same_v<Late, std::nullptr_t>)
        whenLate = [result, late = std::move(late)]() mutable {
            if (*result)
                late(std::move(**result));
        };
    if (!CallOnFolder(
            folderPath,
            [result, work = std::move(work)](CallProgress& progress) mutable { result->emplace(work(progress)); },
            std::move(whenLate)))
        return std::nullopt;
    return std::move(*result);
}

// Runs `work` for the folder at `folderPath` on a thread of its own without
// waiting for it, for what no window waits on (the live list's check); `done`
// runs on the window's thread once it has ended without throwing. False, and
// nothing runs, while another call on the folder is pending. A call the
// window makes on the folder meanwhile starts once this one has ended, within
// its own deadline: one call at a time reaches a folder.
bool CallInBackground(const std::string& folderPath, std::function<void()> work, std::function<void()> done);

// Whether the window waits for a call now (it runs its events meanwhile).
bool WindowWaitsForCall();

// Whether a call on the folder at `folderPath` is pending.
bool FolderCallPending(const std::string& folderPath);

// The descriptor of `folder`, or, where none was taken, the current
// directory's, taken now. For calls to make on their own thread.
std::shared_ptr<const maps::OpenFolder> FolderToCall(const HeldFolder& folder);

// "The folder "X" does not answer."
QString FolderDoesNotAnswer(const std::string& folderPath);

// Lets the user's input reach `window` (a progress dialog with Cancel) while
// a window waits for a call; call it once the window is shown.
void TakeInputWhileWaiting(QWidget& window);

// Marks the window's thread, once a window is shown, as one that no call on
// a folder may run on (checked by the core in debug and sanitizer builds),
// and unmarks it when the window goes.
class WindowThreadMark {
public:
    WindowThreadMark() = default;
    ~WindowThreadMark();
    WindowThreadMark(const WindowThreadMark&) = delete;
    WindowThreadMark& operator=(const WindowThreadMark&) = delete;
    void Shown();

private:
    bool marked_ = false;
};

// Whether a call is still stuck somewhere.
bool FolderCallsPending();

// The program's end: the exit status, or, with a call stuck in the kernel,
// the process ends here with it, since returning would run destructors and
// exit handlers that wait for threads the stuck one may never let go on.
int EndOfProgram(int exitStatus);
