// DropkitClassDesc: the class "Drag" of the creation panel's "Basic"
// category. It makes no objects: picking it opens the browser and pushes
// the drop command mode; leaving it closes both.
#include <cstdio>

#include "dropkit/drop_tool.h"
#include "dropkit/dropdesk.h"
#include "resources/dropkit_ids.h"

namespace {

constexpr SuperClassCode DROPKIT_SUPER_CLASS_ID = 0x60;
const Class_ID DROPKIT_CLASS_ID(0x754E4506, 0x0E777D4B);

class DropkitClassDesc : public PluginClass {
public:
    int IsListed() override { return 1; }
    void* Create(BOOL loading) override {
        (void)loading;
        return nullptr;
    }
    int BeginCreate(Interface* i) override {
        Interface* creation = i->GetCreationInterface();
        TheDropTool().Begin(creation);
        creation->EnterCommandMode(&TheDropCommandMode());
        return 1;
    }
    int EndCreate(Interface* i) override {
        TheDropTool().End();
        i->RemoveCommandMode(&TheDropCommandMode());
        return 1;
    }
    const char* ClassName() override { return Text(className, IDS_DROPKIT_CLASS_NAME); }
    SuperClassCode SuperClassID() override { return DROPKIT_SUPER_CLASS_ID; }
    Class_ID ClassID() override { return DROPKIT_CLASS_ID; }
    const char* Category() override { return Text(category, IDS_DROPKIT_CATEGORY); }
    BOOL CanCreate(Interface* i) override {
        (void)i;
        return 1;
    }
    BOOL HasClassSettings() override { return 0; }
    void EditClassSettings(HWND hParent) override { (void)hParent; }
    void ResetClassSettings(BOOL fileReset) override { (void)fileReset; }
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
    // The host keeps the texts it is given, so each has its own buffer.
    static const char* Text(char* buffer, int id) {
        const char* text = GetString(id);
        std::snprintf(buffer, DROPKIT_TEXT_SIZE, "%s", text ? text : "");
        return buffer;
    }
    char className[DROPKIT_TEXT_SIZE] = "";
    char category[DROPKIT_TEXT_SIZE] = "";
};

DropkitClassDesc dropkitClassDesc;

}  // namespace

PluginClass* GetDropkitClassDesc() { return &dropkitClassDesc; }
