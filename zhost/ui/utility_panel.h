// The utility panel: lists the utility classes and runs the open one.
// Opening a utility makes it through its descriptor and calls its
// StartEditing with the host interface and this panel (whose
// CloseUtility closes it); closing it, or opening another, calls its
// FinishEditing and then its DeleteThis. While a utility is open it hears
// of every selection change through SelectedNodesChanged.
#pragma once

#include <string>
#include <vector>

#include "host/utilapi.h"
#include "zhost/core/status.h"

namespace zhost {

class HostInterface;

class UtilityPanel : public UtilityHost {
public:
    explicit UtilityPanel(HostInterface& host) : host(host) {}

    // Names of the public utility classes, in registration order.
    std::vector<std::string> Classes() const;
    Status Open(const std::string& className);
    void Close();
    bool IsOpen() const { return open != nullptr; }
    const std::string& OpenName() const { return openName; }
    void SelectionChanged();

    // The utility asks to be closed; the panel closes it once the dialog
    // procedure that asked has returned (at the next pump of the queue).
    void CloseUtility() override;

private:
    HostInterface& host;
    UtilityPlugin* open = nullptr;
    std::string openName;
};

}  // namespace zhost
