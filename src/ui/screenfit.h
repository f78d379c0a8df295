// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// Where a window goes on a screen smaller than its layout expects.

namespace telvora::ui {

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenRect &) const = default;
};

// The place of a window's frame within the screen's available area: where
// it is when it lies within the area; else moved just enough to lie within
// it; along a side where it is larger than the area, at the area's start.
constexpr ScreenRect fitWithin(ScreenRect frame, const ScreenRect &area)
{
    const auto fit = [](int at, int size, int start, int length) {
        if (size >= length)
            return start;
        if (at + size > start + length)
            at = start + length - size;
        return at < start ? start : at;
    };
    frame.x = fit(frame.x, frame.width, area.x, area.width);
    frame.y = fit(frame.y, frame.height, area.y, area.height);
    return frame;
}

} // namespace telvora::ui
