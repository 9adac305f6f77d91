/*
 * Reports fixed metrics for the discarding canvas: one pixel and one millimetre across, two
 * colours, depth 1 and 96 dpi on both axes, so text laid out on it measures as at that resolution.
 */
#include "report/nulldevice.h"

NullPaintDevice::~NullPaintDevice() = default;

int NullPaintDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
    case PdmHeight:
        return 1;
    case PdmWidthMM:
    case PdmHeightMM:
        return 1;
    case PdmNumColors:
        return 2;
    case PdmDepth:
        return 1;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // The scaled ratio is the ratio 1 times Qt's fixed scale factor.
        return static_cast<int>(devicePixelRatioFScale());
    default:
        return 0;
    }
}
