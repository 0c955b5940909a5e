// Task type 6: pins, set screws, a stud joint in four stages, a wing nut.
#include <cmath>

#include "hallor/picture.h"

namespace {

// The slope k is that of the line on the screen, in device pixels: 0.01 serves for horizontal
// dimension lines and 200 for vertical ones, which have no finite slope. The head's length follows
// ScaleY in both cases.
void DimArrow(double x, double y, double k, int side) { DrawArrowHead(PX(x), PY(y), k, 8 * ScaleY, side, 2); }

void Pins() {
    UseThick();
    Run({40, 57, 120, 57, 120, 43, 40, 43, 40, 57});
    Run({40, 42.5, 36, 45, 36, 55, 40, 56.9});
    Run({120, 42.5, 124, 45, 124, 55, 120, 56.9});
    // The taper is drawn far steeper than its label says, so that it can be seen: the width grows
    // from 14 (108 to 122) to 30 (100 to 130) over 80 units, which is 1:5 beside the text 1:50.
    Run({40, 122, 40, 108, 120, 100, 120, 130, 40, 122});
    Run({40, 122, 36, 118, 36, 112, 40, 108});
    Run({120, 130, 124, 126, 124, 104, 120, 100});
    Seg(205, 35, 275, 35);
    Seg(205, 35, 205, 65);
    Seg(275, 35, 275, 65);
    Seg(205, 65, 200, 75);
    Seg(275, 65, 280, 75);
    Seg(200, 75, 200, 120);
    Seg(280, 75, 280, 120);
    Seg(200, 120, 173, 120);
    Seg(280, 120, 307, 120);
    Seg(173, 120, 173, 135);
    Seg(307, 120, 307, 135);
    Seg(173, 135, 307, 135);
    Seg(215, 35, 215, 75);
    Seg(265, 69, 265, 75);
    Seg(215, 75, 265, 75);
    Seg(220, 75, 220, 135);
    Seg(260, 75, 260, 135);
    Seg(228, 35, 228, 75);
    Seg(252, 35, 252, 75);
    Seg(260.5, 35, 260.5, 65);
    Seg(269.5, 35, 269.5, 65);
    Seg(260.5, 65, 269.5, 65);
    Run({260.5, 65, 265, 69, 269.5, 65});
    Seg(260.5, 37, 269.5, 37);
    Seg(260.5, 63, 269.5, 63);
    for (double x : {183.0, 191.0, 297.0, 289.0}) Seg(x, 120, x, 135);
    UseThin();
    // The brush is chosen before the arrow heads and stays selected through the rest of the
    // dimensions.
    Select(ColorBrush(Black));
    Seg(36, 45, 36, 18);
    Seg(124, 45, 124, 18);
    Seg(36, 23, 124, 23);
    DimArrow(36, 23, 0.01, 1);
    DimArrow(124, 23, 0.01, 0);
    Seg(120, 43, 155, 43);
    Seg(120, 57, 155, 57);
    // The gap from 43 to 57 is 14 units, too narrow for two heads of 8. The line therefore runs on
    // past both ends, and the side arguments are swapped compared with those at y 130 and 100,
    // where 30 units leave room for the heads inside.
    Seg(150, 72, 150, 13);
    DimArrow(150, 57, 200, 1);
    DimArrow(150, 43, 200, 0);
    DrawCircleWithDiameter(PX(142), PY(29), 1, 4 * ScaleY);
    Seg(36, 110, 36, 83);
    Seg(124, 102, 124, 83);
    Seg(36, 88, 124, 88);
    DimArrow(36, 88, 0.01, 1);
    DimArrow(124, 88, 0.01, 0);
    Seg(120, 100, 155, 100);
    Seg(120, 130, 155, 130);
    Seg(150, 130, 150, 100);
    DimArrow(150, 130, 200, 0);
    DimArrow(150, 100, 200, 1);
    DrawCircleWithDiameter(PX(142), PY(121), 1, 4 * ScaleY);
    Run({88, 126.8, 58, 156.8, 8, 156.8});
    // The leader falls 30 units for 30 to the left, which on the screen is a slope of -ScaleY /
    // ScaleX; a plain -1 would fit only equal factors.
    DimArrow(88, 126.8, -ScaleY / ScaleX, 0);
    DrawWedgeMark(PX(25), PY(146.8), -0.01, 3.2 * ScaleY, -4);
    Seg(224.8, 35, 224.8, 75);
    Seg(255, 35, 255, 75);
    HatchBegin();
    // The outline stops at x 191 and a separate figure resumes at 183, which leaves the hole in
    // the flange between them unhatched. The right side does the same between 289 and 297.
    Loop({205, 35, 205, 65, 200, 75, 200, 120, 191, 120, 191, 135, 220, 135, 220, 75, 215, 75, 215, 35});
    Loop({183, 120, 173, 120, 173, 135, 183, 135});
    Loop({275, 35,  275, 65, 280, 75, 280, 120, 289,   120, 289,   135,
          260, 135, 260, 75, 265, 75, 265, 69,  269.5, 65,  269.5, 35});
    Loop({297, 120, 307, 120, 307, 135, 297, 135});
    HatchEnd(HatchFalling, 8);
    HatchBegin();
    Loop({215, 35, 215, 75, 228, 75, 228, 35});
    // The figure goes round the small pin, along x 260.5 and its tip at (265, 69), so that the pin
    // stays unhatched. The other slope and the closer step of 6 mark this inner part off from the
    // outer one.
    Loop({265, 69, 265, 75, 252, 75, 252, 35, 260.5, 35, 260.5, 65});
    HatchEnd(HatchRising, 6);
    UseCentre();
    Seg(32, 50, 130, 50);
    Seg(32, 115, 130, 115);
    Seg(240, 30, 240, 143);
    Seg(264.8, 30, 264.8, 69);
    Seg(187, 115, 187, 140);
    Seg(293, 115, 293, 140);
    SelectTextColour(BlackText);
    SelectTestFont(0, DevY(16), Times, Italic);
    PlaceLabel(80, 8, "L");
    PlaceLabel(80, 73, "L");
    PlaceLabel(30, 138.8, "1:50");
    ReleaseTestFont();
    SelectTestFont(900, DevY(16), Times, Italic);
    PlaceLabel(132, 22, "d");
    PlaceLabel(132, 114, "d");
    ReleaseTestFont();
}

// Three joints stand side by side, each with a screw whose point meets the shaft: in a sleeve with
// a nut outside it on the left, sunk into a cone in the middle, and set on the joint line of shaft
// and sleeve on the right.
void SetScrews() {
    UseThick();
    Seg(40, 40, 40, 130);
    Seg(90, 40, 90, 135);
    Run({45, 40, 40, 45, 90, 45, 85, 40});
    Seg(90, 60, 40, 60);
    Seg(90, 70, 40, 70);
    Seg(83, 60, 83, 70);
    Seg(47, 60, 47, 70);
    Run({107, 40, 23, 40, 23, 120, 40, 120});
    Run({90, 120, 107, 120, 107, 75, 113, 75, 113, 55, 107, 55, 107, 40});
    Seg(113, 58.5, 90, 58.5);
    Seg(113, 71.5, 90, 71.5);
    Seg(90, 69, 83, 66.5);
    Seg(90, 61, 83, 63.5);
    Seg(113, 57, 120, 57);
    Seg(113, 73, 120, 73);
    Seg(113, 65, 120, 65);
    Seg(123, 70, 123, 60);
    Run({120, 65, 123, 60, 120, 57});
    Run({120, 65, 123, 70, 120, 73});
    Seg(213, 40, 178, 40);
    Run({168, 40, 143, 40, 143, 100, 213, 100, 213, 85});
    Seg(213, 55, 213, 40);
    Seg(143, 85, 220, 85);
    Seg(143, 55, 218, 55);
    Run({143, 60, 148, 55, 148, 85, 143, 80});
    Seg(168, 38, 168, 55);
    Seg(178, 38, 178, 55);
    Run({178, 55, 172.5, 60, 168, 55});
    Seg(178, 38, 168, 38);
    // The radius is worked out in device pixels from the offsets 5 across and 2 down, since the
    // two axes scale differently; with both factors 1 it is about 5.39. The line below uses the
    // same r and so starts at the crown of the arc.
    double r = std::sqrt(std::pow(5 * ScaleX, 2) + std::pow(2 * ScaleY, 2));
    DrawCircleArcBetweenSlopes(PX(173), PY(38), r, 0, 0, 1);
    DrawLine(PX(173), PY(38) - r, PX(173), PY(40));
    Run({253, 40, 303, 40, 303, 120, 283, 120, 283, 80});
    Seg(290, 80, 253, 80);
    Seg(290, 80, 290, 73);
    Seg(275, 80, 275, 40);
    Seg(283, 120, 253, 120);
    Seg(285, 43, 285, 68);
    Seg(295, 43, 295, 68);
    Seg(295, 68, 285, 68);
    Run({295, 68, 290, 73, 285, 68});
    Seg(295, 43, 285, 43);
    Seg(287, 43, 287, 40);
    Seg(293, 43, 293, 40);
    Seg(290, 43, 290, 48);
    UseThin();
    Seg(113, 60.5, 90, 60.5);
    Seg(113, 69.2, 90, 69.2);
    Seg(169.8, 38, 169.8, 55);
    Seg(175.5, 38, 175.5, 55);
    // The first curve bounds the local cut in the shaft round the screw's point. The other two
    // close broken shaft ends and must meet the contours they finish: (40, 130) to (90, 135) and
    // (218, 55) to (220, 85).
    Bezier7({158, 55, 168, 65, 173, 68, 178, 67, 183, 64, 188, 60, 191, 55});
    Bezier7({40, 130, 45, 129, 55, 128, 65, 135, 75, 137, 85, 136, 90, 135});
    Bezier7({218, 55, 220, 58, 215, 65, 218, 70, 219, 75, 221, 82, 220, 85});
    Seg(293, 43, 293, 68);
    Seg(287, 43, 287, 68);
    Seg(295, 43, 295, 40);
    Seg(284.5, 43, 284.5, 40);
    HatchBegin();
    BoxFigure(23, 40, 40, 120);
    // This figure and the next keep clear of the band from y 58.5 to 71.5, where the screw passes
    // through the wall.
    Loop({90, 58.5, 113, 58.5, 113, 55, 107, 55, 107, 40, 90, 40});
    Loop({90, 71.5, 113, 71.5, 113, 75, 107, 75, 107, 120, 90, 120, 90, 71.5});
    BoxFigure(143, 85, 213, 100);
    BoxFigure(143, 40, 168, 55);
    BoxFigure(178, 40, 213, 55);
    // The sleeve's hatch follows the right half of the screw, down to its tip at (290, 73), and
    // the shaft's figure in the next path follows the left half. The screw between them stays
    // blank.
    Loop({293, 40, 293, 43, 295, 43, 295, 68, 290, 73, 290, 80, 283, 80, 283, 120, 303, 120, 303, 40});
    HatchEnd(HatchFalling, 8);
    HatchBegin();
    // The cut starts on the break curve at (158, 55), follows it to (191, 55) and returns under
    // the screw, dipping to (173, 60) to leave out the conical point.
    MoveTo(158, 55);
    BezierTo({158, 55, 168, 65, 173, 68, 178, 67, 183, 64, 188, 60, 191, 55});
    LineToPt(178, 55);
    LineToPt(173, 60);
    LineToPt(168, 55);
    CloseRegion();
    Loop({287, 40, 287, 43, 285, 43, 285, 68, 290, 73, 290, 80, 275, 80, 275, 40});
    HatchEnd(HatchRising, 6);
    UseCentre();
    Seg(65, 35, 65, 140);
    Seg(82, 65, 128, 65);
    Seg(138, 70, 228, 70);
    Seg(172.5, 35, 172.5, 65);
    Seg(253, 125, 253, 32);
    Seg(290, 73, 290, 32);
}

// The chamfer arc of one face of the nut in stage 4: the circle centred on
// the vertical through M that passes through M and E, from E to its mirror
// image over M (device pixels).
void NutChamferArc(double mx, double my, double ex, double ey) {
    // Setting the distance from the centre (mx, cy) to E equal to cy - my gives this formula. For
    // M (262, 53) and E (273, 58), cy is (121 + 3364 - 2809) / 10 = 67.6 and r is 14.6. E must lie
    // below M: equal heights would divide by zero.
    double cy = ((mx - ex) * (mx - ex) + ey * ey - my * my) / (2 * (ey - my));
    double r = cy - my;
    // E may be on either side of M. Arc runs counter-clockwise by default, so the right end is
    // passed as the start and the left one as the end, which takes the arc over the top through M.
    double left = ex < mx ? ex : 2 * mx - ex;
    double right = ex < mx ? 2 * mx - ex : ex;
    Arc(ScreenDC, Trunc(mx - r), Trunc(cy - r), Trunc(mx + r), Trunc(cy + r), Trunc(right), Trunc(ey), Trunc(left),
        Trunc(ey));
}

// Four stages on axes 75 units apart: the stud above its drilled hole, screwed in, with the upper
// part laid over it, and with washer and nut. The stud is 90 long; in stage 0 it hangs from y 10
// to 100, and later it sits at 45 to 135, 25 units below the surface at 110.
void StudStages() {
    static const double axes[4] = {48, 123, 198, 273};
    UseThick();
    for (int stage = 0; stage < 4; ++stage) {
        double c = axes[stage], t = stage == 0 ? 10 : 45, y0 = stage == 0 ? 110 : 135;
        // The stud's outside diameter is measured with ScaleY.
        double lo = c - 8 - YX(3), hi = c + 8 + YX(3.5);
        Seg(c - 30, 110, c + 30, 110);
        // In the later stages the stud fills the hole down to 135, so the bare wall starts there
        // instead of at the surface.
        Seg(c - 8, y0, c - 8, 145);
        Seg(c + 8, y0, c + 8, 145);
        Seg(c - 8, 145, c + 8, 145);
        Run({c - 8, 145, c, 150, c + 8, 145});
        Seg(c + 11, 140, c - 11, 140);
        // In the last stage the nut and washer cover the stud from y 53 to 75, so its edges are
        // drawn in two pieces; the thin thread lines below are broken at the same heights.
        if (stage < 3) {
            Seg(lo, t + 87, lo, t + 3);
            Seg(hi, t + 87, hi, t + 3);
        } else {
            Seg(lo, 132, lo, 75);
            Seg(lo, 53, lo, 48);
            Seg(hi, 132, hi, 75);
            Seg(hi, 53, hi, 48);
        }
        Seg(c - 8, t, c + 8, t);
        Seg(c - 8, t + 90, c + 8, t + 90);
        Run({c + 8, t, c + 11.5, t + 3, c - 11, t + 3, c - 8, t});
        Run({c + 8, t + 90, c + 11, t + 87, c - 11, t + 87, c - 8, t + 90});
        Seg(lo, t + 40, hi, t + 40);
        // The end of the lower thread, t + 65. In the later stages that is 110, level with the
        // surface, where the line is already drawn.
        if (stage == 0) Seg(lo, 75, hi, 75);
    }
    Seg(168, 75, 187, 75);
    Seg(209, 75, 228, 75);
    Seg(183, 75, 183, 110);
    Seg(213, 75, 213, 110);
    Seg(243, 75, 303, 75);
    Seg(258, 75, 258, 110);
    Seg(288, 75, 288, 110);
    Run({248, 75, 248, 70, 298, 70, 298, 75});
    Seg(251, 70, 251, 53);
    Seg(295, 70, 295, 53);
    Seg(273, 70, 273, 58);
    Seg(251, 53, 295, 53);
    // The nut's edge at x 273 is the shared corner of both faces. With equal factors the peaks are
    // at 262 and 284, and mirroring 273 over them gives 251 and 295, the outer edges of the nut.
    NutChamferArc(PX(258 + YX(4)), PY(53), PX(273), PY(58));
    NutChamferArc(PX(288 - YX(4)), PY(53), PX(273), PY(58));
    UseThin();
    for (int stage = 0; stage < 4; ++stage) {
        double c = axes[stage], t = stage == 0 ? 10 : 45;
        if (stage == 0) {
            Seg(c - 11.5, 110, c - 11.5, 140);
            Seg(c + 11, 110, c + 11, 140);
        } else {
            // The 13 units are measured with ScaleX. With equal factors the line starts at 132,
            // level with the stud's lower chamfer edge, t + 87.
            Seg(c - 11.5, 145 - XY(13), c - 11.5, 140);
            Seg(c + 11, 145 - XY(13), c + 11, 140);
        }
        Seg(c - 8, t + 90, c - 8, t + 65);
        Seg(c + 8, t + 90, c + 8, t + 65);
        if (stage < 3) {
            Seg(c - 8, t + 40, c - 8, t);
            Seg(c + 8, t + 40, c + 8, t);
        } else {
            Seg(c - 8, 85, c - 8, 75);
            Seg(c - 8, 53, c - 8, 45);
            Seg(c + 8, 85, c + 8, 75);
            Seg(c + 8, 53, c + 8, 45);
        }
    }
    HatchBegin();
    Loop({18, 110, 18, 158, 78, 158, 78, 110, 56, 110, 56, 145, 48, 150, 40, 145, 40, 110});
    for (int stage = 1; stage < 4; ++stage) {
        double c = axes[stage];
        // These are the same sums as for the contours above; changing one pair alone would pull
        // the hatching away from the stud's edge.
        double lo = c - 8 - YX(3), hi = c + 8 + YX(3.5);
        // The figure goes down one side of the stud to its chamfer, round the empty bottom of the
        // hole and up the other side, so the stud itself stays blank.
        Loop({c - 30, 110,   c - 30, 158, c + 30, 158,   c + 30, 110,   hi,  110, hi,  132, c + 8,
              135,    c + 8, 145,    c,   150,    c - 8, 145,    c - 8, 135, lo,  132, lo,  110});
    }
    HatchEnd(HatchFalling, 7);
    // The upper part lies on both sides of its clearance hole in stages 2 and 3. It is hatched the
    // other way because it is a separate piece from the block.
    HatchBegin();
    BoxFigure(168, 75, 183, 110);
    BoxFigure(213, 75, 228, 110);
    BoxFigure(243, 75, 258, 110);
    BoxFigure(288, 75, 303, 110);
    HatchEnd(HatchRising, 6);
    UseCentre();
    Seg(48, 158, 48, 7);
    Seg(123, 158, 123, 40);
    Seg(198, 158, 198, 40);
    Seg(273, 158, 273, 40);
}

void WingNut() {
    UseThick();
    Seg(69.5, 120, 150.5, 120);
    Seg(80.75, 79.5, 139.25, 79.5);
    Seg(69.5, 120, 80.75, 79.5);
    Seg(150.5, 120, 139.25, 79.5);
    // The lobes: arcs between the tangent points from the body's corners.
    double r = 27 * ScaleY;
    // The circle's centre is set r pixels in from design x 20 or 200, so the outer edges of the
    // wings stay there whatever the two scale factors are.
    for (int side = 0; side < 2; ++side) {
        double cx = side == 0 ? PX(20) + r : PX(200) - r, cy = PY(66);
        double topX = side == 0 ? PX(80.75) : PX(139.25);
        double baseX = side == 0 ? PX(69.5) : PX(150.5);
        // The right wing takes the mirror images of the left wing's points.
        const Crossings fromTop = EllipseTangentsFromPoint({cx, cy}, r, r, {topX, PY(79.5)});
        const Crossings fromBase = EllipseTangentsFromPoint({cx, cy}, r, r, {baseX, PY(120)});
        const Pt t1 = side == 0 ? fromTop.a : fromTop.b;
        const Pt t2 = side == 0 ? fromBase.b : fromBase.a;
        // Arc goes counter-clockwise, and mirroring reverses the sense of travel. The left lobe
        // therefore runs from the top tangent point to the base one and the right lobe the other
        // way; with the ends swapped, the short inner part would be drawn.
        if (side == 0)
            Arc(ScreenDC, Trunc(cx - r), Trunc(cy - r), Trunc(cx + r), Trunc(cy + r), Trunc(t1.x), Trunc(t1.y),
                Trunc(t2.x), Trunc(t2.y));
        else
            Arc(ScreenDC, Trunc(cx - r), Trunc(cy - r), Trunc(cx + r), Trunc(cy + r), Trunc(t2.x), Trunc(t2.y),
                Trunc(t1.x), Trunc(t1.y));
        DrawLine(topX, PY(79.5), t1.x, t1.y);
        DrawLine(baseX, PY(120), t2.x, t2.y);
    }
    Run({94.25, 79.5, 94.25, 115, 89.25, 120});
    Run({125.75, 79.5, 125.75, 115, 130.75, 120});
    Seg(94.25, 115, 125.75, 115);
    // In the side view the body's top edge stops where the wing crosses it. The wing widens from
    // 260.4 at y 39 to 267.15 at 120, which gives 263.775 at 79.5, and 246.225 on the other side
    // of the axis at 255.
    Run({214.5, 120, 295.5, 120, 284.25, 79.5, 263.775, 79.5});
    Run({246.225, 79.5, 225.75, 79.5, 214.5, 120});
    Run({242.85, 120, 249.6, 39, 260.4, 39, 267.15, 120});
    UseThin();
    Seg(90.75, 79.5, 90.75, 117);
    Seg(128.75, 79.5, 128.75, 117);
    HatchBegin();
    Loop({94.25, 79.5, 80.75, 79.5, 69.5, 120, 89.25, 120, 94.25, 115});
    Loop({125.75, 79.5, 139.25, 79.5, 150.5, 120, 130.75, 120, 125.75, 115});
    HatchEnd(HatchRising, 6);
    UseCentre();
    Seg(110, 125, 110, 34);
    Seg(255, 125, 255, 34);
}

}  // namespace

// Place p reads its picture number from entry 38 + p, so place 1 uses entry 39. Numbers outside 1
// to 4 leave just the box.
void DrawFixingItem(short state, short place) {
    DrawPlaceBox(state, place);
    switch (TaskAnswers[38 + place]) {
    case 1: Pins(); break;
    case 2: SetScrews(); break;
    case 3: StudStages(); break;
    case 4: WingNut(); break;
    default: break;
    }
}
