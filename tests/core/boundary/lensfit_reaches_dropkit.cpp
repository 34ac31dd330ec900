// Built only by the lensfit_cannot_see_dropkit test, which expects it not to
// compile: lensfit sees its own folder, host/ and the layer, never dropkit/.
#include "dropkit/drop_tool.h"
#include "lensfit/lensfit.h"
