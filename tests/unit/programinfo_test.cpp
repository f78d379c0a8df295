// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "base/programinfo.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramInfo, version_text_is_major_minor_revision)
{
    EXPECT_EQ(telvora::base::versionText(telvora::base::kVersion), "Version 1.0.5");
    EXPECT_EQ(telvora::base::versionText({12, 3, 40}), "Version 12.3.40");
}

} // namespace
