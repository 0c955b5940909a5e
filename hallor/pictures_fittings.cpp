// Task type 5: pipe fittings (tee, elbow, straight and reducing couplings).
#include "hallor/picture.h"

namespace {

// A bead cap: the half circle standing out of a contour.
void Cap(double cx, double cy, double r, double towards) { ArcDeg(cx, cy, r, towards - 90, towards + 90); }

// The tee is split at its branch axis, x 160: the left half shows the outside, the right half a
// section with bores, threads and hatching. Strokes that belong to one half therefore start or
// stop at 160, and the hatched figures lie to the right of it.
void Tee() {
    UseThick();
    // Run with its beads.
    Seg(96, 22, 224, 22);
    Seg(96, 118, 107, 118);
    Seg(213, 118, 224, 118);
    for (double x : {80.0, 96.0, 224.0, 240.0}) Seg(x, 22, x, 118);
    // A bead is 16 units wide, so its cap has radius 8 and is centred midway between the bead's
    // two edges: 88 between 80 and 96, 232 between 224 and 240.
    Cap(88, 22, 8, 90);
    Cap(88, 118, 8, 270);
    Cap(232, 22, 8, 90);
    Cap(232, 118, 8, 270);
    // Branch with its bead and fillets.
    ArcDeg(107, 123, 5, 0, 90);
    ArcDeg(213, 123, 5, 90, 180);
    Seg(112, 123, 112, 150);
    Seg(208, 123, 208, 150);
    Seg(112, 134, 208, 134);
    Seg(112, 150, 208, 150);
    Cap(112, 142, 8, 180);
    Cap(208, 142, 8, 0);
    // Section half: bores and threads.
    Seg(160, 34, 208, 34);
    Seg(208, 38, 235, 38);
    Seg(208, 102, 235, 102);
    Seg(235, 38, 240, 33);
    Seg(235, 102, 240, 107);
    Seg(235, 38, 235, 102);
    Seg(208, 34, 208, 105);
    Seg(192, 118, 192, 145);
    Seg(192, 145, 197, 150);
    Seg(160, 145, 192, 145);
    Seg(160, 118, 192, 118);
    // The rounded edge where the two bores meet, from the run's thread line at y 105 round to the
    // branch's thread line at x 195.
    ArcDir(207.5, 117.5, 12.5, 207, 105, 195, 118);
    UseThin();
    Seg(160, 70, 112, 118);
    Seg(208, 34, 236, 34);
    Seg(208, 105, 236, 105);
    Seg(195, 118, 195, 145);
    Seg(160, 70, 195, 105);
    // Between HatchBegin and HatchEnd the calls add figures to a path instead of drawing, so
    // contours have to be drawn before or after, not in between. HatchEnd works with its own thin
    // pen, so a pen is selected again for the strokes that follow.
    HatchBegin();
    Loop({160, 22, 240, 22, 240, 33, 235, 38, 208, 38, 208, 34, 160, 34});
    HalfDiscFigure(232, 22, 8, 90);
    // The lower wall is built point by point because its outline contains a fillet, which Loop
    // cannot hold. ArcTo repeats the fillet at (213, 123) and carries the figure from (213, 118)
    // to (208, 123).
    MoveTo(235, 102);
    LineToPt(240, 107);
    LineToPt(240, 118);
    LineToPt(213, 118);
    ArcTo(213, 123, 5, 90, 180);
    LineToPt(208, 150);
    LineToPt(197, 150);
    LineToPt(192, 145);
    LineToPt(192, 118);
    LineToPt(195, 118);
    // This point stands in for the curve between the bores: it lies 12.0 units from (207.5,
    // 117.5), the centre of the arc of radius 12.5 drawn above.
    LineToPt(199, 109);
    LineToPt(207, 105);
    LineToPt(208, 102);
    CloseRegion();
    HalfDiscFigure(232, 118, 8, 270);
    HalfDiscFigure(208, 142, 8, 0);
    HatchEnd(HatchFalling, 8);
    UseCentre();
    Seg(75, 70, 248, 70);
    Seg(160, 17, 160, 155);
}

void Elbow() {
    UseThick();
    ArcDeg(175, 120, 102.5, 90, 180);
    ArcDeg(175, 120, 93, 90, 180);
    ArcDeg(175, 120, 9, 90, 180);
    ArcDeg(175, 120, 18.5, 90, 180);
    // Lower port.
    Seg(73, 120, 73, 150);
    Seg(166, 120, 166, 150);
    Seg(73, 150, 166, 150);
    Seg(73, 138, 166, 138);
    Cap(73, 144, 6, 180);
    Cap(166, 144, 6, 0);
    Seg(86, 120, 86, 145);
    Seg(153, 120, 153, 145);
    Seg(86, 145, 81, 150);
    Seg(153, 145, 158, 150);
    Seg(86, 145, 153, 145);
    Seg(86, 120, 153, 120);
    // Right port.
    Seg(175, 18, 205, 18);
    Seg(175, 111, 205, 111);
    Seg(193, 18, 193, 111);
    Cap(199, 18, 6, 90);
    Cap(199, 111, 6, 270);
    Seg(205, 18, 205, 27);
    Seg(205, 102, 205, 111);
    // Pipe screwed into it.
    Seg(175, 27, 175, 102);
    Seg(175, 27, 280, 27);
    Seg(175, 102, 275, 102);
    Seg(175, 39, 270, 39);
    Seg(175, 90, 262, 90);
    UseThin();
    Seg(82, 120, 82, 150);
    Seg(157, 120, 157, 150);
    // The break line that ends the pipe on the right. The pipe's hatch path repeats the same seven
    // points, so a change here has to be made there too.
    Bezier7({265, 27, 270, 33, 275, 38, 268, 65, 260, 91, 262, 96, 265, 102});
    Seg(175, 31, 205, 31);
    Seg(175, 98, 205, 98);
    // The collar's end face at x 205 is hidden behind the pipe between y 27 and 102, so that
    // stretch is dashed while the parts above and below it are solid.
    UseDashed();
    Seg(205, 27, 205, 102);
    HatchBegin();
    // The quarter ring of the outer wall: out along the outer arc, back
    // along the bore.
    MoveTo(175, 18);
    ArcTo(175, 120, 102.5, 90, 180);
    ArcTo(175, 120, 93, 180, 90);
    CloseRegion();
    // The inner wall and the right wall of the lower port form one figure: out along radius 18.5,
    // down the bore and its chamfer to y 150, up the outside at x 166 and back along radius 9 to
    // (175, 111), from where closing returns to the start.
    MoveTo(175, 101.5);
    ArcTo(175, 120, 18.5, 90, 180);
    LineToPt(156.5, 120);
    LineToPt(153, 120);
    LineToPt(153, 145);
    LineToPt(158, 150);
    LineToPt(166, 150);
    LineToPt(166, 120);
    ArcTo(175, 120, 9, 180, 90);
    CloseRegion();
    BoxFigure(175, 102, 205, 111);
    HalfDiscFigure(199, 111, 6, 270);
    HalfDiscFigure(166, 144, 6, 0);
    Loop({73, 120, 86, 120, 86, 145, 81, 150, 73, 150});
    HalfDiscFigure(73, 144, 6, 180);
    BoxFigure(175, 18, 205, 27);
    HalfDiscFigure(199, 18, 6, 90);
    HatchEnd(HatchFalling, 8);
    // HatchEnd hatches its whole path in one direction, so the pipe needs a path of its own; the
    // opposite slope sets it apart from the fitting.
    HatchBegin();
    MoveTo(175, 27);
    LineToPt(265, 27);
    BezierTo({265, 27, 270, 33, 275, 38, 268, 65, 260, 91, 262, 96, 265, 102});
    LineToPt(175, 102);
    CloseRegion();
    BoxFigure(175, 39, 280, 90);
    HatchEnd(HatchRising, 8);
    UseCentre();
    ArcDeg(175, 120, 55.5, 90, 180);
    Seg(120, 120, 120, 155);
    Seg(175, 65, 280, 65);
}

// The coupling is split along its axis, y 85: outside view above, section below. The inner bead
// edges at x 84 and 216 therefore stop at 85, while the end faces at 70 and 230 run the full
// height.
void StraightCoupling() {
    UseThick();
    Seg(84, 30, 118, 30);
    Seg(182, 30, 216, 30);
    Seg(84, 140, 120, 140);
    Seg(180, 140, 216, 140);
    for (double x : {70.0, 230.0}) Seg(x, 30, x, 140);
    Cap(77, 30, 7, 90);
    Cap(223, 30, 7, 90);
    Cap(77, 140, 7, 270);
    Cap(223, 140, 7, 270);
    Run({118, 33, 123, 24, 177, 24, 182, 33});
    Seg(118, 30, 118, 33);
    Seg(182, 30, 182, 33);
    Run({120, 140, 123, 146, 177, 146, 180, 140});
    Run({118, 85, 123, 81, 177, 81, 182, 85});
    Seg(84, 30, 84, 85);
    Seg(216, 30, 216, 85);
    Seg(75, 127, 225, 127);
    Seg(70, 132, 75, 127);
    Seg(225, 127, 230, 132);
    Seg(75, 85, 75, 127);
    Seg(225, 85, 225, 127);
    UseThin();
    Seg(123, 32, 177, 32);
    Seg(73, 130, 226, 130);
    HatchBegin();
    Loop({70, 132, 75, 127, 225, 127, 230, 132, 230, 140, 180, 140, 177, 146, 123, 146, 120, 140, 70, 140});
    HalfDiscFigure(77, 140, 7, 270);
    HalfDiscFigure(223, 140, 7, 270);
    HatchEnd(HatchFalling, 8);
    UseCentre();
    Seg(65, 85, 235, 85);
}

// Also split along y 85, with the section below. The bore steps from 135 at the wide end through a
// groove at 139, which continues the thread line, and a cone down to 110 at the narrow end.
void ReducingCoupling() {
    UseThick();
    Seg(102, 22, 165, 22);
    Seg(102, 147, 165, 147);
    Seg(90, 22, 90, 147);
    Seg(102, 22, 102, 85);
    Cap(96, 22, 6, 90);
    Cap(96, 147, 6, 270);
    // Two arcs of radius 10 with a short straight between them lead from the wide contour at y 22
    // to the narrow one at 47: (165, 22) to (175, 32), down to 37, then on to (185, 47).
    ArcDeg(165, 32, 10, 0, 90);
    Seg(175, 32, 175, 37);
    ArcDeg(185, 37, 10, 180, 270);
    ArcDeg(165, 137, 10, 270, 360);
    Seg(175, 132, 175, 137);
    ArcDeg(185, 132, 10, 90, 180);
    Seg(185, 47, 240, 47);
    Seg(185, 122, 240, 122);
    Seg(240, 47, 240, 115);
    Seg(228, 47, 228, 85);
    Cap(234, 47, 6, 90);
    Cap(234, 122, 6, 270);
    Seg(95, 135, 141, 135);
    Seg(95, 135, 90, 140);
    Seg(95, 85, 95, 135);
    Seg(141, 85, 141, 139);
    Seg(141, 139, 154, 139);
    Seg(154, 85, 154, 139);
    Seg(154, 139, 171, 120);
    ArcDir(189.5, 120, 18.5, 184, 114, 171, 120);
    Seg(189, 110, 235, 110);
    Seg(235, 110, 240, 115);
    Seg(235, 85, 235, 110);
    Seg(189, 85, 189, 114);
    UseThin();
    Seg(168, 26, 168, 85);
    Seg(179, 40, 179, 85);
    Seg(90, 139, 141, 139);
    Seg(174, 85, 174, 117);
    Seg(189, 114, 240, 114);
    HatchBegin();
    // Loop takes straight lines, so the rounded shoulder is followed by a few points; (172, 144),
    // for instance, lies 9.9 units from (165, 137), the centre of an arc of radius 10.
    Loop({90,  140, 95,  135, 141, 135, 141, 139, 154, 139, 171, 120, 178, 115, 184, 114, 189, 110, 235, 110,
          240, 115, 240, 122, 185, 122, 179, 120, 176, 126, 175, 132, 175, 137, 172, 144, 165, 147, 90,  147});
    HalfDiscFigure(96, 147, 6, 270);
    HalfDiscFigure(234, 122, 6, 270);
    HatchEnd(HatchFalling, 8);
    UseCentre();
    Seg(85, 85, 250, 85);
}

}  // namespace

// The frame is drawn here rather than through DrawPlaceBox, so the origin must be set before Box,
// whose corners are offsets from it. A state other than 0 or 1 selects no brush, and the box is
// filled with the one already in force.
void DrawFittingItem(short state, short place) {
    Select(ThinPen(DarkRed));
    if (state == 0) Select(ColorBrush(White));
    else if (state == 1) Select(AnswerHighlightBrush);
    SetPictureOriginToPlace(place);
    Box(0, 0, 320, 165);
    SelectTextColour(BlackText);
    switch (TaskAnswers[34 + place]) {
    case 1: Tee(); break;
    case 2: Elbow(); break;
    case 3: StraightCoupling(); break;
    case 4: ReducingCoupling(); break;
    default: break;
    }
}
