// Which classes may make a node's object: one rule for the creation panel,
// the script's create and the scene reader. A class of another super class
// makes something that is no Object, so it is refused before it is asked
// to make anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "host/classdesc.h"
#include "zhost/core/class_registry.h"
#include "zhost/core/host_objects.h"
#include "zhost/core/scene_file.h"
#include "zhost/core/scene_format.h"
#include "zhost/core/text_format.h"
#include "zhost/script/interpreter.h"

using namespace zhost;

namespace {

// A listed class of any super class that counts the times it is asked to
// make something (and makes nothing, so that a missed refusal shows as a
// count, not as a crash).
class CountingClass : public PluginClass {
public:
    CountingClass(SuperClassCode sclass, std::string name) : sclass(sclass), name(std::move(name)) {}
    int IsListed() override { return 1; }
    void* Create(BOOL) override {
        ++made;
        return nullptr;
    }
    const char* ClassName() override { return name.c_str(); }
    SuperClassCode SuperClassID() override { return sclass; }
    Class_ID ClassID() override { return Class_ID(0x4E4F4F42, sclass); }
    const char* Category() override { return "Tests"; }

    SuperClassCode sclass;
    std::string name;
    int made = 0;
};

constexpr const char* LIBRARY = "node-object-classes-test";

class NodeObjectClasses : public ::testing::Test {
protected:
    void SetUp() override { ResetScene(); }
    void TearDown() override {
        TheClassRegistry().RemoveLibrary(LIBRARY);
        ResetScene();
    }
};

const SuperClassCode REFUSED[] = {SUPER_UTILITY,     SUPER_MATERIAL, SUPER_TEXTURE,
                                  SUPER_COORDINATES, SUPER_MODIFIER, SUPER_NODE};

}  // namespace

TEST_F(NodeObjectClasses, OnlyObjectSuperClassesMakeNodeObjects) {
    for (SuperClassCode sc : REFUSED) EXPECT_FALSE(MakesNodeObjects(sc)) << FormatHex(sc);
    for (SuperClassCode sc : {SUPER_GEOMETRY, SUPER_CAMERA, SUPER_LIGHT, SUPER_HELPER})
        EXPECT_TRUE(MakesNodeObjects(sc)) << FormatHex(sc);
}

TEST_F(NodeObjectClasses, ScriptCreateAndSceneFilesRefuseTheOthers) {
    for (SuperClassCode sc : REFUSED) {
        SCOPED_TRACE(FormatHex(sc));
        CountingClass desc(sc, "Counting " + FormatHex(sc));
        ASSERT_TRUE(TheClassRegistry().Add(&desc, LIBRARY).ok());

        std::ostringstream out, err;
        std::istringstream script("create \"" + desc.name + "\" n\n");
        EXPECT_NE(ScriptRunner(out, err).Run(script, "create.zts"), 0);
        EXPECT_NE(err.str().find("class \"" + desc.name + "\" does not make scene objects"), std::string::npos)
            << err.str();
        EXPECT_EQ(TheScene().NodeCount(), 0);

        // A file whose one node names the class for its object.
        ResetScene();
        TheScene().CreateNode(new HostBox, nullptr, "box");
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(EncodeScene(TheScene(), bytes).ok());
        const uint8_t header[] = {uint8_t(scenefile::OBJECT_CLASS),
                                  uint8_t(scenefile::OBJECT_CLASS >> 8),
                                  scenefile::OBJECT_CLASS_SIZE,
                                  0,
                                  0,
                                  0};
        auto at = std::search(bytes.begin(), bytes.end(), std::begin(header), std::end(header));
        ASSERT_NE(at, bytes.end());
        const uint32_t cls[3] = {sc, desc.ClassID().a, desc.ClassID().b};
        auto byte = at + sizeof header;
        for (uint32_t v : cls)
            for (int shift = 0; shift < 32; shift += 8) *byte++ = uint8_t(v >> shift);
        DecodedScene decoded;
        Status s = DecodeScene(bytes.data(), bytes.size(), "refused.ztx", decoded);
        EXPECT_FALSE(s.ok());
        EXPECT_NE(s.message().find("super class " + FormatHex(sc) + " cannot be a node's object"), std::string::npos)
            << s.message();

        EXPECT_EQ(desc.made, 0);
        TheClassRegistry().RemoveLibrary(LIBRARY);
        ResetScene();
    }
}
