// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "field/devicepixels.h"

#include <gtest/gtest.h>

namespace telvora::field {
namespace {

struct Placement {
    const char *what;
    qreal scale;
    QPointF at; // the widget's top-left corner on the window, in its pixels
    QRect rect;
    QRect fitted;
};

// The fields are 19 pixels high; at 125 % one whose top falls on half a
// device pixel encloses 23 device rows while its frame picture would be 24.
const Placement kPlacements[] = {
    {"100 %: never changed", 1.0, {160, 414}, {0, 0, 90, 19}, {0, 0, 90, 19}},
    {"125 %, top on a whole device pixel", 1.25, {160, 384}, {0, 0, 105, 19}, {0, 0, 105, 19}},
    {"125 %, top between two device pixels", 1.25, {176, 414}, {0, 0, 90, 19}, {0, 0, 90, 18}},
    {"125 %, left between two device pixels", 1.25, {154, 384}, {0, 0, 90, 19}, {0, 0, 89, 19}},
    {"150 %, top between two device pixels", 1.5, {160, 413}, {0, 0, 90, 19}, {0, 0, 90, 18}},
    {"200 %: whole pixels everywhere", 2.0, {161, 413}, {0, 0, 91, 19}, {0, 0, 91, 19}},
};

TEST(DevicePixels, TheFramePictureStaysInsideThePixelsTheWidgetEncloses)
{
    for (const Placement &p : kPlacements) {
        QTransform toDevice;
        toDevice.scale(p.scale, p.scale);
        toDevice.translate(p.at.x(), p.at.y());
        const QRect fitted = fitToDevicePixels(p.rect, toDevice);
        EXPECT_EQ(fitted, p.fitted) << p.what;
        // Whatever the placement: the rounded picture ends inside the
        // rounded edges.
        const QRectF whole = toDevice.mapRect(QRectF(p.rect));
        const QRectF picture = toDevice.mapRect(QRectF(fitted));
        EXPECT_LE(std::lround(picture.height()), std::lround(whole.bottom()) - std::lround(whole.top())) << p.what;
        EXPECT_LE(std::lround(picture.width()), std::lround(whole.right()) - std::lround(whole.left())) << p.what;
    }
}

} // namespace
} // namespace telvora::field
