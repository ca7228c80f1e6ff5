#pragma once

#include <QtGlobal>

// Asks every top-level window of the process to close, as a window manager's close button
// does (WM_DELETE_WINDOW); gives the number of windows asked.
int closeWindowsOf(qint64 pid);
