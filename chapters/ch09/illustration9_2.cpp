// Illustration 9.2: a line meets a cone.  The plane through the apex S and
// the line m cuts the cone along two generators; its horizontal trace comes
// from two lines of the plane through S, k and n, whose horizontal traces
// are 2 and 4; the trace 2'4' meets the base in 5' and 6', the generators
// S'5' and S'6' meet m' in A' and B', and A'', B'' follow on m''.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"

#include <utility>

namespace {

// The point table, device pixels (tx, ty the horizontal view, tz the
// frontal one): points 1 and 3 where k and n cross m, the traces 2 and 4 of
// k and n, the trace's crossings 5' and 6' with the base, A and B; where
// the outline generators touch the base; k' carried to the window's left
// edge and n to the axis; a point of the trace for its leader.
// clang-format off
enum : int {
    KEdge = 0, NAxis = 1, TraceLeader = 3, Touch1 = 15, Touch2 = 16,
    P1 = 31, Trace2 = 32, P3 = 33, Trace4 = 34, Base5 = 35, Base6 = 36, A = 37, B = 38,
};
// clang-format on

// The slopes of k'' and n'' (S'' to 2'' and 4'') and of k' and n'.
double KFrontSlope, NFrontSlope, KPlanSlope, NPlanSlope;

// The tangents from S' to the base ellipse: 2 when S' lies outside it (the
// horizontal view has two outline generators), kept from step 0 to the last
// step.
int BaseTangentCount;

// ------------------------------------------------------------- the page
const TextLine PageLines[] = {
    {448, 20, "Чтобы  найти  точки  пересечения"},
    {418, 40, "прямой  с  конусом,  через  вершину"},
    {418, 60, "конуса  и  прямую  проводят  вспомо-"},
    {418, 100, "кость  общего  положения  пересекает"},
    {418, 120, "конус  по  прямым  –  образующим."},
    {448, 140, "Образующие  находят  с  помощью"},
    {418, 180, "торый  строят  по  двум  любым  прямым"},
    {418, 220, "ную  плоскость  проекций."},
    {418, 260, "кает  основание  конуса,  проходят"},
    {418, 280, "искомые  образующие  сечения."},
    {418, 320, "где  она  пересекает  эти  образующие."},
    {448, 340, "Видимость  прямой  определяют  по"},
    {418, 360, "конкурирующим  точкам  относительно"},
    {418, 380, "горизонтальной  и  фронтальной  линий"},
    {418, 400, "видимости  конуса."},
};

constexpr HeightRule Body = BandedHeight(22, 22, 22, 20.5);
constexpr HeightRule Symbols = FixedHeight(24);
// The blue names set into the lines (the Sigmas of the Symbol face, the
// italic letters): each a word space after the words before it, the words
// after it close after its ink (a word space after a name that ends a
// clause).
constexpr SetFont Sigma = {Symbols, Symbol, Regular};
constexpr SetFont Letters = {Symbols, Times, Italic};
// clang-format off
const SetLine PageNamed[] = {
    {418, 418, 80, BlackText, {{RunFont::Body, 0, "гательную  плоскость"},
                               {Sigma, 5, "S", -3, BlueText},
                               {RunFont::Body, 1, "(", -3, BlueText},
                               {Letters, 1, "S , m", -2, BlueText},
                               {RunFont::Body, 1, ")", -3, BlueText},
                               {RunFont::Body, 1, ". Эта плос-"}}},
    {418, 418, 160, BlackText, {{RunFont::Body, 0, "горизонтального  следа  плоскости"},
                                {Sigma, 5, "S", -2, BlueText},
                                {RunFont::Body, 1, ", ко-"}}},
    {418, 418, 200, BlackText, {{RunFont::Body, 0, "плоскости"},
                                {Sigma, 5, "S", -2, BlueText},
                                {RunFont::Body, 1, ",  пересекающим  горизонталь-"}}},
    {448, 448, 240, BlackText, {{RunFont::Body, 0, "Там,  где  след  плоскости"},
                                {Sigma, 5, "S", -2, BlueText},
                                {RunFont::Body, 5, "пересе-"}}},
    {418, 418, 300, BlackText, {{RunFont::Body, 0, "Данная  прямая"},
                                {Letters, 5, "m", -2, BlueText},
                                {RunFont::Body, 5, "пересекает  конус  там,"}}},
};
// clang-format on
const PageDescription Page1 = {.height = Body,
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = PageNamed};
MORLIN_PAGE("9.2", Page1);

// --------------------------------------------------------------- figures
ConeAndLine& Cone = Cone9_2Figure;  // this file's name for its figure
double EndX() { return Cone.mLeftX; }

void MLine(Pen pen, bool frontal) {
    Select(pen);
    if (frontal) DrawLine(EndX(), Cone.mFrontLeftY, Cone.mRightX, Cone.mFrontRightY);
    else DrawLine(EndX(), Cone.mPlanLeftY, Cone.mRightX, Cone.mPlanRightY);
}

// The horizontal view's outline: the two outline generators from S', the base
// arc away from S' solid and the arc facing it dashed, or the whole base.
void DrawHorizontalOutline() {
    const Crossings tangents = EllipseTangentsFromPoint(Cone.baseX, Cone.baseY, Cone.baseA, Cone.baseB, Cone.apexX,
                                                        Cone.apexPlanY);
    BaseTangentCount = tangents.count;
    Select(ThickPen(Blue));
    if (BaseTangentCount == 2) {
        tx[Touch1] = tangents.a.x;
        ty[Touch1] = tangents.a.y;
        tx[Touch2] = tangents.b.x;
        ty[Touch2] = tangents.b.y;
        DrawLine(tx[Touch1], ty[Touch1], Cone.apexX, Cone.apexPlanY);
        DrawLine(tx[Touch2], ty[Touch2], Cone.apexX, Cone.apexPlanY);
        DrawArc(CurveBox::AboutDevice({Cone.baseX, Cone.baseY}, Cone.baseA, Cone.baseB), {tx[Touch2], ty[Touch2]},
                {tx[Touch1], ty[Touch1]});
        Select(DashedPen(Blue));
        DrawArc(CurveBox::AboutDevice({Cone.baseX, Cone.baseY}, Cone.baseA, Cone.baseB), {tx[Touch1], ty[Touch1]},
                {tx[Touch2], ty[Touch2]});
    } else {
        EllipseOutline({Cone.baseX, Cone.baseY}, Cone.baseA, Cone.baseB);
    }
}

void DrawApexDots() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    DrawCircle(Cone.apexX, Cone.apexPlanY, 3 * ScaleY);
    DrawCircle(Cone.apexX, Cone.apexFrontY, 3 * ScaleY);
}

void DrawFrontalCone() {
    Select(ThickPen(Blue));
    Path({{Cone.baseX - Cone.baseA, OriginY},
          {Cone.baseX + Cone.baseA, OriginY},
          {Cone.apexX, Cone.apexFrontY},
          {Cone.baseX - Cone.baseA, OriginY}});
}

void LabelsOfLineAndCone() {
    LabelsIn(BlackText, 21, Times, Italic,
             {{EndX(), Cone.mFrontLeftY, 7, -20, "m''"},
              {EndX(), Cone.mPlanLeftY, 5, -20, "m'"},
              {Cone.apexX, Cone.apexFrontY, 15, -5, "S ''"},
              {Cone.apexX, Cone.apexPlanY, 15, -5, "S '"}});
}

void GeneratorLabels() {
    LabelsIn(BlackText, 21, Times, Italic, {{tx[A], ty[A], 33, -30, "s'"}, {tx[B], ty[B], -35, -48, "s'"}});
    Labels(14, Times, Regular, {{tx[A], ty[A], 40, -19, "1"}, {tx[B], ty[B], -28, -37, "2"}});
}

void MeetingLabelsH() {
    LabelsIn(BlackText, 21, Times, Italic, {{tx[A], ty[A], -8, 6, "A '"}, {tx[B], ty[B], -25, 2, "B '"}});
}
void MeetingLabelsF() {
    LabelsIn(BlackText, 21, Times, Italic, {{tx[A], tz[A], 12, -15, "A ''"}, {tx[B], tz[B], -30, 0, "B ''"}});
}

}  // namespace

ConeAndLine Cone9_2Figure;

namespace {

// Points 1 to 4 of the construction: 2'' and 4'' on the axis beside the
// base, 1 and 3 where S''2'' and S''4'' cross m'', and the horizontal
// projections on the lines S'1' and S'3'.  Every point is computed whatever
// the window's shape; the result tells whether they all lie within the
// bounds the drawing was laid out for.
int TracePoints() {
    int inside = 1;
    tx[Trace2] = Cone.baseX - Cone.baseA - 30 * ScaleX;
    tx[Trace4] = Cone.baseX + Cone.baseA + 55 * ScaleX;
    if (tx[Trace2] < 0) tx[Trace2] += 10 * ScaleX;
    if (tx[Trace4] > 380 * ScaleX) tx[Trace4] -= 10 * ScaleX;
    if (tx[Trace2] < 5 * ScaleX || tx[Trace4] > 380 * ScaleX) inside = 0;
    // A point of the axis straight below S would make k or n vertical.
    if (tx[Trace2] == Cone.apexX) tx[Trace2] -= ScaleX;
    if (tx[Trace4] == Cone.apexX) tx[Trace4] += ScaleX;
    KFrontSlope = Slope(Cone.apexX, Cone.apexFrontY, tx[Trace2], OriginY);
    NFrontSlope = Slope(Cone.apexX, Cone.apexFrontY, tx[Trace4], OriginY);
    Cone.mFrontSlope = Slope(EndX(), Cone.mFrontLeftY, Cone.mRightX, Cone.mFrontRightY);
    Cone.mPlanSlope = Slope(EndX(), Cone.mPlanLeftY, Cone.mRightX, Cone.mPlanRightY);
    auto inBand = [](double y) { return y >= 205 * ScaleY && y <= 470 * ScaleY; };
    // Point 1 and 2' on k, point 3 and 4' on n.
    const double slopes[2] = {KFrontSlope, NFrontSlope};
    for (int j = 0; j < 2; ++j) {
        const int p = P1 + 2 * j, t = Trace2 + 2 * j;
        const Pt onMFront = IntersectLines({Cone.apexX, Cone.apexFrontY}, slopes[j], {EndX(), Cone.mFrontLeftY},
                                           Cone.mFrontSlope);
        tx[p] = onMFront.x;
        tz[p] = onMFront.y;
        ty[p] = LineYAt(EndX(), Cone.mPlanLeftY, Cone.mPlanSlope, tx[p]);
        if (tx[p] == Cone.apexX) inside = 0;
        const double k = tx[p] == Cone.apexX ? 0 : Slope(Cone.apexX, Cone.apexPlanY, tx[p], ty[p]);
        if (j == 0) KPlanSlope = k;
        else NPlanSlope = k;
        ty[t] = LineYAt(Cone.apexX, Cone.apexPlanY, k, tx[t]);
        if (!inBand(ty[p]) || !inBand(ty[t])) inside = 0;
    }
    return inside;
}

// 5' and 6' where the trace 2'4' meets the base, and A and B where the
// generators S'5' and S'6' meet m' (A the left one).  0 when the trace
// misses the base.
int MeetingPoints() {
    const double traceSlope = Slope(tx[Trace2], ty[Trace2], tx[Trace4], ty[Trace4]);
    const Crossings base5And6 = IntersectLineEllipse(Cone.baseX, Cone.baseY, Cone.baseA, Cone.baseB, tx[Trace2],
                                                     ty[Trace2], traceSlope);
    if (base5And6.count == 0) return 0;
    tx[Base5] = base5And6.a.x;
    ty[Base5] = base5And6.a.y;
    tx[Base6] = base5And6.b.x;
    ty[Base6] = base5And6.b.y;
    const double generator5Slope = Slope(Cone.apexX, Cone.apexPlanY, tx[Base5], ty[Base5]);
    const double generator6Slope = Slope(Cone.apexX, Cone.apexPlanY, tx[Base6], ty[Base6]);
    const Pt pointA = IntersectLines({EndX(), Cone.mPlanLeftY}, Cone.mPlanSlope, {Cone.apexX, Cone.apexPlanY},
                                     generator5Slope);
    tx[A] = pointA.x;
    ty[A] = pointA.y;
    const Pt pointB = IntersectLines({EndX(), Cone.mPlanLeftY}, Cone.mPlanSlope, {Cone.apexX, Cone.apexPlanY},
                                     generator6Slope);
    tx[B] = pointB.x;
    ty[B] = pointB.y;
    if (tx[A] > tx[B]) {
        std::swap(tx[A], tx[B]);
        std::swap(ty[A], ty[B]);
    }
    tz[A] = LineYAt(EndX(), Cone.mFrontLeftY, Cone.mFrontSlope, tx[A]);
    tz[B] = LineYAt(EndX(), Cone.mFrontLeftY, Cone.mFrontSlope, tx[B]);
    return 1;
}

}  // namespace

void Text9_2Page1() { PrintPage(Page1); }

namespace {

void GivenConeAndLine() {
    SetCaption("    9.2  Прямая  и  конус");
    OriginY = 250 * ScaleY;
    OriginX = 390 * ScaleX;
    Cone.apexX = 265 * ScaleX;
    Cone.apexFrontY = 15 * ScaleY;
    Cone.apexPlanY = 290 * ScaleY;
    Cone.baseX = 190 * ScaleX;
    Cone.baseY = 420 * ScaleY;
    Cone.baseA = 130 * ScaleY;
    Cone.baseB = 100 * ScaleY;
    Cone.mLeftX = 35 * ScaleX;
    Cone.mFrontLeftY = 70 * ScaleY;
    Cone.mPlanLeftY = 330 * ScaleY;
    Cone.mRightX = 360 * ScaleX;
    Cone.mFrontRightY = 200 * ScaleY;
    Cone.mPlanRightY = 435 * ScaleY;
    ProjectionAxis(OriginX);
    DrawApexDots();
    DrawFrontalCone();
    MLine(ThickPen(Blue), true);
    MLine(ThickPen(Blue), false);
    DrawHorizontalOutline();
    LabelsOfLineAndCone();
    Text9_2Page1();
}

void Point1Front() {
    TracePoints();
    MeetingPoints();
    tz[Trace2] = Cone.apexFrontY - Cone.apexX * KFrontSlope;
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[P1], tz[P1]}}, FloatScaled{3});
    LabelsIn(BlackText, 17, Times, Regular, {{tx[P1], tz[P1], -9, -20, "1''"}});
}

void LineKFront() {
    Line(ThickPen(DarkGreen), Cone.apexX, Cone.apexFrontY, tx[Trace2], OriginY);
    Line(DashedPen(Teal), tx[Trace2], OriginY, 0, tz[Trace2]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[P1], tz[P1]}}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[Trace2], OriginY}}, FloatScaled{3});
    LabelsIn(BlackText, 17, Times, Regular, {{tx[Trace2], OriginY, -12, -21, "2''"}});
    LabelsIn(BlackText, 21, Times, Italic, {{tx[P1], tz[P1], 25, -60, "k''"}});
}

void Point1Plan() {
    Line(ThinPen(Green), tx[P1], tz[P1], tx[P1], ty[P1]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[P1], tz[P1]}}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[P1], ty[P1]}}, FloatScaled{3});
    LabelsIn(BlackText, 17, Times, Regular, {{tx[P1], ty[P1], -15, -21, "1'"}});
}

void LineKPlan() {
    tz[KEdge] = Cone.apexPlanY - Cone.apexX * KPlanSlope;
    Line(ThinPen(Green), tx[Trace2], OriginY, tx[Trace2], ty[Trace2]);
    Line(ThickPen(DarkGreen), Cone.apexX, Cone.apexPlanY, tx[Trace2], ty[Trace2]);
    Line(DashedPen(Teal), tx[Trace2], ty[Trace2], 0, tz[KEdge]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[Trace2], ty[Trace2]}}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[P1], ty[P1]}}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[Trace2], OriginY}}, FloatScaled{3});
    LabelsIn(BlackText, 17, Times, Regular, {{tx[Trace2], ty[Trace2], -5, 5, "2'"}});
    LabelsIn(BlackText, 21, Times, Italic, {{tx[P1], ty[P1], -50, 10, "k'"}});
}

void Point3Front() {
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[P3], tz[P3]}}, FloatScaled{3});
    LabelsIn(BlackText, 17, Times, Regular, {{tx[P3], tz[P3], 5, -15, "3''"}});
}

void LineNFront() {
    tx[NAxis] = OriginX;
    tz[NAxis] = LineYAt(Cone.apexX, Cone.apexFrontY, NFrontSlope, tx[NAxis]);
    ty[NAxis] = LineYAt(Cone.apexX, Cone.apexPlanY, NPlanSlope, tx[NAxis]);
    Line(ThickPen(DarkGreen), Cone.apexX, Cone.apexFrontY, tx[Trace4], OriginY);
    Line(DashedPen(Teal), tx[Trace4], OriginY, tx[NAxis], tz[NAxis]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[P3], tz[P3]}}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[Trace4], OriginY}}, FloatScaled{3});
    LabelsIn(BlackText, 17, Times, Regular, {{tx[Trace4], OriginY, 4, -20, "4''"}});
    LabelsIn(BlackText, 21, Times, Italic, {{tx[P3], tz[P3], -20, -75, "n''"}});
}

void Point3Plan() {
    Line(ThinPen(Green), tx[P3], tz[P3], tx[P3], ty[P3]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[P3], ty[P3]}}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[P3], tz[P3]}}, FloatScaled{3});
    LabelsIn(BlackText, 17, Times, Regular, {{tx[P3], ty[P3], 5, -15, "3'"}});
}

void LineNPlan() {
    Line(ThinPen(Green), tx[Trace4], OriginY, tx[Trace4], ty[Trace4]);
    Line(ThickPen(DarkGreen), Cone.apexX, Cone.apexPlanY, tx[Trace4], ty[Trace4]);
    Line(DashedPen(Teal), tx[Trace4], ty[Trace4], tx[NAxis], ty[NAxis]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[Trace4], ty[Trace4]}}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[P3], ty[P3]}}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[Trace4], OriginY}}, FloatScaled{3});
    LabelsIn(BlackText, 17, Times, Regular, {{tx[Trace4], ty[Trace4], 5, -17, "4'"}});
    LabelsIn(BlackText, 21, Times, Italic, {{tx[P3], ty[P3], -32, -75, "n'"}});
}

void HorizontalTrace() {
    tx[TraceLeader] = 0.3 * tx[Base5] + 0.7 * tx[Base6];
    ty[TraceLeader] = 0.3 * ty[Base5] + 0.7 * ty[Base6];
    Line(ThinPen(DarkRed), tx[Trace2], ty[Trace2], tx[Trace4], ty[Trace4]);
    Select(ThinPen(Black));
    Path({{tx[TraceLeader], ty[TraceLeader]},
          {tx[TraceLeader] + 70 * ScaleX, ty[TraceLeader] + 80 * ScaleY},
          {tx[TraceLeader] + 330 * ScaleX, ty[TraceLeader] + 80 * ScaleY}});
    LabelsIn(BlackText, 21, Times, Italic,
             {{tx[TraceLeader], ty[TraceLeader], 70, 58, "горизонтальный след пл."},
              {tx[TraceLeader], ty[TraceLeader], 294, 58, "S, m"}});
    Labels(24, Symbol, Regular,
           {{tx[TraceLeader], ty[TraceLeader], 268, 55, "S ("}, {tx[TraceLeader], ty[TraceLeader], 326, 55, ")"}});
}

void TraceMeetsBase() {
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[Base5], ty[Base5]}}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[Base6], ty[Base6]}}, FloatScaled{3});
    LabelsIn(BlackText, 17, Times, Regular, {{tx[Base5], ty[Base5], 8, 3, "5'"}, {tx[Base6], ty[Base6], 5, 4, "6'"}});
}

void GeneratorsPlan() {
    Select(ThinPen(DarkRed));
    Path({{tx[Base5], ty[Base5]}, {Cone.apexX, Cone.apexPlanY}, {tx[Base6], ty[Base6]}});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[Base5], ty[Base5]}}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[Base6], ty[Base6]}}, FloatScaled{3});
    GeneratorLabels();
}

void PointsAAndBPlan() {
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[A], ty[A]}}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[B], ty[B]}}, FloatScaled{3});
    MeetingLabelsH();
}

void SectionTriangle() {
    // The section: the triangle of the generators S'5' and S'6'.
    // clang-format off
    const POINT section[3] = {
        {Trunc(tx[Base5]), Trunc(ty[Base5])}, {Trunc(Cone.apexX), Trunc(Cone.apexPlanY)}, {Trunc(tx[Base6]), Trunc(ty[Base6])}};
    // clang-format on
    Select(ThinPen(DarkRed));
    Select(BlushBrush);
    DrawPolygon(section, 3);
    for (int i : {A, B, Base5, Base6}) Dots(ThinPen(Red), ColorBrush(Red), {{tx[i], ty[i]}}, FloatScaled{3});
    Select(ThinPen(Blue));
    Select(ColorBrush(Blue));
    DrawCircle(Cone.apexX, Cone.apexPlanY, 3 * ScaleY);
    Select(DashedPen(Blue));
    DrawLine(tx[A], ty[A], tx[B], ty[B]);
    if (BaseTangentCount == 2)
        DrawArc(CurveBox::AboutDevice({Cone.baseX, Cone.baseY}, Cone.baseA, Cone.baseB), {tx[Touch1], ty[Touch1]},
                {tx[Touch2], ty[Touch2]});
    GeneratorLabels();
    MeetingLabelsH();
}

void PointsAAndBFront() {
    Select(ThinPen(Green));
    DrawLine(tx[A], ty[A], tx[A], tz[A]);
    DrawLine(tx[B], ty[B], tx[B], tz[B]);
    for (int i : {A, B}) Dots(ThinPen(Red), ColorBrush(Red), {{tx[i], tz[i]}}, FloatScaled{3});
    for (int i : {A, B}) Dots(ThinPen(Red), ColorBrush(Red), {{tx[i], ty[i]}}, FloatScaled{3});
    MeetingLabelsF();
}

void VisibilityFront() {
    MLine(ThickPen(White), true);
    Select(ThickPen(Blue));
    DrawLine(EndX(), Cone.mFrontLeftY, tx[A], tz[A]);
    DrawLine(Cone.mRightX, Cone.mFrontRightY, tx[B], tz[B]);
    Line(DashedPen(Blue), tx[A], tz[A], tx[B], tz[B]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[A], tz[A]}}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[B], tz[B]}}, FloatScaled{3});
}

void CleanResult() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    // The page's lines begin at x 418 and its last line reaches down to
    // y 420: the clearing stops short of them.
    DrawRectangle(0, 0, Trunc(416 * ScaleX), ScreenHeight);
    DrawRectangle(Trunc(410 * ScaleX), Trunc(424 * ScaleY), ScreenWidth, ScreenHeight);
    ProjectionAxis(OriginX);
    DrawApexDots();
    DrawFrontalCone();
    Select(ThickPen(Blue));
    DrawLine(EndX(), Cone.mFrontLeftY, tx[A], tz[A]);
    DrawLine(Cone.mRightX, Cone.mFrontRightY, tx[B], tz[B]);
    DrawLine(EndX(), Cone.mPlanLeftY, tx[A], ty[A]);
    DrawLine(Cone.mRightX, Cone.mPlanRightY, tx[B], ty[B]);
    DrawHorizontalOutline();
    Select(DashedPen(Blue));
    DrawLine(tx[A], tz[A], tx[B], tz[B]);
    DrawLine(tx[A], ty[A], tx[B], ty[B]);
    for (int i : {A, B}) {
        Dots(ThinPen(Blue), ColorBrush(White), {{tx[i], tz[i]}}, FloatScaled{3});
        Dots(ThinPen(Blue), ColorBrush(White), {{tx[i], ty[i]}}, FloatScaled{3});
    }
    LabelsOfLineAndCone();
    MeetingLabelsH();
    MeetingLabelsF();
}

// clang-format off
const StepRoutine Steps[] = {
    GivenConeAndLine, Point1Front, LineKFront, Point1Plan, LineKPlan, Point3Front, LineNFront, Point3Plan, LineNPlan, HorizontalTrace, TraceMeetsBase, GeneratorsPlan, PointsAAndBPlan, SectionTriangle, PointsAAndBFront,
    VisibilityFront, CleanResult,
};
// clang-format on

}  // namespace

void Illustration9_2() { RunStep(Steps); }
