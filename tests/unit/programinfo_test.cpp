// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "base/programinfo.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramInfo, version_text_is_major_minor_revision)
{
    // This pins the program's current version, so a change to kVersion has to be made here too.
    EXPECT_EQ(telvora::base::versionText(telvora::base::kVersion), "Version 1.0.5");
    EXPECT_EQ(telvora::base::versionText({12, 3, 40}), "Version 12.3.40");
}

} // namespace

namespace {

// As the program's file and --version give it: the minor in two digits,
// the revision in four, wider numbers whole.
TEST(ProgramInfo, release_text_pads_the_minor_and_the_revision)
{
    EXPECT_EQ(telvora::base::releaseText(telvora::base::kVersion), "1.00.0005");
    EXPECT_EQ(telvora::base::releaseText({2, 13, 123}), "2.13.0123");
    EXPECT_EQ(telvora::base::releaseText({1, 123, 12345}), "1.123.12345");
}

} // namespace
