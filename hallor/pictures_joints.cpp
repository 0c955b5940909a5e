// Task type 8: simplified and conventional drawings of threaded joints.
#include <cmath>

#include "hallor/picture.h"

namespace {

// A slot of a screw head seen from above: a wide stroke at 45 degrees on
// the screen, of the given half-length (times ScaleY).
void Slot45(double cx, double cy, double half) {
    // Both offsets come from ScaleY, so the stroke keeps 45 degrees where ScaleX differs. With
    // half 17 each offset is 17 / 1.414, about 12 units, and the whole stroke is 34 long. Device y
    // grows downwards, so it runs from lower left to upper right.
    double d = half * ScaleY / std::sqrt(2.0);
    DrawLine(PX(cx) - d, PY(cy) + d, PX(cx) + d, PY(cy) - d);
}

// A hexagon with two corners on the horizontal line through (cx, cy).
// The half-widths are lengths of ScaleY, so the hexagon keeps its shape.
void Hexagon(double cx, double cy, double r) {
    // With r 20 the flats lie 17.32 above and below cy, and the corners stand YX(20) and YX(10)
    // from cx. The side views repeat these two widths for the head's sides and inner edges, so a
    // new r has to be carried over there.
    double s = r * std::sin(60 * Pi / 180), w = YX(r), h = YX(r / 2);
    Run({cx - w, cy, cx - h, cy - s, cx + h, cy - s, cx + w, cy, cx + h, cy + s, cx - h, cy + s, cx - w, cy});
}

// The lines are grouped by pen and not by object, so a screw's outline, thread roots, axis and
// slot stand far apart and have to be moved together.
void ScrewJoints() {
    UseThick();
    // Hexagon-head screw with a washer.
    Seg(20, 28, 100, 28);
    // The joint line between the two parts breaks from 49 to 71, where the shank stands in front
    // of it.
    Seg(20, 53, 49, 53);
    Seg(71, 53, 100, 53);
    Run({49, 28, 49, 85, 71, 85, 71, 28});
    Run({34, 28, 34, 24, 86, 24, 86, 28});
    Run({60 - YX(20), 24, 60 - YX(20), 8, 60 + YX(20), 8, 60 + YX(20), 24});
    Seg(60 + YX(10), 24, 60 + YX(10), 8);
    Seg(60 - YX(10), 24, 60 - YX(10), 8);
    Hexagon(60, 130, 20);
    Seg(20, 106, 100, 106);
    Seg(20, 154, 100, 154);
    // Round-head slotted screw.
    Seg(120, 28, 200, 28);
    Seg(120, 53, 149, 53);
    Seg(171, 53, 200, 53);
    Run({149, 28, 149, 85, 171, 85, 171, 28});
    // The radius 18 returns in the ring of the view from above; the slot there has half-length 17,
    // so it ends just inside the rim.
    ArcDeg(160, 28, 18, 0, 180);
    Ring(160, 130, 18);
    Seg(120, 106, 200, 106);
    Seg(120, 154, 200, 154);
    // Conventional representation.
    Seg(220, 28, 300, 28);
    Seg(220, 53, 300, 53);
    Ring(260, 130, 12);
    UseThin();
    Seg(52, 85, 52, 28);
    Seg(67.5, 85, 67.5, 28);
    Seg(152, 85, 152, 28);
    Seg(167.5, 85, 167.5, 28);
    Bezier7({20, 106, 23, 118, 27, 124, 22, 130, 18, 136, 16, 142, 20, 154});
    Bezier7({100, 106, 103, 118, 105, 124, 100, 130, 97, 136, 95, 142, 100, 154});
    Bezier7({200, 106, 203, 118, 207, 124, 202, 130, 198, 136, 196, 142, 200, 154});
    Bezier7({120, 106, 123, 118, 125, 124, 120, 130, 117, 136, 115, 142, 120, 154});
    HatchBegin();
    BoxFigure(20, 28, 49, 53);
    BoxFigure(71, 28, 100, 53);
    BoxFigure(120, 28, 149, 53);
    BoxFigure(171, 28, 200, 53);
    BoxFigure(220, 28, 300, 53);
    HatchEnd(HatchRising, 8);
    HatchBegin();
    // The box of the shank lies inside the box of the lower part. Under an even-odd fill the
    // shared area counts twice and stays blank, so the screw is left unhatched. The box at 220 has
    // no inner box and is hatched right across.
    BoxFigure(20, 53, 100, 95);
    BoxFigure(49, 53, 71, 85);
    BoxFigure(120, 53, 200, 95);
    BoxFigure(149, 53, 171, 85);
    BoxFigure(220, 53, 300, 95);
    HatchEnd(HatchFalling, 8);
    UseCentre();
    Seg(60, 3, 60, 90);
    Seg(60, 108, 60, 152);
    // 50 and 70 are the axis x 60 less and plus 10, so the centre line passes the hexagon's
    // corners by 10 on both sides.
    Seg(50 - YX(20), 130, 70 + YX(20), 130);
    Seg(160, 3, 160, 90);
    Seg(160, 108, 160, 152);
    Seg(150 - YX(20), 130, 170 + YX(20), 130);
    Seg(245, 130, 275, 130);
    Seg(260, 115, 260, 145);
    UseWide();
    Seg(160, 11, 160, 20);
    Slot45(160, 130, 17);
    Seg(260, 21, 260, 85);
    Seg(248, 21, 272, 21);
    Slot45(260, 130, 11);
}

void SunkHeads() {
    UseThick();
    Seg(20, 19, 100, 19);
    Seg(20, 44, 49, 44);
    Seg(71, 44, 100, 44);
    Run({60 - YX(16), 19, 60 - YX(16), 33, 60 + YX(16), 33, 60 + YX(16), 19});
    Run({49, 33, 49, 79, 71, 79, 71, 33});
    Ring(60, 124, 16);
    Seg(20, 99, 100, 99);
    Seg(20, 149, 100, 149);
    Seg(120, 19, 200, 19);
    Seg(120, 44, 149, 44);
    Seg(171, 44, 200, 44);
    Run({149, 28, 149, 79, 171, 79, 171, 28, 149, 28});
    Seg(149, 28, 140, 19);
    Seg(171, 28, 180, 19);
    Ring(160, 124, 20);
    Seg(120, 99, 200, 99);
    Seg(120, 149, 200, 149);
    Seg(220, 19, 300, 19);
    Seg(220, 44, 300, 44);
    Ring(260, 124, 12);
    UseThin();
    Seg(52, 33, 52, 79);
    Seg(67.5, 33, 67.5, 79);
    Seg(152, 28, 152, 79);
    Seg(167.5, 28, 167.5, 79);
    Bezier7({20, 100, 16, 112, 12, 118, 19, 124, 23, 130, 25, 136, 20, 148});
    Bezier7({100, 100, 103, 112, 105, 118, 100, 124, 97, 130, 95, 136, 100, 148});
    Bezier7({120, 100, 116, 112, 112, 118, 119, 124, 123, 130, 125, 136, 120, 148});
    Bezier7({200, 100, 203, 112, 205, 118, 200, 124, 197, 130, 195, 136, 200, 148});
    HatchBegin();
    BoxFigure(20, 19, 100, 44);
    // The head's box ends at y 33, exactly where the shank's box begins. If they overlapped, the
    // common strip would be enclosed three times with the plate and an even-odd fill would hatch
    // it.
    BoxFigure(60 - YX(16), 19, 60 + YX(16), 33);
    BoxFigure(49, 33, 71, 44);
    BoxFigure(120, 19, 200, 44);
    // Countersink and hole form one outline down to the joint at y 44; the rest of the shank, 44
    // to 79, is cut out of the lower part in the next hatch.
    Loop({140, 19, 149, 28, 149, 44, 171, 44, 171, 28, 180, 19});
    BoxFigure(220, 19, 300, 44);
    HatchEnd(HatchRising, 8);
    HatchBegin();
    BoxFigure(20, 44, 100, 89);
    BoxFigure(49, 44, 71, 79);
    BoxFigure(120, 44, 200, 89);
    BoxFigure(149, 44, 171, 79);
    BoxFigure(220, 44, 300, 89);
    HatchEnd(HatchFalling, 8);
    UseCentre();
    Seg(60, 13, 60, 85);
    Seg(60, 102, 60, 146);
    Seg(50 - YX(16), 124, 70 + YX(16), 124);
    Seg(160, 13, 160, 85);
    Seg(160, 102, 160, 146);
    Seg(150 - YX(20), 124, 170 + YX(20), 124);
    Seg(245, 124, 275, 124);
    Seg(260, 109, 260, 139);
    UseWide();
    Slot45(60, 124, 15);
    Seg(60, 20, 60, 27);
    Slot45(160, 124, 18.5);
    Seg(160, 20, 160, 23);
    Seg(260, 25, 260, 79);
    Seg(248, 25, 260 + YX(12), 25);
    Slot45(260, 124, 11);
}

// The simplified bolt or stud joint with washer and nut, its view from
// above and the conventional representation beside it.
void BoltOrStud(bool bolt) {
    // The bolt passes right through the lower part, which ends at y 85. The stud stops at 80
    // inside a part hatched down to 100, so its hole is blind.
    double end = bolt ? 85 : 80;
    UseThick();
    Seg(50, 35, 170, 35);
    if (bolt) {
        Seg(50, 60, 100, 60);
        Seg(120, 60, 170, 60);
        Seg(50, 85, 170, 85);
    } else {
        Seg(50, 60, 170, 60);
        Seg(100, 80, 120, 80);
    }
    Seg(100, 35, 100, end);
    Seg(120, 35, 120, end);
    Run({100, 18, 100, 10, 120, 10, 120, 18});
    Run({110 - YX(22), 35, 110 - YX(22), 31, 110 + YX(22), 31, 110 + YX(22), 35});
    Run({110 - YX(18), 31, 110 - YX(18), 18, 110 + YX(18), 18, 110 + YX(18), 31});
    Seg(110 - YX(9), 31, 110 - YX(9), 18);
    Seg(110 + YX(9), 31, 110 + YX(9), 18);
    if (bolt) {
        Run({110 - YX(18), 85, 110 - YX(18), 99, 110 + YX(18), 99, 110 + YX(18), 85});
        Seg(110 - YX(9), 85, 110 - YX(9), 99);
        Seg(110 + YX(9), 85, 110 + YX(9), 99);
    }
    // The radius is scaled by ScaleX, because the shank in the side view is 20 wide in x units,
    // 100 to 120. The hexagon around it is measured by ScaleY.
    DrawCircle(PX(110), PY(132), 10 * ScaleX);
    Hexagon(110, 132, 18);
    Seg(50, 110, 170, 110);
    Seg(50, 154, 170, 154);
    Seg(210, 55, 275, 55);
    Seg(210, 75, 275, 75);
    // The stud's lower part gets no bottom edge here; its hatching simply runs out at y 125.
    if (bolt) Seg(210, 95, 275, 95);
    UseThin();
    Seg(103, 35, 103, end);
    Seg(116.4, 35, 116.4, end);
    Seg(103, 18, 103, 10);
    Seg(116.4, 18, 116.4, 10);
    Bezier7({50, 110, 46, 120, 42, 126, 49, 132, 53, 138, 55, 144, 50, 154});
    Bezier7({170, 110, 173, 120, 175, 126, 170, 132, 167, 138, 165, 144, 170, 154});
    HatchBegin();
    BoxFigure(50, 35, 170, 60);
    BoxFigure(100, 35, 120, 60);
    BoxFigure(210, 55, 275, 75);
    HatchEnd(HatchRising, 8);
    HatchBegin();
    BoxFigure(50, 60, 170, bolt ? 85 : 100);
    BoxFigure(100, 60, 120, end);
    BoxFigure(210, 75, 275, bolt ? 95 : 125);
    HatchEnd(HatchFalling, 8);
    UseCentre();
    Seg(110, 5, 110, bolt ? 103 : 98);
    Seg(105 - YX(18), 132, 115 + YX(18), 132);
    Seg(110, 155, 110, 109);
    UseWide();
    Seg(242.5, 26, 242.5, bolt ? 108 : 105);
    if (bolt) Seg(228.5, 102, 256.5, 102);
    Seg(228.5, 48, 256.5, 48);
    // The two diagonals cross at (242.5, 33), on the axis of the wide stroke.
    Seg(228.5, 26, 256.5, 40);
    Seg(228.5, 40, 256.5, 26);
}

}  // namespace

// The answer stored at 46 + place picks the picture, and a value outside 1 to 4 leaves the bare
// box. The pictures never set an origin themselves, and the box must come first so that they are
// drawn over it.
void DrawJointViewItem(short state, short place) {
    DrawPlaceBox(state, place);
    switch (TaskAnswers[46 + place]) {
    case 1: ScrewJoints(); break;
    case 2: SunkHeads(); break;
    case 3: BoltOrStud(true); break;
    case 4: BoltOrStud(false); break;
    default: break;
    }
}
