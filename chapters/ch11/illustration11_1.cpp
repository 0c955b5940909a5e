// Illustration 11.1: the properties of developments.  One figure a press:
// the developments of a right circular cylinder, of a right circular cone,
// of the cone truncated parallel to its base, of a cube (plain, then with
// its cuts and folds) and of a regular tetrahedron; then five presses of
// text only.  Every figure is given in design units; the cone's points,
// which the truncated cone draws again, are found once.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// Every figure is drawn in design units through d.
const View d(DesignUnits);

// ---------------------------------------------------------------- givens
// The cylinder: its base's radius and its height; the centre of its base
// and of its top, and the half axes of their ellipses in the picture.
constexpr double RadiusOfBase = 70, Height = 150;
constexpr Pt CylinderBase = {150, 490}, CylinderTop = {CylinderBase.x, CylinderBase.y - Height};
constexpr double HalfWidthOfBase = 1.22 * RadiusOfBase, HalfDepthOfBase = 0.71 * RadiusOfBase;
// The cone (of the same base and height) stands higher than the cylinder,
// its base's centre here; its development's vertex V.
constexpr Pt ConeBase = {CylinderBase.x, CylinderBase.y - 40}, V = {450, 250};
// The truncated cone is cut CutAt of the way up from its base; its top is
// TopScale (1 - CutAt) of the base's size.
constexpr double CutAt = 0.6, TopScale = 0.4;
// The cube: its front face's lower left corner F, its edge, and the
// development's lower left corner D; a receding edge runs half an edge at
// 45 degrees.
constexpr Pt F = {100, 480}, D = {288, 425};
constexpr double CubeEdge = 125;
const double DepthShift = CubeEdge * 0.5 / std::sqrt(2.0);

// ---------------------------------------------------------- construction
// The base's points 1 to BasePoints a twentieth of a turn apart
// (BasePointStep of a half turn); the development is drawn SectorScale
// times the cone's sizes; the base circle touches it along the bisector at
// BaseCircleAngle below the level.
constexpr int BasePoints = 11;
constexpr double BasePointStep = 0.05, SectorScale = 1.16, BaseCircleAngle = Pi / 4;
// The cone, drawn again by the truncated cone: its apex S and the contour
// generator's foot T on the base (and its slope from the base's centre), the
// feet Q of the generators drawn; the sector of its development (radius,
// half angle, ends) and its base circle's centre.
struct Cone {
    Pt s, t;
    double slopeToT;
    Pt q[1 + BasePoints];  // q[1] to q[BasePoints]
    double sectorRadius, halfSectorAngle;
    Pt sectorLeftEnd, sectorRightEnd, baseCircleCentre;
};

void RectangleBetween(double x1, double y1, double x2, double y2) { d.Rectangle(Pt{x1, y1}, Pt{x2, y2}); }

// A leader: a thin black line from the figure's point to the elbow, a
// shelf to its end, and a black arrow head at the tip along slope k.
void ArrowLeader(const Pt& from, const Pt& elbow, const Pt& shelf, const Pt& tip, double k, View::ArrowHeadSide side) {
    d.Path(ThinPen(Black), {from, elbow, shelf});
    Select(ColorBrush(Black));
    d.ArrowHead(tip, k, 10, side, View::WholeHead);
}
// A leader from a circle's centre out along the direction of deg degrees:
// its elbow at distance reach, its head on the circle of radius r.
Pt RadiusLeader(const Pt& centre, double deg, double reach, double r) {
    const Pt direction = {std::cos(Radians(deg)), -std::sin(Radians(deg))};
    const Pt elbow = centre + reach * direction;
    const Pt tip = centre + r * direction;
    ArrowLeader(centre, elbow, elbow + Pt{-25, 0}, tip, Slope(centre, tip), View::BackTowardsSmallerX);
    return elbow;
}
// The centre cross of a circle: half lengths hx across and hy up and down.
void CentreMark(const Pt& centre, double hx, double hy) {
    Select(ThinPen(Black));
    d.Line(centre - Pt{hx, 0}, centre + Pt{hx, 0});
    d.Line(centre - Pt{0, hy}, centre + Pt{0, hy});
}

// ------------------------------------------------------------- cylinder
void CylinderAndDevelopment() {
    const double xL = CylinderBase.x + HalfWidthOfBase + 70, xR = xL + 2 * Pi * RadiusOfBase;
    const double yD = CylinderBase.y - 75, top = yD - Height - 5;
    const Pt lid = {xR - (RadiusOfBase + 30), top - RadiusOfBase};
    const Pt bottom = {xR - (RadiusOfBase + 80), yD + RadiusOfBase};

    Select(ThinPen(DarkBlue));
    for (int i = 1; i <= 19; ++i) {
        const Pt p = CylinderBase +
                     Pt{HalfWidthOfBase * std::cos(Pi * 0.05 * i), HalfDepthOfBase * std::sin(Pi * 0.05 * i)};
        d.Line(p, p - Pt{0, Height});
    }
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    d.Arc(CylinderBase, HalfWidthOfBase, HalfDepthOfBase, 0, 0, SecondToFirst);
    d.Ellipse(CylinderTop, HalfWidthOfBase, HalfDepthOfBase);
    d.Line(Pt{CylinderBase.x - HalfWidthOfBase, CylinderBase.y}, Pt{CylinderBase.x - HalfWidthOfBase, CylinderTop.y});
    d.Line(Pt{CylinderBase.x + HalfWidthOfBase, CylinderBase.y}, Pt{CylinderBase.x + HalfWidthOfBase, CylinderTop.y});
    RectangleBetween(xL, top, xR, yD);
    d.Dots({lid, bottom}, RadiusOfBase);  // the two bases, filled
    Select(DashedPen(Blue));
    d.Arc(CylinderBase, HalfWidthOfBase, HalfDepthOfBase, 0, 0, FirstToSecond);

    const Pt rimArrowTip = {CylinderTop.x + HalfWidthOfBase * std::cos(Radians(130)),
                            CylinderTop.y - HalfDepthOfBase * std::sin(Radians(130))};
    ArrowLeader(rimArrowTip, rimArrowTip + Pt{-35, -35}, rimArrowTip + Pt{-55, -35}, rimArrowTip, 1,
                View::BackTowardsSmallerX);
    const Pt radiusLeaderEnd = RadiusLeader(bottom, 155, RadiusOfBase + 30, RadiusOfBase);
    CentreMark(bottom, 10, 9);
    CentreMark(lid, 10, 9);

    const double xM = xL + Pi * RadiusOfBase;
    SelectTextColour(BlackText);
    d.Labels(22, Symbol, Regular, {{Pt{xM, yD - Height}, 0, 3, "p"}});
    d.Labels(20, Times, Italic,
             {{Pt{xM, yD - Height}, -12, 6, "2"},
              {Pt{xM, yD - Height}, 14, 6, "R"},
              {Pt{xR, yD - Height / 2}, -20, 0, "H"},
              {Pt{CylinderBase.x - HalfWidthOfBase, 415}, -22, 0, "H"},
              {rimArrowTip, -50, -55, "R"},
              {radiusLeaderEnd, -20, -20, "R"}});
}

// ----------------------------------------------------------------- cones
Cone Construct() {
    Cone f{};
    f.s = {ConeBase.x, ConeBase.y - Height};
    const Crossings tangents = EllipseTangentsFromPoint({ConeBase.x, ConeBase.y}, HalfWidthOfBase, HalfDepthOfBase,
                                                        {f.s.x, f.s.y});
    f.t = tangents.a.x > tangents.b.x ? tangents.a : tangents.b;
    f.slopeToT = Slope(ConeBase, f.t);
    for (int i = 1; i <= BasePoints; ++i)
        f.q[i] = {ConeBase.x + HalfWidthOfBase * std::cos(Pi * BasePointStep * (i - 1)),
                  ConeBase.y + HalfDepthOfBase * std::sin(Pi * BasePointStep * (i - 1))};
    f.sectorRadius = SectorScale * std::sqrt(RadiusOfBase * RadiusOfBase + Height * Height);
    f.halfSectorAngle = Pi * SectorScale * RadiusOfBase / f.sectorRadius;
    f.sectorLeftEnd = {V.x - f.sectorRadius * std::sin(f.halfSectorAngle),
                       V.y + f.sectorRadius * std::cos(f.halfSectorAngle)};
    const Crossings rim = PointsAlong(V, -1 / std::tan(f.halfSectorAngle), f.sectorRadius);
    if (rim.count > 0) f.sectorLeftEnd = rim.a;
    f.sectorRightEnd = MirrorInUpright(f.sectorLeftEnd, V.x);
    const double distance = f.sectorRadius + RadiusOfBase;
    f.baseCircleCentre = {V.x + distance * std::cos(BaseCircleAngle), V.y + distance * std::sin(BaseCircleAngle)};
    return f;
}
const Cone Built = Construct();
const Pt &S = Built.s, &T = Built.t, &SectorLeftEnd = Built.sectorLeftEnd, &SectorRightEnd = Built.sectorRightEnd,
         &BaseCircleCentre = Built.baseCircleCentre;
const auto& Q = Built.q;
const double &SlopeToT = Built.slopeToT, &SectorRadius = Built.sectorRadius, &HalfSectorAngle = Built.halfSectorAngle;

void Sector() { d.Pie(V, SectorRadius, SectorRadius, SectorLeftEnd, SectorRightEnd); }

// The leaders of R on the cone and on the base circle; the end of the
// second one's elbow for its label.
Pt ConeRadiusLeaders(Pt* rimArrowTip) {
    *rimArrowTip = {ConeBase.x + HalfWidthOfBase * std::cos(Pi / 6), ConeBase.y + HalfDepthOfBase * std::sin(Pi / 6)};
    ArrowLeader(*rimArrowTip, *rimArrowTip + Pt{35, 35}, *rimArrowTip + Pt{55, 35}, *rimArrowTip, 1,
                View::BackTowardsLargerX);
    return RadiusLeader(BaseCircleCentre, 220, RadiusOfBase + 40, RadiusOfBase);
}

// "2πR" inside the sector above its lowest point, at the given height.
void TwoPiLabel(double y, double dyPi, const char* letter) {
    d.Labels(20, Times, Italic, {{Pt{V.x, y}, -14, 0, "2"}, {Pt{V.x, y}, 15, 0, letter}});
    d.Labels(22, Symbol, Regular, {{Pt{V.x, y}, 0, dyPi, "p"}});
}

void ConeAndDevelopment() {
    Select(ThinPen(DarkBlue));
    for (int i = 1; i <= BasePoints; ++i) {
        d.Line(Q[i], S);
        d.Line(MirrorInUpright(Q[i], ConeBase.x), S);
    }
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    d.Line(T, S);
    d.Line(MirrorInUpright(T, ConeBase.x), S);
    d.Arc(ConeBase, HalfWidthOfBase, HalfDepthOfBase, -SlopeToT, SlopeToT, FirstToFirst);
    Sector();
    d.Dots({BaseCircleCentre}, RadiusOfBase);  // the base, filled
    Select(DashedPen(Blue));
    d.Arc(ConeBase, HalfWidthOfBase, HalfDepthOfBase, -SlopeToT, SlopeToT, SecondToSecond);

    Pt rimArrowTip;
    const Pt radiusLeaderEnd = ConeRadiusLeaders(&rimArrowTip);
    Select(ThinPen(Black));
    d.Arc(V, 25, -1 / std::tan(HalfSectorAngle), 1 / std::tan(HalfSectorAngle), SecondToFirst);
    CentreMark(BaseCircleCentre, 10, 9);
    Select(ThinPen(Black));
    d.Path({S + Pt{0, 15}, S + Pt{30, -5}, S + Pt{50, -5}});

    TwoPiLabel(V.y + SectorRadius - 22, -2, "R");
    d.Labels(20, Times, Italic,
             {{Pt{V.x + 0.55 * SectorRadius, V.y}, 0, 5, "L"},
              {Pt{ConeBase.x - HalfWidthOfBase, ConeBase.y - 0.7 * Height}, 30, 0, "L"},
              {rimArrowTip, 40, 15, "R"},
              {radiusLeaderEnd, -15, -20, "R"}});
    d.Labels(22, Symbol, Regular, {{V, 0, 23, "b"}, {S, 35, -26, "a"}});
}

void TruncatedCone() {
    const Pt ou = {ConeBase.x, ConeBase.y - CutAt * Height};
    const double rhoI = TopScale * SectorRadius, r = TopScale * RadiusOfBase;
    const Pt cu = {V.x, V.y + rhoI - r};

    Select(ThinPen(DarkBlue));
    for (int i = 1; i <= BasePoints; ++i) {
        d.Line(Q[i], PointAt(Q[i], S, CutAt));
        d.Line(MirrorInUpright(Q[i], ConeBase.x), MirrorInUpright(PointAt(Q[i], S, CutAt), ConeBase.x));
    }
    Select(ThickPen(DarkBlue));
    d.Ellipse(ou, TopScale * HalfWidthOfBase, TopScale * HalfDepthOfBase);
    d.Arc(ConeBase, HalfWidthOfBase, HalfDepthOfBase, -SlopeToT, SlopeToT, FirstToFirst);
    const Pt u0 = PointAt(T, S, CutAt);
    d.Line(T, u0);
    d.Line(MirrorInUpright(T, ConeBase.x), MirrorInUpright(u0, ConeBase.x));
    Select(PaleLavenderBrush);
    Sector();
    d.Dots({BaseCircleCentre}, RadiusOfBase);  // the base, filled
    // The cut-off top of the sector, wiped.
    d.Dot(V, White, rhoI);
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    d.Arc(V, rhoI, -1 / std::tan(HalfSectorAngle), 1 / std::tan(HalfSectorAngle), SecondToFirst);
    d.Dots({cu}, r);  // the top, filled
    Select(DottedPen(Blue));
    d.Line(V, SectorLeftEnd);
    d.Line(V, SectorRightEnd);
    Select(DashedPen(Blue));
    d.Arc(ConeBase, HalfWidthOfBase, HalfDepthOfBase, -SlopeToT, SlopeToT, SecondToSecond);

    Pt rimArrowTip;
    const Pt radiusLeaderEnd = ConeRadiusLeaders(&rimArrowTip);
    const Pt smallRadiusLeaderEnd = RadiusLeader(cu, 140, 50 + r, r);
    const Pt smallRimArrowTip = {ou.x + TopScale * HalfWidthOfBase * std::cos(Pi * 2 / 3),
                                 ou.y - TopScale * HalfDepthOfBase * std::sin(Pi * 2 / 3)};
    ArrowLeader(smallRimArrowTip, smallRimArrowTip + Pt{-35, -35}, smallRimArrowTip + Pt{-55, -35}, smallRimArrowTip, 1,
                View::BackTowardsSmallerX);
    CentreMark(BaseCircleCentre, 10, 9);
    CentreMark(cu, 9, 8);

    TwoPiLabel(V.y + SectorRadius - 22, -2, "R");
    TwoPiLabel(V.y + rhoI, -2, "r");
    d.Labels(20, Times, Italic,
             {{Pt{V.x + 0.62 * SectorRadius, V.y}, 0, 8, "L − d"},
              {Pt{ConeBase.x - HalfWidthOfBase, ConeBase.y - 0.45 * Height}, -15, 0, "L − d"},
              {V, 35, -12, "d"},
              {rimArrowTip, 40, 15, "R"},
              {radiusLeaderEnd, -15, -20, "R"},
              {smallRadiusLeaderEnd, -10, -20, "r"},
              {smallRimArrowTip, -47, -55, "r"}});
}

// ------------------------------------------------------------------ cube
Pt CubePoint(double i, double j, double k) {
    return {F.x + i * CubeEdge - k * DepthShift, F.y - j * CubeEdge - k * DepthShift};
}
// The point of the development i edges right of D and j edges up.
Pt Development(double i, double j) { return D + Pt{i * CubeEdge, -j * CubeEdge}; }

void CubeBody() {
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    d.Rectangle(CubePoint(0, 1, 0), CubePoint(1, 0, 0));
    d.Path({F, CubePoint(0, 0, 1), CubePoint(0, 1, 1), CubePoint(1, 1, 1), CubePoint(1, 1, 0)});
    d.Line(CubePoint(0, 1, 0), CubePoint(0, 1, 1));
}
void CubeHidden() {
    Select(DashedPen(Blue));
    d.Path({CubePoint(0, 0, 1), CubePoint(1, 0, 1), CubePoint(1, 1, 1)});
    d.Line(CubePoint(1, 0, 1), CubePoint(1, 0, 0));
}
void CubeColumn() {
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    d.Rectangle(Development(1, 2), Development(2, -1));
}
void Cube() {
    CubeBody();
    CubeColumn();
    d.Rectangle(Development(0, 1), Development(4, 0));
    for (int i = 1; i <= 3; ++i) d.Line(Development(i, 1), Development(i, 0));
    CubeHidden();
}
void CubeCuts() {
    CubeBody();
    CubeColumn();
    Select(PaleLavenderPen);
    d.Rectangle(Development(0, 1), Development(4, 0));
    Select(ThickPen(DarkBlue));
    d.Path({Development(1, 0), D, Development(0, 1), Development(1, 1)});
    d.Path({Development(2, 0), Development(4, 0), Development(4, 1), Development(2, 1)});
    Select(DashDotDotPen(Black));
    // The fold between the second and third squares stands one design unit
    // left of their common edge.
    for (const Pt& foot : {Development(1, 0), Development(2, 0) - Pt{1, 0}, Development(3, 0)})
        d.Line(foot - Pt{0, CubeEdge}, foot);
    d.Line(Development(1, 0), Development(2, 0));
    d.Line(Development(1, 1), Development(2, 1));
    CubeHidden();
}

// ----------------------------------------------------------- tetrahedron
void Tetrahedron() {
    const double at = 170, h = 0.866 * at, t = 0.816 * at, q = at / (4 * std::sqrt(2.0));
    const Pt g = {180, 410};
    const Pt v0 = {g.x - h / 3 + q, g.y + q};
    const Pt v1 = {g.x - h / 3 - q, g.y - q};
    const Pt v2 = {g.x + 2 * h / 3, g.y};
    const Pt apex = {g.x, g.y - t};
    const Pt p3 = {400, 400}, p4 = {400 + at, 400}, p5 = {400 + at / 2, 400 - h};
    const Pt m = Midpoint(p3, p5);
    const double k = -(p5.x - p3.x) / (p5.y - p3.y);
    Pt q0 = {315, 252.8};
    const Crossings apexCircle = PointsAlong(m, k, h);
    if (apexCircle.count > 0) q0 = apexCircle.a;
    const Pt q1 = MirrorInUpright(q0, p5.x), q2 = {p5.x, 400 + h};

    Select(ThickPen(DarkBlue));
    d.Path({v1, v0, v2});
    for (const Pt& v : {v0, v1, v2}) d.Line(apex, v);
    Select(PaleLavenderBrush);
    d.Polygon({q0, q1, q2});
    d.Path(DashDotDotPen(Black), {p3, p4, p5, p3});
    d.Line(DashedPen(Blue), v1, v2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {v0, v1, v2, p3, p4, p5});
}

}  // namespace

namespace {

void CylinderDeveloped() {
    SetCaption("    11.1  Свойства  развёртки");
    SelectTextColour(BlackText);
    CylinderAndDevelopment();
    Text11_1Page1();
    Text11_1Page2();
}

void ConeDeveloped() {
    ConeAndDevelopment();
    Text11_1Page1();
    Text11_1Page3();
}

void TruncatedConeDeveloped() {
    TruncatedCone();
    Text11_1Page1();
    Text11_1Page3();
    Text11_1Page4();
}

void CubeDeveloped() {
    Cube();
    Text11_1Page1();
    Text11_1Page5();
}

void CubeCutDeveloped() {
    CubeCuts();
    Text11_1Page1();
    Text11_1Page6();
}

void TetrahedronDeveloped() {
    Tetrahedron();
    Text11_1Page1();
    Text11_1Page7();
}

void PropertiesOfDevelopment() { Text11_1Page8(); }

void MethodsOfDevelopment() { Text11_1Page9(); }

void ConditionalDevelopments() {
    Text11_1Page8();
    Text11_1Page10();
}

void UsesOfDevelopment() {
    Text11_1Page8();
    Text11_1Page11();
}

void PatternsByProgram() {
    Text11_1Page8();
    Text11_1Page12();
}

const StepRoutine Steps[] = {CylinderDeveloped,       ConeDeveloped,        TruncatedConeDeveloped,
                             CubeDeveloped,           CubeCutDeveloped,     TetrahedronDeveloped,
                             PropertiesOfDevelopment, MethodsOfDevelopment, ConditionalDevelopments,
                             UsesOfDevelopment,       PatternsByProgram};

}  // namespace

void Illustration11_1() {
    // Every step but the first and the methods of development starts on a
    // clear screen.
    const StepRoutine due = StepDue(Steps);
    if (due && due != CylinderDeveloped && due != MethodsOfDevelopment) ClearScreen();
    RunStep(Steps);
}
