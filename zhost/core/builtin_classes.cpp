// Class descriptors of the host's own object classes.
#include "zhost/core/builtin_classes.h"

#include "zhost/core/host_objects.h"
#include "zhost/core/host_plane.h"

namespace zhost {

namespace {

template <class T>
class HostClassDesc : public PluginClass {
public:
    HostClassDesc(const char* name, SuperClassCode sclass, Class_ID cid, const char* category)
        : name(name), sclass(sclass), cid(cid), category(category) {}
    int IsListed() override { return 1; }
    void* Create(BOOL) override { return new T; }
    const char* ClassName() override { return name; }
    SuperClassCode SuperClassID() override { return sclass; }
    Class_ID ClassID() override { return cid; }
    const char* Category() override { return category; }

private:
    const char* name;
    SuperClassCode sclass;
    Class_ID cid;
    const char* category;
};

}  // namespace

const std::vector<PluginClass*>& BuiltinClassDescs() {
    static HostClassDesc<HostCamera> camera("Camera", SUPER_CAMERA, HOST_CAMERA_CLASS_ID, "Standard");
    static HostClassDesc<HostBox> box("Box", SUPER_GEOMETRY, HOST_BOX_CLASS_ID, "Standard Primitives");
    static HostClassDesc<HostLight> light("Omni", SUPER_LIGHT, HOST_LIGHT_CLASS_ID, "Standard");
    static HostClassDesc<HostPlane> plane("Plane", SUPER_GEOMETRY, HOST_PLANE_CLASS_ID, "Standard Primitives");
    static const std::vector<PluginClass*> all{&camera, &box, &light, &plane};
    return all;
}

}  // namespace zhost
