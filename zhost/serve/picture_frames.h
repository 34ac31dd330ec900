// The page's pictures and state on one connection: each publication goes
// out as one message that the page draws into its canvases without
// decoding anything.
//
//   message = length (4 bytes, little-endian) of the head, the head (JSON),
//             then the pixels of every rectangle the head lists, in order,
//             as RGBA rows (width * 4 bytes each, top down)
//   head    = {"state": <the state text>, "pictures": [{"part": "view0",
//             "version": 7, "width": 640, "height": 480,
//             "rects": [[x, y, width, height], ...]}, ...]}
//
// A part that the connection last got at the version before gets the
// rectangles of its last change; any other (new, or more than one version
// behind) gets its whole picture. A head of length 0 is a sign of life.
#pragma once

#include <map>
#include <string>

#include "zhost/serve/published_state.h"

namespace zhost {

// The message that brings a page that has the versions in sent up to the
// snapshot; sent becomes the snapshot's versions.
std::string PictureFrame(const PublishedState::Snapshot& snapshot, std::map<std::string, unsigned>& sent);

// The message that says only that the connection is alive.
std::string PictureFramePing();

}  // namespace zhost
