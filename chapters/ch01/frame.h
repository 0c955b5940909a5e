// The frame of the chapter's planes given by their traces (1.12, 1.13): the
// origin of the oblique sketch, and the axes of the drawing about its
// origin with their names.
#pragma once

#include "kit/fonts.h"
#include "kit/point.h"

class View;

// The letter П of the picture plane of 1.1 and 1.2 at design (555, 430),
// black, in the 32-unit face.
void PicturePlaneLetter();

// The entries of the spatial sketch of 1.12 that lead its figures' own
// tables: its origin O and the ends of its X, Z and Y axes (SetSketchOrigin
// sets the first two, each figure the ends of Z and Y); a figure's own
// points follow from SketchEntryCount on.
enum SketchEntry : int { SketchO, SketchX, SketchZ, SketchY, SketchEntryCount };

// Over an illustration's own table in design units: the sketch's origin O
// at (310, 100) and the end of its X axis 80 units to the left in entries
// SketchO and SketchX of `sketch`; the drawing's axes and their names about
// the design point `origin`.
void SetSketchOrigin(const View& sketch);
void DrawingAxes(const View& view, Pt origin);
void DrawingAxisNames(const View& view, Pt origin, bool all);
// Entry i of a design-unit table := entry `from` plus (dx, dy); the label
// `text` at entry e plus a design offset, in the font selected.
void OffsetEntry(const View& view, int i, int from, double dx, double dy);
void LabelAtEntry(const View& view, int e, double dx, double dy, const char* text);
