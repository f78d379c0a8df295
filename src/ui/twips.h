// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <QRect>

namespace telvora::ui {

// Layouts are kept in twips (1/1440 inch); at 96 dpi 15 twips make a pixel.
constexpr int px(int twips)
{
    return (twips * 2 + 15) / 30;
}
constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

} // namespace telvora::ui
