// A fixture for the layers check: the layer reaching the host's headers.
#include "host/geometry.h"
#include "winlayer/window.h"
