// Utility plug-ins: opened in the host's utility panel. The host calls
// BeginEditParams when the user opens the utility and EndEditParams when it
// is closed (by the user, by opening another, or through IUtil).
#pragma once

#include "host/hosttypes.h"

// The utility panel, as the open utility sees it.
class IUtil {
public:
    virtual ~IUtil() = default;
    // Closes the open utility; its EndEditParams follows.
    virtual void CloseUtility() = 0;
};

class UtilityObj {
public:
    virtual ~UtilityObj() = default;
    virtual void BeginEditParams(Interface* ip, IUtil* iu) = 0;
    virtual void EndEditParams(Interface* ip, IUtil* iu) = 0;
    virtual void SelectionSetChanged(Interface* ip, IUtil* iu) {
        (void)ip;
        (void)iu;
    }
    virtual void DeleteThis() = 0;
};
