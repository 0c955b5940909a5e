// Task type 2: the representation of threads on drawings.
#include <cmath>

#include "hallor/picture.h"

namespace {

// A full circle as a figure of a path.
void CircleFigure(double cx, double cy, double r) {
    // Adds a closed outline, not a stroke, so it belongs between HatchBegin and HatchEnd.
    ArcDeg(cx, cy, r, 0, 360);
    CloseRegion();
}

// Each axis has its own ends, so a cross may overhang a circle unevenly. The centre pen stays
// selected afterwards: the axis drawn next relies on that, and thick or thin work has to choose
// its pen again.
void CentreCross(double cx, double cy, double x1, double x2, double y1, double y2) {
    UseCentre();
    Seg(x1, cy, x2, cy);
    Seg(cx, y1, cx, y2);
}

void ExternalThreads() {
    // The end's radius comes from the device distance to the corner.
    const double R = std::hypot(25.0 * ScaleX, 25.0 * ScaleY) / ScaleY + 1;
    // The domed end is an arc about (135, 45), and 3.5 is half the slot's height, from 41.5 to
    // 48.5. Pythagoras gives the x where the arc meets the slot's edges. With equal scales R is
    // about 36.36 and px about 171.19.
    const double px = 135 + YX(std::sqrt(R * R - 3.5 * 3.5));
    UseThick();
    Run({160, 48.5, 160, 70, 60, 70, 60, 20, 160, 20, 160, 41.5});
    Run({60, 70, 55, 65, 55, 25, 60, 20});
    ArcDir(135, 45, R, 160, 70, px, 48.5);
    ArcDir(135, 45, R, px, 41.5, 160, 20);
    Run({px, 48.5, 150, 48.5, 150, 41.5, px, 41.5});
    // The end view is placed from px, so it keeps its distance when the dome's width changes with
    // the scales.
    const double cx = px + 75;
    Ring(cx, 45, 25);
    // The taper's ends match the circles: 148 - 92 = 56 is twice 28, and 135 - 105 = 30 is twice
    // 15.
    Run({130, 148, 130, 92, 190, 105, 190, 135, 130, 148});
    Ring(265, 120, 28);
    Ring(55, 120, 28);
    Ring(55, 120, 15);
    UseCentre();
    Seg(50, 45.5, px + 5, 45.5);
    CentreCross(cx, 45, cx - 5 - YX(25), cx + 8 + YX(25), 15, 78);
    Seg(125, 120, 195, 120);
    // A circle's radius goes through YX while the overhangs of 5 and 8 do not, so the axis still
    // passes the circle when ScaleX narrows.
    CentreCross(265, 120, 265 - 5 - YX(28), 265 + 8 + YX(28), 87, 156);
    CentreCross(55, 120, 55 - 5 - YX(28), 55 + 8 + YX(28), 87, 156);
    UseThin();
    Seg(55, 25, 160, 25);
    Seg(55, 65, 160, 65);
    // On an external thread the crest is thick and the root is a thin open arc inside it, here 20
    // within 25. The taper's thin lines and arcs lie 4 inside the thick ones: 92 and 96, 28 and
    // 24, 15 and 11.
    ArcDeg(cx, 45, 20, 10, 250);
    Seg(130, 96, 190, 109);
    Seg(130, 144, 190, 131);
    ArcDeg(265, 120, 24, 10, 250);
    ArcDeg(55, 120, 24, 10, 250);
    ArcDeg(55, 120, 11, 10, 250);
}

void InternalThreads() {
    const double c = 60 + YX(5);  // the entrance chamfer's depth is a length of ScaleY
    UseThick();
    Seg(60, 15, 60, 80);
    Seg(130, 10, 130, 75);
    // With equal scales c is 65, so the chamfer runs from (60, 65) to (65, 60), at 45 degrees.
    Seg(60, 65, c, 60);
    Seg(60, 25, c, 30);
    Seg(c, 60, c, 30);
    Seg(c, 30, 130, 30);
    Seg(c, 60, 130, 60);
    Seg(180, 10, 180, 75);
    Seg(240, 15, 240, 80);
    Ring(210, 45, 20);
    Run({125, 98, 195, 98, 195, 152, 125, 152, 125, 98});
    Seg(125, 107, 195, 115);
    Seg(125, 143, 195, 135);
    Run({235, 98, 289, 98, 289, 152, 235, 152, 235, 98});
    Ring(262, 125, 18);
    Ring(262, 125, 10);
    Run({31, 98, 85, 98, 85, 152, 31, 152, 31, 98});
    Ring(58, 125, 10);
    UseCentre();
    Seg(55, 45, 135, 45);
    CentreCross(210, 45, 210 - 5 - YX(20), 210 + 8 + YX(20), 20, 73);
    Seg(120, 125, 200, 125);
    CentreCross(262, 125, 262 - 5 - YX(18), 262 + 8 + YX(18), 102, 151);
    CentreCross(58, 125, 58 - 5 - YX(10), 58 + 8 + YX(10), 110, 143);
    UseThin();
    Seg(60, 25, 130, 25);
    Seg(60, 65, 130, 65);
    // Seven points make two cubic curves that share the fourth, here (90, 82). Together they draw
    // the wavy break line.
    Bezier7({60, 80, 70, 85, 80, 87, 90, 82, 100, 77, 110, 73, 130, 75});
    Bezier7({60, 15, 70, 10, 80, 8, 90, 13, 100, 18, 110, 22, 130, 10});
    ArcDeg(210, 45, 25, 20, 265);
    Bezier7({180, 10, 190, 15, 200, 17, 210, 12, 220, 7, 230, 3, 240, 15});
    Bezier7({180, 75, 190, 79, 200, 81, 210, 77, 220, 73, 230, 71, 240, 80});
    // In a hole the thin line lies outside the thick one, in the material: 107 - 3.5 = 103.5 here,
    // and 18 + 3.5 = 21.5 for the arc below.
    Seg(125, 103.5, 195, 111.5);
    Seg(125, 146.5, 195, 138.5);
    ArcDeg(262, 125, 21.5, 20, 265);
    ArcDeg(58, 125, 13.5, 20, 265);
    HatchBegin();
    MoveTo(60, 80);
    // Repeats the points of the break line drawn above. Change both together, or the hatching will
    // leave its edge.
    BezierTo({60, 80, 70, 85, 80, 87, 90, 82, 100, 77, 110, 73, 130, 75});
    LineToPt(130, 60);
    LineToPt(c, 60);
    LineToPt(60, 65);
    CloseRegion();
    MoveTo(60, 15);
    BezierTo({60, 15, 70, 10, 80, 8, 90, 13, 100, 18, 110, 22, 130, 10});
    LineToPt(130, 30);
    // The hatching goes on to the thick line at 30 and so crosses the thin thread line at 25, as
    // is usual for a thread in section.
    LineToPt(c, 30);
    LineToPt(60, 25);
    CloseRegion();
    Loop({125, 107, 195, 115, 195, 98, 125, 98});
    Loop({125, 143, 195, 135, 195, 152, 125, 152});
    HatchEnd(HatchFalling, 8);
}

void VisibleBoundary() {
    const double e = 65 - YX(5);  // the rod's end behind its chamfer
    UseThick();
    Run({165, 65, 65, 65, e, 60, e, 30, 65, 25, 175, 25});
    Seg(65, 65, 65, 25);
    // The thick line across the rod marks where the thread ends; the thin root lines below stop at
    // the same 135.
    Seg(135, 65, 135, 25);
    Ring(245, 45, 20);
    Run({50, 85, 150, 85, 150, 145, 50, 145, 50, 85});
    Seg(50, 135, 55, 130);
    Seg(50, 95, 55, 100);
    Seg(55, 130, 120, 130);
    Seg(55, 100, 120, 100);
    Seg(120, 130, 120, 100);
    Run({120, 130, 126, 115, 120, 100});
    Seg(55, 130, 55, 100);
    Seg(105, 135, 105, 95);
    Run({215, 85, 275, 85, 275, 145, 215, 145, 215, 85});
    Ring(245, 115, 15);
    UseCentre();
    Seg(55, 45, 175, 45);
    CentreCross(245, 45, 220, 273, 20, 73);
    Seg(45, 115, 158, 115);
    CentreCross(245, 115, 221, 272, 91, 142);
    UseThin();
    Seg(e, 60, 135, 60);
    Seg(e, 30, 135, 30);
    Bezier7({175, 25, 170, 30, 167, 37, 170, 45, 171, 50, 168, 57, 165, 65});
    ArcDeg(245, 45, 15, 20, 260);
    // The thread ends at 105 but the drilled hole goes on to 120, so these thin lines are shorter
    // than the hole.
    Seg(50, 135, 105, 135);
    Seg(50, 95, 105, 95);
    ArcDeg(245, 115, 20, 20, 260);
    HatchBegin();
    // The hole is open on the left only, so one outline that turns in around it covers all the cut
    // material.
    Loop({50, 85, 50, 95, 55, 100, 120, 100, 125, 115, 120, 130, 55, 130, 50, 135, 50, 145, 150, 145, 150, 85});
    HatchEnd(HatchFalling, 8);
}

void HiddenBoundary() {
    // The cutting plane and what is tied to it lie 70·ScaleY right of
    // their ScaleX parts.
    const double cut = 45 + YX(70), from = 25 + YX(70), label = 10 + YX(70);
    UseThick();
    // The side view and the section share their sizes: 127 - 53 = 74 is twice the radius 37, the
    // bore's 102 - 78 = 24 is twice 12, and the thin lines at 57 and 123 give the arc's 33.
    Run({175, 127, 49, 127, 45, 123, 45, 57, 49, 53, 175, 53, 175, 127});
    Seg(45, 78, 175, 78);
    Seg(45, 102, 175, 102);
    Ring(255, 90, 37);
    Ring(255, 90, 12);
    UseCentre();
    Seg(40, 90, 185, 90);
    CentreCross(255, 90, 255 - 5 - YX(37), 255 + 8 + YX(37), 48, 135);
    UseCutting();
    Seg(cut, 27, cut, 43);
    Seg(cut, 137, cut, 153);
    UseThin();
    Select(ColorBrush(Black));
    Seg(45, 57, 145, 57);
    Seg(45, 123, 145, 123);
    // clang-format off
    static const double dashes[7][2] = {{53, 61}, {65, 73}, {77, 85}, {89, 97},
                                        {101, 109}, {113, 121}, {125, 127}};
    // clang-format on
    for (const auto& d : dashes) Seg(145, d[0], 145, d[1]);
    Seg(from, 33, cut, 33);
    Seg(from, 147, cut, 147);
    Arrow(cut, 33, 0.01, 9, 0);
    Arrow(cut, 147, 0.01, 9, 0);
    Seg(45, 57, 45, 14);
    Seg(145, 53, 145, 14);
    Seg(45, 19, 145, 19);
    Arrow(145, 19, 0.01, 9, 0);
    Arrow(45, 19, 0.01, 9, 1);
    ArcDeg(255, 90, 33, -59, 169);
    HatchBegin();
    Loop({175, 53, 49, 53, 45, 57, 45, 78, 175, 78});
    Loop({175, 127, 49, 127, 45, 123, 45, 102, 175, 102});
    // Both circles go into the same path, so that the bore counts as a hole in the hatched disc.
    CircleFigure(255, 90, 37);
    CircleFigure(255, 90, 12);
    HatchEnd(HatchFalling, 8);
    SelectTextColour(BlackText);
    // SelectTestFont makes a new font each time, so it needs the ReleaseTestFont below; a second
    // selection before that would lose the font to go back to.
    SelectTestFont(0, DevY(16), Times, Italic);
    PlaceLabel(label, 25, "A");
    PlaceLabel(label, 142, "A");
    PlaceLabel(263, 28, "A - A");
    PlaceLabel(from, 8, "*");
    ReleaseTestFont();
}

}  // namespace

// Place runs from 1 to 4, because the slice with base 21 fills TaskAnswers[22] to [25]; 0 would
// read the slice before it. If TaskAnswers[24] is 2, place 3 shows the internal threads. A
// shuffled deal never gives a place the picture of its own number, while the reference layout
// always does.
void DrawThreadViewItem(short state, short place) {
    DrawPlaceBox(state, place);
    switch (TaskAnswers[21 + place]) {
    case 1: ExternalThreads(); break;
    case 2: InternalThreads(); break;
    case 3: VisibleBoundary(); break;
    case 4: HiddenBoundary(); break;
    default: break;
    }
}
