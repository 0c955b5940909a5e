// Illustration 4.22: in a horizontally projecting plane S, the line of the
// points equidistant from the ends of a segment AB.  Those points form the
// plane through the midpoint L of AB perpendicular to AB, given here by a
// frontal f and a horizontal h through L; the points 1 and 2 where f and h
// pierce S give the line m.
#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"

using namespace ch04b;

namespace {

// The point table in device pixels: x with y for the horizontal
// projection, with z for the frontal one.
const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

constexpr int A = 1, B = 2, L = 3, P1 = 4, P2 = 5, TraceOnAxis = 6, MFrontStart = 7, MFrontEnd = 8;
constexpr Brush FieldBrush = FaintBlueBrush;
// The slopes of A'B' and A''B'' and of the trace of S on the horizontal
// plane.
double SlopeABPlan, SlopeABFront, SlopeS;

const TextLine Page1Lines[] = {
    {515, 20, "В плоскости"},
    {633, 20, "построить прямую"},
    {450, 40, "как множество точек, равноудалённых"},
    {450, 60, "от концов отрезка AB."},
};

// clang-format off
const TextLine Page2Lines[] = {
    {527, 85, "Множеством точек, равноуда-"},
    {445, 105, "лённых от концов отрезка AB, яв-"},
    {445, 125, "ляется плоскость, перпендикулярная"},
    {445, 145, "AB и проходящая через его середину."},
    {468, 165, "Зададим эту плоскость фронталью"},
    {445, 185, "и горизонталью и найдём линию её"},
    {468, 225, "Это и есть искомая прямая."},
};
// clang-format on


// The line through L'' or L' of slope k from x = L.x + from to L.x + to.
void LineThroughL(double y, double k, double from, double to) {
    const double x1 = tx[L] + from * ScaleX;
    const double x2 = tx[L] + to * ScaleX;
    Line(ThickPen(Teal), x1, y + (x1 - tx[L]) * k, x2, y + (x2 - tx[L]) * k);
}

const TextLine Page1Sigma[] = {{616, 16, "S"}};
// The plane's name Σ (the Symbol face's "S") a word space after the words
// before it.
// clang-format off
const SetLine Page2SetLines[] = {
    {445, 445, 205, BlackText, {{SetFont(PageBody, Times, Regular), 0, "пересечения с плоскостью"},
                                {SetFont(FixedHeight(25), Symbol, Regular), 5, "S.", -3}}},
};
// clang-format on
// Each page opens with its heading (or its item's number) in blue; the
// text follows in black at the body height, which later labels read.
const TextLine Page1Heading[] = {{450, 20, "Задача:"}};
const PageBlock Page1Text[] = {
    {PageBody, BlackText, Page1Lines},
    {FixedHeight(25), BlackText, Page1Sigma, Symbol, Regular},
};
const PageDescription Page1 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = Page1Heading,
                               .runs = Page1Text,
                               .setsTextFontHeight = true};
MORLIN_PAGE("4.22", Page1);

const TextLine Page2Heading[] = {{445, 85, "Решение:"}};
const PageBlock Page2Text[] = {
    {PageBody, BlackText, Page2Lines},
};
const PageDescription Page2 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = Page2Heading,
                               .runs = Page2Text,
                               .setsTextFontHeight = true,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.22", Page2);

}  // namespace

void Text4_22Page1() { PrintPage(Page1); }

void Text4_22Page2() { PrintPage(Page2); }

namespace {

void Given() {
    SetCaption("   4.22  Множество  равноудалённых  точек");
    OriginY = 295 * ScaleY;
    tx[A] = 35 * ScaleX;
    tz[A] = 220 * ScaleY;
    ty[A] = 335 * ScaleY;
    tx[B] = 315 * ScaleX;
    tz[B] = 50 * ScaleY;
    ty[B] = 505 * ScaleY;
    tx[TraceOnAxis] = 415 * ScaleX;
    ty[TraceOnAxis] = OriginY;
    Select(ThinPen(White));
    Select(FieldBrush);
    DrawRectangle(0, 0, DevX(415), DevY(295));
    ProjectionAxis(450 * ScaleX);
    plan.Line(ThickPen(DarkBlue), A, B);
    front.Line(A, B);
    DrawLine(105 * ScaleX, 505 * ScaleY, tx[TraceOnAxis], ty[TraceOnAxis]);
    PathTo(PixelPt(DevX(415), DevY(15)));
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    Select(ThinPen(Black));
    DrawLine(402 * ScaleX, 295 * ScaleY, 402 * ScaleX, 282 * ScaleY);
    PathTo(PixelPt(DevX(415), DevY(282)));
    Select(ColorBrush(Black));
    DrawCircle(409 * ScaleX, 289 * ScaleY, 2 * ScaleY);
    SelectTextColour(BlackText);
    Labels(22, Times, Italic,
           {{tx[A], tz[A], -22, 5, "A''"},
            {tx[B], tz[B], 10, -8, "B''"},
            {tx[A], ty[A], -20, -17, "A'"},
            {tx[B], ty[B], 10, -13, "B'"},
            {0, 0, 323, 365, "h'"}});
    SelectFont(0, Trunc(24 * ScaleY), Symbol, Regular);
    TextAt(DevX(355), DevY(364), "S");
    ReleaseFont();
    Labels(21, Times, Regular, {{0, 0, 345, 365, "("}, {0, 0, 373, 365, ")"}});
    Labels(17, Times, Regular, {{0, 0, 335, 375, "0"}});
    Text4_22Page1();
}

void MidpointL() {
    tx[L] = Mid(tx[A], tx[B]);
    ty[L] = Mid(ty[A], ty[B]);
    tz[L] = Mid(tz[A], tz[B]);
    Line(LinkPen, tx[L], ty[L], tx[L], tz[L]);
    Select(ThinPen(Black));
    for (int end : {A, B}) {
        const double mx = Mid(tx[L], tx[end]);
        const double my = Mid(ty[L], ty[end]);
        const double mz = Mid(tz[L], tz[end]);
        DrawLine(mx - 9 * ScaleX, my + 5 * ScaleY, mx + 9 * ScaleX, my - 5 * ScaleY);
        DrawLine(mx - 2 * ScaleX, my + 9 * ScaleY, mx + 16 * ScaleX, my - 1 * ScaleY);
        DrawLine(mx - 9 * ScaleX, mz - 5 * ScaleY, mx + 9 * ScaleX, mz + 5 * ScaleY);
    }
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    Labels(19, Times, Italic, {{tx[L], tz[L], 10, 0, "L''"}, {tx[L], ty[L], 9, -18, "L'"}});
    Text4_22Page2();
}

void FrontalThroughL() {
    SlopeABPlan = Slope(tx[A], ty[A], tx[B], ty[B]);
    SlopeABFront = Slope(tx[A], tz[A], tx[B], tz[B]);
    LineThroughL(tz[L], -1 / SlopeABFront, -70, 90);
    LineThroughL(ty[L], 0, -120, 130);
    RightAngleSign(CornersAlong(front.Stored(L), {-1 / SlopeABFront, -1}, {SlopeABFront, 1}, Sy(15)), Sy(2));
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    Labels(
        21, Times, Italic,
        {{tx[L] - 70 * ScaleX, tz[L] + 70 * ScaleX / SlopeABFront, 23, -5, "f ''"}, {tx[L], ty[L], -140, -13, "f '"}});
}

void HorizontalThroughL() {
    RightAngleSign(CornersAlong(plan.Stored(L), {-1 / SlopeABPlan, -1}, {SlopeABPlan, 1}, Sy(15)), Sy(2));
    LineThroughL(ty[L], -1 / SlopeABPlan, -75, 65);
    LineThroughL(tz[L], 0, -115, 135);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    Labels(22, Times, Italic,
           {{tx[L], tz[L], 145, -10, "h''"}, {tx[L] - 75 * ScaleX, ty[L] + 75 * ScaleX / SlopeABPlan, 18, -20, "h'"}});
}

void PiercingPointsOnPlan() {
    SlopeS = Slope(105 * ScaleX, 505 * ScaleY, tx[TraceOnAxis], ty[TraceOnAxis]);
    ty[P1] = ty[L];
    tx[P1] = tx[TraceOnAxis] + (ty[P1] - ty[TraceOnAxis]) / SlopeS;
    tz[P1] = tz[L] - (tx[P1] - tx[L]) / SlopeABFront;
    const Pt p2Plan = IntersectLines({tx[L], ty[L]}, -1 / SlopeABPlan, {tx[TraceOnAxis], ty[TraceOnAxis]}, SlopeS);
    tx[P2] = p2Plan.x;
    ty[P2] = p2Plan.y;
    tz[P2] = tz[L];
    plan.Dots(ThinPen(Red), ColorBrush(White), {P1});
    plan.Dots(ThinPen(Red), ColorBrush(White), {P2});
    plan.Labels(16, Times, Regular, {{P1, 0, 3, "1'"}, {P2, 1, 3, "2'"}});
}

void PiercingPointsOnFrontal() {
    Line(LinkPen, tx[P1], ty[P1], tx[P1], tz[P1]);
    Line(LinkPen, tx[P2], ty[P2], tx[P2], tz[P2]);
    front.Dots(ThinPen(Red), ColorBrush(White), {P1});
    front.Dots(ThinPen(Red), ColorBrush(White), {P2});
    plan.Dots(ThinPen(Red), ColorBrush(White), {P1});
    plan.Dots(ThinPen(Red), ColorBrush(White), {P2});
    front.Labels(16, Times, Regular, {{P1, 8, -15, "1''"}, {P2, -20, 3, "2''"}});
}

void LineMOnFrontal() {
    const double slopeMFront = Slope(tx[P2], tz[P2], tx[P1], tz[P1]);
    tx[MFrontStart] = tx[P2] - 70 * ScaleX;
    tx[MFrontEnd] = tx[P1] + 56 * ScaleX;
    tz[MFrontStart] = LineYAt(tx[P2], tz[P2], slopeMFront, tx[MFrontStart]);
    tz[MFrontEnd] = LineYAt(tx[P2], tz[P2], slopeMFront, tx[MFrontEnd]);
    front.Line(ThickPen(Red), MFrontStart, MFrontEnd);
    front.Dots(ThinPen(Red), ColorBrush(White), {P1});
    front.Dots(ThinPen(Red), ColorBrush(White), {P2});
    plan.Dots(ThinPen(Red), ColorBrush(White), {P1});
    plan.Dots(ThinPen(Red), ColorBrush(White), {P2});
    front.Labels(23, Times, Italic, {{MFrontStart, 10, -15, "m''"}});
}

void LineMOnPlan() {
    const Pt p2Plan = IntersectLines({tx[L], ty[L]}, -1 / SlopeABPlan, {tx[TraceOnAxis], ty[TraceOnAxis]}, SlopeS);
    tx[P2] = p2Plan.x;
    ty[P2] = p2Plan.y;
    ty[MFrontStart] = LineYAt(tx[TraceOnAxis], ty[TraceOnAxis], SlopeS, tx[MFrontStart]);
    ty[MFrontEnd] = LineYAt(tx[TraceOnAxis], ty[TraceOnAxis], SlopeS, tx[MFrontEnd]);
    plan.Line(ThickPen(Red), MFrontStart, MFrontEnd);
    plan.Dots(ThinPen(Red), ColorBrush(White), {P2});
    plan.Dots(ThinPen(Red), ColorBrush(White), {P1});
    plan.Labels(23, Times, Italic, {{MFrontStart, 5, -35, "m'"}});
}

const StepRoutine Steps[] = {
    Given,          MidpointL,  FrontalThroughL, HorizontalThroughL, PiercingPointsOnPlan, PiercingPointsOnFrontal,
    LineMOnFrontal, LineMOnPlan};

}  // namespace

void Illustration4_22() { RunStep(Steps); }
