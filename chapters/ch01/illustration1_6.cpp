// Illustration 1.6, point and segment: whether a point belongs to a segment
// on the two-view drawing (M off it, N with one projection on it, C on it),
// the test by proportional division for a profile segment DE, and for a
// second profile segment AB the test through its profile projection.
// Fourteen steps; tx device x, ty the device y of the horizontal and tz of
// the frontal projection.
#include "chapters/ch01/frame.h"
#include "chapters/ch01/ch01.h"
#include "kit/kit.h"
#include "kit/drawing.h"

namespace {

// A point (x, y, z) of the drawing at index i.
void PlaceXYZ(int i, double x, double y, double z) {
    tx[i] = x * Sx();
    ty[i] = OriginY + y * Sy();
    tz[i] = OriginY - z * Sy();
}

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
// Dots at the frontal then the horizontal projection of point i.
void ProjectionDots(DotStyle d, std::initializer_list<int> points) {
    UseDotStyle(d);
    for (int i : points) TwoViewMarks(i, 3);
}

void ThickLinks(std::initializer_list<int> points) {
    Select(ThickPen(Green));
    for (int i : points) TwoViewLink(i);
}

void TwoViewSegment(int i, int j) {
    Select(ThickPen(DarkBlue));
    DrawLine(tx[i], ty[i], tx[j], ty[j]);
    DrawLine(tx[i], tz[i], tx[j], tz[j]);
}

struct ViewLabels {
    int i;
    const char* h;
    double hdx, hdy;
    const char* f;
    double fdx, fdy;
};
// The names of both projections of points, black italics.
void ProjectionLabels(std::initializer_list<ViewLabels> labels) {
    SelectTextColour(BlackText);
    LabelFont(20, Times, Italic);
    for (const ViewLabels& l : labels) TwoViewLabels(l.i, l.h, l.hdx, l.hdy, l.f, l.fdx, l.fdy);
    ReleaseFont();
}

// A black 2-pixel stroke at (x, y) from offset (dx1, dy1) to (dx2, dy2).
void ThickStroke(double x, double y, double dx1, double dy1, double dx2, double dy2) {
    const double s = Sx(), t = Sy();
    Select(ThickPen(Black));
    DrawLine(x + dx1 * s, y + dy1 * t, x + dx2 * s, y + dy2 * t);
}

}  // namespace

namespace {

// The point table, in two scenes.  Steps 0-8: the segment AB with the
// points M (off it), N (one projection on it) and C (on it); the profile
// segment DE with the point F, DE's plan turned about E to D (its true
// length, labelled at its middle), F carried onto it and back, and the
// ticks of the proportional division.
namespace DivisionScene {
enum : int { M, A, B, N, C, D, E, DTurned, FTurned, FBack, F, TickNearE, TickNearD, TrueLengthMid };
}
// Steps 9-13: the profile segment AB with C (off it), D (its middle) and
// E, tested through the profile projection: Monge's line and the x of the
// profile projections A''', B''' and E''' (in tx only).
namespace ProfileScene {
enum : int { A = 5, B, C = 10, D, E, MongeStart = 20, MongeEnd, EProfile, AProfile = 25, BProfile };
}


void PointMOffSegment() {
    using namespace DivisionScene;
    const double s = Sx();
    const double t = Sy();
    SetCaption("   1.6  Точка  и  отрезок");
    OriginY = 300 * t;
    PlaceXYZ(A, 35, 40, 70);
    PlaceXYZ(B, 190, 160, 150);
    PlaceXYZ(M, 150, 60, 170);
    ThickLinks({A, B, M});
    TwoViewSegment(A, B);
    ProjectionDots(Open, {A, B});
    ProjectionDots(Filled, {M});
    ProjectionAxis(380 * s);
    ProjectionLabels(
        {{A, "A'", -10, 6, "A''", -10, -24}, {B, "B'", -6, 5, "B''", -10, -24}, {M, "M '", -7, 5, "M ''", -10, -24}});
    Text1_6Page1();
}

void PointNWithOneProjectionOn() {
    using namespace DivisionScene;
    const double s = Sx();
    const double t = Sy();
    const double abSlope = (ty[B] - ty[A]) / (tx[B] - tx[A]);
    tx[N] = 110 * s;
    ty[N] = ty[A] + (tx[N] - tx[A]) * abSlope;
    tz[N] = OriginY - 130 * t;
    ThickLinks({N});
    ProjectionDots(Filled, {N});
    ProjectionLabels({{N, "N '", -14, 6, "N ''", -10, -24}});
}

void PointCOnSegment() {
    using namespace DivisionScene;
    WeightedEntry(C, A, 0.8, B, 0.2);
    ThickLinks({C});
    ProjectionDots(Open, {C});
    ProjectionLabels({{C, "C'", 6, -20, "C''", -10, -24}});
}

void ProfileSegmentDE() {
    using namespace DivisionScene;
    PlaceXYZ(D, 280, 80, 60);
    PlaceXYZ(E, 280, 180, 230);
    TwoViewSegment(D, E);
    ProjectionDots(Open, {D, E});
    ProjectionLabels({{D, "D'", -10, -24, "D''", -10, 5}, {E, "E'", -6, 5, "E''", -10, -24}});
    Text1_6Page2();
}

void PointF() {
    using namespace DivisionScene;
    PlaceXYZ(F, 280, 110, 128);
    ProjectionDots(Filled, {F});
    ProjectionLabels({{F, "F'", -23, -12, "F''", -27, -10}});
}

void PlanOfDETurned() {
    using namespace DivisionScene;
    const double s = Sx();
    const double t = Sy();
    // The plan of DE turned about E to the slope 0.2, a little longer than
    // the true length it carries.
    const double turnedSlope = 0.2;
    const double r = (tz[D] - tz[E]) + 10 * t;
    const Crossings turnedEnds = PointsAlong({tx[E], ty[E]}, turnedSlope, r);
    tx[DTurned] = turnedEnds.b.x;
    ty[DTurned] = turnedEnds.b.y;
    tx[TrueLengthMid] = 0.5 * (tx[E] + tx[DTurned]);
    ty[TrueLengthMid] = 0.5 * (ty[E] + ty[DTurned]);
    Select(ThickPen(DarkGreen));
    DrawLine(tx[E], ty[E], tx[DTurned], ty[DTurned]);
    UseDotStyle(Open);
    Dot(tx[E], ty[E]);
    Select(ThinPen(Black));
    // clang-format off
    const double leader[6] = {tx[TrueLengthMid], ty[TrueLengthMid], tx[TrueLengthMid] - 30 * s, ty[TrueLengthMid] + 50 * t,
                              tx[TrueLengthMid] - 75 * s, ty[TrueLengthMid] + 50 * t};
    // clang-format on
    DrawPath(leader, 3);
    Labels(17, Italic, {{tx[TrueLengthMid], ty[TrueLengthMid], -75, 29, "|D''E''|"}});
}

void TurnedPlanFromD() {
    using namespace DivisionScene;
    Select(ThickPen(Green));
    DrawLine(tx[D], ty[D], tx[DTurned], ty[DTurned]);
    UseDotStyle(Open);
    Dot(tx[D], ty[D]);
}

void FDividesTheTurnedPlan() {
    using namespace DivisionScene;
    // F divides DE as its heights do.
    const double k = (tz[D] - tz[F]) / (tz[D] - tz[E]);
    tx[FTurned] = k * tx[E] + (1 - k) * tx[DTurned];
    ty[FTurned] = k * ty[E] + (1 - k) * ty[DTurned];
    tx[TickNearE] = 0.5 * (tx[FTurned] + tx[E]);
    ty[TickNearE] = 0.5 * (ty[FTurned] + ty[E]);
    tx[TickNearD] = 0.5 * (tx[FTurned] + tx[DTurned]);
    ty[TickNearD] = 0.5 * (ty[FTurned] + ty[DTurned]);
    tz[TickNearE] = 0.5 * (tz[F] + tz[E]);
    tz[TickNearD] = 0.5 * (tz[F] + tz[D]);
    UseDotStyle(Filled);
    Dot(tx[FTurned], ty[FTurned]);
    ThickStroke(tx[TickNearD], ty[TickNearD], -2, -7, 2, 7);
    ThickStroke(tx[TickNearE], ty[TickNearE], -2, -7, 2, 7);
    ThickStroke(tx[TickNearE], ty[TickNearE], -8, -9, -5, 4);
    ThickStroke(tx[D], tz[TickNearD], -8, -3, 8, 3);
    ThickStroke(tx[D], tz[TickNearE], -8, -3, 8, 3);
    ThickStroke(tx[D], tz[TickNearE], -8, 3, 8, 9);
}

void FBackOnThePlan() {
    using namespace DivisionScene;
    const double turnedSlope = (ty[D] - ty[DTurned]) / (tx[D] - tx[DTurned]);
    ty[FBack] = ty[FTurned] + (tx[D] - tx[FTurned]) * turnedSlope;
    Select(ThickPen(Green));
    DrawLine(tx[FTurned], ty[FTurned], tx[D], ty[FBack]);
    UseDotStyle(RedDots);
    Dot(tx[D], ty[FBack]);
    UseDotStyle(Filled);
    Dot(tx[FTurned], ty[FTurned]);
}

void ProfileSegmentAB() {
    using namespace ProfileScene;
    ClearScreen();
    PlaceXYZ(A, 120, 190, 60);
    PlaceXYZ(B, 120, 70, 230);
    PlaceXYZ(C, 120, 100, 100);
    WeightedEntry(D, A, 0.5, B, 0.5);
    TwoViewSegment(A, B);
    ProjectionDots(Open, {A, B, D});
    ProjectionDots(RedDots, {C});
    ProjectionLabels({{A, "A'", -6, 5, "A''", -10, 5},
                      {B, "B'", -6, -24, "B''", -10, -24},
                      {C, "C'", -24, -12, "C''", -28, -12},
                      {D, "D'", -24, -12, "D''", -28, -12}});
    Text1_6Page3();
}

void PointE() {
    using namespace ProfileScene;
    WeightedEntry(E, A, 0.65, B, 0.35);
    ProjectionDots(Filled, {E});
    ProjectionLabels({{E, "E'", -24, -12, "E''", -28, -12}});
    Text1_6Page4();
}

void MongeLine() {
    using namespace ProfileScene;
    const double s = Sx();
    const double t = Sy();
    tx[MongeStart] = tx[A] + 30 * s;
    ty[MongeStart] = ty[B] - 20 * t;
    const Crossings mongeEnds = PointsAlong({tx[MongeStart], ty[MongeStart]}, 1, 230 * t);
    tx[MongeEnd] = mongeEnds.b.x;
    ty[MongeEnd] = mongeEnds.b.y;
    Select(ThinPen(Black));
    DrawLine(tx[MongeStart], ty[MongeStart], tx[MongeEnd], ty[MongeEnd]);
}

void ProfileProjectionOfAB() {
    using namespace ProfileScene;
    // A device y difference added to a device x: the line runs at 45
    // degrees on the screen.
    tx[AProfile] = tx[MongeStart] + (ty[A] - ty[MongeStart]);
    tx[BProfile] = tx[MongeStart] + (ty[B] - ty[MongeStart]);
    Select(ThickPen(Green));
    MongeLink(A, tx[AProfile]);
    MongeLink(B, tx[BProfile]);
    Select(ThickPen(DarkBlue));
    DrawLine(tx[AProfile], tz[A], tx[BProfile], tz[B]);
    UseDotStyle(Open);
    Dot(tx[AProfile], tz[A]);
    UseDotStyle(Open);
    Dot(tx[BProfile], tz[B]);
    ProjectionDots(Open, {A, B});
    SelectTextColour(BlackText);
    Labels(20, Italic, {{tx[AProfile], tz[A], 10, -15, "A'''"}, {tx[BProfile], tz[B], 10, -15, "B'''"}});
}

void ProfileProjectionOfE() {
    using namespace ProfileScene;
    tx[EProfile] = tx[MongeStart] + (ty[E] - ty[MongeStart]);
    Select(ThickPen(Green));
    MongeLink(E, tx[EProfile]);
    UseDotStyle(Filled);
    Dot(tx[EProfile], tz[E]);
    ProjectionDots(Filled, {E});
    Labels(20, Italic, {{tx[EProfile], tz[E], 10, -15, "E'''"}});
    Text1_6Page5();
}

// clang-format off
const StepRoutine Steps[] = {
    PointMOffSegment, PointNWithOneProjectionOn, PointCOnSegment, ProfileSegmentDE, PointF, PlanOfDETurned,
    TurnedPlanFromD, FDividesTheTurnedPlan, FBackOnThePlan, ProfileSegmentAB, PointE, MongeLine,
    ProfileProjectionOfAB, ProfileProjectionOfE,
};
// clang-format on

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
    {405, 220, " отрезку  AB."},
    {430, 240, "Точка  N  также не принадлежит отрезку  AB,"},
    {405, 260, "хотя одна проекция этой точки накладывается на"},
    {405, 280, "проекцию отрезка (точка  N  находится ''выше'')."},
    {430, 300, "А  вот  точка  C  принадлежит отрезку  AB."},
};

constexpr HeightRule Body = FixedHeight(20.5);
constexpr ShiftRule Shift = TallShift(-15);

const PageBlock Page1Runs[] = {{.height = Body, .colour = BlackText, .lines = Page1Tail, .shift = Shift}};
const PageDescription Page1 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page1Head,
                               .shift = Shift,
                               .runs = Page1Runs};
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
     405,
     282,
     BlackText,
     {{RunFont::Body, 0, "так  как  |A'' C''| : |C'' B''|"},
      {SetFont(FixedHeight(26), Symbol, Regular), 8, "№", -3},
      {RunFont::Body, 8, "|A' C'| : |C' B'|."}}},
};
const PageBlock Page3Runs[] = {{.height = Body, .colour = BlackText, .lines = Page3Lines, .shift = Shift}};
const PageDescription Page3 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page1Head,
                               .shift = Shift,
                               .runs = Page3Runs,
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
