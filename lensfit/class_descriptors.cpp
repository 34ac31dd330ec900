// The library's two class descriptors: the utility ("Lensfit", one static
// object handed out every time) and the CamPoint helper (a new object for
// the host each time). Both are static objects that live as long as the
// library; their fifteen operations stand in the host's slot order. The
// names live in buffers of their own, since the host may keep them.
#include "lensfit/campoint.h"
#include "lensfit/lensfit.h"
#include "lensfit/lensfit_utility.h"
#include "lensfit/utility_ids.h"
#include "resources/lensfit_ids.h"

namespace {

class LensfitUtilityDescriptor : public PluginClass {
public:
    int IsListed() override { return 1; }
    void* Create(BOOL loading) override {
        (void)loading;
        return static_cast<UtilityPlugin*>(&theLensfitUtility);
    }
    int BeginCreate(Interface* i) override {
        (void)i;
        return 0;
    }
    int EndCreate(Interface* i) override {
        (void)i;
        return 0;
    }
    const char* ClassName() override { return LoadTextInto(className, IDS_LENSFIT); }
    SuperClassCode SuperClassID() override { return SUPER_UTILITY; }
    Class_ID ClassID() override { return LENSFIT_UTILITY_CLASS_ID; }
    const char* Category() override { return ""; }
    BOOL CanCreate(Interface* i) override {
        (void)i;
        return 1;
    }
    BOOL HasClassSettings() override { return 0; }
    void EditClassSettings(HWND hParent) override { (void)hParent; }
    void ResetClassSettings(BOOL fileReset) override {
        if (!fileReset) return;
        theLensfitUtility.ClearPoints();
        theLensfitUtility.ClearReferences();
        theLensfitUtility.ResetSettings();
    }
    int NeedsToSave() override { return 1; }
    IOResult Save(ISave* isave) override { return theLensfitUtility.SavePoints(isave); }
    IOResult Load(ILoad* iload) override { return theLensfitUtility.LoadPoints(iload); }

private:
    char className[LENSFIT_TEXT_SIZE] = {};
};

class CamPointDescriptor : public PluginClass {
public:
    int IsListed() override { return 1; }
    void* Create(BOOL loading) override {
        (void)loading;
        return static_cast<Object*>(new CamPoint);
    }
    int BeginCreate(Interface* i) override {
        (void)i;
        return 0;
    }
    int EndCreate(Interface* i) override {
        (void)i;
        return 0;
    }
    const char* ClassName() override { return LoadTextInto(className, IDS_CAMPOINT_CLASS); }
    SuperClassCode SuperClassID() override { return SUPER_HELPER; }
    Class_ID ClassID() override { return CAMPOINT_CLASS_ID; }
    const char* Category() override { return LoadTextInto(category, IDS_CAMPOINT_CATEGORY); }
    BOOL CanCreate(Interface* i) override {
        (void)i;
        return 1;
    }
    BOOL HasClassSettings() override { return 0; }
    void EditClassSettings(HWND hParent) override { (void)hParent; }
    void ResetClassSettings(BOOL fileReset) override {
        if (fileReset) CamPoint::ResetClassDefaults();
    }
    int NeedsToSave() override { return 0; }
    IOResult Save(ISave* isave) override {
        (void)isave;
        return CHUNK_OK;
    }
    IOResult Load(ILoad* iload) override {
        (void)iload;
        return CHUNK_OK;
    }

private:
    char className[LENSFIT_TEXT_SIZE] = {};
    char category[LENSFIT_TEXT_SIZE] = {};
};

LensfitUtilityDescriptor utilityDescriptor;
CamPointDescriptor camPointDescriptor;

}  // namespace

PluginClass* GetLensfitUtilityDesc() { return &utilityDescriptor; }

PluginClass* GetCamPointDesc() { return &camPointDescriptor; }
