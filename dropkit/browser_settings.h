// BrowserSettings: the browser's user settings, read from and written to
// "dropkit.ini" in the host's plug-in data folder.
//
// Owns a heap copy of every directory path. Used on the user-interface
// thread only; the thumbnail worker reads cacheFolder while it runs, so the
// current settings are read again only after the worker has stopped.
#pragma once

#include <string>

#include "host/interface.h"
#include "host/tab.h"

class BrowserSettings {
public:
    BrowserSettings() = default;
    BrowserSettings(const BrowserSettings&) = delete;
    BrowserSettings& operator=(const BrowserSettings&) = delete;
    ~BrowserSettings();

    // -1 for an empty path, else the index of the appended copy.
    int Add(const char* path);
    void Remove(int index);
    int Count() const { return directories.Count(); }
    const char* Directory(int index) const { return directories[index]; }
    void ClearDirectories();

    // Reads the file of the host's folders; a missing or unreadable file
    // reads as all defaults.
    void Load(Interface* ip);
    // Writes the file as one replacement of the whole file: FALSE, and the
    // file as it was, when any part of it cannot be written.
    BOOL Save();

    // The same on an explicit file and default cache folder.
    void LoadFile(const char* fileName, const char* defaultCache);
    BOOL SaveFile(const char* fileName) const;

    Interface* hostInterface = nullptr;
    Tab<char*> directories;
    BOOL useHostStylePicker = 1;
    BOOL useThumbnails = 1;
    char cacheFolder[260] = "";
};

// folder + "\" + leaf, with no second backslash when folder ends in one and
// none at all when folder is empty.
std::string JoinFolder(const std::string& folder, const char* leaf);
std::string SettingsFilePath(Interface* ip);
std::string DefaultCacheFolder(Interface* ip);

// The current settings: live as long as the library.
BrowserSettings& CurrentSettings();
