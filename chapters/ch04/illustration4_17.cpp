// Illustration 4.17: through a point A the line a perpendicular to a line m
// and to a horizontal h.  a' is perpendicular to h'; a lies in the plane
// through A perpendicular to m (its horizontal h1, h1' perpendicular to m',
// and frontal f1, f1'' perpendicular to m''); a point B of a' is lifted into
// that plane by a line 1-2 of it, which gives B'' and with it a''.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"

namespace {

struct ViewPoint {
    double x, frontY, planY;  // x, frontal y, horizontal y (device pixels)
};

ViewPoint A, M1, M2, H1, H2, One, Two, B;
double SlopeH, SlopeM1M2Plan, SlopeM1M2Front, LineAEndX, LineAEndPlanY, H1EndX, H1EndY, Line12EndFrontX,
    Line12EndFrontY, LineAEndFrontY;

void GivenLinesMH() {
    ProjectionAxis(OriginX);
    Select(ThickPen(DarkBlue));
    DrawLine(M1.x, M1.frontY, M2.x, M2.frontY);
    DrawLine(M1.x, M1.planY, M2.x, M2.planY);
    DrawLine(H1.x, H1.frontY, H2.x, H2.frontY);
    DrawLine(H1.x, H1.planY, H2.x, H2.planY);
}

void LabelsOfAAndLinesMH() {
    SelectTextColour(BlackText);
    Labels(21, Italic,
           {{A.x, A.frontY, 12, -15, "A''"},
            {A.x, A.planY, 12, -10, "A'"},
            {M1.x, M1.frontY, 0, 0, "m''"},
            {M1.x, M1.planY, 0, 0, "m'"},
            {H1.x, H1.frontY, 15, -22, "h''"},
            {H1.x, H1.planY, 15, 5, "h'"}});
}

// ------------------------------------------------------------ text pages
// The statement opens with its heading in blue and the solution's three
// steps with their numbers in blue; the text follows in black, its letters
// in italic, the Greek signs in the Symbol face.
// The names, signs and indices follow the ink of the words before them.
constexpr SetFont Words = SetFont(PageBody, Times, Regular);
constexpr SetFont Letter = SetFont(FixedHeight(22), Times, Italic);
constexpr SetFont Sign = SetFont(FixedHeight(25), Symbol, Regular);
constexpr SetFont Index = SetFont(FixedHeight(16), Times, Regular);

const TextLine Page1Heading[] = {{455, 30, "Задача:"}};
// clang-format off
const SetLine Page1Lines[] = {
    {523, 523, 30, BlackText, {{Words, 0, "Через  данную точку"}, {Letter, 10, "A", -1}, {Words, 10, "про-"}}},
    {455, 455, 53, BlackText, {{Words, 0, "вести  перпендикуляр  к"}, {Letter, 10, "m"}, {Words, 10, "и"},
                               {Letter, 10, "h .", -1}}},
};
// clang-format on
const PageDescription Page1 = {.height = FixedHeight(23),
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .colourAfter = BlackText,
                               .setLines = Page1Lines};
MORLIN_PAGE("4.17", Page1);

const TextLine Page2Number[] = {{465, 90, "1)"}};
// clang-format off
const SetLine Page2Lines[] = {
    {489, 489, 90, BlackText, {{Words, 0, "Так  как  искомая"}, {Letter, 10, "a"}, {Words, 10, "пер-"}}},
    {493, 493, 113, BlackText, {{Words, 0, "пендикулярна  к"}, {Letter, 10, "h", -1}, {Words, 1, ",  то"},
                                {Letter, 10, "a'", -1}, {Sign, 5, "^", -4}, {Letter, 5, "h'", -1}}},
};
// clang-format on
const PageDescription Page2 = {.height = FixedHeight(21.5),
                               .colour = BlueText,
                               .lines = Page2Number,
                               .colourAfter = BlackText,
                               .setLines = Page2Lines};
MORLIN_PAGE("4.17", Page2);

const TextLine Page3Number[] = {{465, 140, "2)"}};
// clang-format off
const SetLine Page3Lines[] = {
    {489, 489, 140, BlackText, {{Words, 0, "Строим  плоскость"}, {Sign, 10, "S (", -4}, {Letter, 1, "h", -1},
                                {Index, 1, "1", 8}, {Letter, 1, ", f"}, {Index, 1, "1", 8}, {Sign, 1, ")", -4},
                                {Words, 10, "через"}}},
    {489, 489, 163, BlackText, {{Words, 0, "заданную  точку"}, {Letter, 10, "A", -1}, {Words, 10, "перпенди-"}}},
    {489, 489, 186, BlackText, {{Words, 0, "кулярно  прямой"}, {Letter, 10, "m"}}},
};
// clang-format on
const PageDescription Page3 = {.height = FixedHeight(21.5),
                               .colour = BlueText,
                               .lines = Page3Number,
                               .colourAfter = BlackText,
                               .setLines = Page3Lines};
MORLIN_PAGE("4.17", Page3);

const TextLine Page4Number[] = {{465, 213, "3)"}};
constexpr SetFont Words4 = SetFont(TwoLevelHeight(22, 21), Times, Regular);
// clang-format off
const SetLine Page4Lines[] = {
    {489, 489, 213, BlackText, {{Words4, 0, "Искомая  прямая  принадлежит"}}},
    {489, 489, 236, BlackText, {{Sign, 0, "S", -3}, {Words4, 1, ",  что  и  позволяет  найти"}}},
    {489, 489, 259, BlackText, {{Words4, 0, "её  проекцию"}, {Letter, 10, "a''."}}},
};
// clang-format on
const PageDescription Page4 = {.height = FixedHeight(21.5),
                               .colour = BlueText,
                               .lines = Page4Number,
                               .colourAfter = BlackText,
                               .setLines = Page4Lines};
MORLIN_PAGE("4.17", Page4);

}  // namespace

void Text4_17Page1() { PrintPage(Page1); }

void Text4_17Page2() {
    if (TextHidden == 1) return;
    Select(ThinPen(DarkBlue));
    DrawLine(Sx(455), Sy(80), ScreenWidth, Sy(80));
    PrintPage(Page2);
}

void Text4_17Page3() { PrintPage(Page3); }

void Text4_17Page4() { PrintPage(Page4); }

namespace {

void Given() {
    const double sx = Sx();
    const double sy = Sy();
    SetCaption("   4.17  Перпендикуляр  к паре  прямых");
    OriginY = 290 * sy;
    OriginX = 430 * sx;
    A = {234 * sx, 136 * sy, 518 * sy};
    M1 = {28 * sx, 182 * sy, 494 * sy};
    M2 = {190 * sx, 50 * sy, 314 * sy};
    H1 = {310 * sx, 152 * sy, 398 * sy};
    H2 = {418 * sx, 152 * sy, 362 * sy};
    GivenLinesMH();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.frontY}, {A.x, A.planY}});
    LabelsOfAAndLinesMH();
    Text4_17Page1();
}

void PlanProjectionOfLineA() {
    const double sy = Sy();
    SlopeH = (H2.planY - H1.planY) / (H2.x - H1.x);
    const Pt normal = SlopeVector(-1 / SlopeH, 150 * sy);
    LineAEndX = A.x - normal.x, LineAEndPlanY = A.planY - normal.y;
    Select(ThickPen(Red));
    DrawLine(A.x, A.planY, LineAEndX, LineAEndPlanY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.planY}});
    Labels(21, Italic, {{LineAEndX, LineAEndPlanY, 37, 72, "a'"}});
    Text4_17Page2();
}

void HorizontalH1() {
    const double sy = Sy();
    SlopeM1M2Plan = (M2.planY - M1.planY) / (M2.x - M1.x);
    const Pt normal = SlopeVector(-1 / SlopeM1M2Plan, 250 * sy);
    H1EndX = A.x - normal.x, H1EndY = A.planY - normal.y;
    const Pt foot = IntersectLines({A.x, A.planY}, -1 / SlopeM1M2Plan, {M1.x, M1.planY}, SlopeM1M2Plan);
    RightAngleSign(CornersOfSlopeVectors({foot.x, foot.y}, {-1 / SlopeM1M2Plan, 1}, {SlopeM1M2Plan, 1}, 13), Sy(2));
    Select(ThickPen(Teal));
    DrawLine(A.x, A.planY, H1EndX, H1EndY);
    DrawLine(A.x, A.frontY, H1EndX, A.frontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.planY}, {A.x, A.frontY}});
    Labels(21, Italic, {{H1EndX, H1EndY, 18, -8, "h'"}, {H1EndX, A.frontY, 5, -26, "h''"}});
    Labels(15, Regular, {{H1EndX, H1EndY, 28, 2, "1"}, {H1EndX, A.frontY, 16, -17, "1"}});
    Text4_17Page3();
}

void FrontalF1() {
    const double sy = Sy();
    SlopeM1M2Front = (M2.frontY - M1.frontY) / (M2.x - M1.x);
    const Pt normal = SlopeVector(-1 / SlopeM1M2Front, 160 * sy);
    One = {A.x - normal.x, A.frontY - normal.y, A.planY};
    const Pt foot = IntersectLines({A.x, A.frontY}, -1 / SlopeM1M2Front, {M1.x, M1.frontY}, SlopeM1M2Front);
    RightAngleSign(CornersOfSlopeVectors({foot.x, foot.y}, {-1 / SlopeM1M2Front, 1}, {SlopeM1M2Front, 1}, 13, 0, 1),
                   Sy(2));
    Select(ThickPen(Teal));
    DrawLine(A.x, A.frontY, One.x, One.frontY);
    DrawLine(A.x, A.planY, One.x, One.planY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.planY}, {A.x, A.frontY}});
    Labels(21, Italic, {{One.x, One.frontY, 30, 8, "f ''"}, {One.x, One.planY, 30, 3, "f '"}});
    Labels(15, Regular, {{One.x, One.frontY, 37, 19, "1"}, {One.x, One.planY, 37, 14, "1"}});
}

void LineOneTwoAndB() {
    const double sx = Sx();
    const double sy = Sy();
    B.planY = OriginY + 144 * sy;
    B.x = A.x - (B.planY - A.planY) * SlopeH;
    const double slope1BPlan = (B.planY - One.planY) / (B.x - One.x);
    const Pt foot = IntersectLines({B.x, B.planY}, slope1BPlan, {A.x, A.planY}, -1 / SlopeM1M2Plan);
    Two = {foot.x, A.frontY, foot.y};
    const double slope12Front = (Two.frontY - One.frontY) / (Two.x - One.x);
    const Pt step = SlopeVector(slope12Front, 260 * sy);
    Line12EndFrontX = One.x + step.x, Line12EndFrontY = One.frontY + step.y;
    Select(ThickPen(Teal));
    DrawLine(One.x, One.planY, B.x, B.planY);
    Dots(ThinPen(Teal), ColorBrush(White), {{One.x, One.planY}, {B.x + sx, B.planY}, {Two.x + sx, Two.planY}});
    Labels(21, Italic, {{B.x, B.planY, 10, -20, "B'"}});
    Labels(16, Regular, {{One.x, One.planY, -15, 3, "1'"}, {Two.x, Two.planY, -5, 7, "2'"}});
    Text4_17Page4();
}

void LinksOfOneTwo() {
    const double sx = Sx();
    Line(LinkPen, One.x, One.planY, One.x, One.frontY);
    Line(LinkPen, Two.x, Two.planY, Two.x, Two.frontY);
    Dots(ThinPen(Teal), ColorBrush(White),
         {{One.x, One.frontY}, {Two.x, Two.frontY}, {One.x, One.planY}, {Two.x + sx, Two.planY}});
    Labels(16, Regular, {{One.x, One.frontY, -22, -2, "1''"}, {Two.x, Two.frontY, -18, 4, "2''"}});
}

void LineOneTwoOnFrontal() {
    Select(ThickPen(Teal));
    DrawLine(One.x, One.frontY, Line12EndFrontX, Line12EndFrontY);
    Dots(ThinPen(Teal), ColorBrush(White), {{One.x, One.frontY}});
}

void BOnFrontal() {
    const double sx = Sx();
    const double sy = Sy();
    B.frontY = One.frontY + (B.x - One.x) * (Two.frontY - One.frontY) / (Two.x - One.x);
    Line(LinkPen, B.x, B.planY, B.x, B.frontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{B.x + sx, B.frontY + sy}, {B.x + sx, B.planY}});
    Labels(21, Italic, {{B.x, B.frontY, 10, -10, "B''"}});
}

void FrontalProjectionOfLineA() {
    const double sx = Sx();
    const double sy = Sy();
    const double slopeABFront = (B.frontY - A.frontY) / (B.x - A.x);
    LineAEndFrontY = A.frontY + (LineAEndX - A.x) * slopeABFront;
    Select(ThickPen(Red));
    DrawLine(A.x, A.frontY, LineAEndX, LineAEndFrontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{B.x + sx, B.frontY + sy}, {A.x, A.frontY}});
    Labels(21, Italic, {{A.x, A.frontY, -5, 27, "a''"}});
}

void FinishedLineA() {
    WhiteRectPx(0, 0, OriginX, ScreenHeight);
    GivenLinesMH();
    Select(ThickPen(Red));
    DrawLine(A.x, A.frontY, LineAEndX, LineAEndFrontY);
    DrawLine(A.x, A.planY, LineAEndX, LineAEndPlanY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.frontY}, {A.x, A.planY}});
    LabelsOfAAndLinesMH();
    Labels(21, Italic, {{LineAEndX, LineAEndPlanY, 37, 72, "a'"}, {A.x, A.frontY, -5, 27, "a''"}});
}

const StepRoutine Steps[] = {
    Given,      PlanProjectionOfLineA,    HorizontalH1, FrontalF1, LineOneTwoAndB, LinksOfOneTwo, LineOneTwoOnFrontal,
    BOnFrontal, FrontalProjectionOfLineA, FinishedLineA};

}  // namespace

void Illustration4_17() { RunStep(Steps); }
