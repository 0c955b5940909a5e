// Illustration 12.8: the outline of a torus in rectangular isometry as the
// envelope of its inscribed spheres.  The torus is given at the left by its
// frontal view and its plan; at the right the isometric axes, the ellipse
// of its circular axis, then eighty inscribed spheres, one per press, each
// in the plan, the frontal view and the isometry, then the outer and inner
// envelopes, and a clean picture.  Points are kept in device pixels.
#include "chapters/ch12/ch12_part2.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

Pt O, T;
double Cos30, Sin30, RadiusOfTube, RadiusOfAxisCircle, ViewsAxisX, FrontViewY, PlanCentreY;
double AxisEllipseSemiMajor, AxisEllipseSemiMinor, SphereOutlineRadius;
// The spheres' series: the pass, the plan angle, the ellipse parameter and
// the angle step, kept from press to press.
int Pass;
double PlanAngle, EllipseParameter, AngleStep;

void SetSpheresModel() {
    O = {575 * ScaleX, 165 * ScaleY};
    Cos30 = std::cos(Pi / 6);
    Sin30 = std::sin(Pi / 6);
    RadiusOfTube = 55 * ScaleY;
    RadiusOfAxisCircle = 110 * ScaleY;
    ViewsAxisX = 195 * ScaleX;
    FrontViewY = 150 * ScaleY - RadiusOfTube - 10 * ScaleY;
    PlanCentreY = 150 * ScaleY + RadiusOfAxisCircle + RadiusOfTube + 40 * ScaleY;
    T = {ViewsAxisX + RadiusOfAxisCircle + RadiusOfTube * std::cos(-Pi / 6),
         FrontViewY + RadiusOfTube * std::sin(-Pi / 6)};
    AxisEllipseSemiMajor = 1.22 * RadiusOfAxisCircle;
    AxisEllipseSemiMinor = 0.71 * RadiusOfAxisCircle;
    SphereOutlineRadius = 1.22 * RadiusOfTube;
}

// The two views: plan circles, the frontal view's lines and generating
// circles (outer halves solid, inner halves dashed), the centre lines, the
// leader of r and the dimension line of R with their letters.
void BodyViews() {
    Select(ThickPen(DarkBlue));
    EllipseOutline({ViewsAxisX, PlanCentreY}, RadiusOfAxisCircle + RadiusOfTube);
    EllipseOutline({ViewsAxisX, PlanCentreY}, RadiusOfAxisCircle - RadiusOfTube);
    DrawLine(ViewsAxisX - RadiusOfAxisCircle, FrontViewY - RadiusOfTube, ViewsAxisX + RadiusOfAxisCircle,
             FrontViewY - RadiusOfTube);
    DrawLine(ViewsAxisX - RadiusOfAxisCircle, FrontViewY + RadiusOfTube, ViewsAxisX + RadiusOfAxisCircle,
             FrontViewY + RadiusOfTube);
    const double xl = ViewsAxisX - RadiusOfAxisCircle, xr = ViewsAxisX + RadiusOfAxisCircle;
    CircleArcFromTo(xl, FrontViewY, RadiusOfTube, xl, FrontViewY - RadiusOfTube, xl, FrontViewY + RadiusOfTube);
    CircleArcFromTo(xr, FrontViewY, RadiusOfTube, xr, FrontViewY + RadiusOfTube, xr, FrontViewY - RadiusOfTube);
    Select(DashedPen(Blue));
    CircleArcFromTo(xl, FrontViewY, RadiusOfTube, xl, FrontViewY + RadiusOfTube, xl, FrontViewY - RadiusOfTube);
    CircleArcFromTo(xr, FrontViewY, RadiusOfTube, xr, FrontViewY - RadiusOfTube, xr, FrontViewY + RadiusOfTube);
    Select(AxisPen);
    EllipseOutline({ViewsAxisX, PlanCentreY}, RadiusOfAxisCircle);
    const double w = RadiusOfAxisCircle + RadiusOfTube + 10 * ScaleX,
                 hgt = RadiusOfAxisCircle + RadiusOfTube + 10 * ScaleY;
    DrawLine(ViewsAxisX - w, FrontViewY, ViewsAxisX + w, FrontViewY);
    DrawLine(ViewsAxisX, FrontViewY - RadiusOfTube - 10 * ScaleY, ViewsAxisX, FrontViewY + RadiusOfTube + 35 * ScaleY);
    DrawLine(ViewsAxisX - w, PlanCentreY, ViewsAxisX + w, PlanCentreY);
    DrawLine(ViewsAxisX, PlanCentreY - hgt, ViewsAxisX, PlanCentreY + hgt);
    DrawLine(xl, FrontViewY - RadiusOfTube - 10 * ScaleY, xl, FrontViewY + RadiusOfTube + 10 * ScaleY);
    DrawLine(xr, FrontViewY - RadiusOfTube - 10 * ScaleY, xr, FrontViewY + RadiusOfTube + 35 * ScaleY);
    Select(ThinPen(Black));
    Path({{T.x, T.y}, {T.x + 30 * ScaleX, T.y - 30 * ScaleY}, {T.x + 50 * ScaleX, T.y - 30 * ScaleY}});
    DrawLine(ViewsAxisX, FrontViewY + RadiusOfTube + 25 * ScaleY, ViewsAxisX + RadiusOfAxisCircle,
             FrontViewY + RadiusOfTube + 25 * ScaleY);
    SelectTextColour(BlackText);
    Labels(21, Times, Italic,
           {{T.x, T.y, 35, -50, "r"}, {ViewsAxisX + RadiusOfAxisCircle / 2, FrontViewY + RadiusOfTube, 0, 5, "R"}});
}

void AxesOfModel(double l, double sx) {
    Select(ThinPen(Black));
    DrawLine(O.x, O.y - l * ScaleY, O.x, O.y);
    DrawLine(O.x, O.y, O.x - l * sx * Cos30, O.y + l * ScaleY * Sin30);
    DrawLine(O.x, O.y, O.x + l * sx * Cos30, O.y + l * ScaleY * Sin30);
}

// One inscribed sphere: its circle in the frontal view (not for the first,
// which is the left generating circle), in the plan and in the isometry.
void InscribedSpheres() {
    const Pt p = {double(Trunc(ViewsAxisX - RadiusOfAxisCircle * std::cos(PlanAngle))),
                  double(Trunc(PlanCentreY + RadiusOfAxisCircle * std::sin(PlanAngle)))};
    const Pt q = {double(Trunc(O.x - AxisEllipseSemiMajor * std::cos(EllipseParameter))),
                  double(Trunc(O.y + AxisEllipseSemiMinor * std::sin(EllipseParameter)))};
    Select(ThinPen(DarkGreen));
    if (Pass > 0) EllipseOutline({p.x, FrontViewY}, RadiusOfTube);
    EllipseOutline({p.x, p.y}, RadiusOfTube);
    EllipseOutline({q.x, q.y}, SphereOutlineRadius);
    Select(ThinPen(Red));
    for (const Pt& d : {p, Pt{p.x, FrontViewY}, q}) DrawCircle(d.x, d.y, 3 * ScaleY);
    const double deg45 = Radians(45);
    if (Pass == 9) {
        PlanAngle = Pi / 10;
        EllipseParameter = deg45 + PlanAngle;
    } else if (Pass == 19) {
        PlanAngle = Pi / 20;
        EllipseParameter = deg45 + PlanAngle;
        AngleStep = Pi / 10;
    } else if (Pass == 39) {
        PlanAngle = Pi / 40;
        EllipseParameter = deg45 + PlanAngle;
        AngleStep = Pi / 20;
    } else if (Pass < 79) {
        PlanAngle += AngleStep;
        EllipseParameter += AngleStep;
    }
    if (Pass < 79) HoldStep();
    Pass++;
}

// The inner outline: two polylines of offsets (design units) from the
// anchors at the ends of the axis ellipse's horizontal diameter moved in
// by the sphere's outline, with the middle point on the axis.
struct Offset {
    double dx, dy;
};
// clang-format off
const Offset Lower[] = {{-4, -14}, {-1, -10}, {2, -6}, {6, -3}, {10, 0}, {15, 2}, {20, 4},
                        {26, 6},   {32, 7},   {39, 8}, {45, 9}, {52, 10}, {60, 11}};
// clang-format on
const Offset Upper[] = {{10, 0}, {15, -2}, {20, -4}, {26, -6}, {32, -8}, {39, -9}, {45, -10}, {52, -10}, {60, -11}};

template <int N>
void HalfOutlineOfTorus(const Offset (&half)[N], double middle) {
    const double xl = O.x - AxisEllipseSemiMajor + SphereOutlineRadius,
                 xr = O.x + AxisEllipseSemiMajor - SphereOutlineRadius;
    auto at = [](double x0, const Offset& o) { return Pt{x0 + o.dx * ScaleX, O.y + o.dy * ScaleY}; };
    Pt pts[2 * N + 1];
    for (int i = 0; i < N; ++i) {
        pts[i] = at(xl, half[i]);
        pts[2 * N - i] = at(xr, {-half[i].dx, half[i].dy});
    }
    pts[N] = {O.x, O.y + middle * ScaleY};
    DrawLine(pts[0].x, pts[0].y, pts[1].x, pts[1].y);
    for (int i = 2; i <= 2 * N; ++i) PathTo({pts[i].x, pts[i].y});
}
void InnerOutline() {
    HalfOutlineOfTorus(Lower, 11);
    HalfOutlineOfTorus(Upper, -11);
}

void WholeOutline() {
    ClearScreen();
    Select(ThickPen(DarkBlue));
    EllipseOutline(O, AxisEllipseSemiMajor + SphereOutlineRadius, AxisEllipseSemiMinor + SphereOutlineRadius);
    InnerOutline();
    BodyViews();
    Select(AxisPen);
    EllipseOutline(O, AxisEllipseSemiMajor, AxisEllipseSemiMinor);
    AxesOfModel(60, ScaleX);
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
    SetSpheresModel();
    AxesOfModel(160, ScaleY);
    BodyViews();
    Text12_8Page1();
}

void AxisEllipse() {
    EllipseOutline(O, AxisEllipseSemiMajor, AxisEllipseSemiMinor);
    Select(ColorBrush(Red));
    Pass = 0;
    PlanAngle = 0;
    EllipseParameter = Radians(45);
    AngleStep = Pi / 5;
}

void OuterOutline() {
    Select(ThickPen(DarkBlue));
    EllipseOutline(O, AxisEllipseSemiMajor + SphereOutlineRadius, AxisEllipseSemiMinor + SphereOutlineRadius);
}

const StepRoutine Steps[] = {Given, AxisEllipse, InscribedSpheres, OuterOutline, InnerOutline, WholeOutline};

}  // namespace

void Illustration12_8() { RunStep(Steps); }
