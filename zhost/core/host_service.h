// The Interface that plug-ins are given, as the libraries below the user
// interface reach it (the bitmap manager's Host()). The user interface
// makes it and registers it when it starts; until then, and in a program
// without a user interface, there is none.
//
// Threads: registered on the user-interface thread before any plug-in runs;
// read from any thread.
#pragma once

class Interface;

namespace zhost {

void RegisterHostInterface(Interface* host);
// The registered Interface, or null.
Interface* RegisteredHostInterface();

}  // namespace zhost
