// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "field/devicepixels.h"

#include <cmath>

namespace telvora::field {
namespace {

// The device pixels from the rounded start to the rounded end of [start,
// start + length) in device units.
int enclosed(qreal start, qreal length)
{
    return int(std::lround(start + length) - std::lround(start));
}

} // namespace

QRect fitToDevicePixels(const QRect &rect, const QTransform &toDevice)
{
    const QRectF whole = toDevice.mapRect(QRectF(rect));
    const int rows = enclosed(whole.top(), whole.height());
    const int columns = enclosed(whole.left(), whole.width());
    QRect fitted = rect;
    while (fitted.height() > 1 && std::lround(toDevice.mapRect(QRectF(fitted)).height()) > rows)
        fitted.setHeight(fitted.height() - 1);
    while (fitted.width() > 1 && std::lround(toDevice.mapRect(QRectF(fitted)).width()) > columns)
        fitted.setWidth(fitted.width() - 1);
    return fitted;
}

} // namespace telvora::field
