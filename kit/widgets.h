// Exercise widgets, in design units: positions and the layout (Answers)
// alike, scaled when drawn.
#pragma once

#include "kit/palette.h"

// The answer band across the lower part of the screen, with its two rules;
// the upper rule in the thin pen of base colour `ruleColour` (DarkRed over
// answer boxes and statement rows, Grey over the naming board).
void DrawAnswerBand(Colour ruleColour);
// The "готово" button, at the bottom right of the screen (design 708-782 by
// 520-550) or at its top right (50-80).
enum class DoneButtonCorner { BottomRight, TopRight };
void DrawDoneButton(DoneButtonCorner corner);
void DrawHintStartButton(int state);
void DrawAnswerSlots4();
void DrawAnswerSlots6();
// A red line across statement row k (Answers.rowTop[k]), dy below its top,
// from x1 to x2.
void StrikeAnswerRow(int k, double dy, double x1, double x2);
void DrawNamingBoard();
// The white frame of a question's picture, from design x left to right and
// from the top of the answer column (Answers.top) down to bottomGap design
// units above the screen's bottom edge, in the pen and brush in force.
void DrawPictureFrame(double left, double right, double bottomGap = 30);
void DrawSectionAnswerCard(int highlight, int card);
