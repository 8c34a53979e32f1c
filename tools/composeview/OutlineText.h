#pragma once
// Reads the glyph outline text (lett_info.dat): one line per glyph,
//   <path id="stem" d="SVG path data"/>
// in design units, origin at the glyph box's top-left corner, y down. Lines
// beginning with '#' are comments. Only the absolute commands M, L, C and Z
// are understood; a glyph using anything else is reported and left out.
#include <QPainterPath>

#include <string>
#include <unordered_map>
#include <vector>

struct OutlineText {
    std::unordered_map<std::string, QPainterPath> paths; // by stem
    std::vector<std::string> problems;                   // one line each, for the user
};

// A missing or unreadable file gives no paths and one problem.
OutlineText ReadOutlineText(const std::string& fileName);

// Parses one path's data; false (and `path` unspecified) on anything it does
// not understand.
bool ParsePathData(const std::string& data, QPainterPath& path);
