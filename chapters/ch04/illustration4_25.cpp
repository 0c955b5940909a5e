// Illustration 4.25: the point symmetric to a point about a plane, in two
// problems.  Problem 1: a point A and a frontally projecting plane; the
// perpendicular is a frontal, its foot K lies on the frontal trace and A1
// lies beyond K at the distance KA.  Problem 2: a point L and a plane of
// general position given by the triangle ABC; the perpendicular n is built
// from a horizontal h and a frontal f of the plane, its meeting point N with
// the plane is found with the frontally projecting plane through n, and L1
// is laid off beyond N at the distance LN.
#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"

using namespace ch04b;

namespace {

// The point table in device pixels: x with y for the horizontal
// projection, with z for the frontal one.
const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// Problem 1.
constexpr int F = 1, X = 2, H = 3, A = 4, K = 5, A1 = 6, P = 7;
// Problem 2 (A shares its slot with problem 1's point).
constexpr int B = 8, C = 9, L = 10, P1 = 11, NormalPlanEnd = 12, P2 = 13, NormalFrontEnd = 14, P3 = 15, P4 = 16, N = 17;
constexpr int L1 = 18, T1 = 19, T2 = 20;
constexpr Brush TriangleBrush = BoxFrontBrush;

// The corners of the triangle's projections, A''B''C'' and A'B'C', stored at
// step 5 and filled again by every redraw.
POINT Corners[6];
// Problem 1: the slope of the plane's frontal trace.  Problem 2: the slopes
// of A'B', A''B'', A'C', A''C'', of the horizontal h' and the frontal f''.
double SlopeTrace, SlopeABPlan, SlopeABFront, SlopeACPlan, SlopeACFront, SlopeH, SlopeF;

void Erase(double w) { WhiteRectPx(0, 0, w * ScaleX, ScreenHeight); }

void TracesFXH() {
    Select(ThickPen(DarkBlue));
    front.Line(F, X);
    PathTo({tx[H], ty[H]});
}

// The trace names of the plane: the letters, the subscripts and "(S)", each
// at its offset from F (frontal trace) or H (horizontal trace).
void NamesOfTracesFH(const char* f, const char* h, double subF, double signF) {
    Labels(22, Times, Italic, {{tx[F], tz[F], -100, 5, f}, {tx[H], ty[H], 15, -30, h}});
    Labels(15, Times, Regular, {{tx[F], tz[F], subF, 17, "0"}, {tx[H], ty[H], 30, -20, "0"}});
    Labels(24, Symbol, Regular, {{tx[F], tz[F], signF, 2, "(S)"}, {tx[H], ty[H], 41, -33, "(S)"}});
}

void CornerTriangles() {
    Select(ThickPen(DarkBlue));
    Select(TriangleBrush);
    DrawPolygon(Corners, 3);
    DrawPolygon(Corners + 3, 3);
}

void GivenMarks() {
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    for (int i : {A, B, C}) {
        plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {i});
        front.Dots(ThinPen(DarkBlue), ColorBrush(White), {i});
    }
}

void LabelsOfABCL() {
    Labels(21, Times, Italic,
           {{tx[A], tz[A], -15, 5, "A''"},
            {tx[A], ty[A], -23, -12, "A'"},
            {tx[B], tz[B], -5, -24, "B''"},
            {tx[B], ty[B], -5, -26, "B'"},
            {tx[C], tz[C], 8, -5, "C ''"},
            {tx[C], ty[C], 8, -3, "C '"},
            {tx[L], tz[L], -12, -25, "L''"},
            {tx[L], ty[L], -12, 6, "L'"}});
}

void Perpendiculars() { plan.Line(ThickPen(Red), L, NormalPlanEnd); }

void L1Labels() {
    Labels(21, Times, Italic, {{tx[L1], tz[L1], 10, -11, "L''"}, {tx[L1], ty[L1], 10, -11, "L'"}});
    Labels(15, Times, Regular, {{tx[L1], tz[L1], 21, -1, "1"}, {tx[L1], ty[L1], 21, -1, "1"}});
}

const TextLine Page1Lines[] = {
    {440, 50, "точке"},
    {502, 50, "относительно заданной про-"},
};

// The reasoning of both problems, the point and plane named apart.
const TextLine ReasonLines[] = {
    {461, 105, "Искомая точка лежит на перпенди-"},
};

const TextLine Page3Lines[] = {
    {440, 50, "точке"},
    {501, 50, "относительно плоскости общего"},
};

const TextLine Page4Lines[] = {
    {460, 170, "При построении на плоскостях проек-"},
    {440, 190, "ций используется сохранение отношения"},
    {440, 210, "частей отрезка при параллельном"},
    {440, 230, "проецировании."},
};

const TextLine Page1Name[] = {{486, 49, "A"}};
const TextLine Page3Name[] = {{486, 49, "L"}};
// Each page opens with its heading in blue; the text follows in black at
// the body height, which later labels read.
// The statement continues its heading a word space after its ink; the
// names of the plane (in the Symbol face "S" is Σ, "W" Ω) and of the points
// stand a word space after the words before them, a bracket or a full stop
// one unit after the ink it closes.
constexpr SetFont Words = SetFont(PageBody, Times, Regular);
constexpr SetFont Name = SetFont(FixedHeight(22), Times, Italic);
constexpr SetFont Plane = SetFont(FixedHeight(24), Symbol, Regular);
// clang-format off
const SetLine Page1Heading[] = {
    {440, 440, 28, BlackText, {{RunFont::Body, 0, "Задача:", 0, HeadingBlue},
                               {Words, 5, "Построить точку, симметричную", 2}}},
    {440, 440, 70, BlackText, {{Words, 0, "ецирующей плоскости"}, {Plane, 5, "S.", -2}}},
};
// clang-format on
const PageBlock Page1Text[] = {
    {PageBody, BlackText, Page1Lines},
    {FixedHeight(22), BlackText, Page1Name, Times, Italic},
};
const PageDescription Page1 = {.height = FixedHeight(23),
                               .colour = HeadingBlue,
                               .lines = {},
                               .runs = Page1Text,
                               .setLines = Page1Heading};
MORLIN_PAGE("4.25", Page1);

// clang-format off
const SetLine Page3Heading[] = {
    {440, 440, 28, BlackText, {{RunFont::Body, 0, "Задача:", 0, HeadingBlue},
                               {Words, 5, "Построить точку, симметричную", 2}}},
    {440, 440, 70, BlackText, {{Words, 0, "положения"}, {Plane, 5, "W", -2}, {Words, 3, "("},
                               {Name, 1, "ABC", -1}, {Words, 1, ")."}}},
};
// clang-format on
const PageBlock Page3Text[] = {
    {PageBody, BlackText, Page3Lines},
    {FixedHeight(22), BlackText, Page3Name, Times, Italic},
};
const PageDescription Page3 = {.height = FixedHeight(23),
                               .colour = HeadingBlue,
                               .lines = {},
                               .runs = Page3Text,
                               .setLines = Page3Heading};
MORLIN_PAGE("4.25", Page3);

// The pages of the reasoning: under a rule, the lines, the plane's name twice
// in the Symbol face and the point's in italic (page 4: then the note on
// the ratios).
// clang-format off
const SetLine Page2Names[] = {
    {440, 440, 125, BlackText, {{Words, 0, "куляре, опущенном на"}, {Plane, 5, "S", -2}, {Words, 5, "из точки"},
                                {Name, 5, "A", -1}, {Words, 5, "и"}}},
    {440, 440, 145, BlackText, {{Words, 0, "удалена от"}, {Plane, 5, "S", -2}, {Words, 5, "на то же расстояние, что и"},
                                {Name, 5, "A.", -1}}},
};
// clang-format on
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = ReasonLines,
                               .setsTextFontHeight = true,
                               .rule = {440, 95, ThinPen(DarkBlue)},
                               .setLines = Page2Names};
MORLIN_PAGE("4.25", Page2);

// clang-format off
const SetLine Page4Names[] = {
    {440, 440, 125, BlackText, {{Words, 0, "куляре, опущенном на"}, {Plane, 5, "W", -2}, {Words, 5, "из точки"},
                                {Name, 5, "L", -1}, {Words, 5, "и"}}},
    {440, 440, 145, BlackText, {{Words, 0, "удалена от"}, {Plane, 5, "W", -2}, {Words, 5, "на то же расстояние, что и"},
                                {Name, 5, "L.", -1}}},
};
// clang-format on
const PageBlock Page4Note[] = {{.height = PageBody, .colour = BlackText, .lines = Page4Lines}};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = ReasonLines,
                               .runs = Page4Note,
                               .setsTextFontHeight = true,
                               .rule = {440, 95, ThinPen(DarkBlue)},
                               .setLines = Page4Names};
MORLIN_PAGE("4.25", Page4);

}  // namespace

void Text4_25Page1() {
    if (PrintPage(Page1)) TextFontHeight = static_cast<short>(PageBody.Pixels());
}

void Text4_25Page2() { PrintPage(Page2); }

void Text4_25Page3() {
    if (PrintPage(Page3)) TextFontHeight = static_cast<short>(PageBody.Pixels());
}

void Text4_25Page4() { PrintPage(Page4); }

namespace {

void Given() {
    SetCaption("   4.25  Симметрия  относительно  плоскости");
    OriginY = 285 * ScaleY;
    tx[F] = 385 * ScaleX;
    tz[F] = 25 * ScaleY;
    tx[X] = 70 * ScaleX;
    tz[X] = OriginY;
    tx[H] = 70 * ScaleX;
    ty[H] = 545 * ScaleY;
    SlopeTrace = Slope(tx[X], tz[X], tx[F], tz[F]);
    StoreAxisPoint(A, 140, 210, 105);
    ProjectionAxis(410.0 * ScaleX);
    TracesFXH();
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    SelectTextColour(BlackText);
    Labels(22, Times, Italic, {{tx[A], tz[A], -5, -26, "A''"}, {tx[A], ty[A], -5, 5, "A'"}});
    NamesOfTracesFH("f ''", "h'", -95, -78);
    Text4_25Page1();
}

void PerpendicularFromA() {
    const Pt kFront = IntersectLines({tx[A], tz[A]}, -1 / SlopeTrace, {tx[F], tz[F]}, SlopeTrace);
    tx[K] = kFront.x;
    tz[K] = kFront.y;
    ty[K] = ty[A];
    const Crossings pCrossings = PointsAlong({tx[A], tz[A]}, -1 / SlopeTrace, 265 * ScaleY);
    tx[P] = pCrossings.b.x;
    tz[P] = pCrossings.b.y;
    RightAngleSign(CornersAlong(front.Stored(K), {-1 / SlopeTrace, -1}, {SlopeTrace, 1}, Sy(13)), Sy(2));
    front.Line(ThickPen(Red), A, P);
    DrawLine(tx[A], ty[A], tx[P], ty[A]);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    Text4_25Page2();
}

void SymmetricPointOnFrontal() {
    tx[A1] = 2 * tx[K] - tx[A];
    tz[A1] = 2 * tz[K] - tz[A];
    ty[A1] = ty[A];
    Select(ThinPen(Black));
    Tick({Mid(tx[A], tx[K]), Mid(tz[A], tz[K])}, -8, 2, 8, -2);
    Tick({Mid(tx[K], tx[A1]), Mid(tz[K], tz[A1])}, -8, 2, 8, -2);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1});
    front.Labels(22, Times, Italic, {{A1, 5, -26, "A''"}});
    front.Labels(16, Times, Regular, {{A1, 18, -16, "1"}});
}

void SymmetricPointOnPlan() {
    Connect(A1);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1});
    plan.Labels(22, Times, Italic, {{A1, -2, 4, "A'"}});
    plan.Labels(16, Times, Regular, {{A1, 11, 15, "1"}});
}

void PointAndItsImage() {
    Erase(400);
    ProjectionAxis(400.0 * ScaleX);
    TracesFXH();
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1});
    Labels(22, Times, Italic,
           {{tx[A1], tz[A1], 5, -26, "A''"},
            {tx[A1], ty[A1], -2, 4, "A'"},
            {tx[A], tz[A], -5, -26, "A''"},
            {tx[A], ty[A], -5, 5, "A'"}});
    Labels(16, Times, Regular, {{tx[A1], tz[A1], 18, -16, "1"}, {tx[A1], ty[A1], 11, 15, "1"}});
    NamesOfTracesFH("f", "h", -96, -87);
}

void SecondProblemGiven() {
    StoreAxisPoint(A, 70, 50, 38);
    StoreAxisPoint(B, 246, 242, 70);
    StoreAxisPoint(C, 342, 114, 246);
    StoreAxisPoint(L, 134, 194, 230);
    for (int k = 0; k < 3; ++k) {
        const int i = k == 0 ? A : k == 1 ? B : C;
        Corners[k] = {Trunc(tx[i]), Trunc(tz[i])};
        Corners[k + 3] = {Trunc(tx[i]), Trunc(ty[i])};
    }
    ClearScreen();
    ProjectionAxis(410.0 * ScaleX);
    CornerTriangles();
    GivenMarks();
    SelectTextColour(BlackText);
    LabelsOfABCL();
    Text4_25Page3();
    Text4_25Page4();
}

void HorizontalOfABC() {
    SlopeABFront = Slope(tx[A], tz[A], tx[B], tz[B]);
    SlopeABPlan = Slope(tx[A], ty[A], tx[B], ty[B]);
    tz[P1] = tz[C];
    tx[P1] = tx[A] + (tz[P1] - tz[A]) / SlopeABFront;
    PointAtX(plan, P1, A, SlopeABPlan, tx[P1]);
    Connect(P1);
    plan.Line(ThickPen(Teal), C, P1);
    DrawLine(tx[C], tz[C], tx[A] - 10 * ScaleX, tz[C]);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1});
    Labels(22, Times, Italic, {{tx[A] - 1 * ScaleX, tz[P1], 0, -25, "h''"}, {tx[P1], ty[P1], 58, 30, "h'"}});
    Labels(16, Times, Regular, {{tx[P1], tz[P1], -7, -20, "1''"}, {tx[P1], ty[P1], 5, -18, "1'"}});
}

void PerpendicularOnPlan() {
    SlopeH = Slope(tx[P1], ty[P1], tx[C], ty[C]);
    const Crossings normalPlanEnds = PointsAlong({tx[L], ty[L]}, -1 / SlopeH, 280 * ScaleY);
    tx[NormalPlanEnd] = normalPlanEnds.b.x;
    ty[NormalPlanEnd] = normalPlanEnds.b.y;
    const Pt foot = IntersectLines({tx[L], ty[L]}, -1 / SlopeH, {tx[C], ty[C]}, SlopeH);
    RightAngleSign(CornersAlong(foot, {-1 / SlopeH, 1}, {SlopeH, 1}, Sy(13)), Sy(2));
    Perpendiculars();
    plan.Labels(22, Times, Italic, {{NormalPlanEnd, -5, 7, "n'"}});
}

void PerpendicularOnPlanAlone() {
    Erase(400);
    CornerTriangles();
    ProjectionAxis(410.0 * ScaleX);
    Perpendiculars();
    GivenMarks();
    LabelsOfABCL();
    plan.Labels(22, Times, Italic, {{NormalPlanEnd, -5, 7, "n'"}});
}

void FrontalOfABC() {
    SlopeACFront = Slope(tx[A], tz[A], tx[C], tz[C]);
    SlopeACPlan = Slope(tx[A], ty[A], tx[C], ty[C]);
    ty[P2] = ty[B];
    tx[P2] = tx[A] + (ty[P2] - ty[A]) / SlopeACPlan;
    PointAtX(front, P2, A, SlopeACFront, tx[P2]);
    Connect(P2, 1);
    Line(ThickPen(Teal), tx[B], ty[B], tx[A] - 20 * ScaleX, ty[P2]);
    front.Line(B, P2);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P2});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P2});
    Labels(21, Times, Italic, {{tx[A] - 15 * ScaleX, ty[P2], 0, 5, "f '"}, {tx[P2], tz[P2], 40, -50, "f ''"}});
    Labels(16, Times, Regular, {{tx[P2], tz[P2], 6, 3, "2''"}, {tx[P2], ty[P2], -5, 5, "2'"}});
}

void PerpendicularOnFrontal() {
    SlopeF = Slope(tx[P2], tz[P2], tx[B], tz[B]);
    const Crossings normalFrontEnds = PointsAlong({tx[L], tz[L]}, -1 / SlopeF, 250 * ScaleY);
    tx[NormalFrontEnd] = normalFrontEnds.b.x;
    tz[NormalFrontEnd] = normalFrontEnds.b.y;
    const Pt foot = IntersectLines({tx[L], tz[L]}, -1 / SlopeF, {tx[B], tz[B]}, SlopeF);
    RightAngleSign(CornersAlong(foot, {-1 / SlopeF, 1}, {SlopeF, -1}, Sy(13)), Sy(2));
    front.Line(ThickPen(Red), L, NormalFrontEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L});
    front.Labels(22, Times, Italic, {{NormalFrontEnd, -30, -5, "n''"}});
}

void PerpendicularAlone() {
    Erase(400);
    CornerTriangles();
    ProjectionAxis(410.0 * ScaleX);
    Perpendiculars();
    front.Line(ThickPen(Red), L, NormalFrontEnd);
    GivenMarks();
    LabelsOfABCL();
    Labels(22, Times, Italic,
           {{tx[NormalPlanEnd], ty[NormalPlanEnd], -5, 7, "n'"},
            {tx[NormalFrontEnd], tz[NormalFrontEnd], -30, -5, "n''"}});
}

void PointsThreeFourOnFrontal() {
    const Pt p3Front = IntersectLines({tx[L], tz[L]}, -1 / SlopeF, {tx[A], tz[A]}, SlopeACFront);
    tx[P3] = p3Front.x;
    tz[P3] = p3Front.y;
    ty[P3] = (tx[P3] - tx[C]) * SlopeACPlan + ty[C];
    const Pt p4Front = IntersectLines({tx[L], tz[L]}, -1 / SlopeF, {tx[A], tz[A]}, SlopeABFront);
    tx[P4] = p4Front.x;
    tz[P4] = p4Front.y;
    ty[P4] = (tx[P4] - tx[A]) * SlopeABPlan + ty[A];
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P4});
    front.Labels(16, Times, Regular, {{P3, -2, -22, "3''"}, {P4, -5, -23, "4''"}});
}

void PointsThreeFourOnPlan() {
    Connect(P3, 1);
    Connect(P4, 1);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P4});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P4});
    plan.Labels(16, Times, Regular, {{P3, -5, 5, "3'"}, {P4, -10, 5, "4'"}});
}

void MeetingPointNOnPlan() {
    const double slope34 = Slope(tx[P4], ty[P4], tx[P3], ty[P3]);
    const Pt nPlan = IntersectLines({tx[L], ty[L]}, -1 / SlopeH, {tx[P3], ty[P3]}, slope34);
    tx[N] = nPlan.x;
    ty[N] = nPlan.y;
    tz[N] = tz[L] - (tx[N] - tx[L]) / SlopeF;
    plan.Line(ThickPen(DarkBlue), P4, P3);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P3});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P4});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[N], ty[N]}});
    plan.Labels(21, Times, Italic, {{N, 10, -11, "N '"}});
}

void MeetingPointNOnFrontal() {
    Connect(N);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[N], tz[N]}, {tx[N], ty[N]}});
    front.Labels(21, Times, Italic, {{N, -5, -25, "N ''"}});
}

void SegmentLN() {
    Erase(410);
    CornerTriangles();
    ProjectionAxis(410.0 * ScaleX);
    front.Line(ThickPen(Red), L, N);
    plan.Line(L, N);
    GivenMarks();
    Dots(ThinPen(Red), ColorBrush(White), {{tx[N], tz[N]}, {tx[N], ty[N]}});
    LabelsOfABCL();
    Labels(21, Times, Italic, {{tx[N], ty[N], 10, -11, "N '"}, {tx[N], tz[N], -5, -25, "N ''"}});
    Labels(22, Times, Italic, {{tx[L], ty[L], 25, -30, "n'"}, {tx[L], tz[L], 5, 20, "n''"}});
}

void ImageOfLOnFrontal() {
    tx[L1] = 2 * tx[N] - tx[L];
    ty[L1] = 2 * ty[N] - ty[L];
    tz[L1] = 2 * tz[N] - tz[L];
    BlendPoint(T1, 0.4, L, N);
    BlendPoint(T2, 0.6, L1, N);
    front.Line(ThickPen(Red), L1, N);
    Select(ThinPen(Black));
    Tick(front.At(T1), -8, 2, 8, -2);
    Tick(front.At(T2), -8, 2, 8, -2);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L1});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[N], tz[N]}});
    front.Labels(21, Times, Italic, {{L1, 10, -11, "L''"}});
    front.Labels(15, Times, Regular, {{L1, 21, -1, "1"}});
}

void ImageOfLOnPlan() {
    Connect(L1);
    plan.Line(ThickPen(Red), L1, N);
    Select(ThinPen(Black));
    for (int t : {T1, T2}) {
        DrawLine(tx[t] - 8 * ScaleX, ty[t] - 2 * ScaleY, tx[t] + 8 * ScaleX, ty[t] + 2 * ScaleY);
        DrawLine(tx[t] - 3 * ScaleX, ty[t] - 7 * ScaleY, tx[t] + 13 * ScaleX, ty[t] - 3 * ScaleY);
    }
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {L1});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L1});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[N], ty[N]}});
    plan.Labels(21, Times, Italic, {{L1, 10, -11, "L'"}});
    plan.Labels(15, Times, Regular, {{L1, 21, -1, "1"}});
}

void FinishedDrawing() {
    Erase(410);
    ProjectionAxis(410.0 * ScaleX);
    CornerTriangles();
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {L1});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {L1});
    GivenMarks();
    LabelsOfABCL();
    L1Labels();
}

// clang-format off
const StepRoutine Steps[] = {Given, PerpendicularFromA, SymmetricPointOnFrontal, SymmetricPointOnPlan, PointAndItsImage, SecondProblemGiven, HorizontalOfABC, PerpendicularOnPlan, PerpendicularOnPlanAlone, FrontalOfABC, PerpendicularOnFrontal,
                              PerpendicularAlone, PointsThreeFourOnFrontal, PointsThreeFourOnPlan, MeetingPointNOnPlan, MeetingPointNOnFrontal, SegmentLN, ImageOfLOnFrontal, ImageOfLOnPlan, FinishedDrawing};
// clang-format on

}  // namespace

void Illustration4_25() { RunStep(Steps); }
