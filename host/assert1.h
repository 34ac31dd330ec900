// The host's assertion routine: reports a programmer's mistake with the
// source line and the name of the file that holds the check. Bad input is
// never reported this way.
//
// By default the host prints the report and stops the process, since going on
// past an out-of-range index is unsafe. Tests install their own handler.
#pragma once

using AssertHandler = void (*)(int line, const char* file);

void assert1(int line, const char* file);
// Installs a handler and answers the previous one; null restores the default.
AssertHandler SetAssertHandler(AssertHandler handler);

#define DebugAssert(expr) ((expr) ? (void)0 : assert1(__LINE__, __FILE__))
