// Finding the image file a texture or a plug-in names: the one lookup that
// the viewports, the Interface given to plug-ins and through it the
// browser's TGA export use.
//
// A name that starts at a root (X:\..., \\server\..., \..., /...) is taken as
// it stands, mapped to this file system; any other name, bare or with
// folders of its own, is looked for under each image folder in turn, in the
// order given. The process's current folder is never searched: the
// browser's folder picker moves it, and a same-named file there is not the
// one the user meant. Answers are paths of this file system; only the
// Interface turns them into a plug-in's Windows form.
#pragma once

#include <string>
#include <vector>

namespace zhost {

// The path of the regular file the name stands for under the given folders,
// or "" when there is none.
std::string FindImageFile(const std::string& name, const std::vector<std::string>& imageFolders);
// The same under the host's image folders (host_folders.h).
std::string FindImageFile(const std::string& name);
// Whether the name starts at a root, so that it is taken as it stands.
bool IsRootedImageName(const std::string& name);

}  // namespace zhost
