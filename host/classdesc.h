// Class descriptors and the plug-in library contract.
//
// A plug-in library exports five functions with C linkage:
//   BOOL DllMain(HINSTANCE module, DWORD reason, void* reserved)  (entry point)
//   const char* LibDescription();
//   int LibNumberClasses();
//   PluginClass* LibClassDesc(int i);
//   DWORD LibVersion();   // must answer ZENTRAX_API_VERSION
// and carries its resources (see winlayer's resource modules). The host
// refuses a library whose version differs, naming the file.
#pragma once

#include "host/hosttypes.h"

// Reasons passed to the entry point.
#ifndef DLL_PROCESS_DETACH
#define DLL_PROCESS_DETACH 0
#endif
#ifndef DLL_PROCESS_ATTACH
#define DLL_PROCESS_ATTACH 1
#endif

// The fifteen operations, in slot order.
class PluginClass {
public:
    virtual ~PluginClass() = default;
    virtual int IsListed() = 0;
    // A new object of the class (owned by the host), or a shared one.
    virtual void* Create(BOOL loading = FALSE) = 0;
    // Nonzero when the class runs its own creation in the creation panel.
    virtual int BeginCreate(Interface* i) {
        (void)i;
        return 0;
    }
    virtual int EndCreate(Interface* i) {
        (void)i;
        return 0;
    }
    virtual const char* ClassName() = 0;
    virtual SuperClassCode SuperClassID() = 0;
    virtual Class_ID ClassID() = 0;
    virtual const char* Category() = 0;
    virtual BOOL CanCreate(Interface* i) {
        (void)i;
        return TRUE;
    }
    virtual BOOL HasClassSettings() { return FALSE; }
    virtual void EditClassSettings(HWND hParent) { (void)hParent; }
    // Called with fileReset nonzero when the scene is reset to a new one.
    virtual void ResetClassSettings(BOOL fileReset = FALSE) { (void)fileReset; }
    // Class-wide data saved with the scene.
    virtual int NeedsToSave() { return 0; }
    virtual IOResult Save(ISave* isave) {
        (void)isave;
        return CHUNK_OK;
    }
    virtual IOResult Load(ILoad* iload) {
        (void)iload;
        return CHUNK_OK;
    }
};

// The host's version: ZENTRAX_API_VERSION unless a test lowered it.
int GetZENTRAXVersion();

// Marks the scene as changed since it was last saved.
void SetSaveRequired(int required = TRUE);
int IsSaveRequired();
