// SPDX-License-Identifier: MIT
// The check behind KeepFolderCallsOffThisThread, made first by every entry
// point that asks a folder something. Internal to the core.
#pragma once

namespace maps::detail {

#ifdef NDEBUG
inline void ExpectOffWindowThread() {}
#else
// Ends the process with a message when the calling thread was marked.
void ExpectOffWindowThread();
#endif

}  // namespace maps::detail
