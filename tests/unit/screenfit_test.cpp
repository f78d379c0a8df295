// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "ui/screenfit.h"

#include <gtest/gtest.h>

using telvora::ui::fitWithin;
using telvora::ui::ScreenRect;

namespace {

// The size stays as it is and only the position changes, each axis by itself. A frame at 36 with
// height 450 ends at 486, so in an area 480 high it moves up by 6 to 30. One larger than the area
// is placed at the area's top or left edge, which keeps its beginning in view.
TEST(FitWithin, keeps_a_window_that_fits_and_moves_one_that_does_not_just_enough)
{
    const ScreenRect laptop{0, 0, 910, 485}; // 1366 x 768 at 150 %, less a panel
    const ScreenRect small{0, 0, 640, 480};
    const ScreenRect panelOnTop{0, 27, 1024, 741};
    const struct {
        const char *name;
        // The numbers are x, y, width and height, and an area need not start at 0.
        ScreenRect frame, area, expected;
    } cases[] = {
        {"fits", {278, 36, 289, 527}, {0, 0, 1024, 768}, {278, 36, 289, 527}},
        {"fits exactly", {0, 0, 640, 480}, small, {0, 0, 640, 480}},
        {"too low", {278, 36, 289, 450}, small, {278, 30, 289, 450}},
        {"taller than the area", {278, 36, 289, 527}, small, {278, 0, 289, 527}},
        {"taller than a laptop's area", {417, 60, 431, 780}, laptop, {417, 0, 431, 780}},
        {"too far right", {600, 10, 100, 100}, small, {540, 10, 100, 100}},
        {"wider and taller", {100, 100, 700, 500}, small, {0, 0, 700, 500}},
        {"above a panel", {10, 0, 300, 200}, panelOnTop, {10, 27, 300, 200}},
        {"left of a second screen", {900, 50, 300, 200}, {1024, 0, 800, 600}, {1024, 50, 300, 200}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fitWithin(c.frame, c.area), c.expected) << c.name;
}

} // namespace
