// Illustration 1.6, point and segment: whether a point belongs to a segment
// on the two-view drawing (M off it, N with one projection on it, C on it),
// the test by proportional division for a profile segment DE, and for a
// second profile segment AB the test through its profile projection.
// Fourteen steps in two scenes, each with points of its own in design
// units: x, the y of the horizontal projection and the y of the frontal one.
#include <initializer_list>
#include <span>

#include "chapters/ch01/frame.h"
#include "chapters/ch01/ch01.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The drawing's axis X, a design y.
constexpr double AxisY = 300;

// ----------------------------------------------------------------- givens
// The first scene: the segment AB, M off it, N with its plan on A'B' at
// NX and its front NHeight above the axis, C on AB by the weights of A and
// B; the profile segment DE and the point F.  Each point is x, its depth
// below the axis on the plan, its height above it on the front.
constexpr Pt3 DivisionA = {35, 40, 70}, DivisionB = {190, 160, 150}, DivisionM = {150, 60, 170};
constexpr double NX = 110, NHeight = 130;
constexpr double CWeightOfA = 0.8, CWeightOfB = 0.2;
constexpr Pt3 DivisionD = {280, 80, 60}, DivisionE = {280, 180, 230}, DivisionF = {280, 110, 128};
// The plan of DE is turned about E to the slope TurnedSlope, TurnOverhang
// longer than the true length it carries.
constexpr double TurnedSlope = 0.2, TurnOverhang = 10;
// The second scene: the profile segment AB, C off it, D its middle, E on it
// by the weights of A and B; Monge's line starts MongeStartOffset from A'
// and B' (right of A', above B') and runs MongeLength at 45 degrees.
constexpr Pt3 ProfileA = {120, 190, 60}, ProfileB = {120, 70, 230}, ProfileC = {120, 100, 100};
constexpr double EWeightOfA = 0.65, EWeightOfB = 0.35;
constexpr Pt MongeStartOffset = {30, -20};
constexpr double MongeSlope = 1, MongeLength = 230;

// The names of a point's two projections: the entry, the plan's name at
// its design offset, the front's name at its own.
struct ViewLabels {
    int i;
    const char* h;
    double hdx, hdy;
    const char* f;
    double fdx, fdy;
};

// PlaceXYZ at a point given whole.
void PlaceXYZ(const TwoViews& v, int i, Pt3 p) { ::PlaceXYZ(v, i, p.x, p.y, p.z); }

enum DotStyle { Open, Filled, RedDots };
void UseDotStyle(DotStyle d) {
    if (d == RedDots) {
        Select(ThinPen(Red));
        Select(ColorBrush(Red));
    } else {
        Select(ThinPen(DarkBlue));
        Select(ColorBrush(d == Open ? White : DarkBlue));
    }
}
// Dots at the frontal then the horizontal projection of the points.
void ProjectionDots(const TwoViews& v, DotStyle d, std::initializer_list<int> points) {
    UseDotStyle(d);
    for (int i : points) {
        v.frontView.Dot(i);
        v.planView.Dot(i);
    }
}

// The link of each point from its frontal projection to its horizontal one.
void ThickLinks(const TwoViews& v, std::initializer_list<int> points) {
    for (int i : points) v.planView.Line(ThickPen(Green), v.InFront(i), v.InPlan(i));
}

void TwoViewSegment(const TwoViews& v, int i, int j) {
    v.planView.Line(ThickPen(DarkBlue), i, j);
    v.frontView.Line(ThickPen(DarkBlue), i, j);
}

// The names of both projections of points, black italics.
void ProjectionLabels(const TwoViews& v, std::span<const ViewLabels> labels) {
    SelectTextColour(BlackText);
    for (const ViewLabels& l : labels) {
        v.planView.Labels(20, Times, Italic, {{l.i, l.hdx, l.hdy, l.h}});
        v.frontView.Labels(20, Times, Italic, {{l.i, l.fdx, l.fdy, l.f}});
    }
}

// A thick black stroke about a point of a view (TickStroke: its ends'
// design offsets from the point).
void ThickStroke(const View& view, Pt at, const TickStroke& t) {
    Select(ThickPen(Black));
    view.Tick(at, t.dx1, t.dy1, t.dx2, t.dy2);
}

}  // namespace

namespace {

// The steps from PointMOffSegment to FBackOnThePlan: the segment AB with
// the points M (off it), N (one projection on it) and C (on it); the
// profile segment DE with the point F, DE's plan turned about E to D (its
// true length, labelled at its middle), F carried onto it and back (FBack
// on D's link), and the ticks of the proportional division.
namespace DivisionScene {
enum : int { M, A, B, N, C, D, E, DTurned, FTurned, FBack, F, TickNearE, TickNearD, TrueLengthMid, PointCount };
PointTable<PointCount> P;
const TwoViews V(P, AxisY);
// The points' names, in the order the steps show them.
constexpr ViewLabels ABMNames[] = {{A, "A'", -10, 6, "A''", -10, -24},
                                   {B, "B'", -6, 5, "B''", -10, -24},
                                   {M, "M'", -7, 5, "M''", -10, -24}};
constexpr ViewLabels NNames[] = {{N, "N'", -14, 6, "N''", -10, -24}};
constexpr ViewLabels CNames[] = {{C, "C'", 6, -20, "C''", -10, -24}};
constexpr ViewLabels DENames[] = {{D, "D'", -10, -24, "D''", -10, 5}, {E, "E'", -6, 5, "E''", -10, -24}};
constexpr ViewLabels FNames[] = {{F, "F'", -23, -12, "F''", -27, -10}};
// The true length's name at the end of its leader from the turned plan's
// middle (bent at LeaderBend, ending at LeaderEnd, offsets from it).
constexpr Pt LeaderBend{-30, 50}, LeaderEnd{-75, 50};
constexpr TableLabel TrueLengthName{TrueLengthMid, -75, 29, "|D''E''|"};
// The marks of the equal parts: a tick across the turned plan at each
// part's middle, a second one beside the tick near E; the same across the
// front at the parts' heights.
constexpr TickStroke PlanTick{-2, -7, 2, 7}, PlanSecondTick{-8, -9, -5, 4};
constexpr TickStroke FrontTick{-8, -3, 8, 3}, FrontSecondTick{-8, 3, 8, 9};
}  // namespace DivisionScene
// The steps from ProfileSegmentAB to ProfileProjectionOfE: the profile
// segment AB with C (off it), D (its middle) and E, tested through the
// profile projection: Monge's line and the profile projections of A, B and
// E (an x of their own at the front's y of their points).
namespace ProfileScene {
enum : int { A, B, C, D, E, MongeStart, MongeEnd, EProfile, AProfile, BProfile, PointCount };
PointTable<PointCount> P;
const TwoViews V(P, AxisY);
// The points' names; the profile projections' (front view).
constexpr ViewLabels ABCDNames[] = {{A, "A'", -6, 5, "A''", -10, 5},
                                    {B, "B'", -6, -24, "B''", -10, -24},
                                    {C, "C'", -24, -12, "C''", -28, -12},
                                    {D, "D'", -24, -12, "D''", -28, -12}};
constexpr ViewLabels ENames[] = {{E, "E'", -24, -12, "E''", -28, -12}};
constexpr TableLabel ProfileNames[] = {{AProfile, 10, -15, "A'''"}, {BProfile, 10, -15, "B'''"}};
constexpr TableLabel EProfileName{EProfile, 10, -15, "E'''"};
}  // namespace ProfileScene

// The first scene: AB with M, N and C; DE with F; DE's plan turned about E
// and F carried onto it by the ratio of its heights, the ticks of the
// division between them, and F carried back onto D's link.
void BuildDivisionScene() {
    using namespace DivisionScene;
    PlaceXYZ(V, A, DivisionA);
    PlaceXYZ(V, B, DivisionB);
    PlaceXYZ(V, M, DivisionM);
    V.planView.PointAtX(N, A, V.planView.Slope(A, B), NX);
    P[N].z = AxisY - NHeight;
    Weighted(V, C, A, CWeightOfA, B, CWeightOfB);
    PlaceXYZ(V, D, DivisionD);
    PlaceXYZ(V, E, DivisionE);
    PlaceXYZ(V, F, DivisionF);
    const double r = (P[D].z - P[E].z) + TurnOverhang;
    V.planView.Set(DTurned, PointsAlong(V.planView.Stored(E), TurnedSlope, r).b);
    V.planView.Set(TrueLengthMid, Midpoint(V.planView.Stored(E), V.planView.Stored(DTurned)));
    // F divides DE as its heights do.
    const double k = (P[D].z - P[F].z) / (P[D].z - P[E].z);
    V.planView.Set(FTurned, PointAt(V.planView.Stored(DTurned), V.planView.Stored(E), k));
    V.planView.Set(TickNearE, Midpoint(V.planView.Stored(FTurned), V.planView.Stored(E)));
    V.planView.Set(TickNearD, Midpoint(V.planView.Stored(FTurned), V.planView.Stored(DTurned)));
    P[TickNearE].z = 0.5 * (P[F].z + P[E].z);
    P[TickNearD].z = 0.5 * (P[F].z + P[D].z);
    // FBack where the parallel to DTurned D through FTurned meets D's link.
    V.planView.PointAtX(FBack, FTurned, V.planView.Slope(DTurned, D), P[D].x);
}

// The profile projection of point i: Monge's line at 45 degrees carries the
// plan's distance below the line's start across to x; its y is the front's.
void ProfileProjection(int profile, int i) {
    using namespace ProfileScene;
    P[profile].x = PointAtY(V.InPlan(MongeStart), MongeSlope, P[i].y).x;
    P[profile].z = P[i].z;
}

// The second scene: AB with C, D and E; Monge's line and the profile
// projections of A, B and E.
void BuildProfileScene() {
    using namespace ProfileScene;
    PlaceXYZ(V, A, ProfileA);
    PlaceXYZ(V, B, ProfileB);
    PlaceXYZ(V, C, ProfileC);
    Weighted(V, D, A, 0.5, B, 0.5);
    Weighted(V, E, A, EWeightOfA, B, EWeightOfB);
    P[MongeStart].x = P[A].x + MongeStartOffset.x;
    P[MongeStart].y = P[B].y + MongeStartOffset.y;
    V.planView.Set(MongeEnd, PointsAlong(V.planView.Stored(MongeStart), MongeSlope, MongeLength).b);
    ProfileProjection(AProfile, A);
    ProfileProjection(BProfile, B);
    ProfileProjection(EProfile, E);
}

void PointMOffSegment() {
    using namespace DivisionScene;
    BuildDivisionScene();
    SetCaption("   1.6  Точка  и  отрезок");
    ThickLinks(V, {A, B, M});
    TwoViewSegment(V, A, B);
    ProjectionDots(V, Open, {A, B});
    ProjectionDots(V, Filled, {M});
    V.planView.ProjectionAxis(AxisY, 380);
    ProjectionLabels(V, ABMNames);
    Text1_6Page1();
}

void PointNWithOneProjectionOn() {
    using namespace DivisionScene;
    ThickLinks(V, {N});
    ProjectionDots(V, Filled, {N});
    ProjectionLabels(V, NNames);
}

void PointCOnSegment() {
    using namespace DivisionScene;
    ThickLinks(V, {C});
    ProjectionDots(V, Open, {C});
    ProjectionLabels(V, CNames);
}

void ProfileSegmentDE() {
    using namespace DivisionScene;
    TwoViewSegment(V, D, E);
    ProjectionDots(V, Open, {D, E});
    ProjectionLabels(V, DENames);
    Text1_6Page2();
}

void PointF() {
    using namespace DivisionScene;
    ProjectionDots(V, Filled, {F});
    ProjectionLabels(V, FNames);
}

void PlanOfDETurned() {
    using namespace DivisionScene;
    // The plan of DE turned about E, its true length named at its middle.
    V.planView.Line(ThickPen(DarkGreen), E, DTurned);
    UseDotStyle(Open);
    V.planView.Dot(E);
    const Pt mid = V.planView.Stored(TrueLengthMid);
    V.planView.Path(ThinPen(Black),
                    {mid, {mid.x + LeaderBend.x, mid.y + LeaderBend.y}, {mid.x + LeaderEnd.x, mid.y + LeaderEnd.y}});
    V.planView.Labels(17, Times, Italic, {TrueLengthName});
}

void TurnedPlanFromD() {
    using namespace DivisionScene;
    V.planView.Line(ThickPen(Green), D, DTurned);
    UseDotStyle(Open);
    V.planView.Dot(D);
}

void FDividesTheTurnedPlan() {
    using namespace DivisionScene;
    // F on the turned plan and the ticks of the equal parts.
    UseDotStyle(Filled);
    V.planView.Dot(FTurned);
    ThickStroke(V.planView, V.planView.Stored(TickNearD), PlanTick);
    ThickStroke(V.planView, V.planView.Stored(TickNearE), PlanTick);
    ThickStroke(V.planView, V.planView.Stored(TickNearE), PlanSecondTick);
    ThickStroke(V.frontView, {P[D].x, P[TickNearD].z}, FrontTick);
    ThickStroke(V.frontView, {P[D].x, P[TickNearE].z}, FrontTick);
    ThickStroke(V.frontView, {P[D].x, P[TickNearE].z}, FrontSecondTick);
}

void FBackOnThePlan() {
    using namespace DivisionScene;
    V.planView.Line(ThickPen(Green), FTurned, FBack);
    UseDotStyle(RedDots);
    V.planView.Dot(FBack);
    UseDotStyle(Filled);
    V.planView.Dot(FTurned);
}

void ProfileSegmentAB() {
    using namespace ProfileScene;
    BuildProfileScene();
    ClearScreen();
    TwoViewSegment(V, A, B);
    ProjectionDots(V, Open, {A, B, D});
    ProjectionDots(V, RedDots, {C});
    ProjectionLabels(V, ABCDNames);
    Text1_6Page3();
}

void PointE() {
    using namespace ProfileScene;
    ProjectionDots(V, Filled, {E});
    ProjectionLabels(V, ENames);
    Text1_6Page4();
}

void MongeLine() {
    using namespace ProfileScene;
    V.planView.Line(ThinPen(Black), MongeStart, MongeEnd);
}

void ProfileProjectionOfAB() {
    using namespace ProfileScene;
    Select(ThickPen(Green));
    MongeLink(V.planView, V.frontView, A, P[AProfile].x);
    MongeLink(V.planView, V.frontView, B, P[BProfile].x);
    V.frontView.Line(ThickPen(DarkBlue), AProfile, BProfile);
    UseDotStyle(Open);
    V.frontView.Dot(AProfile);
    UseDotStyle(Open);
    V.frontView.Dot(BProfile);
    ProjectionDots(V, Open, {A, B});
    SelectTextColour(BlackText);
    V.frontView.Labels(20, Times, Italic, ProfileNames);
}

void ProfileProjectionOfE() {
    using namespace ProfileScene;
    Select(ThickPen(Green));
    MongeLink(V.planView, V.frontView, E, P[EProfile].x);
    UseDotStyle(Filled);
    V.frontView.Dot(EProfile);
    ProjectionDots(V, Filled, {E});
    V.frontView.Labels(20, Times, Italic, {EProfileName});
    Text1_6Page5();
}

const StepRoutine Steps[] = {
    PointMOffSegment,      PointNWithOneProjectionOn, PointCOnSegment, ProfileSegmentDE, PointF, PlanOfDETurned,
    TurnedPlanFromD,       FDividesTheTurnedPlan,     FBackOnThePlan,  ProfileSegmentAB, PointE, MongeLine,
    ProfileProjectionOfAB, ProfileProjectionOfE,
};

}  // namespace

void Illustration1_6() { RunStep(Steps); }

// ------------------------------------------------------------- text pages

namespace {

// The first nine lines of page 1 open page 3 as well.
const TextLine Page1Head[] = {
    {430, 10, "Проекции точек на чертеже согласованы лини-"},
    {405, 30, "ями  связи."},
    {430, 50, "С другой стороны, проекцией отрезка является"},
    {405, 70, "отрезок,  а это значит, что никакая точка отрезка"},
    {405, 90, "при проецировании не может из него ''выскочить''."},
    {430, 110, "В большинстве случаев этого достаточно, что-"},
    {405, 130, "бы по изображению на двух плоскостях проекций"},
    {405, 150, "без затруднений решить,  принадлежит ли данная"},
    {405, 170, "точка  данному  отрезку."},
};
const TextLine Page1Tail[] = {
    {430, 200, "Так, на рисунке точка M явно не принадлежит"},
    {405, 220, "отрезку  AB."},
    {430, 240, "Точка  N  также не принадлежит отрезку  AB,"},
    {405, 260, "хотя одна проекция этой точки накладывается на"},
    {405, 280, "проекцию отрезка (точка  N  находится ''выше'')."},
    {430, 300, "А  вот  точка  C  принадлежит отрезку  AB."},
};

constexpr Banded Body = FixedHeight(20.5);
constexpr Banded Shift = ShiftAbove165(-15);

const PageBlock Page1Runs[] = {{.height = Body, .colour = BlackText, .lines = Page1Tail, .shift = Shift}};
const PageDescription Page1 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page1Head,
                               .shift = Shift,
                               .blocks = Page1Runs};
MORLIN_PAGE("1.6", Page1);

const TextLine Page2Lines[] = {
    {430, 330, "Но в некоторых случаях с одного взгляда  не"},
    {405, 350, "определить, принадлежит точка отрезку или нет."},
    {430, 370, "Тогда надо учесть,  что,  если точка принад-"},
    {405, 390, "лежит отрезку, то она делит его в определённой"},
    {405, 410, "пропорции. Эта пропорция сохраняется на каж-"},
    {405, 430, "дой  из  плоскостей  проекций."},
    {430, 450, "На рис. точка  F не принадлежит отрезку DE."},
};
const PageDescription Page2 = {.height = Body, .colour = BlackText, .lines = Page2Lines, .shift = Shift};
MORLIN_PAGE("1.6", Page2);

const TextLine Page3Lines[] = {
    {429, 190, "В сомнительных случаях надо учесть, что,  ес-"},
    {405, 210, "ли точка принадлежит отрезку, то она делит все"},
    {405, 230, "его проекции  в  одном  отношении."},
    {430, 260, "На рис. точка  C  не принадлежит отрезку AB,"},
    {430, 304, "Напротив, точка  D  принадлежит отрезку AB,"},
    {405, 324, "так как делит обе его проекции в отношении 1 : 1."},
};
// The two ratios of point C with the not-equal sign between them (byte 0xB9
// in the Symbol face), each a word space after the ink before it.
const SetLine Page3Ratios[] = {
    {405,
     282,
     BlackText,
     {{RunFont::Body, 0, "так  как  |A''C''| : |C''B''|"},
      {SetFont(FixedHeight(26), Symbol, Regular), 8, "№", -3},
      {RunFont::Body, 8, "|A'C'| : |C'B'|."}}},
};
const PageBlock Page3Runs[] = {{.height = Body, .colour = BlackText, .lines = Page3Lines, .shift = Shift}};
const PageDescription Page3 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page1Head,
                               .shift = Shift,
                               .blocks = Page3Runs,
                               .setLines = Page3Ratios};
MORLIN_PAGE("1.6", Page3);

const TextLine Page4Lines[] = {
    {430, 350, "Проверим, принадлежит ли точка  E  отрезку"},
    {405, 370, "AB.  Для этого построим профильную проекцию"},
    {405, 390, "(прямую  Монжа  выбираем  произвольно)."},
};
const PageDescription Page4 = {.height = Body, .colour = BlackText, .lines = Page4Lines, .shift = Shift};
MORLIN_PAGE("1.6", Page4);

const TextLine Page5Lines[] = {{430, 410, "Убеждаемся, что точка  E  принадлежит  AB."}};
const PageDescription Page5 = {.height = Body, .colour = BlackText, .lines = Page5Lines};
MORLIN_PAGE("1.6", Page5);

}  // namespace

void Text1_6Page1() { PrintPage(Page1); }
void Text1_6Page2() { PrintPage(Page2); }

void Text1_6Page3() { PrintPage(Page3); }

void Text1_6Page4() { PrintPage(Page4); }
void Text1_6Page5() { PrintPage(Page5); }
