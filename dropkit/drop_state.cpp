/*
 * Holds the library's one drop record, constructed on the first call.
 */
#include "dropkit/drop_state.h"

DropState& TheDropState() {
    static DropState state;
    return state;
}
