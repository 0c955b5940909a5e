// Illustration 1.14, question 10: the four picture cells.
//
// Each cell shows one small machine part (a plate with a rib on top) with its
// coordinate axes in one kind of projection: 1 isometry, 2 rectangular
// dimetry, 3 frontal (cabinet) dimetry, 4 the three-view drawing.
// AnswerFlags[51 + p] holds the picture shown at place p.
#include <cmath>
#include <initializer_list>

#include "chapters/ch01/ch01_part2.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

constexpr double CellWidth = 320, CellHeight = 150;

// One axonometric picture: the axis origin, the two axis steps (design units
// per unit of the part's x and y), the corner P5 relative to the origin, and
// the label offsets from the axis ends.
struct Axonometry {
    Pt origin;
    Pt eX, eY;
    Pt cornerFromOrigin;
    Pt labelZ, labelX, labelY;
    bool ribHidesEdge;      // the rib covers part of the plate's front top edge
    bool slopesFromPoints;  // picture 2: slopes from the screen points; 3: 0 and 1
    double ribTopCorner;    // height of the rib's top corner P11''
};

Axonometry PictureData(int n) {
    switch (n) {
    case 1:
        return {{235, 90},
                {-std::cos(Radians(30)), std::sin(Radians(30))},
                {std::cos(Radians(30)), std::sin(Radians(30))},
                {-190, -10},
                {7, -4},
                {8, -2},
                {-18, -2},
                false,
                false,
                30};
    case 2:
        return {{265, 95},
                {-std::cos(Radians(7.16)), std::sin(Radians(7.16))},
                {0.55 * std::cos(Radians(42.47)), 0.55 * std::sin(Radians(42.47))},
                {-220, -20},
                {7, -4},
                {8, 2},
                {-18, -4},
                true,
                true,
                30.5};
    default:
        return {{265, 95},   {-1, 0}, {0.55 * std::cos(Radians(45)), 0.55 * std::sin(Radians(45))},
                {-220, -20}, {7, -4}, {8, 2},
                {-18, -4},   true,    false,
                30.5};
    }
}

// The cells' drawing: free design points of the layout.
const View CellView(DesignUnits);

// A point of the picture at a design offset from its cell's corner.
Pt Screen(Pt cell, Pt design) { return cell + design; }

// A label at a design offset from its cell's corner.
void CellLabel(Pt cell, Pt design, const char* text) { CellView.Label(cell, design.x, design.y, text); }

// The corners of the part, in the part's own axes (x, y, height).
struct Corner {
    double x, y, h;
};
// clang-format off
enum CornerName {
    P5, P6, P7, P8,               // plate base
    P5t, P6t, P7t, P8t,           // plate top
    P9t, P10t, P11t, P12t,        // rib foot on the plate's top
    P9r, P10r, P11r, P12r,        // rib top
    CornerCount
};
// clang-format on

void DrawAxonometric(int n, Pt cell) {
    const Axonometry a = PictureData(n);
    const Pt r = {a.origin.x + a.cornerFromOrigin.x, a.origin.y + a.cornerFromOrigin.y};
    // clang-format off
    const Corner corners[CornerCount] = {
        {0, 0, 0},    {-60, 0, 0},   {-60, 85, 0},  {0, 85, 0},
        {0, 0, 15},   {-60, 0, 15},  {-60, 85, 15}, {0, 85, 15},
        {0, 22, 15},  {0, 63, 15},   {-18, 63, 15}, {-18, 22, 15},
        {0, 22, 30},  {0, 63, 30},   {-18, 63, a.ribTopCorner}, {-18, 22, 30},
    };
    // clang-format on
    Pt p[CornerCount];
    for (int i = 0; i < CornerCount; ++i) {
        const Corner& corner = corners[i];
        p[i] = Screen(cell, {r.x + corner.x * a.eX.x + corner.y * a.eY.x,
                             r.y + corner.x * a.eX.y + corner.y * a.eY.y - corner.h});
    }

    // Axes from the origin: Z up, X and Y along the axis steps.
    const Pt o = a.origin;
    const Pt zEnd = {o.x, o.y - 70};
    const Pt xEnd = {o.x + 70 * a.eX.x, o.y + 70 * a.eX.y};
    const Pt yEnd = {o.x + 70 * a.eY.x, o.y + 70 * a.eY.y};
    CellView.Line(Screen(cell, o), Screen(cell, zEnd));
    CellView.Line(Screen(cell, o), Screen(cell, xEnd));
    CellView.Line(Screen(cell, o), Screen(cell, yEnd));

    // Visible base edges.
    CellView.Line(p[P5], p[P8]);
    CellView.PathTo(p[P7]);

    // Top face outline; in the dimetries the rib hides part of the front
    // top edge P5'P6'.
    if (!a.ribHidesEdge) {
        CellView.Line(p[P9t], p[P5t]);
        CellView.PathTo(p[P6t]);
    } else {
        double edgeSlope = 0, ribSlope = 1;
        if (a.slopesFromPoints) {
            edgeSlope = Slope(p[P5], p[P6]);
            ribSlope = Slope(p[P6], p[P7]);
        }
        const Pt cornerBelow9 = PointAtX(p[P5t], edgeSlope, p[P9t].x);
        CellView.Line(p[P9t], p[P5t]);
        CellView.PathTo(cornerBelow9);
        const Pt edgeMeetsRib = Meet(p[P5t], edgeSlope, p[P12r], ribSlope);
        CellView.Line({edgeMeetsRib.x, edgeMeetsRib.y}, p[P6t]);
    }
    CellView.PathTo(p[P7t]);
    CellView.PathTo(p[P8t]);
    CellView.PathTo(p[P10t]);

    // The rib.
    CellView.Line(p[P10t], p[P11t]);
    CellView.Line(p[P10t], p[P10r]);
    CellView.Line(p[P11t], p[P11r]);
    CellView.Line(p[P9t], p[P9r]);
    CellView.Line(p[P9r], p[P10r]);
    CellView.PathTo(p[P11r]);
    CellView.PathTo(p[P12r]);
    CellView.PathTo(p[P9r]);

    // Vertical edges of the plate.
    CellView.Line(p[P5], p[P5t]);
    CellView.Line(p[P7], p[P7t]);
    CellView.Line(p[P8], p[P8t]);

    LabelFont(15, Times, Regular);
    CellLabel(cell, {zEnd.x + a.labelZ.x, zEnd.y + a.labelZ.y}, "Z");
    CellLabel(cell, {xEnd.x + a.labelX.x, xEnd.y + a.labelX.y}, "X");
    CellLabel(cell, {yEnd.x + a.labelY.x, yEnd.y + a.labelY.y}, "Y");
    ReleaseFont();
}

// Picture 4: front, top and side views on crossed axes, relative to the
// corner R = O + (-210, -20).
void DrawThreeViews(Pt cell) {
    const Pt o = {240, 76};
    const Pt r = {o.x - 210, o.y - 20};
    auto at = [&](double x, double y) { return Screen(cell, {r.x + x, r.y + y}); };
    auto run = [&](std::initializer_list<Pt> points) {
        const Pt* v = points.begin();
        CellView.Line(at(v[0].x, v[0].y), at(v[1].x, v[1].y));
        for (size_t i = 2; i < points.size(); ++i) CellView.PathTo(at(v[i].x, v[i].y));
    };
    CellView.Line(Screen(cell, {o.x - 60, o.y}), Screen(cell, {o.x + 60, o.y}));
    CellView.Line(Screen(cell, {o.x, o.y - 60}), Screen(cell, {o.x, o.y + 60}));
    run({{0, 0}, {85, 0}, {85, -15}, {63, -15}, {63, -30}, {22, -30}, {22, -15}, {0, -15}, {0, 0}});
    run({{0, 75}, {85, 75}, {85, 27}, {0, 27}, {0, 75}});
    run({{22, 75}, {22, 59.7}, {63, 59.7}, {63, 75}});
    run({{115, 0}, {175, 0}, {175, -30}, {157, -30}, {157, -15}, {115, -15}, {115, 0}});
    run({{175, -15}, {157, -15}});
    LabelFont(15, Times, Regular);
    CellLabel(cell, {o.x + 7, o.y - 64}, "Z");
    CellLabel(cell, {o.x - 57, o.y + 3}, "X");
    CellLabel(cell, {o.x + 50, o.y + 3}, "Y");
    CellLabel(cell, {o.x + 7, o.y + 50}, "Y");
    ReleaseFont();
}

}  // namespace

void DrawAxesChoice(short highlight, short position) {
    if (position < 1 || position > 4) return;
    const Pt cell = {AnswerLayout().pictureLeft[position], AnswerLayout().pictureTop[position]};
    Select(ThinPen(DarkRed));
    if (highlight == 0) {
        Select(ColorBrush(White));
    } else if (highlight == 1) {
        Select(HighlightBrush);
    }
    CellView.Rectangle(cell, cell + Pt{CellWidth, CellHeight});
    SelectTextColour(BlackText);
    const int n = AnswerFlags[51 + position];
    if (n < 1 || n > 4) return;
    Select(ThickPen(Black));
    if (n == 4) {
        DrawThreeViews(cell);
    } else {
        DrawAxonometric(n, cell);
    }
}
