// A fresh folder per test, removed afterwards; C: maps to its "C" subfolder.
#pragma once

#include "winlayer/win.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace wltest {

// A derived fixture with its own SetUp must call this one first, since root is empty until then.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test programs running side by side apart.
        root =
            std::filesystem::temp_directory_path() / ("winlayer_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same number may have left.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "C");
        SetDriveFolder('C', (root / "C").string());
    }
    void TearDown() override {
        // The drive map outlives the test, so it must not keep pointing into the removed folder.
        ResetPathMap();
        std::filesystem::remove_all(root);
    }
    void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
        std::filesystem::create_directories(p.parent_path());
        // The stream closes at the end of this statement, so the file can be read on return.
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::string ReadFile(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::filesystem::path root;
};

}  // namespace wltest
