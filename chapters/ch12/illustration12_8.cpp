// Illustration 12.8: the outline of a torus in rectangular isometry as the
// envelope of its inscribed spheres.  The torus is given at the left by its
// frontal view and its plan; at the right the isometric axes, the ellipse
// of its circular axis, then eighty inscribed spheres, one per press, each
// in the plan, the frontal view and the isometry, then the outer and inner
// envelopes, and a clean picture.
#include "chapters/ch12/ch12_part2.h"
#include "kit/space.h"

#include <cmath>
#include <iterator>

namespace {

const double Cos30 = std::cos(Pi / 6), Sin30 = std::sin(Pi / 6);
// The origin of the isometric axes.
constexpr Pt O = {575, 165};
constexpr double RadiusOfTube = 55, RadiusOfAxisCircle = 110;
// The views' common upright and the levels of the frontal view's axis and
// of the plan's centre.
constexpr double ViewsAxisX = 195, FrontViewY = 150 - RadiusOfTube - 10,
                 PlanCentreY = 150 + RadiusOfAxisCircle + RadiusOfTube + 40;
// The foot of the leader of r on the right generating circle.
const Pt T = {ViewsAxisX + RadiusOfAxisCircle + RadiusOfTube * std::cos(-Pi / 6),
              FrontViewY + RadiusOfTube* std::sin(-Pi / 6)};
// The axis circle in isometry, and the outline of a sphere there.
constexpr double AxisEllipseSemiMajor = 1.22 * RadiusOfAxisCircle, AxisEllipseSemiMinor = 0.71 * RadiusOfAxisCircle,
                 SphereOutlineRadius = 1.22 * RadiusOfTube;
// The inscribed spheres, a press each, in rounds: each round's count of
// spheres, the plan angle of its first (the angle from the plan's left
// radius) and the step between them; each round's spheres stand halfway
// between those drawn before it.
struct SphereRound {
    int spheres;
    double firstAngle, step;
};
constexpr SphereRound Rounds[] = {{10, 0, Pi / 5},
                                  {10, Pi / 10, Pi / 5},
                                  {20, Pi / 20, Pi / 10},
                                  {40, Pi / 40, Pi / 20}};
constexpr int SphereCount = [] {
    int n = 0;
    for (const SphereRound& round : Rounds) n += round.spheres;
    return n;
}();
// In the isometry a sphere's centre stands at the ellipse parameter of its
// plan angle plus 45 degrees.
const double IsometryTurn = Radians(45);

// The inscribed spheres' centres on the torus's axis circle (x, y in the
// plan, z the frontal view's level of the axis), in the order they are
// drawn, and their images in the isometry (x, y in the picture).
constexpr PointFamily SphereCentres = {0, SphereCount}, IsometricCentres = {SphereCentres.End(), SphereCount};
constexpr int PointCount = IsometricCentres.End();
PointTable<PointCount> P;
// The torus's views and its isometry, in design units.
const View d(DesignUnits, P, Projection::Plan);
// The spheres' circles stand centred on their centres as drawn.
const View centred(CentredMarks, P, Projection::Plan), centredFront(CentredMarks, P, Projection::Front);

// Where a sphere stands: its plan angle and its ellipse parameter in the
// isometry, and the step on to the next sphere of its round.
struct SphereAngles {
    double planAngle, ellipseParameter, angleStep;
};
// The sphere `pass` (from 0): from the first round's first sphere, a step
// on within a round; after a round's last, the first of the next round.
SphereAngles SphereAt(int pass) {
    SphereAngles s = {Rounds[0].firstAngle, IsometryTurn + Rounds[0].firstAngle, Rounds[0].step};
    for (int p = 0; p < pass; ++p) {
        int last = -1;
        for (std::size_t r = 0; r < std::size(Rounds); ++r) {
            last += Rounds[r].spheres;
            if (p > last) continue;
            if (p < last) {
                s.planAngle += s.angleStep;
                s.ellipseParameter += s.angleStep;
            } else if (r + 1 < std::size(Rounds)) {
                s.planAngle = Rounds[r + 1].firstAngle;
                s.ellipseParameter = IsometryTurn + s.planAngle;
                s.angleStep = Rounds[r + 1].step;
            }
            break;
        }
    }
    return s;
}

// Each sphere's centre at its plan angle on the axis circle, and at its
// ellipse parameter on the axis circle's ellipse in the isometry.
void Construct() {
    for (int k = 0; k < SphereCount; ++k) {
        const SphereAngles s = SphereAt(k);
        P[SphereCentres(k)] = {ViewsAxisX - RadiusOfAxisCircle * std::cos(s.planAngle),
                               PlanCentreY + RadiusOfAxisCircle * std::sin(s.planAngle), FrontViewY};
        P[IsometricCentres(k)] = {O.x - AxisEllipseSemiMajor * std::cos(s.ellipseParameter),
                                  O.y + AxisEllipseSemiMinor * std::sin(s.ellipseParameter), 0};
    }
}

constexpr Pen OutlinePen = ThickPen(DarkBlue), SpherePen = ThinPen(DarkGreen), AxisLinePen = ThinPen(Black);

// The views' centre lines run CentreLineOverhang past the outlines, the
// upright ones at the axis and at the right circle on down to the
// dimension line of R, DimensionLineBelow under the frontal view, and
// DimensionLineOverhang past it; the leader of r runs up from T to
// LeaderBend and on to LeaderEnd, r standing at NameOfROffset.
constexpr double CentreLineOverhang = 10, DimensionLineBelow = 25, DimensionLineOverhang = 10;
constexpr Pt LeaderBend = {30, -30}, LeaderEnd = {50, -30}, NameOfROffset = {35, -50};
// The two views: plan circles, the frontal view's lines and generating
// circles (outer halves solid, inner halves dashed), the centre lines, the
// leader of r and the dimension line of R with their letters.
void BodyViews() {
    const Pt planCentre = {ViewsAxisX, PlanCentreY};
    Select(OutlinePen);
    d.Circle(planCentre, RadiusOfAxisCircle + RadiusOfTube);
    d.Circle(planCentre, RadiusOfAxisCircle - RadiusOfTube);
    const double xl = ViewsAxisX - RadiusOfAxisCircle, xr = ViewsAxisX + RadiusOfAxisCircle;
    const double top = FrontViewY - RadiusOfTube, bottom = FrontViewY + RadiusOfTube;
    d.Line(Pt{xl, top}, Pt{xr, top});
    d.Line(Pt{xl, bottom}, Pt{xr, bottom});
    const Pt left = {xl, FrontViewY}, right = {xr, FrontViewY};
    d.Arc(left, RadiusOfTube, {xl, top}, {xl, bottom});
    d.Arc(right, RadiusOfTube, {xr, bottom}, {xr, top});
    Select(DashedPen(Blue));
    d.Arc(left, RadiusOfTube, {xl, bottom}, {xl, top});
    d.Arc(right, RadiusOfTube, {xr, top}, {xr, bottom});
    Select(AxisPen);
    d.Circle(planCentre, RadiusOfAxisCircle);
    const double reach = RadiusOfAxisCircle + RadiusOfTube + CentreLineOverhang;
    const double pastDimension = bottom + (DimensionLineBelow + DimensionLineOverhang);
    d.Line(Pt{ViewsAxisX - reach, FrontViewY}, Pt{ViewsAxisX + reach, FrontViewY});
    d.Line(Pt{ViewsAxisX, top - CentreLineOverhang}, Pt{ViewsAxisX, pastDimension});
    d.Line(Pt{ViewsAxisX - reach, PlanCentreY}, Pt{ViewsAxisX + reach, PlanCentreY});
    d.Line(Pt{ViewsAxisX, PlanCentreY - reach}, Pt{ViewsAxisX, PlanCentreY + reach});
    d.Line(Pt{xl, top - CentreLineOverhang}, Pt{xl, bottom + CentreLineOverhang});
    d.Line(Pt{xr, top - CentreLineOverhang}, Pt{xr, pastDimension});
    Select(AxisLinePen);
    d.Path({T, T + LeaderBend, T + LeaderEnd});
    d.Line(Pt{ViewsAxisX, bottom + DimensionLineBelow}, Pt{xr, bottom + DimensionLineBelow});
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic,
             {{T, NameOfROffset.x, NameOfROffset.y, "r"}, {{ViewsAxisX + RadiusOfAxisCircle / 2, bottom}, 0, 5, "R"}});
}

// The isometric axes' lengths: given whole, short in the clean picture.
constexpr double GivenAxesLength = 160, CleanAxesLength = 60;
// The isometric axes from O, each `length` long.
void AxesOfModel(double length) {
    Select(AxisLinePen);
    d.Line(O + Pt{0, -length}, O);
    d.Line(O, O + Pt{-length * Cos30, length * Sin30});
    d.Line(O, O + Pt{length * Cos30, length * Sin30});
}

// One inscribed sphere a press, the step's repeat its pass: its circle in
// the frontal view (not for the first, which is the left generating
// circle), in the plan and in the isometry.
void InscribedSpheres() {
    const int pass = StepRepeat();
    const int centre = SphereCentres(pass), image = IsometricCentres(pass);
    Select(SpherePen);
    if (pass > 0) centredFront.Circle(centre, RadiusOfTube);
    centred.Circle(centre, RadiusOfTube);
    centred.Circle(image, SphereOutlineRadius);
    centred.Dots(ThinPen(Red), ColorBrush(Red),
                 {centred.Stored(centre), centredFront.Stored(centre), centred.Stored(image)});
}

// The inner outline: two polylines of offsets from the anchors at the ends
// of the axis ellipse's horizontal diameter moved in by the sphere's
// outline, the figure's envelope traced through the spheres drawn, with
// the middle point on the axis InnerMiddle below and above O.
constexpr double InnerMiddle = 11;
// clang-format off
const Pt Lower[] = {{-4, -14}, {-1, -10}, {2, -6}, {6, -3}, {10, 0}, {15, 2}, {20, 4},
                    {26, 6},   {32, 7},   {39, 8}, {45, 9}, {52, 10}, {60, 11}};
// clang-format on
const Pt Upper[] = {{10, 0}, {15, -2}, {20, -4}, {26, -6}, {32, -8}, {39, -9}, {45, -10}, {52, -10}, {60, -11}};

template <int N>
void HalfOutlineOfTorus(const Pt (&half)[N], double middle) {
    const Pt leftAnchor = {O.x - AxisEllipseSemiMajor + SphereOutlineRadius, O.y},
             rightAnchor = {O.x + AxisEllipseSemiMajor - SphereOutlineRadius, O.y};
    Pt pts[2 * N + 1];
    for (int i = 0; i < N; ++i) {
        pts[i] = leftAnchor + half[i];
        pts[2 * N - i] = rightAnchor + Pt{-half[i].x, half[i].y};
    }
    pts[N] = O + Pt{0, middle};
    d.Line(pts[0], pts[1]);
    for (int i = 2; i <= 2 * N; ++i) d.PathTo(pts[i]);
}
void InnerOutline() {
    Select(OutlinePen);
    HalfOutlineOfTorus(Lower, InnerMiddle);
    HalfOutlineOfTorus(Upper, -InnerMiddle);
}

void WholeOutline() {
    ClearScreen();
    d.Ellipse(OutlinePen, O, AxisEllipseSemiMajor + SphereOutlineRadius, AxisEllipseSemiMinor + SphereOutlineRadius);
    InnerOutline();
    BodyViews();
    Select(AxisPen);
    d.Ellipse(O, AxisEllipseSemiMajor, AxisEllipseSemiMinor);
    AxesOfModel(CleanAxesLength);
    Text12_8Page1();
}

const TextLine PageLines[] = {
    {422, 330, "Для построения очерков поверхностей враще-"},
    {400, 350, "ния  и  каналовых  поверхностей  в  прямо-"},
    {400, 370, "угольной  аксонометрии  эффективен  способ"},
    {400, 390, "вписанных  сфер,  поскольку  прямоугольная"},
    {400, 410, "проекция  сферы  есть  окружность."},
    {422, 430, "В  примере  построены:  1)  изометрия"},
    {400, 450, "осевой  окружности  тора,  2)  последова-"},
    {400, 470, "тельность  вписанных  сфер,  очерки  кото-"},
    {400, 490, "рых  изображаются  окружностями  ради-"},
    {400, 510, "уса  1.22 R), 3) огибающая семейства сфер и есть"},
    {400, 530, "очертание  тора  в  изометрии."},
};
const PageDescription Page = {.height = Body12, .colour = BlackText, .lines = PageLines};
MORLIN_PAGE("12.8", Page);

}  // namespace

void Text12_8Page1() { PrintPage(Page); }

namespace {

void Given() {
    SetCaption("    12.8  Способ  вписанных  сфер");
    Construct();
    AxesOfModel(GivenAxesLength);
    BodyViews();
    Text12_8Page1();
}

void AxisEllipse() { d.Ellipse(AxisLinePen, O, AxisEllipseSemiMajor, AxisEllipseSemiMinor); }

void OuterOutline() {
    d.Ellipse(OutlinePen, O, AxisEllipseSemiMajor + SphereOutlineRadius, AxisEllipseSemiMinor + SphereOutlineRadius);
}

constexpr StepRoutine Opening[] = {Given, AxisEllipse};
constexpr StepRoutine EachSphere[] = {InscribedSpheres};
constexpr StepRoutine Closing[] = {OuterOutline, InnerOutline, WholeOutline};
constexpr auto Steps = StepsWithRepeatedGroup<SphereCount>(Opening, EachSphere, Closing);

}  // namespace

void Illustration12_8() { RunStep(Steps); }
