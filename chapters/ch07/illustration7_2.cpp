// Illustration 7.2: the plane sections of a right circular cone.  Three
// cones cut at different inclinations name the ellipse, the parabola and the
// hyperbola; then each section is built in a three-view drawing of one cone,
// the cutting plane perpendicular to the front view, and shown shaded in the
// cut cone.  Device pixels, computed where each value first appears.
#include "chapters/ch07/ch07.h"
#include "kit/drawing.h"

#include <array>
#include <cmath>

namespace {

constexpr Brush ShadeBrush = LavenderGreyBrush;
constexpr int HyperbolaLevels = 42;

void EraseBox(Pt p, double dx1, double dy1, double dx2, double dy2) {
    WhiteRectPx(p.x + dx1 * ScaleX, p.y + dy1 * ScaleY, p.x + dx2 * ScaleX, p.y + dy2 * ScaleY);
}
struct Named {
    Pt p;
    double dx, dy;
    const char* text;
};
void UprightLabels(std::initializer_list<Named> labels) {
    LabelFont(16, 0, 0);
    for (const Named& l : labels) Label(l.p.x, l.p.y, l.dx, l.dy, l.text);
    ReleaseFont();
}
void ItalicLabels(std::initializer_list<Named> labels) {
    LabelFont(19, 0, 3);
    for (const Named& l : labels) Label(l.p.x, l.p.y, l.dx, l.dy, l.text);
    ReleaseFont();
}

// ------------------------------------------------- the three-view drawing
// The cone's axis x in the top and front views, the top view's centre line
// y, the base radius, the apex height, the generators' slope and the
// profile view's axis x; the apex S in the three views.
double AxisX1, TopY, Rad, ApexY, K, ProfileX;
Pt Sh, Sf, Sp;

// A top-view point at offset d from the centre line carried to the profile
// view at height y: across, at 45 degrees, then up.
void CarryToProfile(double x, double d, double y) {
    Select(LinkPen);
    Path({{x, TopY + d}, {OriginX, TopY + d}, {ProfileX + d, OriginY}, {ProfileX + d, y}});
}
void ConeCentreLines() {
    Select(DashDotPen(Black));
    DrawLine(AxisX1, ApexY - 10 * ScaleY, AxisX1, TopY + Rad + 10 * ScaleY);
    DrawLine(AxisX1 - Rad - 10 * ScaleX, TopY, AxisX1 + Rad + 10 * ScaleX, TopY);
    DrawLine(ProfileX, ApexY - 10 * ScaleY, ProfileX, OriginY + 10 * ScaleY);
}
void ConeApexLabels() { ItalicLabels({{Sh, -17, 2, "S'"}, {Sf, 7, -15, "S''"}, {Sp, 7, -15, "S'''"}}); }

// The axis lines, the cone in three views, the trace and the apex labels;
// the trace drawn before the centre lines (the ellipse) or after them.
void ConeViews(Pt traceFrom, Pt traceTo, bool traceFirst) {
    ClearScreen();
    ProjectionAxis(2 * OriginX);
    DrawLine(OriginX, 15 * ScaleY, OriginX, ScreenHeight - 15 * ScaleY);
    Select(ThickPen(DarkBlue));
    EllipseOutline({Sh.x, Sh.y}, Rad);
    Path({{AxisX1 - Rad, OriginY}, Sf, {AxisX1 + Rad, OriginY}, {AxisX1 - Rad, OriginY}});
    Path({{ProfileX - Rad, OriginY}, Sp, {ProfileX + Rad, OriginY}, {ProfileX - Rad, OriginY}});
    if (traceFirst) Line(traceFrom, traceTo);
    ConeCentreLines();
    if (!traceFirst) {
        Select(ThickPen(DarkBlue));
        Line(traceFrom, traceTo);
    }
    SelectTextColour(BlackText);
    ConeApexLabels();
}

// ------------------------------------------------------------ the ellipse
Pt E1, E2, EO;  // 1'', 2'', O''
double LevelLeft, LevelRight, SemiB, SemiA, SemiC, Level6, Prof7, Prof6;
double TrueX, TrueY, TrueA, TrueB, TrueCx;

// --------------------------------------------- the parabola and hyperbola
// 2'' on the base, 1'' the vertex, the half chord h at 2, the trace slope,
// 4'' on the axis and the radius there; 6'' and 8'' of the hyperbola.
Pt V2, V1;
double HalfChord, Trace, Level4, Rho4;
Pt H6, H8;
double R6, Half6, R8, Half8;

// Each section's outline in the top and the profile view, in two halves
// from the vertex 1 to the ends 2 and 3 on the base, device pixels: the
// curve's points up to the end, then the points that close the half for
// shading (across the base to the axis and back to the vertex for the
// parabola, a point past the axis for the hyperbola).
constexpr int ParabolaArcEnd = 80;
using ParabolaHalf = std::array<POINT, ParabolaArcEnd + 3>;
ParabolaHalf ParabolaTopTo3, ParabolaTopTo2, ParabolaProfileTo3, ParabolaProfileTo2;
using HyperbolaHalf = std::array<POINT, HyperbolaLevels + 2>;
HyperbolaHalf HyperbolaTopTo2, HyperbolaTopTo3, HyperbolaProfileTo3, HyperbolaProfileTo2;
// In the order they are drawn and shaded.
const HyperbolaHalf* const HyperbolaHalves[] = {&HyperbolaTopTo2, &HyperbolaTopTo3, &HyperbolaProfileTo3,
                                                &HyperbolaProfileTo2};

Pt P1h() { return {V1.x, TopY}; }
Pt P2h() { return {V2.x, TopY + HalfChord}; }
Pt P3h() { return {V2.x, TopY - HalfChord}; }
Pt P1p() { return {ProfileX, V1.y}; }
Pt P2p() { return {ProfileX + HalfChord, OriginY}; }
Pt P3p() { return {ProfileX - HalfChord, OriginY}; }
Pt P4f() { return {AxisX1, Level4}; }
Pt P4p() { return {ProfileX + Rho4, Level4}; }
Pt P5p() { return {ProfileX - Rho4, Level4}; }
Pt P4h() { return {AxisX1, TopY + Rho4}; }
Pt P5h() { return {AxisX1, TopY - Rho4}; }

void SectionStart(double baseX, Pt vertex) {
    V2 = {baseX, OriginY};
    V1 = vertex;
    ConeViews(V2, V1, false);
}

// The vertex and the ends on the base in the top view (2'' labelled at its
// own offset).
void TopViewEnds(double dx2, double dy2) {
    HalfChord = ClampedRoot(Rad * Rad - (V2.x - AxisX1) * (V2.x - AxisX1));
    Line(LinkPen, V2, P2h());
    Line(LinkPen, V1, P1h());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {P3h(), P2h(), P1h(), V1, V2}, FloatScaled{3});
    UprightLabels({{V1, 0, -19, "1''"},
                   {P1h(), 3, 3, "1'"},
                   {V2, dx2, dy2, "2''"},
                   {P2h(), -6, 4, "2'"},
                   {P3h(), -15, -14, "3'"}});
}

// The same in the profile view; the erase box under "1'''" before the
// links, or after the marks.
void ProfileEnds(double bx1, double by1, double bx2, double by2, bool boxFirst) {
    const Pt at = {ProfileX, V1.y};
    if (boxFirst) EraseBox(at, bx1, by1, bx2, by2);
    Line(LinkPen, V1, P1p());
    Select(LinkPen);
    Path({{P3h().x, P3h().y}, {OriginX, P3h().y}, {P3p().x, P3p().y}});
    Path({{P2h().x, P2h().y}, {OriginX, P2h().y}, {P2p().x, P2p().y}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {P1p(), P3p(), P2p(), P3h(), P2h(), P1h(), V1}, FloatScaled{3});
    if (!boxFirst) EraseBox(at, bx1, by1, bx2, by2);
    UprightLabels({{P1p(), -8, -19, "1'''"}, {P2p(), 2, 2, "2'''"}, {P3p(), 2, 2, "3'''"}});
}

void AxisPoint() {
    Trace = (V1.y - OriginY) / (V1.x - V2.x);
    Level4 = V1.y + (AxisX1 - V1.x) * Trace;
    Rho4 = (ApexY - Level4) / K;
    Line(LinkPen, P4f(), P4p());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {P4f(), P4p(), P5p()}, FloatScaled{3});
    UprightLabels({{P4p(), 3, -18, "4'''"}, {P5p(), -14, -18, "5'''"}, {P4f(), -14, -18, "4''"}});
}

void AxisPointToTop() {
    Select(LinkPen);
    Path({P5p(), {ProfileX - Rho4, OriginY}, {OriginX, TopY - Rho4}, P5h()});
    Path({P4p(), {ProfileX + Rho4, OriginY}, {OriginX, TopY + Rho4}, P4h()});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {P5h(), P4h(), P4p(), P5p()}, FloatScaled{3});
    UprightLabels({{P5h(), 5, -18, "5'"}, {P4h(), 5, 2, "4'"}});
}

// The labels of the final pictures of both sections.
void SectionLabels(double dx2, double dy2) {
    UprightLabels({{V1, 0, -19, "1''"},
                   {P1h(), 3, 3, "1'"},
                   {V2, dx2, dy2, "2''"},
                   {P2h(), -6, 4, "2'"},
                   {P3h(), -15, -14, "3'"},
                   {P1p(), -8, -19, "1'''"},
                   {P2p(), 2, 2, "2'''"},
                   {P3p(), 2, 2, "3'''"},
                   {P5h(), 5, -18, "5'"},
                   {P4h(), 5, 2, "4'"},
                   {P4p(), 3, -18, "4'''"},
                   {P5p(), -14, -18, "5'''"},
                   {P4f(), -14, -18, "4''"}});
}


// A level section of the hyperbola at front height y through the point of
// the trace at x: radius and half chord.
void LevelSection(double y, double x, double* r, double* half) {
    const Pt meet = IntersectLines(0, y, 0, AxisX1, ApexY, K);
    *r = AxisX1 - meet.x;
    *half = ClampedRoot(*r * *r - (x - AxisX1) * (x - AxisX1));
}
void DrawLevel(double y, double r) {
    Select(LinkPen);
    DrawLine(AxisX1 - r, y, AxisX1 - r, TopY);
    DrawLine(AxisX1 + r, y, ProfileX - r, y);
    Select(ThickPen(Red));
    DrawLine(AxisX1 - r, y, AxisX1 + r, y);
    DrawLine(ProfileX - r, y, ProfileX + r, y);
    EllipseOutline({Sh.x, Sh.y}, r);
    Dots(ThinPen(Red), NoBrush, {{AxisX1 - r, y}, {AxisX1 - r, TopY}, {ProfileX - r, y}}, FloatScaled{2});
}

// ------------------------------------------------------------ text pages
const TextLine Page1Lines[] = {
    {415, 310, "Плоское сечение кругового конуса - кривая"},
    {410, 333, "второго порядка (коника): эллипс, парабола"},
    {411, 356, "или гипербола, в зависимости от положе-"},
    {410, 379, "ния секущей плоскости относительно обра-"},
    {410, 402, "зующих конуса. Плоскость, пересекающая"},
    {411, 425, "все образующие, даёт эллипс; плоскость,"},
    {410, 448, "параллельная одной образующей, - пара-"},
    {411, 471, "болу; плоскость, параллельная двум обра-"},
    {411, 494, "зующим, - гиперболу."},
};
// clang-format off
const TextLine Page2Lines[] = {
    {415, 390, "В данном случае сечение конуса - эллипс."},
    {415, 410, "Большая полуось и центр эллипса нахо-"},
    {398, 430, "дятся сразу. Для нахождения малой полуоси"},
    {399, 450, "через центр эллипса проводят горизонталь-"},
    {400, 470, "ное сечение (окружность); его хорда, прохо-"},
    {400, 490, "дящая через центр, даёт малую полуось."},
};
// clang-format on
// The parabola and the hyperbola are found in the same words.
const char* const FoundAlike[5] = {
    "ния с основанием конуса находятся сразу.",
    "Промежуточные точки находят с помощью",
    "горизонтальных сечений конуса (окружнос-",
    "тей) или прямолинейных образующих,",
    "как показано на рисунке.",
};
const TextLine Page3Lines[] = {
    {415, 390, "В данном случае сечение конуса - парабола."},
    {415, 410, "Вершина параболы и точки её пересече-"},
    {402, 430, FoundAlike[0]},
    {402, 450, FoundAlike[1]},
    {403, 470, FoundAlike[2]},
    {403, 490, FoundAlike[3]},
    {403, 510, FoundAlike[4]},
};
const TextLine Page4Lines[] = {
    {415, 390, "В данном случае сечение конуса - гипербола."},
    {415, 410, "Вершина гиперболы и точки её пересече-"},
    {401, 430, FoundAlike[0]},
    {403, 450, FoundAlike[1]},
    {403, 470, FoundAlike[2]},
    {403, 490, FoundAlike[3]},
    {403, 510, FoundAlike[4]},
};

const PageDescription Page1 = {.height = TwoLevelHeight(21.5, 21),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("7.2", Page1);
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("7.2", Page2);
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("7.2", Page3);
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("7.2", Page4);

// The three cones' points in the table, device pixels (tz the height, ty
// where a cut crosses the cone's axis): the apex, and each cutting line's
// ends on the outline.
// clang-format off
enum : int {
    Apex = 0, EllipseCutLow = 1, EllipseCutHigh = 2, ParabolaCutTop = 3, ParabolaCutBase = 4,
    HyperbolaCutBase = 5, HyperbolaCutTop = 6,
};
// clang-format on

void ThreeCones() {
    OriginY = 260 * ScaleY;
    tz[Apex] = 30 * ScaleY;
    // The three cones, side by side: base radius r0, generator slope k0.
    const double r0 = 110 * ScaleX;
    const double ellipseAxis = 145 * ScaleX;
    const double parabolaAxis = ellipseAxis + 2 * r0 + 40 * ScaleX;
    const double hyperbolaAxis = parabolaAxis + 2 * r0 + 40 * ScaleX;
    const double k0 = (tz[Apex] - OriginY) / r0;
    const double apex = tz[Apex], base = OriginY;
    tx[EllipseCutLow] = ellipseAxis - r0 + 20 * ScaleX;
    tz[EllipseCutLow] = apex + (tx[EllipseCutLow] - ellipseAxis) * k0;
    tx[EllipseCutHigh] = ellipseAxis + 50 * ScaleX;
    tz[EllipseCutHigh] = apex - (tx[EllipseCutHigh] - ellipseAxis) * k0;
    const double ellipseCut = (tz[EllipseCutHigh] - tz[EllipseCutLow]) / (tx[EllipseCutHigh] - tx[EllipseCutLow]);
    ty[EllipseCutHigh] = tz[EllipseCutHigh] + (ellipseAxis - tx[EllipseCutHigh]) * ellipseCut;
    tx[ParabolaCutTop] = parabolaAxis + 30 * ScaleX;
    tz[ParabolaCutTop] = apex - (tx[ParabolaCutTop] - parabolaAxis) * k0;
    tx[ParabolaCutBase] = tx[ParabolaCutTop] + (base - tz[ParabolaCutTop]) / k0;
    ty[ParabolaCutTop] = tz[ParabolaCutTop] + (parabolaAxis - tx[ParabolaCutTop]) * k0;
    tx[HyperbolaCutBase] = hyperbolaAxis - r0 + 78 * ScaleX;
    tx[HyperbolaCutTop] = hyperbolaAxis + 18 * ScaleX;
    tz[HyperbolaCutTop] = apex - (tx[HyperbolaCutTop] - hyperbolaAxis) * k0;
    const double hyperbolaCut = (tz[HyperbolaCutTop] - base) / (tx[HyperbolaCutTop] - tx[HyperbolaCutBase]);
    ty[HyperbolaCutTop] = tz[HyperbolaCutTop] + (hyperbolaAxis - tx[HyperbolaCutTop]) * hyperbolaCut;

    const double axes[3] = {ellipseAxis, parabolaAxis, hyperbolaAxis};
    Select(ThickPen(DarkBlue));
    for (double a : axes) Path({{a - r0, base}, {a, apex}, {a + r0, base}, {a - r0, base}});
    Select(ThickPen(Red));
    DrawLine(tx[EllipseCutLow], tz[EllipseCutLow], tx[EllipseCutHigh], tz[EllipseCutHigh]);
    DrawLine(tx[ParabolaCutTop], tz[ParabolaCutTop], tx[ParabolaCutBase], base);
    DrawLine(tx[HyperbolaCutTop], tz[HyperbolaCutTop], tx[HyperbolaCutBase], base);
    Select(DashDotPen(Black));
    for (double a : axes) DrawLine(a, apex - 10 * ScaleY, a, base + 10 * ScaleY);
    Select(ThinPen(Black));
    for (double a : axes) DrawCircleArcBetweenSlopes(a, apex, 35 * ScaleY, k0, UprightSlope, SecondToFirst);
    DrawCircleArcBetweenSlopes(ellipseAxis, ty[EllipseCutHigh], 25 * ScaleY, ellipseCut, UprightSlope, SecondToFirst);
    DrawCircleArcBetweenSlopes(parabolaAxis, ty[ParabolaCutTop], 35 * ScaleY, k0, UprightSlope, SecondToFirst);
    DrawCircleArcBetweenSlopes(hyperbolaAxis, ty[HyperbolaCutTop], 55 * ScaleY, hyperbolaCut, UprightSlope,
                               SecondToFirst);
    SelectTextColour(RedText);
    LabelFont(20, 0, 3);
    Label(ellipseAxis - r0, base, 10, 3, "эллипс");
    Label(parabolaAxis - r0, base, 10, 3, "парабола");
    Label(hyperbolaAxis - r0, base, 10, 3, "гипербола");
    ReleaseFont();
    SelectTextColour(BlackText);
    LabelFont(20, 1, 3);
    for (double a : axes) Label(a, apex, -15, 32, "a");
    Label(ellipseAxis, ty[EllipseCutHigh], -20, 22, "b");
    Label(parabolaAxis, ty[ParabolaCutTop], -15, 34, "b");
    Label(hyperbolaAxis, ty[HyperbolaCutTop], -13, 55, "b");
    Label(ellipseAxis, apex, 30, 30, "b > a");
    Label(parabolaAxis, apex, 30, 30, "b = a");
    Label(hyperbolaAxis, apex, 30, 30, "b < a");
    ReleaseFont();
}

}  // namespace

void Text7_2Page1() { PrintPage(Page1); }
void Text7_2Page2() { PrintPage(Page2); }
void Text7_2Page3() { PrintPage(Page3); }
void Text7_2Page4() { PrintPage(Page4); }

namespace {

void Step0() {
    SetCaption("    7.2  Конические  сечения");
    ThreeCones();
    Text7_2Page1();
}

// ------------------------------------------------------ the ellipse

void Step1() {
    OriginX = 300 * ScaleX;
    OriginY = 270 * ScaleY;
    AxisX1 = 145 * ScaleX;
    TopY = 415 * ScaleY;
    Rad = 120 * ScaleX;
    ApexY = 30 * ScaleY;
    K = (ApexY - OriginY) / Rad;
    ProfileX = OriginX + TopY - OriginY;
    Sh = {AxisX1, TopY};
    Sf = {AxisX1, ApexY};
    Sp = {ProfileX, ApexY};
    E1 = {AxisX1 - Rad + 20 * ScaleX, 0};
    E1.y = ApexY + (E1.x - AxisX1) * K;
    E2 = {AxisX1 + 25 * ScaleX, 0};
    E2.y = ApexY - (E2.x - AxisX1) * K;
    ConeViews(E1, E2, true);
    Text7_2Page2();
}

void Step2() {
    Line(LinkPen, E1, {E1.x, TopY});
    Line(LinkPen, E2, {E2.x, TopY});
    Select(ThickPen(Red));
    DrawLine(E1.x, TopY, E2.x, TopY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{E1.x, TopY}, {E2.x, TopY}, E1, E2}, FloatScaled{3});
    UprightLabels(
        {{{E1.x, TopY}, -13, 3, "1'"}, {E1, -12, -17, "1''"}, {{E2.x, TopY}, 5, 3, "2'"}, {E2, 3, -18, "2''"}});
}

void Step3() {
    EraseBox({ProfileX, E2.y}, -4, -18, 8, -3);
    Line(LinkPen, E1, {ProfileX, E1.y});
    Line(LinkPen, E2, {ProfileX, E2.y});
    Select(ThickPen(Red));
    DrawLine(ProfileX, E1.y, ProfileX, E2.y);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{ProfileX, E1.y}, {ProfileX, E2.y}, E1, E2}, FloatScaled{3});
    UprightLabels({{{ProfileX, E1.y}, 5, 2, "1'''"}, {{ProfileX, E2.y}, -4, -18, "2'''"}});
}

void Step4() {
    EO = {(E1.x + E2.x) * 0.5, (E1.y + E2.y) * 0.5};
    Line(LinkPen, EO, {EO.x, TopY});
    Line(LinkPen, EO, {ProfileX, EO.y});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{EO.x, TopY}, EO, {ProfileX, EO.y}}, FloatScaled{3});
    ItalicLabels({{{EO.x, TopY}, 4, -18, "O'"}, {EO, 5, 2, "O''"}, {{ProfileX, EO.y}, 5, 2, "O'''"}});
}

void Step5() {
    LevelLeft = AxisX1 + (EO.y - ApexY) / K;
    LevelRight = 2 * AxisX1 - LevelLeft;
    Line(LinkPen, {LevelRight, EO.y}, {LevelRight, TopY});
    Select(ThickPen(Teal));
    DrawLine(LevelLeft, EO.y, LevelRight, EO.y);
    DrawLine(LevelLeft + ProfileX - AxisX1, EO.y, LevelRight + ProfileX - AxisX1, EO.y);
    EllipseOutline({Sh.x, Sh.y}, AxisX1 - LevelLeft);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {EO, {LevelRight, EO.y}, {LevelRight, TopY}, {ProfileX, EO.y}},
         FloatScaled{3});
    UprightLabels({{{LevelRight, EO.y}, 5, -17, "3''"}, {{LevelRight, TopY}, 5, 3, "3'"}});
}

void Step6() {
    SemiB = ClampedRoot((LevelLeft - AxisX1) * (LevelLeft - AxisX1) - (EO.x - AxisX1) * (EO.x - AxisX1));
    Select(ThickPen(Red));
    DrawLine(EO.x, TopY - SemiB, EO.x, TopY + SemiB);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{EO.x, TopY - SemiB}, {EO.x, TopY + SemiB}, {EO.x, TopY}},
         FloatScaled{3});
    UprightLabels({{{EO.x, TopY - SemiB}, -12, -18, "5'"}, {{EO.x, TopY + SemiB}, -3, 3, "4'"}});
}

void Step7() {
    const Pt p5 = {ProfileX - SemiB, EO.y}, p4 = {ProfileX + SemiB, EO.y};
    CarryToProfile(EO.x, -SemiB, EO.y);
    CarryToProfile(EO.x, SemiB, EO.y);
    Select(ThickPen(Red));
    Line(p5, p4);
    Select(ThinPen(Black));
    Path({p5, {p5.x - 20 * ScaleX, p5.y - 20 * ScaleY}, {p5.x - 40 * ScaleX, p5.y - 20 * ScaleY}});
    Path({p4, {p4.x + 20 * ScaleX, p4.y - 20 * ScaleY}, {p4.x + 40 * ScaleX, p4.y - 20 * ScaleY}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {p5, p4, {EO.x, TopY - SemiB}, {EO.x, TopY + SemiB}, {ProfileX, EO.y}},
         FloatScaled{3});
    UprightLabels({{p5, -35, -36, "5'''"}, {p4, 25, -36, "4'''"}});
}

void Step8() {
    SemiA = (E2.x - E1.x) * 0.5;
    SemiC = (E1.y - E2.y) * 0.5;
    Select(ThickPen(DarkBlue));
    EllipseOutline({EO.x, TopY}, SemiA, SemiB);
    EllipseOutline({ProfileX, EO.y}, SemiB, SemiC);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {{ProfileX - SemiB, EO.y},
          {ProfileX + SemiB, EO.y},
          {EO.x, TopY - SemiB},
          {EO.x, TopY + SemiB},
          {ProfileX, E1.y},
          {ProfileX, E2.y},
          {E1.x, TopY},
          {E2.x, TopY}},
         FloatScaled{3});
}

void Step9() {
    const double cutSlope = (E2.y - E1.y) / (E2.x - E1.x);
    Level6 = E1.y + (AxisX1 - E1.x) * cutSlope;
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{AxisX1, Level6}}, FloatScaled{3});
    UprightLabels({{{AxisX1, Level6}, -18, -15, "6''"}});
}

void Step10() {
    Prof7 = ProfileX + (Level6 - ApexY) / K;
    Prof6 = ProfileX - (Level6 - ApexY) / K;
    Line(LinkPen, {AxisX1, Level6}, {Prof6, Level6});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{AxisX1, Level6}, {Prof7, Level6}, {Prof6, Level6}}, FloatScaled{3});
    UprightLabels({{{Prof7, Level6}, -18, -18, "7'''"}, {{Prof6, Level6}, 3, -18, "6'''"}});
}

void Step11() {
    TrueX = 560 * ScaleX;
    TrueY = 80 * ScaleY;
    TrueA = std::sqrt(SemiA * SemiA + SemiC * SemiC) + 8 * ScaleX;
    TrueB = SemiB;
    TrueCx = TrueX + TrueA;
    Select(ThickPen(Red));
    DrawLine(TrueX, TrueY, TrueX + 2 * TrueA, TrueY);
    DrawLine(TrueCx, TrueY - TrueB, TrueCx, TrueY + TrueB);
    Select(ThickPen(DarkBlue));
    EllipseOutline({TrueCx, TrueY}, TrueA, TrueB);
    const Pt c = {TrueCx, TrueY}, up = {TrueCx, TrueY - TrueB}, down = {TrueCx, TrueY + TrueB};
    const Pt left = {TrueX, TrueY}, right = {TrueX + 2 * TrueA, TrueY};
    Dots(ThinPen(DarkBlue), ColorBrush(White), {c, up, down, left, right}, FloatScaled{3});
    UprightLabels({{left, -13, -9, "1"}, {right, 7, -9, "2"}, {up, -3, -18, "5"}, {down, -2, 3, "4"}});
    ItalicLabels({{c, 4, 2, "O"}});
}

void Step12() {
    ClearScreen();
    Select(ThickPen(DarkBlue));
    EllipseOutline({Sh.x, Sh.y}, Rad);
    Path({E1, {AxisX1 - Rad, OriginY}, {AxisX1 + Rad, OriginY}, E2, E1});
    Path({{Prof7, Level6}, {ProfileX - Rad, OriginY}, {ProfileX + Rad, OriginY}, {Prof6, Level6}});
    Select(ShadeBrush);
    DrawEllipse(CurveBox::Pixels(Trunc(ProfileX - SemiB), Trunc(E2.y), Trunc(ProfileX + SemiB), Trunc(E1.y)));
    DrawEllipse(CurveBox::Pixels(Trunc(E1.x), Trunc(TopY - SemiB), Trunc(E2.x), Trunc(TopY + SemiB)));
    DrawEllipse(CurveBox::AboutDevice({TrueCx, TrueY}, TrueA, TrueB));
    Select(ColorBrush(White));
    Select(ThinPen(DarkBlue));
    Path({E1, Sf, E2});
    Path({{Prof7, Level6}, Sp, {Prof6, Level6}});
    ConeCentreLines();
    DrawLine(EO.x, TopY - SemiB - 10 * ScaleY, EO.x, TopY + SemiB + 10 * ScaleY);
    EllipseOutline({ProfileX, EO.y}, SemiB, SemiC);
    DrawLine(ProfileX - SemiB - 5 * ScaleX, EO.y, ProfileX + SemiB + 5 * ScaleX, EO.y);
    DrawLine(TrueX - 10 * ScaleX, TrueY, TrueX + 2 * TrueA + 10 * ScaleX, TrueY);
    DrawLine(TrueCx, TrueY - TrueB - 10 * ScaleY, TrueCx, TrueY + TrueB + 10 * ScaleY);
    ConeApexLabels();
    Text7_2Page2();
}

// ------------------------------------------------------ the parabola

void Step13() {
    const Pt meet = IntersectLines(AxisX1, ApexY, -K, AxisX1 - Rad + 45 * ScaleX, OriginY, K);
    SectionStart(AxisX1 - Rad + 45 * ScaleX, {meet.x, meet.y});
    Text7_2Page3();
}

void Step14_22() { TopViewEnds(StepIndex == 14 ? 5 : -14, StepIndex == 14 ? 2 : -18); }

void Step15() { ProfileEnds(-4, -18, 8, -3, true); }

void Step23() { ProfileEnds(-8, -19, 5, -4, false); }

void Step16_24() { AxisPoint(); }

void Step17_25() { AxisPointToTop(); }

void Step18() {
    const double q = V1.x - AxisX1, xq = V1.x + q, delta = (V1.x - V2.x) * 0.0125;
    ParabolaTopTo3[0] = PixelPoint(P1h());
    ParabolaTopTo2[0] = PixelPoint(P1h());
    ParabolaTopTo3[ParabolaArcEnd] = PixelPoint(P3h());
    ParabolaTopTo2[ParabolaArcEnd] = PixelPoint(P2h());
    double rho = q;
    for (int i = 1; i < ParabolaArcEnd; ++i) {
        rho += delta;
        const Crossings onCircle = IntersectLineCircle(AxisX1, TopY, rho, xq - rho, TopY, 200);
        ParabolaTopTo3[i] = PixelPoint({onCircle.a.x, onCircle.a.y});
        ParabolaTopTo2[i] = PixelPoint({onCircle.b.x, onCircle.b.y});
    }
    Select(ThickPen(DarkBlue));
    DrawPointPath(ParabolaTopTo3.data(), ParabolaArcEnd + 1);
    DrawPointPath(ParabolaTopTo2.data(), ParabolaArcEnd + 1);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {P1h(), P5h(), P4h(), P3h(), P2h()}, FloatScaled{3});
}

void Step19() {
    const double g = ((Level4 - V1.y) / Rho4) / Rho4, delta = (OriginY - V1.y) * 0.0125;
    ParabolaProfileTo3[0] = PixelPoint(P1p());
    ParabolaProfileTo2[0] = PixelPoint(P1p());
    ParabolaProfileTo3[ParabolaArcEnd] = PixelPoint(P3p());
    ParabolaProfileTo2[ParabolaArcEnd] = PixelPoint(P2p());
    double z = 0;
    for (int i = 1; i < ParabolaArcEnd; ++i) {
        z += delta;
        const double w = ClampedRoot(z / g);
        ParabolaProfileTo3[i] = PixelPoint({ProfileX - w, V1.y + z});
        ParabolaProfileTo2[i] = PixelPoint({ProfileX + w, V1.y + z});
    }
    Select(ThickPen(DarkBlue));
    DrawPointPath(ParabolaProfileTo3.data(), ParabolaArcEnd + 1);
    DrawPointPath(ParabolaProfileTo2.data(), ParabolaArcEnd + 1);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {P1p(), P4p(), P5p(), P2p(), P3p()}, FloatScaled{3});
}

void Step20() {
    ParabolaTopTo3[ParabolaArcEnd + 1] = PixelPoint({V2.x, TopY});
    ParabolaTopTo3[ParabolaArcEnd + 2] = PixelPoint(P1h());
    ParabolaTopTo2[ParabolaArcEnd + 1] = PixelPoint({V2.x, TopY});
    ParabolaTopTo2[ParabolaArcEnd + 2] = PixelPoint(P1h());
    ParabolaProfileTo3[ParabolaArcEnd + 1] = PixelPoint({ProfileX, OriginY});
    ParabolaProfileTo3[ParabolaArcEnd + 2] = PixelPoint(P1p());
    ParabolaProfileTo2[ParabolaArcEnd + 1] = PixelPoint({ProfileX, OriginY});
    ParabolaProfileTo2[ParabolaArcEnd + 2] = PixelPoint(P1p());
    ClearScreen();
    const double m = HalfChord / (AxisX1 - V2.x);
    Select(ThinPen(DarkBlue));
    DrawCircleArcBetweenSlopes(Sh.x, Sh.y, Rad, m, -m, SecondToSecond);
    Path({V1, Sf, {AxisX1 - Rad, OriginY}, V2});
    Path({P5p(), Sp, P4p()});
    Select(ThickPen(DarkBlue));
    DrawCircleArcBetweenSlopes(Sh.x, Sh.y, Rad, -m, m, SecondToSecond);
    Path({V2, {AxisX1 + Rad, OriginY}, V1, V2});
    Path({P5p(), {ProfileX - Rad, OriginY}, P3p()});
    Path({P2p(), {ProfileX + Rad, OriginY}, P4p()});
    Select(ShadeBrush);
    for (const ParabolaHalf* half : {&ParabolaTopTo3, &ParabolaTopTo2, &ParabolaProfileTo3, &ParabolaProfileTo2}) {
        FillPointPath(*half);
        DrawPointPath(half->data(), ParabolaArcEnd + 1);
    }
    ConeCentreLines();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Line(P2p(), P3p());
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {P1p(), P4p(), P5p(), P2p(), P3p(), P1h(), P5h(), P4h(), P3h(), P2h(), V1, P4f(), V2}, FloatScaled{3});
    SectionLabels(5, 2);
    ConeApexLabels();
    Text7_2Page3();
}

// ----------------------------------------------------- the hyperbola

void Step21() {
    const double x = AxisX1 + 25 * ScaleX;
    SectionStart(AxisX1 - Rad + 80 * ScaleX, {x, ApexY - (x - AxisX1) * K});
    Text7_2Page4();
}

void Step26() {
    H6 = {0.78 * V1.x + 0.22 * AxisX1, 0.78 * V1.y + 0.22 * Level4};
    LevelSection(H6.y, H6.x, &R6, &Half6);
    DrawLevel(H6.y, R6);
    EraseBox(P1h(), 3, 3, 13, 17);
    UprightLabels({{P1h(), 3, 3, "1'"}});
}

void Step27() {
    const Pt p6 = {H6.x, TopY + Half6}, p7 = {H6.x, TopY - Half6};
    Line(LinkPen, H6, p6);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {H6, p6, p7}, FloatScaled{3});
    UprightLabels({{H6, -13, -17, "6''"}, {p6, -15, -12, "6'"}, {p7, -15, 1, "7'"}});
}

void Step28() {
    const Pt p7 = {ProfileX - Half6, H6.y}, p6 = {ProfileX + Half6, H6.y};
    CarryToProfile(H6.x, -Half6, H6.y);
    CarryToProfile(H6.x, Half6, H6.y);
    Select(ThinPen(Black));
    Path({p7, {p7.x - 10 * ScaleX, p7.y - 30 * ScaleY}, {p7.x - 30 * ScaleX, p7.y - 30 * ScaleY}});
    Path({p6, {p6.x + 10 * ScaleX, p6.y - 30 * ScaleY}, {p6.x + 30 * ScaleX, p6.y - 30 * ScaleY}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{H6.x, TopY + Half6}, {H6.x, TopY - Half6}, p7, p6}, FloatScaled{3});
    UprightLabels({{p6, 15, -47, "6'''"}, {p7, -25, -47, "7'''"}});
}

void Step29() {
    H8 = {0.7 * V2.x + 0.3 * AxisX1, 0.7 * OriginY + 0.3 * Level4};
    LevelSection(H8.y, H8.x, &R8, &Half8);
    DrawLevel(H8.y, R8);
}

void Step30() {
    const Pt p8 = {H8.x, TopY + Half8}, p9 = {H8.x, TopY - Half8};
    Line(LinkPen, H8, p8);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {H8, p8, p9}, FloatScaled{3});
    EraseBox(p9, 2, -17, 19, -8);
    EraseBox(p8, 2, 12, 15, 17);
    UprightLabels({{H8, 5, 2, "8''"}, {p8, 4, 2, "8'"}, {p9, 5, -18, "9'"}});
}

void Step31() {
    const Pt p9 = {ProfileX - Half8, H8.y}, p8 = {ProfileX + Half8, H8.y};
    CarryToProfile(H8.x, -Half8, H8.y);
    CarryToProfile(H8.x, Half8, H8.y);
    EraseBox(P3p(), -2, 2, 15, 20);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{H8.x, TopY + Half8}, {H8.x, TopY - Half8}, p9, p8}, FloatScaled{3});
    UprightLabels({{P3p(), 2, 2, "3'''"}, {p8, -22, 2, "8'''"}, {p9, 5, 2, "9'''"}});
    // The link of 8 runs through the page: its lines stand over it.
    Text7_2Page4();
}

void Step32() {
    constexpr int n = HyperbolaLevels;
    const double delta = (OriginY - V1.y) / n;
    for (int i = 1; i < n; ++i) {
        const double y = V1.y + i * delta;
        const Pt meet = IntersectLines(0, y, 0, AxisX1, ApexY, K);
        const double rho = AxisX1 - meet.x;
        const Pt meet2 = IntersectLines(0, y, 0, V2.x, OriginY, Trace);
        const double xs = meet2.x;
        const double w = ClampedRoot(rho * rho - (xs - AxisX1) * (xs - AxisX1));
        HyperbolaTopTo2[i] = PixelPoint({xs, TopY + w});
        HyperbolaTopTo3[i] = PixelPoint({xs, TopY - w});
        HyperbolaProfileTo3[i] = PixelPoint({ProfileX - w, y});
        HyperbolaProfileTo2[i] = PixelPoint({ProfileX + w, y});
    }
    HyperbolaTopTo2[0] = PixelPoint(P1h());
    HyperbolaTopTo3[0] = PixelPoint(P1h());
    HyperbolaProfileTo3[0] = PixelPoint(P1p());
    HyperbolaProfileTo2[0] = PixelPoint(P1p());
    HyperbolaTopTo2[n] = PixelPoint(P2h());
    HyperbolaTopTo3[n] = PixelPoint(P3h());
    HyperbolaProfileTo3[n] = PixelPoint(P3p());
    HyperbolaProfileTo2[n] = PixelPoint(P2p());
    Select(ThickPen(DarkBlue));
    for (const HyperbolaHalf* half : HyperbolaHalves) DrawPointPath(half->data(), n + 1);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {P1h(),
          P1p(),
          P2h(),
          P3h(),
          P3p(),
          P2p(),
          P5h(),
          P4h(),
          P4p(),
          P5p(),
          {H6.x, TopY + Half6},
          {H6.x, TopY - Half6},
          {ProfileX - Half6, H6.y},
          {ProfileX + Half6, H6.y},
          {H8.x, TopY + Half8},
          {H8.x, TopY - Half8},
          {ProfileX - Half8, H8.y},
          {ProfileX + Half8, H8.y}},
         FloatScaled{3});
}

void Step33() {
    constexpr int n = HyperbolaLevels;
    HyperbolaTopTo2[n + 1] = PixelPoint({V2.x, TopY - 5 * ScaleY});
    HyperbolaTopTo3[n + 1] = PixelPoint({V2.x, TopY + 5 * ScaleY});
    HyperbolaProfileTo3[n + 1] = PixelPoint({ProfileX + 5 * ScaleX, OriginY});
    HyperbolaProfileTo2[n + 1] = PixelPoint({ProfileX - 5 * ScaleX, OriginY});
    ClearScreen();
    Select(ShadeBrush);
    for (const HyperbolaHalf* half : HyperbolaHalves) FillPointPath(*half);
    Select(ThickPen(DarkBlue));
    for (const HyperbolaHalf* half : HyperbolaHalves) DrawPointPath(half->data(), n + 1);
    Path({V2, {AxisX1 + Rad, OriginY}, V1, V2});
    const int l = Trunc(AxisX1 - Rad), t = Trunc(TopY - Rad), r = Trunc(AxisX1 + Rad), b = Trunc(TopY + Rad);
    DrawArc(CurveBox::Pixels(l, t, r, b), P2h(), P3h());
    Path({P5p(), {ProfileX - Rad, OriginY}, P3p()});
    Path({P4p(), {ProfileX + Rad, OriginY}, P2p()});
    Select(ThinPen(DarkBlue));
    DrawArc(CurveBox::Pixels(l, t, r, b), P3h(), P2h());
    Path({V1, Sf, {AxisX1 - Rad, OriginY}, V2});
    Line(Sp, P5p());
    Line(Sp, P4p());
    Line(P3p(), P2p());
    ConeCentreLines();
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {V1, P1h(), P1p(), V2, P2h(), P3h(), P3p(), P2p(), P4f(), P5h(), P4h(), P4p(), P5p()}, FloatScaled{3});
    EraseBox(P1p(), -8, -21, 5, -4);
    ConeApexLabels();
    SectionLabels(-14, -18);
    Text7_2Page4();
}

// clang-format off
const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13, Step14_22,
    Step15, Step16_24, Step17_25, Step18, Step19, Step20, Step21, Step14_22, Step23, Step16_24, Step17_25, Step26,
    Step27, Step28, Step29, Step30, Step31, Step32, Step33,
};
// clang-format on

}  // namespace

void Illustration7_2() { RunStep(Steps); }
