// Exercise widgets, in design units: positions and the layout (AnswerLayout)
// alike, scaled when drawn.  The answer boards and the "готово" button stand
// in kit/exercise.h, each with its layout, hit test and pressed look.
#pragma once

#include "kit/palette.h"

// The answer band across the lower part of the screen, with its two rules;
// the upper rule in the thin pen of base colour `ruleColour` (DarkRed over
// answer boxes and statement rows, Grey over the naming board).
void DrawAnswerBand(Colour ruleColour);
// 10.22's two buttons, "подсказка" and "старт": state 0 and 1 the first
// raised and pressed, 2 and 3 the second raised and pressed.
void DrawHintStartButton(int state);
// A red line across statement row k (AnswerLayout().rowTop8[k]), dy below its top,
// from x1 to x2.
void StrikeAnswerRow(int k, double dy, double x1, double x2);
// The white frame of a question's picture, from design x left to right and
// from the top of the answer column (AnswerLayout().top) down to bottomGap design
// units above the screen's bottom edge, in the pen and brush in force.
void DrawPictureFrame(double left, double right, double bottomGap = 30);
// 9.15's answer card `card` (1 to 3) with the stage text it holds
// (AnswerFlags[10 + card]): on a white fill (highlight 0), highlighted (1),
// or in the fill in force (2).
void DrawSectionAnswerCard(int highlight, int card);
