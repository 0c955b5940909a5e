// Task type 3: studs, a hexagon nut, a bolt and slotted screws.
#include <cmath>

#include "hallor/picture.h"

namespace {

// The upper stud keeps its full width of 44 units (y 23 to 67) along the shank, while the lower
// one narrows to 34 (102 to 136). The lower stud's thin thread lines lie at those same heights,
// 102 and 136, so they continue the shank's contour. A selected pen stays in force until the next
// Use call, which is why the strokes are grouped by pen.
void Studs() {
    UseThick();
    Run({65.5, 62.5, 65.5, 27.5, 70, 23, 260, 23, 264.5, 27.5, 264.5, 62.5, 260, 67, 70, 67, 65.5, 62.5});
    for (double x : {70.0, 260.0, 110.0, 170.0}) Seg(x, 67, x, 23);
    Run({65, 136, 65, 102, 70, 97, 110, 97, 110, 141, 70, 141, 65, 136});
    Run({265, 136, 265, 102, 260, 97, 170, 97, 170, 141, 260, 141, 265, 136});
    Seg(110, 136, 170, 136);
    Seg(110, 102, 170, 102);
    Seg(110, 141, 112, 136);
    Seg(110, 97, 112, 102);
    Seg(170, 141, 168, 136);
    Seg(170, 97, 168, 102);
    Seg(70, 141, 70, 97);
    Seg(260, 141, 260, 97);
    UseCentre();
    Seg(60, 45, 270, 45);
    Seg(60, 119, 270, 119);
    UseThin();
    Run({65.5, 62.3, 110, 62.3, 114, 67});
    Run({65.7, 27.3, 110, 27.3, 114, 23});
    Run({264.5, 62.3, 170, 62.3, 166, 67});
    Run({264.3, 27.3, 170, 27.3, 166, 23});
    Seg(65, 136, 110, 136);
    Seg(65, 102, 110, 102);
    Seg(265, 136, 170, 136);
    Seg(265, 102, 170, 102);
}

// N turns a design x into one whose distance from 150 is measured with ScaleY. With ScaleX 2 and
// ScaleY 1, N(197) is 150 + 47 / 2 = 173.5, which lies 47 pixels from the axis, just as 47
// vertical units do. An x off the axis that skips N would part from its neighbours as soon as the
// two factors differ.
void HexagonNut() {
    // Every horizontal offset from the nut's axis x 150 is a length of
    // ScaleY, so the nut keeps its proportions on any screen.
    auto N = [](double x) { return 150 + YX(x - 150); };
    // Construction of the chamfer by a coaxial cone.
    UseRed();
    // The cone falls at 30 degrees from the apex (150, 8.793), and the nut's other heights follow
    // from it. At radius 35 it is at y 29, at 40.703 (47 times cos 30, the distance to a flat) at
    // 32.293, and at 47 (a corner) at 35.928. Changing one of these radii means recomputing its
    // height.
    Run({N(115), 29, 150, 8.793, N(185), 29});
    ArcDeg(150, 112, 40.703, 270, 360);
    Run({N(190.703), 112, N(190.703), 32.293, N(109.297), 32.293});
    Seg(N(115), 112, N(115), 29);
    Ring(150, 112, 47);
    UseThick();
    Seg(N(103), 57, N(197), 57);
    Seg(N(115), 29, N(185), 29);
    for (double x : {103.0, 126.5, 173.5, 197.0}) Seg(N(x), 57, N(x), 35.928);
    Seg(N(115), 29, N(103), 35.928);
    Seg(N(185), 29, N(197), 35.928);
    // Each face's arc ends on the corners at 35.928 and peaks at 32.293, the cone's height over
    // the middle of a flat: 53.099 - 20.806 here and 110.064 - 77.771 for the wide face. The
    // right-hand point comes first because ArcDir runs counter-clockwise, over the top.
    ArcDir(N(114.75), 53.099, 20.806, N(126.5), 35.928, N(103), 35.928);
    ArcDir(N(185.25), 53.099, 20.806, N(197), 35.928, N(173.5), 35.928);
    ArcDir(150, 110.064, 77.771, N(173.5), 35.928, N(126.5), 35.928);
    Run({N(103), 112, N(126.5), 152.703, N(173.5), 152.703, N(197), 112, N(173.5), 71.297, N(126.5), 71.297, N(103),
         112});
    Ring(150, 112, 35);
    Ring(150, 112, 18);
    UseCentre();
    Seg(N(93), 112, N(207), 112);
    Seg(150, 7.793, 150, 154);
    UseThin();
    ArcDeg(150, 112, 21.5, 20, 265);
    Select(ColorBrush(White));
    Disc(N(115), 112, 2);
    Disc(150, 152.703, 2);
    Select(ColorBrush(Black));
    // The 30-degree angle; its leader and shelf are measured with ScaleX.
    Seg(N(197), 35.928, N(234.6), 57.637);
    Seg(N(197), 35.928, N(234.6) + 5, 35.928);
    // The arrow tips below lie on this arc of radius 40 about (197, 35.928): at 0 degrees x is
    // 237, and at -30 degrees the point is (231.641, 55.928). The leader starts halfway, at -15
    // degrees, at (235.637, 46.281).
    ArcDeg(N(197), 35.928, 40, -30, 0);
    DrawArrowHead(PX(N(237)), PY(35.928), std::tan(104 * Pi / 180), 7 * ScaleY, 0, 2);
    DrawArrowHead(PX(N(231.641) - 1), PY(55.928), -std::tan(71 * Pi / 180), 7 * ScaleY, 1, 2);
    double mx = N(235.637);
    Run({mx, 46.281, mx + 20, 76.281, mx + 50, 76.281});
    SelectTextColour(BlackText);
    SelectTestFont(0, DevY(16), Times, Italic);
    DegreeLabel(mx + 25, 61.281, "30", 3);
    ReleaseTestFont();
}

void Bolt() {
    UseThick();
    Run({171, 105, 30, 105, 25.5, 100.5, 25.5, 69.5, 30, 65, 171, 65});
    Seg(30, 105, 30, 65);
    Seg(125, 105, 125, 65);
    ArcDir(171, 61, 4, 171, 65, 175, 61);
    ArcDir(171, 109, 4, 175, 109, 171, 105);
    Seg(175, 119, 175, 51);
    for (double y : {119.0, 102.0, 68.0, 51.0}) Seg(175, y, 202, y);
    Seg(207, 59.5, 207, 110.5);
    // ArcDir takes just the directions of the two points, and the radius fixes where the arc lies.
    // The head's three arcs reach x 207 (197 + 10 and 172 + 35), where the straight edge touches
    // them.
    ArcDir(197, 59.5, 10, 202, 68, 202, 51);
    ArcDir(197, 110.5, 10, 202, 119, 202, 102);
    ArcDir(172, 85, 35, 202, 102, 202, 68);
    // 29.445 is 34 times cos 30, half the width across the flats of a hexagon whose corners lie 34
    // from its centre. Its corner heights 51, 68, 102 and 119 are the edges of the head in the
    // side view, so both views must change together.
    const double w = YX(29.445);  // the hexagon keeps its shape
    Run({272, 119, 272 + w, 102, 272 + w, 68, 272, 51, 272 - w, 68, 272 - w, 102, 272, 119});
    Ring(272, 85, 20);
    UseCentre();
    Seg(20, 85, 212, 85);
    Seg(272, 43, 272, 124);
    Seg(272 - w - 5, 85, 272 + w + 5, 85);
    UseThin();
    Seg(125, 100.5, 25.5, 100.5);
    Seg(125, 69.5, 25.5, 69.5);
    ArcDeg(272, 85, 15.5, 20, 265);
}

void SlottedScrews() {
    UseThick();
    Run({105, 60, 191.5, 60, 195, 56.5, 195, 33.5, 191.5, 30, 105, 30, 105, 60});
    Seg(191.5, 60, 191.5, 30);
    Run({105, 60, 65, 60, 65, 30, 105, 30});
    Seg(65, 60, 46, 76);
    Seg(65, 30, 46, 14);
    Run({46, 76, 41, 76, 41, 49});
    Run({46, 14, 41, 14, 41, 41});
    Seg(46, 76, 46, 49);
    Seg(46, 14, 46, 41);
    Run({41, 49, 52, 49, 52, 41, 41, 41});
    // View from the countersunk head.
    ArcDeg(260, 45, 31, -37, 125);
    ArcDeg(260, 45, 31, 143, 305);
    ArcDeg(260, 45, 26, 125, 143);
    ArcDeg(260, 45, 26, 305, 323);
    Seg(235.44, 26.085, 278.915, 69.56);
    Seg(241.085, 20.44, 284.56, 63.915);
    // Round-head screw.
    Run({105, 140, 191.5, 140, 195, 136.5, 195, 113.5, 191.5, 110, 105, 110, 105, 140});
    Seg(191.5, 140, 191.5, 110);
    Seg(105, 140, 65, 140);
    Seg(105, 110, 65, 110);
    Seg(65, 94.259, 65, 155.741);
    // The slot, y 121 to 129, splits the dome into two arcs about (69, 125). They end on the
    // slot's corners and on the head's flat face at 125 - 30.741 and 125 + 30.741, hence the ring
    // of radius 30.741 in the end view.
    ArcDir(69, 125, 31, 38.259, 129, 65, 155.741);
    ArcDir(69, 125, 31, 65, 94.259, 38.259, 121);
    Run({38.259, 121, 48.259, 121, 48.259, 129, 38.259, 129});
    Ring(260, 125, 30.741);
    // These short arcs close the ends of the slot inside the ring: the two slanted lines below end
    // on the same circle of radius 22.039, at 145 and -58 degrees and at 122 and -35 degrees.
    ArcDeg(260, 125, 22.039, -58, -35);
    ArcDeg(260, 125, 22.039, 122, 145);
    Seg(241.946, 112.359, 271.679, 143.691);
    Seg(248.321, 106.309, 278.054, 137.641);
    UseCentre();
    Seg(35, 45, 205, 45);
    Seg(224, 45, 301, 45);
    Seg(260, 9, 260, 86);
    Seg(224.259, 125, 300.741, 125);
    Seg(260, 89.259, 260, 165.741);
    UseThin();
    Seg(105, 56.5, 195, 56.5);
    Seg(105, 33.5, 195, 33.5);
    Seg(105, 136.5, 195, 136.5);
    Seg(105, 113.5, 195, 113.5);
}

}  // namespace

// The box goes first because its fill would cover the picture. A stored answer outside 1 to 4
// leaves an empty box.
void DrawFastenerItem(short state, short place) {
    DrawPlaceBox(state, place);
    switch (TaskAnswers[25 + place]) {
    case 1: Studs(); break;
    case 2: HexagonNut(); break;
    case 3: Bolt(); break;
    case 4: SlottedScrews(); break;
    default: break;
    }
}
