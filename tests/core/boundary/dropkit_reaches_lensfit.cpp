// Built only by the dropkit_cannot_see_lensfit test, which expects it not to
// compile: dropkit sees its own folder, host/ and the layer, never lensfit/.
#include "dropkit/drop_tool.h"
#include "lensfit/solver/screen_scale.h"
