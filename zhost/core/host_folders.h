// The host's folders that plug-ins ask for by identifier (Interface::GetFolder):
// FOLDER_PLUGIN_SETTINGS (9) and FOLDER_PLUGIN_CACHE (12). Each is held in
// the Windows form a plug-in uses; by default C:\zentrax\settings and
// C:\zentrax\cache. The environment may set them at start (ZT_FOLDER_9,
// ZT_FOLDER_12), the command line (--folder 9=<path>) and scripts
// (host-folder) later. Linux paths are taken in their Windows form.
//
// Beside them, the image folders that plug-ins add (Interface::AddImageFolder)
// and textures are looked for in (image_lookup.h), each kept as it was given.
//
// Threads: set from the user-interface thread; read from any thread. Image
// folders are added and read from any thread.
#pragma once

#include <string>
#include <vector>

#include "zhost/core/status.h"

namespace zhost {

// Every identifier the host has a folder for.
std::vector<int> HostFolderIds();
// The folder's Windows path, or "" for an identifier the host has none for.
std::string HostFolder(int id);
// Sets a folder (a Windows or Linux path) and creates it with its parents.
// Fails for an unknown identifier, an empty path, or a folder that cannot
// be made; the folder is then unchanged.
Status SetHostFolder(int id, const std::string& path);
// "9=/some/folder": the command line's form.
Status SetHostFolderFromText(const std::string& assignment);
// Takes ZT_FOLDER_<id> from the environment and creates every folder; the
// host calls it at start. Answers the first failure.
Status StartHostFolders();

// Adds an image folder at the end of the list; an empty one or one already
// listed is left out.
void AddImageFolder(const std::string& folder);
// The image folders, in the order they were added.
std::vector<std::string> ImageFolders();

}  // namespace zhost
