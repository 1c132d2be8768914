// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <exception>

// The message for a call on the core that failed. The core's own errors name
// the file and the reason and stand as they are; any other failure (no
// memory left, a thread that could not start) says only why, so `what` names
// the file or the action ("Cannot show map "a.mpr"") and the reason follows.
QString FailureText(const std::exception& error, const QString& what);
