// The end of a run that does not come through the window's close box: a termination signal
// (SIGTERM from the session or `kill`, SIGHUP from a closed terminal, SIGINT from Ctrl+C)
// quits the program the ordinary way, so that the main window keeps its placement; and the
// number of this instance among the ones running, so that a second window opens beside the
// first instead of exactly on top of it.
#pragma once

namespace app {

// Installs handlers for SIGTERM, SIGHUP and SIGINT that only note the signal (one byte down a
// pipe); the event loop then calls QCoreApplication::quit(), which ends exec() and emits
// aboutToQuit. The signals are unblocked afterwards, so one that arrived before (while a
// parent had them blocked) is taken now. Call once, after the application object exists.
void quitOnTerminationSignals();

// 0 for the first running instance of the program for this user, 1 for the second, and so
// on: the lowest slot whose lock file no running instance holds. The slot is held until the
// program ends.
int instanceNumber();

}  // namespace app
