// Utility plug-ins: opened in the host's utility panel. The host calls
// StartEditing when the user opens the utility and FinishEditing when it
// is closed (by the user, by opening another, or through UtilityHost).
#pragma once

#include "host/hosttypes.h"

// The utility panel, as the open utility sees it.
class UtilityHost {
public:
    virtual ~UtilityHost() = default;
    // Closes the open utility; its FinishEditing follows.
    virtual void CloseUtility() = 0;
};

class UtilityPlugin {
public:
    virtual ~UtilityPlugin() = default;
    virtual void StartEditing(Interface* ip, UtilityHost* iu) = 0;
    virtual void FinishEditing(Interface* ip, UtilityHost* iu) = 0;
    virtual void SelectedNodesChanged(Interface* ip, UtilityHost* iu) {
        (void)ip;
        (void)iu;
    }
    virtual void DeleteThis() = 0;
};
