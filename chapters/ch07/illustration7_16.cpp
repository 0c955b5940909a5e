// Illustration 7.16: the division of a segment in a given ratio with a ray
// of equal parts, internally (figure 1, 4 : 3) and externally (figure 2,
// 4 : 3), and the golden section by the right triangle with the legs AB and
// AB / 2.  Design units, drawn through the figures' Drawing.  The empty steps
// after ArcToK draw nothing.
#include "chapters/ch07/ch07_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// Figure 1 divides AB internally in the ratio 4 : 3 by a ray AN of seven
// equal parts; figure 2 externally by a ray of four; RatioFirst is the
// ratio's first term (the mark K is drawn from).  Each segment and ray
// is given by its start and its steps across and up, scaled.
constexpr Pt InternalStart = {60, 305}, ExternalStart = {70, 525};
constexpr double InternalScale = 1.75, ExternalScale = 1.1;
// B and the ray's end N from A, before the scale.
constexpr Pt InternalB = {150, -70}, InternalN = {50, -150}, ExternalB = {150, -60}, ExternalN = {60, -150};
constexpr int InternalParts = 7;
constexpr int ExternalParts = 4;
constexpr int RatioFirst = 4;

// The points of a division, in the plane of the drawing: A, B, the ray's
// end N, K on AB, and the ray's equal parts' marks 1, 2, ... (M the 4th).
namespace DivisionPoints {
enum : int { A, B, N, K, MarksFirst };
}  // namespace DivisionPoints
namespace InternalDivision {
using namespace DivisionPoints;
constexpr PointFamily Mark{MarksFirst, InternalParts};
enum : int { PointCount = Mark.End() };
PointTable<PointCount> P;
}  // namespace InternalDivision
namespace ExternalDivision {
using namespace DivisionPoints;
constexpr PointFamily Mark{MarksFirst, ExternalParts};
enum : int { PointCount = Mark.End() };
PointTable<PointCount> P;
}  // namespace ExternalDivision
// The golden section of AB: C the midpoint, M on the perpendicular at B as
// far from B as C, N on AM as far from M, K on AB as far from A as N.
namespace GoldenSection {
enum : int { A, B, C, M, N, K, PointCount };
PointTable<PointCount> P;
}  // namespace GoldenSection
// The figures' points are drawn through their views, free points through
// Figure; their letters and numerals stand centred on their design places
// as drawn (Letters).
const View Internal(DesignUnits, InternalDivision::P, Projection::Plan);
const View External(DesignUnits, ExternalDivision::P, Projection::Plan);
const View Golden(DesignUnits, GoldenSection::P, Projection::Plan);
const View Figure(DesignUnits);
const View Letters(CentredMarks);

// The golden section's segment: its start and length.
constexpr Pt GoldenStart = {50, 510};
constexpr double GoldenSegmentLength = 100 * 4.5;

// The marks of the ray from A to N in equal parts, the fraction summed up
// part by part.
void DivideRay(const View& v, int a, int n, PointFamily marks) {
    double f = 0;
    for (int i : marks) {
        f += 1.0 / marks.count;
        v.Set(i, PointAt(v.Stored(a), v.Stored(n), f));
    }
}

// A division of a segment: A at start, B and N at their steps from A
// scaled, the ray AN in equal parts, and K where the parallel through the
// mark of the ratio's first term to the line from `toB` (N, or the first
// mark) to B meets AB.
void ConstructDivision(const View& v, Pt start, Pt stepToB, Pt stepToN, double scale, PointFamily marks, int toB) {
    using namespace DivisionPoints;
    v.Set(A, start);
    const Pt a = v.Stored(A);
    v.Set(B, {a.x + stepToB.x * scale, a.y + stepToB.y * scale});
    v.Set(N, {a.x + stepToN.x * scale, a.y + stepToN.y * scale});
    DivideRay(v, A, N, marks);
    v.Set(K, Meet(v.Stored(marks(RatioFirst - 1)), v.Slope(toB, B), v.Stored(A), v.Slope(A, B)));
}

void Construct() {
    // Figure 1: K inside AB, by the parallel to NB through M.
    ConstructDivision(Internal, InternalStart, InternalB, InternalN, InternalScale, InternalDivision::Mark,
                      DivisionPoints::N);
    // Figure 2: K beyond B, by the parallel to the line from the first mark
    // to B.
    ConstructDivision(External, ExternalStart, ExternalB, ExternalN, ExternalScale, ExternalDivision::Mark,
                      ExternalDivision::Mark(0));
    {
        using namespace GoldenSection;
        Golden.Set(A, GoldenStart);
        Golden.Set(B, {P[A].x + GoldenSegmentLength, P[A].y});
        Golden.Set(C, Midpoint(Golden.Stored(A), Golden.Stored(B)));
        const double halfAB = P[C].x - P[A].x;
        Golden.Set(M, {P[B].x, P[B].y - halfAB});
        const Crossings nCrossings = PointsAlong(Golden.Stored(M), Golden.Slope(A, M), halfAB);
        Golden.Set(N, {nCrossings.a.x, nCrossings.a.y});
        Golden.Set(K, {P[A].x + Distance(Golden.Stored(N), Golden.Stored(A)), P[A].y});
    }
}
// Half of AB, and |AN|: the golden section's radii.
double HalfAB() { return GoldenSection::P[GoldenSection::C].x - GoldenSection::P[GoldenSection::A].x; }
double LengthAN() {
    using namespace GoldenSection;
    return Distance(Golden.Stored(N), Golden.Stored(A));
}

void DivisionLetters(std::initializer_list<TextLine> labels) {
    SelectTextColour(BlackText);
    LabelFont(19, Times, Italic);
    for (const TextLine& l : labels) Letters.Label({l.x, l.y}, 0, 0, l.text);
    ReleaseFont();
}
void FigureCaption(double x, double y, const char* text) {
    LabelFont(20, Times, Regular);
    Letters.Label({x, y}, 0, 0, text);
    ReleaseFont();
}

// The ray's marks: red dots, each with its numeral.
void RayMarks(const View& v, PointFamily marks) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int i : marks) v.Dots({i});
    SelectTextColour(BlackText);
    LabelFont(17, Times, Regular);
    for (int i : marks) {
        char number[12];
        FormatText(number, "%i", i - marks.first + 1);
        Letters.Label({v.Stored(i).x - 14, v.Stored(i).y - 9}, 0, 0, number);
    }
    ReleaseFont();
}

void ThickTick(double x1, double y1, double x2, double y2) { Figure.Line(ThickPen(Black), {x1, y1}, {x2, y2}); }

// ---------------------------------------------------------- text pages
// The names stand 5 design units after the words before them.
// The page text's height, which the labels of later steps take.
constexpr Banded BodyText = HeightAbove165(21, 20);

const TextLine Page2Lines[] = {
    {420, 440, "Выполнив построения, как показано"},
    {400, 460, "на рис.2,  получим деление отрезка"},
    {400, 480, "в том же отношении,  но внешним образом:"},
};
const TextLine Page2Ratio[] = {{550, 505, "AK : BK  =  m : n"}};
const PageBlock Page2Runs[] = {{BodyText, BlueText, Page2Ratio, Times, Italic}};
const PageDescription Page2 = {.height = BodyText,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .blocks = Page2Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("7.16", Page2);

const TextLine Page3Title[] = {
    {430, 15, "Золотое сечение (деление отрезка в среднем"},
    {525, 35, "и крайнем отношении)"},
};
// clang-format off
const SetLine Page3SetLines[] = {
    {410, 60, BlackText, {{RunFont::Body, 0, "Если требуется разделить отрезок"},
                          {RunFont::Italic, 5, "AB", 0, BlueText}}},
    {535, 85, BlueText, {{RunFont::Italic, 0, "AB : AK = AK : KB,"}}},
    {400, 110, BlackText, {{RunFont::Body, 0, "то поступают следующим образом:"}}},
    {400, 130, BlackText, {{RunFont::Body, 0, "1)  отрезок"},
                           {RunFont::Italic, 5, "AB", 0, BlueText},
                           {RunFont::Body, 5, "делим пополам (точка"},
                           {RunFont::Italic, 5, "C", 0, BlueText},
                           {RunFont::Body, 2, ");"}}},
    {400, 150, BlackText, {{RunFont::Body, 0, "2)  из  точки"},
                           {RunFont::Italic, 5, "B", 0, BlueText},
                           {RunFont::Body, 5, "восставляем перпендикуляр"}}},
    {420, 170, BlueText, {{RunFont::Italic, 0, "BM = BC"},
                      {RunFont::Body, 5, "и проводим гипотенузу", 0, BlackText},
                      {RunFont::Italic, 5, "AM"},
                      {RunFont::Body, 1, ";", 0, BlackText}}},
    {400, 190, BlackText, {{RunFont::Body, 0, "3)  на гипотенузе откладываем отрезок"},
                           {RunFont::Italic, 5, "MN = BM", 0, BlueText}}},
    {400, 210, BlackText, {{RunFont::Body, 0, "4)  откладываем отрезок"},
                           {RunFont::Italic, 5, "AK = AN", 0, BlueText},
                           {RunFont::Body, 1, ",  получая"}}},
    {420, 230, BlackText, {{RunFont::Body, 0, "искомую точку деления"}, {RunFont::Italic, 5, "K.", 0, BlueText}}},
};
// clang-format on
const PageDescription Page3 = {.height = BodyText,
                               .colour = BlueText,
                               .lines = Page3Title,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page3SetLines};
MORLIN_PAGE("7.16", Page3);

// clang-format off
const SetLine Page1SetLines[] = {
    {450, 15, BlueText, {{RunFont::Body, 0, "Деление отрезка"},
                     {RunFont::Italic, 5, "AB"},
                     {RunFont::Body, 5, "в отношении"},
                     {RunFont::Italic, 5, "m : n"}}},
    {420, 40, BlackText, {{RunFont::Body, 0, "Через  точку"},
                          {RunFont::Italic, 5, "A", 0, BlueText},
                          {RunFont::Body, 5, "отрезка  проводим"}}},
    {400, 60, BlackText, {{RunFont::Body, 0, "луч и откладываем на нём"},
                          {RunFont::Italic, 5, "m  +  n", 0, BlueText},
                          {RunFont::Body, 5, "произ-"}}},
    {400, 80, BlackText, {{RunFont::Body, 0, "вольных, но равных отрезков."}}},
    {420, 100, BlackText, {{RunFont::Body, 0, "Конец последнего из них, точку"}}},
    {400, 180, BlackText, {{RunFont::Body, 0, "(деление отрезка внутренним образом)."}}},
    {401, 120, BlueText, {{RunFont::Italic, 0, "N"},
                      {RunFont::Body, 1, ",  соединяем с точкой", 0, BlackText},
                      {RunFont::Italic, 5, "B."}}},
    {420, 140, BlackText, {{RunFont::Body, 0, "Через точку"},
                           {RunFont::Italic, 5, "M", 0, BlueText},
                           {RunFont::Body, 5, "проводим"},
                           {RunFont::Italic, 5, "k  ||  NB,", 0, BlueText}}},
    {400, 160, BlackText, {{RunFont::Body, 0, "получая точку"},
                           {RunFont::Italic, 5, "K", 0, BlueText},
                           {RunFont::Body, 1, ":"},
                           {RunFont::Italic, 5, "AK : BK  =  m : n", 0, BlueText}}},
};
// clang-format on
const PageDescription Page1 = {.height = BodyText,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlueText,
                               .setLines = Page1SetLines};
MORLIN_PAGE("7.16", Page1);

}  // namespace

// Internal division; leaves the text colour blue.
void Text7_16Page1() { PrintPage(Page1); }

// External division; leaves the text colour blue.
void Text7_16Page2() { PrintPage(Page2); }

// The golden section; leaves the text colour black.
void Text7_16Page3() { PrintPage(Page3); }

namespace {

// ------------------------------------------------------------- figure 1
void GivenSegmentAB() {
    using namespace InternalDivision;
    Construct();
    SetCaption("    7.16  Деление  отрезка  и  окружности  в  данном  отношении");
    Internal.Line(ThickPen(DarkBlue), A, B);
    Internal.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    DivisionLetters({{52, 308, "A"}, {320.5, 186.5, "B"}});
    Text7_16Page1();
}

void AuxiliaryRay() {
    using namespace InternalDivision;
    Internal.Line(ThickPen(Teal), A, N);
    Internal.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    RayMarks(Internal, Mark);
}

void PointMOnTheRay() {
    using namespace InternalDivision;
    Internal.Dots(ThinPen(Red), ColorBrush(White), {Mark(RatioFirst - 1), N});
    DivisionLetters({{159.5, 27.5, "N"}, {122, 140, "M"}});
}

void LineNB() {
    using namespace InternalDivision;
    Internal.Line(ThickPen(Teal), N, B);
    Select(ThinPen(Red));
    Internal.Dots({N});
    Internal.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
}

void ParallelThroughM() {
    using namespace InternalDivision;
    Internal.Line(ThickPen(Teal), Mark(RatioFirst - 1), K);
    Select(ThinPen(Red));
    Internal.Dots({Mark(RatioFirst - 1), K});
    DivisionLetters({{208, 238, "K"}, {227.5, 72.5, "AK : BK = 4 : 3"}});
    FigureCaption(140, 275, "рис.1");
}

// ------------------------------------------------------------- figure 2
void SecondSegment() {
    using namespace ExternalDivision;
    External.Line(ThickPen(DarkBlue), A, B);
    External.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    DivisionLetters({{62, 528, "A"}, {233, 463, "B"}});
    FigureCaption(150, 500, "рис.2");
    Text7_16Page2();
}

void SecondAuxiliaryRay() {
    using namespace ExternalDivision;
    External.Line(ThickPen(Teal), A, N);
    External.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    RayMarks(External, Mark);
}

void LineFromT1ToB() {
    using namespace ExternalDivision;
    External.Line(ThickPen(Teal), Mark(0), B);
    External.Dots(ThinPen(Red), ColorBrush(White), {Mark(0)});
    Select(ThinPen(DarkBlue));
    External.Dots({B});
}

void SecondParallel() {
    using namespace ExternalDivision;
    External.Line(ThickPen(Teal), Mark(RatioFirst - 1), K);
    External.Line(ThickPen(DarkBlue), B, K);
    Select(ThinPen(Red));
    External.Dots({Mark(RatioFirst - 1)});
    Select(ThinPen(DarkBlue));
    External.Dots({B, K});
    DivisionLetters({{728, 264, "K"}, {216, 360, "AK : BK = 4 : 3"}});
}

// ------------------------------------------------------ the golden section
void ThirdSegment() {
    using namespace GoldenSection;
    ClearScreen();
    Golden.Line(ThickPen(DarkBlue), A, B);
    Select(ThinPen(DarkBlue));
    Golden.Dots({A, B});
    DivisionLetters({{42, 514, "A"}, {500, 514, "B"}});
    Text7_16Page3();
}

void MidpointC() {
    using namespace GoldenSection;
    const Pt a = Golden.Stored(A), b = Golden.Stored(B), c = Golden.Stored(C);
    Select(ThinPen(Red));
    Golden.Dots({C});
    // The marks of the equal halves AC and CB.
    for (Pt t : {Midpoint(a, c), Midpoint(c, b)}) ThickTick(t.x - 3, t.y + 5, t.x + 3, t.y - 5);
    DivisionLetters({{260, 490, "C"}});
}

void PerpendicularBM() {
    using namespace GoldenSection;
    Golden.Line(ThickPen(DarkBlue), B, M);
    Select(ThinPen(DarkBlue));
    Golden.Dots({B});
    Select(ThinPen(Red));
    Figure.Arc(Golden.Stored(B), HalfAB(), HalfAB(), Golden.Stored(M), Golden.Stored(C));
    Golden.Dots({C, M});
    const Pt midBM = Midpoint(Golden.Stored(B), Golden.Stored(M));
    ThickTick(midBM.x - 5, midBM.y + 3, midBM.x + 5, midBM.y - 3);
    DivisionLetters({{508, 275, "M"}});
}

void HypotenuseAM() {
    using namespace GoldenSection;
    Golden.Line(ThickPen(Teal), A, M);
    Select(ThinPen(DarkBlue));
    Golden.Dots({A});
    Select(ThinPen(Red));
    Golden.Dots({M});
}

void PointNOnAM() {
    using namespace GoldenSection;
    Select(ThinPen(DarkBlue));
    Golden.Dots({B});
    Select(ThinPen(Red));
    Figure.Arc(Golden.Stored(M), HalfAB(), HalfAB(), Golden.Stored(N), Golden.Stored(B));
    Golden.Dots({N});
    const Pt mid = Midpoint(Golden.Stored(N), Golden.Stored(M));
    ThickTick(mid.x + 5, mid.y + 3, mid.x - 5, mid.y - 3);
    DivisionLetters({{P[N].x - 10, P[N].y - 20, "N"}});
}

void ArcToK() {
    using namespace GoldenSection;
    Select(ThinPen(Red));
    Figure.Arc(Golden.Stored(A), LengthAN(), LengthAN(), Golden.Stored(K), Golden.Stored(N));
    Golden.Dots({N});
    Select(ColorBrush(Red));
    Golden.Dots({K});
    DivisionLetters({{P[K].x - 2, 514, "K"}});
    LabelFont(20, Times, Italic);
    Letters.Label({560, 510}, 0, 0, "|AK|");
    Letters.Label({672, 510}, 0, 0, "|AB|");
    ReleaseFont();
    LabelFont(20, Times, Regular);
    Letters.Label({630, 510}, 0, 0, "0.618");
    ReleaseFont();
    LabelFont(26, Symbol, Regular);
    Letters.Label({610, 505}, 0, 0, "\x40");
    ReleaseFont();
}

// clang-format off
constexpr StepRoutine Drawn[] = {
    GivenSegmentAB, AuxiliaryRay, PointMOnTheRay, LineNB, ParallelThroughM, SecondSegment, SecondAuxiliaryRay, LineFromT1ToB, SecondParallel, ThirdSegment, MidpointC, PerpendicularBM, HypotenuseAM, PointNOnAM, ArcToK,
};
// clang-format on
// The drawing stands for 10 presses more.
constexpr auto Steps = StepsThenIdlePresses<10>(Drawn);

}  // namespace

void Illustration7_16() { RunStep(Steps); }
