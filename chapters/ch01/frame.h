// The frame of the chapter's planes given by their traces (1.12, 1.13): the
// origin of the oblique sketch, and the axes of the drawing about (OriginX,
// OriginY) with their names.
#pragma once

// The sketch's origin 0 at design (310, 100) (WorkX1, WorkY1) and the end 1
// of its X axis 80 units to the left; Length1 = 80.
void SetSketchOrigin();

// The axes X and Z-Y of the drawing in ThinPen 0 (left selected): X from
// 170 design units left of OriginX to 180 right, Z-Y 180 up and down.
void DrawingAxes();

// The names of the drawing's axes in the 18-unit label font: X, and Z, Y
// and Y when all, in the text colour in force.
void DrawingAxisNames(bool all);
