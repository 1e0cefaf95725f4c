// Tests of the free disk space query.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "tests/support/fixed_disk_space.h"
#include "tests/support/scratch_folder.h"

namespace {

TEST(DiskSpace, InstalledProviderAnswers) {
    for (uint64_t bytes : {uint64_t{0}, uint64_t{100000}, winapi::kDiskSpaceUnknown}) {
        winapi::FixedDiskSpace fixed(bytes);
        winapi::DiskSpaceProvider* previous = winapi::SetDiskSpaceProvider(&fixed);
        EXPECT_EQ(winapi::GetFreeDiskSpace("/data/out.bcp"), bytes);
        EXPECT_EQ(fixed.LastPath(), "/data/out.bcp");
        EXPECT_EQ(winapi::GetFreeDiskSpace(nullptr), bytes);
        EXPECT_EQ(fixed.LastPath(), "");
        EXPECT_EQ(fixed.Calls(), 2u);
        winapi::SetDiskSpaceProvider(previous);
    }
}

TEST(DiskSpace, RealProviderMeasuresTheNearestExistingFolder) {
    winapi::StatvfsDiskSpace real;
    const testsupport::ScratchFolder scratch("winapi-diskspace");
    ASSERT_TRUE(scratch.Made());
    const std::string temp = scratch.root();
    uint64_t here = real.FreeBytes(temp);
    EXPECT_NE(here, winapi::kDiskSpaceUnknown);
    // A file about to be created, even in folders not made yet.
    EXPECT_NE(real.FreeBytes(temp + "/not-yet/deeper/file.bcp"), winapi::kDiskSpaceUnknown);
    EXPECT_NE(real.FreeBytes(""), winapi::kDiskSpaceUnknown);
    EXPECT_NE(real.FreeBytes("relative-missing-name"), winapi::kDiskSpaceUnknown);

    // A path through a file cannot be measured.
    std::string file = temp + "/winapi-diskspace-probe";
    std::ofstream(file) << "x";
    winapi::SetDiskSpaceErrorText("");
    EXPECT_EQ(real.FreeBytes(file + "/below"), winapi::kDiskSpaceUnknown);
    // The failure hands on the system's text.
    EXPECT_EQ(winapi::DiskSpaceErrorText(), std::strerror(ENOTDIR));

    // Without a provider installed, the real one answers.
    winapi::DiskSpaceProvider* previous = winapi::SetDiskSpaceProvider(nullptr);
    EXPECT_NE(winapi::GetFreeDiskSpace(temp.c_str()), winapi::kDiskSpaceUnknown);
    winapi::SetDiskSpaceProvider(previous);
}

}  // namespace
