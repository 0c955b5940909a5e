// Illustration 11.1: the properties of developments.  One figure a press:
// the developments of a right circular cylinder, of a right circular cone,
// of the cone truncated parallel to its base, of a cube (plain, then with
// its cuts and folds) and of a regular tetrahedron; then five presses of
// text only.  Every value is computed in device pixels at the step that
// first needs it and kept for the steps after it.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

constexpr int StepCount = 11;

// The cylinder (step 0); step 1 moves its base up for the cone.
Pt BaseCentre, TopCentre;
double HalfWidthOfBase, HalfDepthOfBase, RadiusOfBase, Height;
// The cone (step 1), reused by the truncated cone of step 2.
Pt S, T, V, SectorLeftEnd, SectorRightEnd, BaseCircleCentre;
double SlopeToT, SectorRadius, HalfSectorAngle;
Pt Q[12];
// The cube (step 3), drawn again by step 4.
Pt F, D;
double CubeX, CubeY, DepthShiftX, DepthShiftY;

Pt MirroredAbout(const Pt& p, double cx) { return {2 * cx - p.x, p.y}; }

void RectangleBetween(double x1, double y1, double x2, double y2) {
    DrawRectangle(Trunc(x1), Trunc(y1), Trunc(x2), Trunc(y2));
}

// A leader: a thin black line from the figure's point to the elbow, a
// shelf to its end, and a black arrow head at the tip along slope k.
void ArrowLeader(const Pt& from, const Pt& elbow, const Pt& shelf, const Pt& tip, double k, int side) {
    Select(ThinPen(Black));
    Path({from, elbow, {shelf.x, shelf.y}});
    Select(ColorBrush(Black));
    DrawArrowHead(tip.x, tip.y, k, 10 * ScaleY, side, 2);
}
// A leader from a circle's centre out along the direction of deg degrees:
// its elbow at design distance reach, its head on the circle of radius r
// (design units, times rs on both axes).
Pt RadiusLeader(const Pt& centre, double deg, double reach, double r, double rs) {
    const double u = std::cos(Radians(deg)), w = -std::sin(Radians(deg));
    const Pt elbow = {centre.x + Sx(reach * u), centre.y + Sy(reach * w)};
    const Pt tip = {centre.x + r * rs * u, centre.y + r * rs * w};
    ArrowLeader(centre, elbow, MovedBy(elbow, -25, 0), tip, (tip.y - centre.y) / (tip.x - centre.x), 0);
    return elbow;
}
// The centre cross of a circle: half lengths hx across and hy up and down.
void CentreMark(const Pt& centre, double hx, double hy) {
    Select(ThinPen(Black));
    DrawLine(centre.x - Sx(hx), centre.y, centre.x + Sx(hx), centre.y);
    DrawLine(centre.x, centre.y - Sy(hy), centre.x, centre.y + Sy(hy));
}

// ------------------------------------------------------------- cylinder
void CylinderAndDevelopment() {
    RadiusOfBase = 70;
    Height = Sy(150);
    BaseCentre = {Sx(150), Sy(490)};
    TopCentre = {BaseCentre.x, BaseCentre.y - Height};
    HalfWidthOfBase = Sx(1.22 * RadiusOfBase);
    HalfDepthOfBase = Sy(0.71 * RadiusOfBase);
    const double xL = BaseCentre.x + HalfWidthOfBase + Sx(70), xR = xL + Sx(2 * Pi * RadiusOfBase);
    const double yD = BaseCentre.y - Sy(75), top = yD - Height - Sy(5);
    const Pt lid = {xR - Sx(RadiusOfBase + 30), top - Sy(RadiusOfBase)};
    const Pt bottom = {xR - Sx(RadiusOfBase + 80), yD + Sy(RadiusOfBase)};

    Select(ThinPen(DarkBlue));
    for (int i = 1; i <= 19; ++i) {
        const double x = BaseCentre.x + HalfWidthOfBase * std::cos(Pi * 0.05 * i),
                     y = BaseCentre.y + HalfDepthOfBase * std::sin(Pi * 0.05 * i);
        DrawLine(x, y, x, y - Height);
    }
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    DrawEllipseArcBetweenSlopes(BaseCentre.x, BaseCentre.y, HalfWidthOfBase, HalfDepthOfBase, 0, 0, SecondToFirst);
    EllipseOutline({TopCentre.x, TopCentre.y}, HalfWidthOfBase, HalfDepthOfBase);
    DrawLine(BaseCentre.x - HalfWidthOfBase, BaseCentre.y, BaseCentre.x - HalfWidthOfBase, TopCentre.y);
    DrawLine(BaseCentre.x + HalfWidthOfBase, BaseCentre.y, BaseCentre.x + HalfWidthOfBase, TopCentre.y);
    RectangleBetween(xL, top, xR, yD);
    DrawCircle(lid.x, lid.y, Sy(RadiusOfBase));
    DrawCircle(bottom.x, bottom.y, Sy(RadiusOfBase));
    Select(DashedPen(Blue));
    DrawEllipseArcBetweenSlopes(BaseCentre.x, BaseCentre.y, HalfWidthOfBase, HalfDepthOfBase, 0, 0, FirstToSecond);

    const Pt rimArrowTip = {TopCentre.x + HalfWidthOfBase * std::cos(Radians(130)),
                            TopCentre.y - HalfDepthOfBase * std::sin(Radians(130))};
    ArrowLeader(rimArrowTip, MovedBy(rimArrowTip, -35, -35), MovedBy(rimArrowTip, -55, -35), rimArrowTip, 1, 0);
    const Pt radiusLeaderEnd = RadiusLeader(bottom, 155, RadiusOfBase + 30, RadiusOfBase, ScaleY);
    CentreMark(bottom, 10, 9);
    CentreMark(lid, 10, 9);

    const double xM = xL + Sx(Pi * RadiusOfBase);
    SelectTextColour(BlackText);
    Labels(22, Symbol, Regular, {{xM, yD - Height, 0, 3, "p"}});
    Labels(20, Times, Italic,
           {{xM, yD - Height, -12, 6, "2"},
            {xM, yD - Height, 14, 6, "R"},
            {xR, yD - Height / 2, -20, 0, "H"},
            {BaseCentre.x - HalfWidthOfBase, Sy(415), -22, 0, "H"},
            {rimArrowTip.x, rimArrowTip.y, -50, -55, "R"},
            {radiusLeaderEnd.x, radiusLeaderEnd.y, -20, -20, "R"}});
}

// ----------------------------------------------------------------- cones
void ConeData() {
    BaseCentre.y -= Sy(40);
    S = {BaseCentre.x, BaseCentre.y - Height};
    const Crossings tangents = EllipseTangentsFromPoint(BaseCentre.x, BaseCentre.y, HalfWidthOfBase, HalfDepthOfBase,
                                                        S.x, S.y);
    T = tangents.a.x > tangents.b.x ? tangents.a : tangents.b;
    SlopeToT = (T.y - BaseCentre.y) / (T.x - BaseCentre.x);
    for (int i = 1; i <= 11; ++i)
        Q[i] = {BaseCentre.x + HalfWidthOfBase * std::cos(Pi * 0.05 * (i - 1)),
                BaseCentre.y + HalfDepthOfBase * std::sin(Pi * 0.05 * (i - 1))};
    V = {Sx(450), Sy(250)};
    SectorRadius = 1.16 * std::sqrt(Sx(RadiusOfBase) * Sx(RadiusOfBase) + Height * Height);
    HalfSectorAngle = Pi * 1.16 * Sx(RadiusOfBase) / SectorRadius;
    SectorLeftEnd = {V.x - SectorRadius * std::sin(HalfSectorAngle), V.y + SectorRadius * std::cos(HalfSectorAngle)};
    const Crossings rim = PointsAlong(V, -1 / std::tan(HalfSectorAngle), SectorRadius);
    if (rim.count > 0) SectorLeftEnd = rim.a;
    SectorRightEnd = MirroredAbout(SectorLeftEnd, V.x);
    const double d = SectorRadius + Sx(RadiusOfBase);
    BaseCircleCentre = {V.x + d * std::cos(Pi / 4), V.y + d * std::sin(Pi / 4)};
}

void Sector() { DrawPie(CurveBox::AboutDevice(V, SectorRadius, SectorRadius), SectorLeftEnd, SectorRightEnd); }

// The leaders of R on the cone and on the base circle; the end of the
// second one's elbow for its label.
Pt ConeRadiusLeaders(Pt* rimArrowTip) {
    *rimArrowTip = {BaseCentre.x + HalfWidthOfBase * std::cos(Pi / 6),
                    BaseCentre.y + HalfDepthOfBase * std::sin(Pi / 6)};
    ArrowLeader(*rimArrowTip, MovedBy(*rimArrowTip, 35, 35), MovedBy(*rimArrowTip, 55, 35), *rimArrowTip, 1, 1);
    return RadiusLeader(BaseCircleCentre, 220, RadiusOfBase + 40, RadiusOfBase, ScaleX);
}

// "2πR" inside the sector above its lowest point, at the given height.
void TwoPiLabel(double y, double dyPi, const char* letter) {
    Labels(20, Times, Italic, {{V.x, y, -14, 0, "2"}, {V.x, y, 15, 0, letter}});
    Labels(22, Symbol, Regular, {{V.x, y, 0, dyPi, "p"}});
}

void ConeAndDevelopment() {
    ConeData();
    Select(ThinPen(DarkBlue));
    for (int i = 1; i <= 11; ++i) {
        Line(Q[i], S);
        Line(MirroredAbout(Q[i], BaseCentre.x), S);
    }
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    Line(T, S);
    Line(MirroredAbout(T, BaseCentre.x), S);
    DrawEllipseArcBetweenSlopes(BaseCentre.x, BaseCentre.y, HalfWidthOfBase, HalfDepthOfBase, -SlopeToT, SlopeToT,
                                FirstToFirst);
    Sector();
    DrawCircle(BaseCircleCentre.x, BaseCircleCentre.y, Sx(RadiusOfBase));
    Select(DashedPen(Blue));
    DrawEllipseArcBetweenSlopes(BaseCentre.x, BaseCentre.y, HalfWidthOfBase, HalfDepthOfBase, -SlopeToT, SlopeToT,
                                SecondToSecond);

    Pt rimArrowTip;
    const Pt radiusLeaderEnd = ConeRadiusLeaders(&rimArrowTip);
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(V.x, V.y, Sy(25), -1 / std::tan(HalfSectorAngle), 1 / std::tan(HalfSectorAngle),
                               SecondToFirst);
    CentreMark(BaseCircleCentre, 10, 9);
    Select(ThinPen(Black));
    Path({MovedBy(S, 0, 15), MovedBy(S, 30, -5), MovedBy(S, 50, -5)});

    TwoPiLabel(V.y + SectorRadius - Sy(22), -2, "R");
    Labels(20, Times, Italic,
           {{V.x + 0.55 * SectorRadius, V.y, 0, 5, "L"},
            {BaseCentre.x - HalfWidthOfBase, BaseCentre.y - 0.7 * Height, 30, 0, "L"},
            {rimArrowTip.x, rimArrowTip.y, 40, 15, "R"},
            {radiusLeaderEnd.x, radiusLeaderEnd.y, -15, -20, "R"}});
    Labels(22, Symbol, Regular, {{V.x, V.y, 0, 23, "b"}, {S.x, S.y, 35, -26, "a"}});
}

void TruncatedCone() {
    const Pt ou = {BaseCentre.x, BaseCentre.y - 0.6 * Height};
    const double rhoI = 0.4 * SectorRadius, r = 0.4 * RadiusOfBase;
    const Pt cu = {V.x, V.y + rhoI - Sx(r)};

    Select(ThinPen(DarkBlue));
    for (int i = 1; i <= 11; ++i) {
        Line(Q[i], PointAt(Q[i], S, 0.6));
        Line(MirroredAbout(Q[i], BaseCentre.x), MirroredAbout(PointAt(Q[i], S, 0.6), BaseCentre.x));
    }
    Select(ThickPen(DarkBlue));
    EllipseOutline({ou.x, ou.y}, 0.4 * HalfWidthOfBase, 0.4 * HalfDepthOfBase);
    DrawEllipseArcBetweenSlopes(BaseCentre.x, BaseCentre.y, HalfWidthOfBase, HalfDepthOfBase, -SlopeToT, SlopeToT,
                                FirstToFirst);
    const Pt u0 = PointAt(T, S, 0.6);
    Line(T, u0);
    Line(MirroredAbout(T, BaseCentre.x), MirroredAbout(u0, BaseCentre.x));
    Select(PaleLavenderBrush);
    Sector();
    DrawCircle(BaseCircleCentre.x, BaseCircleCentre.y, Sx(RadiusOfBase));
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawCircle(V.x, V.y, rhoI);
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    DrawCircleArcBetweenSlopes(V.x, V.y, rhoI, -1 / std::tan(HalfSectorAngle), 1 / std::tan(HalfSectorAngle),
                               SecondToFirst);
    DrawCircle(cu.x, cu.y, Sx(r));
    Select(DottedPen(Blue));
    Line(V, SectorLeftEnd);
    Line(V, SectorRightEnd);
    Select(DashedPen(Blue));
    DrawEllipseArcBetweenSlopes(BaseCentre.x, BaseCentre.y, HalfWidthOfBase, HalfDepthOfBase, -SlopeToT, SlopeToT,
                                SecondToSecond);

    Pt rimArrowTip;
    const Pt radiusLeaderEnd = ConeRadiusLeaders(&rimArrowTip);
    const Pt smallRadiusLeaderEnd = RadiusLeader(cu, 140, 50 + r, r, ScaleX);
    const Pt smallRimArrowTip = {ou.x + 0.4 * HalfWidthOfBase * std::cos(Pi * 2 / 3),
                                 ou.y - 0.4 * HalfDepthOfBase * std::sin(Pi * 2 / 3)};
    ArrowLeader(smallRimArrowTip, MovedBy(smallRimArrowTip, -35, -35), MovedBy(smallRimArrowTip, -55, -35),
                smallRimArrowTip, 1, 0);
    CentreMark(BaseCircleCentre, 10, 9);
    CentreMark(cu, 9, 8);

    TwoPiLabel(V.y + SectorRadius - Sy(22), -2, "R");
    TwoPiLabel(V.y + rhoI, -2, "r");
    Labels(20, Times, Italic,
           {{V.x + 0.62 * SectorRadius, V.y, 0, 8, "L - d"},
            {BaseCentre.x - HalfWidthOfBase, BaseCentre.y - 0.45 * Height, -15, 0, "L - d"},
            {V.x, V.y, 35, -12, "d"},
            {rimArrowTip.x, rimArrowTip.y, 40, 15, "R"},
            {radiusLeaderEnd.x, radiusLeaderEnd.y, -15, -20, "R"},
            {smallRadiusLeaderEnd.x, smallRadiusLeaderEnd.y, -10, -20, "r"},
            {smallRimArrowTip.x, smallRimArrowTip.y, -47, -55, "r"}});
}

// ------------------------------------------------------------------ cube
void CubeData() {
    F = {Sx(100), Sy(480)};
    CubeX = Sx(125);
    CubeY = Sy(125);
    DepthShiftX = Sx(125 * 0.5 / std::sqrt(2.0));
    DepthShiftY = Sy(125 * 0.5 / std::sqrt(2.0));
    D = {Sx(288), Sy(425)};
}
Pt CubePoint(double i, double j, double k) {
    return {F.x + i * CubeX - k * DepthShiftX, F.y - j * CubeY - k * DepthShiftY};
}

void CubeBody() {
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    RectangleBetween(F.x, F.y - CubeY, F.x + CubeX, F.y);
    Path({F, CubePoint(0, 0, 1), CubePoint(0, 1, 1), CubePoint(1, 1, 1), CubePoint(1, 1, 0)});
    Line(CubePoint(0, 1, 0), CubePoint(0, 1, 1));
}
void CubeHidden() {
    Select(DashedPen(Blue));
    Path({CubePoint(0, 0, 1), CubePoint(1, 0, 1), CubePoint(1, 1, 1)});
    Line(CubePoint(1, 0, 1), CubePoint(1, 0, 0));
}
void CubeColumn() {
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    RectangleBetween(D.x + CubeX, D.y - 2 * CubeY, D.x + 2 * CubeX, D.y + CubeY);
}
void Cube() {
    CubeData();
    CubeBody();
    CubeColumn();
    RectangleBetween(D.x, D.y - CubeY, D.x + 4 * CubeX, D.y);
    for (int i = 1; i <= 3; ++i) DrawLine(D.x + i * CubeX, D.y - CubeY, D.x + i * CubeX, D.y);
    CubeHidden();
}
void CubeCuts() {
    CubeBody();
    CubeColumn();
    Select(PaleLavenderPen);
    RectangleBetween(D.x, D.y - CubeY, D.x + 4 * CubeX, D.y);
    Select(ThickPen(DarkBlue));
    Path({{D.x + CubeX, D.y}, D, {D.x, D.y - CubeY}, {D.x + CubeX, D.y - CubeY}});
    Path({{D.x + 2 * CubeX, D.y},
          {D.x + 4 * CubeX, D.y},
          {D.x + 4 * CubeX, D.y - CubeY},
          {D.x + 2 * CubeX, D.y - CubeY}});
    Select(DashDotDotPen(Black));
    for (double x : {D.x + CubeX, D.x + 2 * CubeX - Sx(1), D.x + 3 * CubeX}) DrawLine(x, D.y - CubeY, x, D.y);
    DrawLine(D.x + CubeX, D.y, D.x + 2 * CubeX, D.y);
    DrawLine(D.x + CubeX, D.y - CubeY, D.x + 2 * CubeX, D.y - CubeY);
    CubeHidden();
}

// ----------------------------------------------------------- tetrahedron
void Tetrahedron() {
    const double at = 170, h = 0.866 * at, t = 0.816 * at, q = at / (4 * std::sqrt(2.0));
    const Pt g = {Sx(180), Sy(410)};
    const Pt v0 = {g.x - Sx(h / 3) + Sx(q), g.y + Sy(q)};
    const Pt v1 = {g.x - Sx(h / 3) - Sx(q), g.y - Sy(q)};
    const Pt v2 = {g.x + Sx(2 * h / 3), g.y};
    const Pt apex = {g.x, g.y - Sy(t)};
    const Pt p3 = {Sx(400), Sy(400)}, p4 = {Sx(400 + at), Sy(400)}, p5 = {Sx(400 + at / 2), Sy(400 - h)};
    const Pt m = PointAt(p3, p5, 0.5);
    const double k = -(p5.x - p3.x) / (p5.y - p3.y);
    Pt q0 = {Sx(315), Sy(252.8)};
    const Crossings apexCircle = PointsAlong(m, k, Sy(h));
    if (apexCircle.count > 0) q0 = apexCircle.a;
    const Pt q1 = MirroredAbout(q0, p5.x), q2 = {p5.x, Sy(400 + h)};

    Select(ThickPen(DarkBlue));
    Path({v1, v0, v2});
    for (const Pt& v : {v0, v1, v2}) Line(apex, v);
    Select(PaleLavenderBrush);
    const POINT face[3] = {{Trunc(q0.x), Trunc(q0.y)}, {Trunc(q1.x), Trunc(q1.y)}, {Trunc(q2.x), Trunc(q2.y)}};
    DrawPolygon(face, 3);
    Select(DashDotDotPen(Black));
    Path({p3, p4, p5, p3});
    Select(DashedPen(Blue));
    Line(v1, v2);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (const Pt& p : {v0, v1, v2, p3, p4, p5}) DrawCircle(p.x, p.y, Sy(3));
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
    // Every step but the first and step 7 starts on a clear screen.
    if (StepIndex >= 1 && StepIndex != 7 && StepIndex < StepCount) ClearScreen();
    RunStep(Steps);
}
