// A scratch folder per test, removed afterwards, with helpers that write
// and read its files.
#pragma once

#include <string>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& LinuxPath() const { return linuxPath; }
    // The folder as a Windows path (the layer's path map).
    std::string WindowsPath() const;
    // name is relative, with / between folders.
    std::string WindowsPath(const std::string& name) const;
    void Write(const std::string& name, const std::string& bytes) const;
    std::string Read(const std::string& name) const;
    bool Exists(const std::string& name) const;
    void MakeFolder(const std::string& name) const;

private:
    std::string linuxPath;
};
