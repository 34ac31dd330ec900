// The thumbnail worker: one background thread that walks the tree, makes
// the thumbnail of each pending image item and replaces the item with one
// that shows it, while the panel stays usable.
//
// Threads: StartWorker and StopWorker run on the user-interface thread,
// which owns the tree. The worker talks to the tree only through its
// messages, which that thread serves; StopWorker therefore serves messages
// while it waits for the worker to end.
#pragma once

#include "winlayer/win.h"

// Stops any worker, then starts one on firstRoot and the roots after it,
// adding thumbnails to the tool's image list as it is now.
void StartWorker(HTREEITEM firstRoot);
// Asks the worker to stop at its next item and waits for its thread to
// end, serving the thread's messages meanwhile; then closes the thread.
// Nothing happens when no worker was started.
void StopWorker();
// The message the worker sends the browser's panel to do tree work on the
// panel's thread (lParam: the work); the panel's procedure hands it to
// RunWorkerTreeWork.
inline constexpr UINT kWorkerTreeMessage = WM_APP + 1;
void RunWorkerTreeWork(LPARAM work);
// Whether a worker thread exists that has not ended yet.
bool WorkerRunning();
