/*
 * Keeps the module handle in a file variable that GoogleTest's global environment fills before the
 * first test, so LensfitTestModule() answers null until then.
 */
#include "lensfit_module.h"

#include <gtest/gtest.h>

#include "lensfit/lensfit.h"

namespace {

HINSTANCE module = nullptr;

class LensfitModuleEnvironment : public testing::Environment {
public:
    void SetUp() override {
        module = RegisterResourceModule(ZtResourceTable(), "lensfit.dlu");
        DllMain(module, DLL_PROCESS_ATTACH, nullptr);
    }
};

testing::Environment* const environment = testing::AddGlobalTestEnvironment(new LensfitModuleEnvironment);

}  // namespace

HINSTANCE LensfitTestModule() { return module; }
