// Illustration 10.13: the line of intersection of two cones with elliptic
// bases on one horizontal plane, by planes through both vertices.  Every
// such plane contains S1S2, so its horizontal trace turns about the point K
// where S1S2 meets the plane of the bases; between the two tangents from
// K' to the narrow cone's base each trace gives generators of both cones,
// which meet in points of the line.
#include "chapters/ch10/ch10.h"
#include "kit/drawing.h"

#include <array>
#include <cmath>

namespace {

void SetUpFigure();
void DrawFigure();

// The point table's entries: the point of the line on the limiting plane
// solved last (plan y, front z), and E1, where the first limiting trace
// meets the base of S2.
enum : int { LimitPoint, Limit1 };

// The semi-axes of the two bases (S1's, S2's); K, where S1S2 meets the
// plane of the bases (plan); the tangents from K' to the base of S1 and
// where the second of them meets the base of S2 (E2); the crossings of the
// outline generators in the front view.
double Base1A = 0, Base1B = 0, Base2A = 0, Base2B = 0;
double PointKX = 0, PointKY = 0;
double Tangent1X = 0, Tangent1Y = 0, Tangent2X = 0, Tangent2Y = 0, Limit2X = 0, Limit2Y = 0;
double Outline1X = 0, Outline1Y = 0, Outline2X = 0, Outline2Y = 0;
// The trace of the plane shown last: the guide point it passes through
// (stepping along the chord between the tangent points), where it meets the
// base of S2 and the base of S1 (a, b).
double GuideX = 0, GuideY = 0, GuideStepX = 0, GuideStepY = 0;
double TraceOn2X = 0, TraceOn2Y = 0, TraceOn1aX = 0, TraceOn1aY = 0, TraceOn1bX = 0, TraceOn1bY = 0;

constexpr int SweepLines = 99;

constexpr double BaseY = 241;
constexpr double S1x = 270, S1y = 11, S1p = 418;  // S1'' = (270, 11), S1' = (270, 418)
constexpr double S2x = 211, S2y = 88, S2p = 406;  // S2'' = (211, 88), S2' = (211, 406)

// The line's two branches (A and B, on the generators of S1 through the
// trace's two points on its base), each in the plan and in the front view,
// as whole device pixels: point 0 on the first limiting plane, points 1 to 5
// on the five planes shown, point 6 on the second limiting plane; the sweep
// then writes points 1 to its count n, and B closes at n + 1 on A's last
// point.
constexpr int BranchRoom = SweepLines + 2;
using Branch = std::array<POINT, BranchRoom>;
Branch PlanA, FrontA, PlanB, FrontB;

double ChordStepX = 0, ChordStepY = 0;  // d, the step between chord points
int SweepCount = 78;                    // sweep lines that found their points

void ConeBaseEllipse(double cx, double cy, double a, double b) {
    EllipseOutline({Sx(cx), Sy(cy)}, a * ScaleX, b * ScaleY);
}
void DotIn(double x, double y, Pen pen, Brush brush, double r) { Dots(pen, brush, {{Sx(x), Sy(y)}}, r); }
void RedPointDot(double x, double y) { DotIn(x, y, ThinPen(Red), ColorBrush(Red), 3); }
void Open(double x, double y) { DotIn(x, y, ThinPen(Red), ColorBrush(White), 3); }
void EraseDot(double x, double y) { DotIn(x, y, ThinPen(White), ColorBrush(White), 3); }
void ApexDot(double x, double y) { DotIn(x, y, ThinPen(DarkBlue), ColorBrush(DarkBlue), 2); }
void SolidPx(const Branch& branch, int j) { Dots(ThinPen(Red), ColorBrush(Red), {PixelPt(branch[j])}, 3); }
void ErasePx(const Branch& branch, int j) { Dots(ThinPen(White), ColorBrush(White), {PixelPt(branch[j])}, 3); }

double KX() { return PointKX; }
double KY() { return PointKY; }

void ConeApexLabels() {
    LabelFont(20, Times, Italic);
    Label(Sx(S2x), Sy(S2y), -17, -27, "S''");
    Label(Sx(S1x), Sy(S1y), 12, -5, "S''");
    Label(Sx(S2x), Sy(S2p), 5, -25, "S'");
    Label(Sx(S1x), Sy(S1p), 5, 5, "S'");
    ReleaseFont();
    LabelFont(14, Times, Regular);
    Label(Sx(S2x), Sy(S2y), -5, -17, "2");
    Label(Sx(S1x), Sy(S1y), 23, 5, "1");
    Label(Sx(S2x), Sy(S2p), 17, -15, "2");
    Label(Sx(S1x), Sy(S1p), 16, 15, "1");
    ReleaseFont();
}
void KLabels() {
    LabelFont(20, Times, Italic);
    Label(Sx(KX()), Sy(BaseY), -17, -22, "K''");
    Label(Sx(KX()), Sy(KY()), -24, -12, "K'");
    ReleaseFont();
}
// The white erases may cross the labels of the vertices and of K: they are
// written again over their own ink.
void LabelsAgain() {
    SelectTextColour(BlackText);
    ConeApexLabels();
    KLabels();
}

void StorePx(Branch& branch, int j, double x, double y) { branch[j] = {Trunc(Sx(x)), Trunc(Sy(y))}; }

// The point of the curve on a limiting plane touching S1 along the
// generator to T, whose trace meets the base of S2 at E.
void TangentPoint(double tX, double eX, double eY) {
    const double frontSlope1 = (S1y - BaseY) / (S1x - tX);
    const double frontSlope2 = (BaseY - S2y) / (eX - S2x);
    const Pt limitPoint = IntersectLines(S1x, S1y, frontSlope1, S2x, S2y, frontSlope2);
    tx[LimitPoint] = limitPoint.x;
    tz[LimitPoint] = limitPoint.y;
    const double planSlope2 = (S2p - eY) / (S2x - eX);
    ty[LimitPoint] = (tx[LimitPoint] - S2x) * planSlope2 + S2p;
}
void StoreTangentPoint(int j) {
    StorePx(PlanA, j, tx[LimitPoint], ty[LimitPoint]);
    StorePx(FrontA, j, tx[LimitPoint], tz[LimitPoint]);
    StorePx(PlanB, j, tx[LimitPoint], ty[LimitPoint]);
    StorePx(FrontB, j, tx[LimitPoint], tz[LimitPoint]);
}

// The points of the trace through K' and P; F, G and H as chosen.  Returns
// false when the trace misses a base (its points are not computed).
enum Choice { FirstF, SecondF, LargerF };
bool TracePoints(int j, Choice f, bool sortGH) {
    const double traceSlope = (GuideY - KY()) / (GuideX - KX());
    const Crossings lineEllipse = IntersectLineEllipse(S2x, S2p, Base2A, Base2B, KX(), KY(), traceSlope);
    if (lineEllipse.count == 0) return false;
    const bool first = f == FirstF || (f == LargerF && lineEllipse.a.x > lineEllipse.b.x);
    TraceOn2X = first ? lineEllipse.a.x : lineEllipse.b.x;
    TraceOn2Y = first ? lineEllipse.a.y : lineEllipse.b.y;
    const Crossings lineEllipse2 = IntersectLineEllipse(S1x, S1p, Base1A, Base1B, TraceOn2X, TraceOn2Y, traceSlope);
    if (lineEllipse2.count == 0) return false;
    const bool gFirst = !sortGH || lineEllipse2.a.x < lineEllipse2.b.x;
    TraceOn1aX = gFirst ? lineEllipse2.a.x : lineEllipse2.b.x;
    TraceOn1aY = gFirst ? lineEllipse2.a.y : lineEllipse2.b.y;
    TraceOn1bX = gFirst ? lineEllipse2.b.x : lineEllipse2.a.x;
    TraceOn1bY = gFirst ? lineEllipse2.b.y : lineEllipse2.a.y;
    const double planSlope2 = (S2p - TraceOn2Y) / (S2x - TraceOn2X);
    const double frontSlope2 = (S2y - BaseY) / (S2x - TraceOn2X);
    const double planSlope1a = (S1p - TraceOn1aY) / (S1x - TraceOn1aX);
    const double planSlope1b = (S1p - TraceOn1bY) / (S1x - TraceOn1bX);
    const Pt meet = IntersectLines(S2x, S2p, planSlope2, S1x, S1p, planSlope1b);
    const double ax = meet.x, ay = meet.y;
    const Pt meet2 = IntersectLines(S2x, S2p, planSlope2, S1x, S1p, planSlope1a);
    const double bx = meet2.x, by = meet2.y;
    StorePx(PlanA, j, ax, ay);
    StorePx(FrontA, j, ax, S2y + (ax - S2x) * frontSlope2);
    StorePx(PlanB, j, bx, by);
    StorePx(FrontB, j, bx, S2y + (bx - S2x) * frontSlope2);
    return true;
}

// The steps of a limiting plane (T, E): 3-9 for the first, 40-46 for the
// second.
void LimitingStep(int phase, double tX, double tY, double eX, double eY) {
    switch (phase) {
    case 0:
        Open(tX, tY);
        Open(eX, eY);
        break;
    case 1:
        TangentPoint(tX, eX, eY);
        Select(ThinPen(Red));
        Line(Dev(S2x, S2p), Dev(eX, eY));
        Open(eX, eY);
        ApexDot(S2x, S2p);
        break;
    case 2:
        Select(ThinPen(DarkGreen));
        Line(Dev(eX, eY), Dev(eX, BaseY));
        Select(ThinPen(Red));
        Line(Dev(eX, BaseY), Dev(S2x, S2y));
        Open(eX, BaseY);
        Open(eX, eY);
        break;
    case 3:
        Select(ThinPen(Red));
        Line(Dev(S1x, S1p), Dev(tX, tY));
        Open(tX, tY);
        ApexDot(S1x, S1p);
        break;
    case 4: RedPointDot(tx[LimitPoint], ty[LimitPoint]); break;
    case 5:
        Select(ThinPen(DarkGreen));
        Line(Dev(tx[LimitPoint], ty[LimitPoint]), Dev(tx[LimitPoint], tz[LimitPoint]));
        RedPointDot(tx[LimitPoint], tz[LimitPoint]);
        RedPointDot(tx[LimitPoint], ty[LimitPoint]);
        break;
    default:
        Select(ThinPen(White));
        Line(Dev(tx[LimitPoint], ty[LimitPoint]), Dev(tx[LimitPoint], tz[LimitPoint]));
        Line(Dev(eX, eY), Dev(eX, BaseY));
        Line(Dev(eX, BaseY), Dev(S2x, S2y));
        Line(Dev(S2x, S2p), Dev(eX, eY));
        Line(Dev(S1x, S1p), Dev(tX, tY));
        EraseDot(eX, BaseY);
        EraseDot(tX, tY);
        EraseDot(eX, eY);
        EraseDot(tx[LimitPoint], tz[LimitPoint]);
        EraseDot(tx[LimitPoint], ty[LimitPoint]);
        DrawFigure();
        RedPointDot(KX(), BaseY);
        RedPointDot(KX(), KY());
        RedPointDot(tx[LimitPoint], tz[LimitPoint]);
        RedPointDot(tx[LimitPoint], ty[LimitPoint]);
        LabelsAgain();
        break;
    }
}

void SlotDots(int last) {
    for (int j = 0; j <= last; ++j)
        for (const Branch* branch : {&PlanA, &FrontA, &PlanB, &FrontB}) SolidPx(*branch, j);
}

// The six steps of auxiliary plane k (1-5).
void PlaneStep(int k, int phase) {
    static const double Advance[5] = {1, 1, 2, 1.2, 0.9};
    switch (phase) {
    case 0:
        if (k == 1) {
            ChordStepX = 0.15 * (Tangent2X - Tangent1X);
            ChordStepY = 0.15 * (Tangent2Y - Tangent1Y);
            GuideX = Tangent1X;
            GuideY = Tangent1Y;
        }
        GuideX += Advance[k - 1] * ChordStepX;
        GuideY += Advance[k - 1] * ChordStepY;
        TracePoints(k, k <= 2 ? FirstF : SecondF, false);
        Select(ThinPen(Red));
        Line(Dev(KX(), KY()), Dev(TraceOn2X, TraceOn2Y));
        Open(TraceOn2X, TraceOn2Y);
        Open(TraceOn1aX, TraceOn1aY);
        Open(TraceOn1bX, TraceOn1bY);
        break;
    case 1:
        Select(ThinPen(Red));
        Line(Dev(S2x, S2p), Dev(TraceOn2X, TraceOn2Y));
        Open(TraceOn2X, TraceOn2Y);
        break;
    case 2:
        Select(ThinPen(DarkGreen));
        Line(Dev(TraceOn2X, TraceOn2Y), Dev(TraceOn2X, BaseY));
        Select(ThinPen(Red));
        Line(Dev(TraceOn2X, BaseY), Dev(S2x, S2y));
        Open(TraceOn2X, BaseY);
        Open(TraceOn2X, TraceOn2Y);
        break;
    case 3:
        Select(ThinPen(Red));
        Line(Dev(S1x, S1p), Dev(TraceOn1aX, TraceOn1aY));
        Line(Dev(S1x, S1p), Dev(TraceOn1bX, TraceOn1bY));
        Open(TraceOn1aX, TraceOn1aY);
        Open(TraceOn1bX, TraceOn1bY);
        SolidPx(PlanA, k);
        SolidPx(PlanB, k);
        break;
    case 4:
        Select(ThinPen(DarkGreen));
        DrawLine(PlanA[k].x, PlanA[k].y, FrontA[k].x, FrontA[k].y);
        DrawLine(PlanB[k].x, PlanB[k].y, FrontB[k].x, FrontB[k].y);
        for (const Branch* branch : {&PlanA, &FrontA, &PlanB, &FrontB}) SolidPx(*branch, k);
        break;
    default:
        Select(ThinPen(White));
        Line(Dev(KX(), KY()), Dev(TraceOn2X, TraceOn2Y));
        EraseDot(TraceOn2X, TraceOn2Y);
        EraseDot(TraceOn1aX, TraceOn1aY);
        EraseDot(TraceOn1bX, TraceOn1bY);
        Select(ThinPen(White));
        Line(Dev(S2x, S2p), Dev(TraceOn2X, TraceOn2Y));
        Line(Dev(TraceOn2X, TraceOn2Y), Dev(TraceOn2X, BaseY));
        Line(Dev(TraceOn2X, BaseY), Dev(S2x, S2y));
        EraseDot(TraceOn2X, BaseY);
        Select(ThinPen(White));
        Line(Dev(S1x, S1p), Dev(TraceOn1aX, TraceOn1aY));
        Line(Dev(S1x, S1p), Dev(TraceOn1bX, TraceOn1bY));
        ErasePx(PlanA, k);
        ErasePx(PlanB, k);
        Select(ThinPen(White));
        DrawLine(PlanA[k].x, PlanA[k].y, FrontA[k].x, FrontA[k].y);
        DrawLine(PlanB[k].x, PlanB[k].y, FrontB[k].x, FrontB[k].y);
        ErasePx(FrontA, k);
        ErasePx(FrontB, k);
        DrawFigure();
        RedPointDot(KX(), BaseY);
        RedPointDot(KX(), KY());
        SlotDots(k);
        LabelsAgain();
        break;
    }
}

// The sweep of 99 traces from T1 by a step fixed by K'; the traces past
// the second tangent miss the base of S1 and are not worked out.
void Sweep() {
    GuideStepX = 0.01 * KX();
    GuideStepY = 0.01 * (KY() - 11);
    GuideX = Tangent1X + GuideStepX;
    GuideY = Tangent1Y + GuideStepY;
    SweepCount = 0;
    for (int i = 1; i <= SweepLines; ++i) {
        if (!TracePoints(i, LargerF, true)) break;
        SweepCount = i;
        GuideX += GuideStepX;
        GuideY += GuideStepY;
    }
    const int n = SweepCount;
    PlanB[n + 1] = PlanA[n];
    FrontB[n + 1] = FrontA[n];
}

// The frontal curve is hidden from its point 0 to point 25.
constexpr int HiddenPoints = 25;

const TextLine MethodLines[] = {
    {492, 40, "Для  построения  линии  пересечения"},
    {460, 60, "конусов  используют  секущие  вспомога-"},
    {460, 80, "тельные  плоскости  общего  положения,"},
    {460, 100, "проходящие  через  вершины  конусов."},
};
const TextLine TracesLines[] = {
    {502, 130, "Горизонтальный след каждой плос-"},
    {502, 150, "кости-посредника  проходит  через"},
    {502, 170, "характерную  точку"},
    {502, 190, "и  пересекает  основания  обоих  ко-"},
    {502, 210, "нусов.  Далее  находят  границы"},
    {502, 230, "возможного  положения  следов."},
};
// clang-format off
const TextLine PointsLines[] = {
    {501, 255, "Отмечаем точки пересечения  следа"},
    {501, 275, "вспомогательной  плоскости  с  ос-"},
    {501, 295, "нованиями  конусов  и  проводим"},
    {501, 315, "образующие,  по  которым  она"},
    {501, 335, "пересекает  конусы.  Точки  пере-"},
    {501, 355, "сечения  этих  образующих  -  точ-"},
    {501, 375, "ки  искомой  линии  пересечения."},
};
// clang-format on

int PageHeight() { return TwoLevelFontHeight(21.5, 20.5); }

// The pages of the two steps: the item's number in blue, then its text in
// black.
const TextLine TracesNumber[] = {{480, 130, "1)"}};
const TextLine PointsNumber[] = {{480, 255, "2)"}};
const PageDescription TracesPage = {.height = PageBody,
                                    .colour = BlackText,
                                    .lines = TracesLines,
                                    .setsTextFontHeight = true,
                                    .heading = TracesNumber,
                                    .headingColour = BlueText};
const PageDescription PointsPage = {.height = PageBody,
                                    .colour = BlackText,
                                    .lines = PointsLines,
                                    .setsTextFontHeight = true,
                                    .heading = PointsNumber,
                                    .headingColour = BlueText};
MORLIN_PAGE("10.13", TracesPage);
MORLIN_PAGE("10.13", PointsPage);

}  // namespace

// Prints in the colour in force (the black the body left).
void Text10_13Page1() {
    if (TextHidden == 1) return;
    TextFontHeight = static_cast<short>(PageHeight());
    PrintLines(MethodLines, TextFontHeight, Times, Regular, 0);
}

void Text10_13Page2() {
    if (!PrintPage(TracesPage)) return;
    // The formula of the characteristic point, K = S1S2 (intersection) P1,
    // after "характерную  точку".
    TextShiftX = ScaleY > 1.35 && ScaleY <= 1.5 ? Trunc(-6 * ScaleX) : 0;
    // The formula stands 8 units left of the places the letters were given,
    // so that the pi's subscript, set after the sign's ink, ends inside the
    // margin.
    const TextPiece letters[] = {{502, 670 - 8, 170, "K = S  S"}};
    PrintPieces(letters, ScaledFontHeight(22), Times, Italic, TextShiftX);
    const TextPiece subscripts[] = {{502, 715 - 8, 180, "1"}, {502, 735 - 8, 180, "2"}};
    PrintPieces(subscripts, ScaledFontHeight(15), Times, Regular, TextShiftX);
    // The Symbol face draws code page bytes: 0xC7 (written as the letter of
    // that byte, "З") is the intersection sign, "P" the capital pi.
    const TextPiece signs[] = {{502, 750 - 8, 167, "З P"}};
    PrintPieces(signs, ScaledFontHeight(24), Symbol, Regular, TextShiftX);
    // The subscript of the pi follows its ink (the sign is wider than the
    // place the letters leave it).
    PieceAfterText({ScaledFontHeight(24), Symbol, Regular}, PageX(502, 750 - 8) + TextShiftX, signs[0].text, "P",
                   {ScaledFontHeight(15), Times, Regular}, "1", Trunc(180 * ScaleY), 0.5);
}

void Text10_13Page3() { PrintPage(PointsPage); }

namespace {

void SetUpFigure() {
    Base1A = 83, Base1B = 112;
    Base2A = 179, Base2B = 148;
    const Pt meet = IntersectLines(S2x, S2y, (BaseY - S2y) / Base2A, S1x, S1y, (S1y - BaseY) / Base1A);
    Outline1X = meet.x, Outline1Y = meet.y;
    const Pt meet2 = IntersectLines(S2x, S2y, (BaseY - S2y) / Base2A, S1x, S1y, -(S1y - BaseY) / Base1A);
    Outline2X = meet2.x, Outline2Y = meet2.y;
}

void DrawFigure() {
    Select(AxisPen);
    Line(Dev(12, 406), Dev(395, 406));
    Line(Dev(211, 253), Dev(211, 559));
    Line(Dev(182, 418), Dev(353, 418));
    Line(Dev(270, 301), Dev(270, 535));
    Select(DashedPen(Blue));
    Line(Dev(Outline1X, Outline1Y), Dev(Outline2X, Outline2Y));
    Line(Dev(Outline1X, Outline1Y), Dev(187, BaseY));
    Line(Dev(Outline2X, Outline2Y), Dev(353, BaseY));
    ConeBaseEllipse(S1x, S1p, Base1A, Base1B);
    Select(ThickPen(DarkBlue));
    Line(Dev(Outline1X, Outline1Y), Dev(S1x, S1y));
    Line(Dev(Outline2X, Outline2Y), Dev(S1x, S1y));
    Line(Dev(S2x, S2y), Dev(Outline1X, Outline1Y));
    Line(Dev(Outline2X, Outline2Y), Dev(390, BaseY));
    Line(Dev(32, BaseY), Dev(390, BaseY));
    Line(Dev(32, BaseY), Dev(S2x, S2y));
    ConeBaseEllipse(S2x, S2p, Base2A, Base2B);
    ApexDot(S2x, S2p);
    ApexDot(S1x, S1p);
}

void Step0() {
    SetCaption("10.13  Два  конуса");
    for (Branch* branch : {&PlanA, &FrontA, &PlanB, &FrontB}) branch->fill({0, 0});
    SweepCount = 78;
    SetUpFigure();
    DrawFigure();
    SelectTextColour(BlackText);
    ConeApexLabels();
    Text10_13Page1();
    Text10_13Page2();
}

void Step1() {
    const double frontSlope = (S1y - S2y) / (S1x - S2x);
    const double planSlope = (S2p - S1p) / (S2x - S1x);
    PointKX = (BaseY - S1y) / frontSlope + S1x;
    PointKY = (PointKX - S1x) * planSlope + S1p;
    Select(ThinPen(DarkGreen));
    Line(Dev(KX(), BaseY), Dev(KX(), KY()));
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Line(Dev(S1x, S1y), Dev(KX(), BaseY));
    Line(Dev(S1x, S1p), Dev(KX(), KY()));
    RedPointDot(KX(), BaseY);
    RedPointDot(KX(), KY());
    ApexDot(S2x, S2p);
    ApexDot(S1x, S1p);
    KLabels();
}

void Step2() {
    const Crossings tangents = EllipseTangentsFromPoint(S1x, S1p, Base1A, Base1B, KX(), KY());
    Tangent1X = tangents.a.x, Tangent1Y = tangents.a.y;
    Tangent2X = tangents.b.x, Tangent2Y = tangents.b.y;
    const double tangentSlope1 = (Tangent1Y - KY()) / (Tangent1X - KX());
    const double tangentSlope2 = (Tangent2Y - KY()) / (Tangent2X - KX());
    const Crossings lineEllipse = IntersectLineEllipse(S2x, S2p, Base2A, Base2B, Tangent1X, Tangent1Y, tangentSlope1);
    TraceOn2X = lineEllipse.a.x, TraceOn2Y = lineEllipse.a.y;
    const Crossings lineEllipse2 = IntersectLineEllipse(S2x, S2p, Base2A, Base2B, Tangent2X, Tangent2Y, tangentSlope2);
    Limit2X = lineEllipse2.b.x, Limit2Y = lineEllipse2.b.y;
    Select(ThinPen(White));
    Line(Dev(KX(), BaseY), Dev(KX(), KY()));
    Select(ThickPen(Teal));
    Line(Dev(KX(), KY()), Dev(TraceOn2X, TraceOn2Y));
    Line(Dev(KX(), KY()), Dev(Limit2X, Limit2Y));
    RedPointDot(KX(), BaseY);
    RedPointDot(KX(), KY());
    LabelsAgain();
    // E1 is kept apart: TraceOn2X serves the planes' far points.
    tx[Limit1] = TraceOn2X, ty[Limit1] = TraceOn2Y;
}

void Steps3To9() {
    const int step = StepIndex;
    LimitingStep(step - 3, Tangent1X, Tangent1Y, tx[Limit1], ty[Limit1]);
    if (step == 3) Text10_13Page3();
    if (step == 9) StoreTangentPoint(0);
}

void Steps10To39() {
    const int step = StepIndex;
    PlaneStep((step - 10) / 6 + 1, (step - 10) % 6);
}

void Steps40To46() {
    const int step = StepIndex;
    LimitingStep(step - 40, Tangent2X, Tangent2Y, Limit2X, Limit2Y);
    if (step == 46) {
        StoreTangentPoint(6);
        SlotDots(6);
    }
}

void Step47() {
    Sweep();
    const int n = SweepCount;
    Select(ThinPen(Red));
    DrawPointPath(PlanA.data(), n + 1);
    DrawPointPath(PlanB.data(), n + 2);
    DrawPointPath(FrontA.data(), n + 1);
    DrawPointPath(FrontB.data(), n + 2);
}

void Step48() {
    const int n = SweepCount;
    ClearScreen();
    DrawFigure();
    Select(ThickPen(DarkBlue));
    DrawPointPath(PlanA.data(), n + 1);
    DrawPointPath(PlanB.data(), n + 2);
    DrawPointPath(&FrontA[HiddenPoints], n + 1 - HiddenPoints);
    DrawPointPath(&FrontB[HiddenPoints], n + 2 - HiddenPoints);
    Select(DashedPen(Blue));
    DrawPointPath(FrontA.data(), HiddenPoints + 1);
    DrawPointPath(FrontB.data(), HiddenPoints + 1);
    Select(AxisPen);
    Line(Dev(S2x, BaseY), Dev(S2x, 81));
    Line(Dev(S1x, BaseY), Dev(S1x, -4));
    SelectTextColour(BlackText);
    Text10_13Page1();
    Text10_13Page2();
    ConeApexLabels();
}

// clang-format off
const StepRoutine Steps[] = {
    Step0, Step1, Step2, Steps3To9, Steps3To9, Steps3To9,
    Steps3To9, Steps3To9, Steps3To9, Steps3To9, Steps10To39, Steps10To39,
    Steps10To39, Steps10To39, Steps10To39, Steps10To39, Steps10To39, Steps10To39,
    Steps10To39, Steps10To39, Steps10To39, Steps10To39, Steps10To39, Steps10To39,
    Steps10To39, Steps10To39, Steps10To39, Steps10To39, Steps10To39, Steps10To39,
    Steps10To39, Steps10To39, Steps10To39, Steps10To39, Steps10To39, Steps10To39,
    Steps10To39, Steps10To39, Steps10To39, Steps10To39, Steps40To46, Steps40To46,
    Steps40To46, Steps40To46, Steps40To46, Steps40To46, Steps40To46, Step47,
    Step48, nullptr
};
// clang-format on

}  // namespace

void Illustration10_13() { RunStep(Steps); }
