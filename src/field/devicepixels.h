// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <QRect>
#include <QTransform>

namespace telvora::field {

// At a fractional scale (a screen at 125 %) a widget whose edge falls
// between two device pixels is painted only on the pixels its rounded edges
// enclose, while a native style draws a frame as a picture of the rounded
// size of the rectangle it is given, from the rounded top-left corner. When
// the two roundings disagree the frame's last row or column falls outside
// and is lost. This gives the largest rectangle, from the same corner, whose
// picture stays inside: `rect` itself when nothing is lost.
QRect fitToDevicePixels(const QRect &rect, const QTransform &toDevice);

} // namespace telvora::field
