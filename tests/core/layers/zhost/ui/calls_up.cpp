// A fixture for the layers check: a ui file that reaches the script
// interpreter above it, and one that reaches a plug-in.
#include "dropkit/drop_tool.h"
#include "zhost/core/scene.h"
#include "zhost/script/interpreter.h"
