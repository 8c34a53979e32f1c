#pragma once
// The record types and the header signature of enhanced metafiles, shared by
// the reader and the writer.
#include <cstdint>

enum RecordType : std::uint32_t {
    RecordHeader = 1,
    RecordPolyBezier = 2,
    RecordPolygon = 3,
    RecordPolyline = 4,
    RecordPolyBezierTo = 5,
    RecordPolylineTo = 6,
    RecordPolyPolyline = 7,
    RecordPolyPolygon = 8,
    RecordSetWindowExtEx = 9,
    RecordSetWindowOrgEx = 10,
    RecordSetViewportExtEx = 11,
    RecordSetViewportOrgEx = 12,
    RecordEof = 14,
    RecordSetMapMode = 17,
    RecordSetPolyFillMode = 19,
    RecordMoveToEx = 27,
    RecordScaleViewportExtEx = 31,
    RecordScaleWindowExtEx = 32,
    RecordSaveDC = 33,
    RecordRestoreDC = 34,
    RecordSetWorldTransform = 35,
    RecordModifyWorldTransform = 36,
    RecordSelectObject = 37,
    RecordCreatePen = 38,
    RecordCreateBrushIndirect = 39,
    RecordDeleteObject = 40,
    RecordLineTo = 54,
    RecordBeginPath = 59,
    RecordEndPath = 60,
    RecordCloseFigure = 61,
    RecordFillPath = 62,
    RecordStrokeAndFillPath = 63,
    RecordStrokePath = 64,
    RecordAbortPath = 68,
    RecordPolyBezier16 = 85,
    RecordPolygon16 = 86,
    RecordPolyline16 = 87,
    RecordPolyBezierTo16 = 88,
    RecordPolylineTo16 = 89,
    RecordPolyPolyline16 = 90,
    RecordPolyPolygon16 = 91,
    RecordExtCreatePen = 95,
};

// The header's dSignature field: " EMF" read as a little-endian number.
constexpr std::uint32_t EmfSignature = 0x464D4520;
