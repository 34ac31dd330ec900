// The material made from an image file dropped into a viewport: a standard
// material named after the file, whose diffuse texture shows the file and
// is displayed in the viewports; a TGA file's stored coordinate settings
// are restored into the texture.
//
// The user-interface thread only. The material and texture belong to the
// host's scene; the drop keeps a pointer to the material (DropState's
// droppedMaterial).
#pragma once

#include "host/zentrax.h"

// Makes the material for the file at path (a Windows path) whose name is
// name, stores it in the drop's droppedMaterial and answers it; null (after
// the host's assertion) when the host made no material or texture.
Material* MakeDroppedMaterial(const char* path, const char* name);
