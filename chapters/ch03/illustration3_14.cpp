// Illustration 3.14: where a line meets a surface of revolution with a
// vertical axis, in three problems on one layout.  The cylinder is
// horizontally projecting, so the points are read off its circle at once;
// for the truncated cone and the sphere the line is made horizontal and the
// horizontal plane through it cuts a circle whose radius comes from the
// frontal outline.  Each problem ends with the visibility of the line.
#include "chapters/ch03/ch03_part2.h"
#include "kit/drawing.h"

namespace ill3_14 {
double CentreX = 0, PlanCentreY = 0, Radius = 0, SectionRadius = 0;
}  // namespace ill3_14
using namespace ill3_14;

namespace {

// The sphere's front-view centre (step 12); the cone's top radius (design
// units) and its outline's corners on the axis and the top (step 5); the
// plan and front view of the line a.
double SphereFrontY, TopRadius, BaseLeftX, BaseRightX, TopRightX, TopLeftX, APlanSlope, AFrontSlope;

// The ends P and Q of the line a; the constructed points: 1 (3), A (4 on
// the cone and the sphere, 3 on the cylinder), B (5, or 4), the contour
// point of the cylinder (5), and where a' crosses the sphere's equator
// (6 and 7).
enum { P = 1, Q = 2 };

void SurfaceAxis() {
    Select(CentrePen);
    DrawLine(CentreX, OriginY + 10 * ScaleY, CentreX, AnswerTop - 10 * ScaleY);
}
// Centre lines reaching 10 units beyond the circle of radius Radius.
void CentreLinesAt(double cy) {
    const double r = Radius + 10;
    Select(CentrePen);
    DrawLine(CentreX - r * ScaleX, cy, CentreX + r * ScaleX, cy);
    DrawLine(CentreX, cy - r * ScaleY, CentreX, cy + r * ScaleY);
}

void LineNameLabels(double dy) {
    Labels(21, 0, 3, {{tx[P], tz[P], 20, dy, "a''"}, {tx[P], ty[P], 20, 27, "a'"}});
}

// The two points of a cut of a' as points first and first + 1, their
// frontal projections on a''.
void StoreCuts(int first, const Crossings& cut) {
    tx[first] = cut.a.x;
    ty[first] = cut.a.y;
    tx[first + 1] = cut.b.x;
    ty[first + 1] = cut.b.y;
    const double k = Slope(tx[P], tz[P], tx[Q], tz[Q]);
    tz[first] = tz[P] + (tx[first] - tx[P]) * k;
    tz[first + 1] = tz[P] + (tx[first + 1] - tx[P]) * k;
}

// A point on the circle about the centre of the horizontal views: a' cut
// with the circle of radius r gives points first and first + 1, whose
// frontal projections lie on a''.
void CutLineWithCircle(int first, double r) {
    StoreCuts(first, IntersectLineCircle(CentreX, PlanCentreY, r, tx[P], ty[P], APlanSlope));
}

// The same with the ellipse of semi-axes a across and b down (the point of
// smaller y first, which on a' is also the one of smaller x).
void CutLineWithEllipse(int first, double a, double b) {
    StoreCuts(first, IntersectLineEllipse(CentreX, PlanCentreY, a, b, tx[P], ty[P], APlanSlope));
}

// The horizontal views of the cylinder and the cone take their widths in
// ScaleX, like the frontal outlines above them, and their depths in ScaleY:
// circles on a 4:3 window, ellipses on a wider one, where a circle would
// come out narrower than the outline and the cone's section as wide as its
// base.
double DepthFactor() { return static_cast<double>(ScaleY) / ScaleX; }
void CylinderBase() { EllipseOutline({CentreX, PlanCentreY}, Radius * ScaleX, Radius * ScaleY); }
void ConeSection() { EllipseOutline({CentreX, PlanCentreY}, SectionRadius, SectionRadius * DepthFactor()); }

void FourMarks(int a, int b) {
    Dot(tx[a], ty[a]);
    Dot(tx[b], ty[b]);
    Dot(tx[a], tz[a]);
    Dot(tx[b], tz[b]);
}

void ConeOutline() {
    Select(OutlinePen);
    EllipseOutline({CentreX, PlanCentreY}, Radius * ScaleX, Radius * ScaleY);
    EllipseOutline({CentreX, PlanCentreY}, TopRadius * ScaleX, TopRadius * ScaleY);
    Path({{BaseLeftX, OriginY},
          {BaseRightX, OriginY},
          {TopRightX, AnswerTop},
          {TopLeftX, AnswerTop},
          {BaseLeftX, OriginY}});
}
void SphereOutline() {
    Select(OutlinePen);
    EllipseOutline({CentreX, PlanCentreY}, Radius * ScaleY);
    EllipseOutline({CentreX, SphereFrontY}, Radius * ScaleY);
}

// The visible pieces of a'' on the cone and the sphere: from P'' to 1'' and
// from Q'' to B'' (point 5).
void VisibleFrontalPieces() {
    Select(OutlinePen);
    FrontalSegment(P, 3);
    FrontalSegment(Q, 5);
}

const TextLine Page1Lines[] = {
    {470, 30, "Горизонтальные проекции точек встречи"},
    {450, 50, "прямой с поверхностью цилиндра вращения"},
    {448, 70, "получаем  сразу,  так как цилиндр занимает"},
    {450, 90, "горизонтально-проецирующее положение."},
    {478, 110, "Фронтальные проекции  упомянутых то-"},
    {450, 130, "чек  встречи  получаем  линиями связи."},
    {478, 160, "Видимость прямой на плоскостях проек-"},
    {448, 180, "ций зависит от того, представляет ли собой "},
    {448, 200, "цилиндр твёрдое тело или тонкую оболочку."},
};
const TextLine Page2Lines[] = {
    {480, 30, "Для горизонтальной  прямой её пересе-"},
    {449, 50, "чение с поверхностью конуса вращения по-"},
    {448, 70, "лучаем  сразу  на  плоскости  П  ."},
    {482, 90, "Фронтальные проекции точек  пересече-"},
    {450, 110, "ния  получаем  линиями  связи."},
    {478, 140, "Видимость прямой на плоскостях проек-"},
    {448, 160, "ций зависит от того, представляет ли собой"},
    {450, 180, "конус твёрдое тело или тонкую оболочку."},
};
const TextLine Page3Lines[] = {
    {480, 30, "Для горизонтальной (или фронтальной)"},
    {450, 50, "прямой её пересечение с поверхностью сфе-"},
    {451, 70, "ры определяется сразу на одной из плоскос-"},
    {450, 90, "тей  проекций."},
};

// The pages are shifted by -10 * ScaleX (the float product, truncated)
// above 1.65.
constexpr ShiftRule PageShift = {.v165 = -10, .floatProduct = true, .whole = true};
const PageDescription Page1 = {.height = SmallPageBody3Tall20,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .shift = PageShift,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.14", Page1);
const PageDescription Page2 = {.height = SmallPageBody3Tall20,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .shift = PageShift,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.14", Page2);
const PageDescription Page3 = {.height = SmallPageBody3Tall20,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .shift = PageShift,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.14", Page3);

}  // namespace

void Text3_14Page1() { PrintPage(Page1); }

void Text3_14Page2() {
    if (!PrintPage(Page2)) return;
    // The subscript of the plane letter П in the third line, a design unit
    // after the letter's ink: its fixed place (design x 690 and the band
    // shifts) stands up to 13 units clear of the letter in this face.
    const double fit = ScaleX < TextScaleY ? ScaleX : TextScaleY;
    const TextLine& line = Page2Lines[2];
    PieceAfterText({TextFontHeight, 0, 0}, Trunc(line.x * ScaleX + Page2.shift.Pixels()), line.text, "П",
                   {Trunc(14 * fit), 0, 0}, "1", Trunc(80 * ScaleY), 1);
}

void Text3_14Page3() { PrintPage(Page3); }

namespace {

// ------------------------------------------------------- the cylinder
void Step0() {
    SetCaption("    3.14  Пересечение  прямой  с  цилиндром,  конусом,  сферой");
    OriginX = 450 * ScaleX;
    OriginY = 290 * ScaleY;
    AnswerTop = 40 * ScaleY;
    CentreX = 220 * ScaleX;
    PlanCentreY = OriginY + 140 * ScaleY;
    Radius = 105;
    tx[P] = 30 * ScaleX;
    tz[P] = 230 * ScaleY;
    ty[P] = 310 * ScaleY;
    tx[Q] = 380 * ScaleX;
    tz[Q] = 110 * ScaleY;
    ty[Q] = 550 * ScaleY;
    ProjectionAxis(OriginX, AxisPen);
    SurfaceAxis();
    CentreLinesAt(PlanCentreY);
    Select(OutlinePen);
    CylinderBase();
    Path({{CentreX - Radius * ScaleX, OriginY},
          {CentreX - Radius * ScaleX, AnswerTop},
          {CentreX + Radius * ScaleX, AnswerTop},
          {CentreX + Radius * ScaleX, OriginY},
          {CentreX - Radius * ScaleX, OriginY}});
    FrontalSegment(P, Q);
    HorizontalSegment(P, Q);
    SelectTextColour(BlackText);
    LineNameLabels(-30);
    Text3_14Page1();
}

void Step1() {
    APlanSlope = Slope(tx[P], ty[P], tx[Q], ty[Q]);
    AFrontSlope = Slope(tx[P], tz[P], tx[Q], tz[Q]);
    CutLineWithEllipse(3, Radius * ScaleX, Radius * ScaleY);
    Select(PointPen);
    Select(ColorBrush(9));
    Dot(tx[3], ty[3]);
    Dot(tx[4], ty[4]);
    Labels(19, 0, 3, {{tx[3], ty[3], -24, -4, "A'"}, {tx[4], ty[4], -7, 8, "B'"}});
}

void Step2() {
    Select(EmeraldPen);
    DrawLine(tx[3], ty[3], tx[3], tz[3]);
    DrawLine(tx[4], ty[4], tx[4], tz[4]);
    Select(PointPen);
    FourMarks(3, 4);
    Labels(19, 0, 3, {{tx[3], tz[3], -4, -22, "A''"}, {tx[4], tz[4], -4, -22, "B''"}});
}

void Step3() {
    tx[5] = CentreX - Radius * ScaleX;
    tz[5] = tz[P] + (tx[5] - tx[P]) * AFrontSlope;
    Select(ErasePen);
    FrontalSegment(P, Q);
    Select(OutlinePen);
    FrontalSegment(P, 5);
    FrontalSegment(4, Q);
    Select(HiddenPen);
    FrontalSegment(5, 4);
    Select(PointPen);
    Dot(tx[3], tz[3]);
    Dot(tx[4], tz[4]);
}

void Step4() {
    Select(ErasePen);
    HorizontalSegment(P, Q);
    Select(OutlinePen);
    HorizontalSegment(P, 3);
    HorizontalSegment(4, Q);
    Select(HiddenPen);
    HorizontalSegment(3, 4);
    Select(PointPen);
    Dot(tx[3], ty[3]);
    Dot(tx[4], ty[4]);
}

// ------------------------------------------------------------ the cone
void Step5() {
    Radius += 15;
    TopRadius = 30;
    BaseLeftX = CentreX - Radius * ScaleX;
    BaseRightX = CentreX + Radius * ScaleX;
    TopRightX = CentreX + TopRadius * ScaleX;
    TopLeftX = CentreX - TopRadius * ScaleX;
    tz[P] = tz[P] - 20 * ScaleY;
    tz[Q] = tz[P];
    APlanSlope = Slope(tx[P], ty[P], tx[Q], ty[Q]);
    ClearScreen();
    ProjectionAxis(OriginX, AxisPen);
    ConeOutline();
    FrontalSegment(P, Q);
    HorizontalSegment(P, Q);
    SurfaceAxis();
    CentreLinesAt(PlanCentreY);
    LineNameLabels(-22);
    Text3_14Page2();
}

void Step6() {
    const double generatorSlope = (AnswerTop - OriginY) / (TopLeftX - BaseLeftX);
    tx[3] = BaseLeftX + (tz[P] - OriginY) / generatorSlope;
    tz[3] = tz[P];
    ty[3] = PlanCentreY;
    Select(PointPen);
    Dot(tx[3], tz[3]);
    Labels(16, 0, 0, {{tx[3], tz[3], -15, -18, "1''"}});
}

void Step7() {
    SectionRadius = CentreX - tx[3];
    Select(EmeraldPen);
    DrawLine(tx[3], tz[3], tx[3], ty[3]);
    Select(OutlinePen);
    ConeSection();
    Select(PointPen);
    Dot(tx[3], tz[3]);
    Dot(tx[3], ty[3]);
    Labels(16, 0, 0, {{tx[3], ty[3], -14, -17, "1'"}});
}

void Step8() {
    CutLineWithEllipse(4, SectionRadius, SectionRadius * DepthFactor());
    Select(PointPen);
    Select(ColorBrush(9));
    Dot(tx[4], ty[4]);
    Dot(tx[5], ty[5]);
    Labels(19, 0, 3, {{tx[4], ty[4], 10, -14, "A'"}, {tx[5], ty[5], 10, -13, "B'"}});
}

void Step9() {
    Select(EmeraldPen);
    DrawLine(tx[4], ty[4], tx[4], tz[4]);
    DrawLine(tx[5], ty[5], tx[5], tz[5]);
    Select(PointPen);
    FourMarks(4, 5);
    Labels(19, 0, 3, {{tx[4], tz[4], -2, -20, "A''"}, {tx[5], tz[5], -10, -20, "B''"}});
}

// The line drawn again through the solid it enters at a and leaves at b:
// its visible frontal pieces, its plan up to a and from b, the plan between
// them and the frontal piece 3-5 hidden (HiddenPen stays selected).
void LineThroughSolid(int a, int b) {
    VisibleFrontalPieces();
    HorizontalSegment(P, a);
    HorizontalSegment(Q, b);
    Select(HiddenPen);
    HorizontalSegment(a, b);
    FrontalSegment(3, 5);
}

void Step10() {
    Select(ErasePen);
    HorizontalSegment(P, Q);
    FrontalSegment(P, Q);
    LineThroughSolid(4, 5);
    Select(PointPen);
    FourMarks(4, 5);
    Select(ColorBrush(14));
    Dot(tx[3], tz[3]);
}

void Step11() {
    ClearScreen();
    ProjectionAxis(OriginX, AxisPen);
    ConeOutline();
    LineThroughSolid(4, 5);
    Select(PointPen);
    Select(ColorBrush(9));
    FourMarks(4, 5);
    SurfaceAxis();
    CentreLinesAt(PlanCentreY);
    LineNameLabels(-22);
    Labels(19, 0, 3,
           {{tx[4], tz[4], -2, -20, "A''"},
            {tx[5], tz[5], -10, -20, "B''"},
            {tx[4], ty[4], 10, -14, "A'"},
            {tx[5], ty[5], 10, -13, "B'"}});
    Text3_14Page2();
}

// ---------------------------------------------------------- the sphere
void Step12() {
    SphereFrontY = 2 * OriginY - PlanCentreY;
    ClearScreen();
    ProjectionAxis(OriginX, AxisPen);
    SphereOutline();
    FrontalSegment(P, Q);
    HorizontalSegment(P, Q);
    CentreLinesAt(SphereFrontY);
    CentreLinesAt(PlanCentreY);
    LineNameLabels(-30);
    Text3_14Page3();
}

void Step13() {
    const Crossings cut = IntersectLineCircle(CentreX, SphereFrontY, Radius * ScaleY, 0, tz[P], 0);
    tx[3] = cut.a.x;
    tz[3] = tz[P];
    ty[3] = PlanCentreY;
    SectionRadius = CentreX - tx[3];
    Select(EmeraldPen);
    DrawLine(tx[3], tz[3], tx[3], ty[3]);
    Select(OutlinePen);
    EllipseOutline({CentreX, PlanCentreY}, SectionRadius);
    Select(PointPen);
    Dot(tx[3], tz[3]);
    Dot(tx[3], ty[3]);
    Labels(16, 0, 0, {{tx[3], tz[3], -18, 2, "1''"}, {tx[3], ty[3], 5, 2, "1'"}});
}

void Step14() {
    CutLineWithCircle(4, SectionRadius);
    Select(PointPen);
    Select(ColorBrush(9));
    Dot(tx[4], ty[4]);
    Dot(tx[5], ty[5]);
    Labels(19, 0, 3, {{tx[4], ty[4], 10, -14, "A'"}, {tx[5], ty[5], -23, -4, "B'"}});
}

void Step15() {
    Select(EmeraldPen);
    DrawLine(tx[4], tz[4], tx[4], ty[4]);
    DrawLine(tx[5], tz[5], tx[5], ty[5]);
    Select(PointPen);
    FourMarks(4, 5);
    Labels(19, 0, 3, {{tx[4], tz[4], -5, -22, "A''"}, {tx[5], tz[5], -5, -22, "B''"}});
}

void Step16() {
    CutLineWithCircle(6, Radius * ScaleY);
    Select(ErasePen);
    HorizontalSegment(P, Q);
    FrontalSegment(P, Q);
    LineThroughSolid(6, 7);
    Select(PointPen);
    FourMarks(4, 5);
    Select(ColorBrush(14));
    Dot(tx[3], tz[3]);
}

void Step17() {
    ClearScreen();
    ProjectionAxis(OriginX, AxisPen);
    SphereOutline();
    LineThroughSolid(6, 7);
    CentreLinesAt(SphereFrontY);
    CentreLinesAt(PlanCentreY);
    Select(PointPen);
    Select(ColorBrush(9));
    FourMarks(4, 5);
    LineNameLabels(-22);
    Labels(19, 0, 3,
           {{tx[4], ty[4], 10, -14, "A'"},
            {tx[5], ty[5], -23, -4, "B'"},
            {tx[4], tz[4], -5, -22, "A''"},
            {tx[5], tz[5], -5, -22, "B''"}});
    Text3_14Page3();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10,
                              Step11, Step12, Step13, Step14, Step15, Step16, Step17};

}  // namespace

void Illustration3_14() { RunStep(Steps); }
