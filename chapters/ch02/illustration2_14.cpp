// Illustration 2.14: the simplest positional problems, the point M where a
// line m meets a projecting plane.  One projection of M is read off where
// the projection of m crosses the plane's main trace, the other lies on the
// other projection of m; then the direction of sight shows which part of m
// the plane hides.  Four problems: a frontally projecting plane (steps
// 0-5), a horizontally projecting one (6-11), a horizontal level plane
// (12-16) and a frontally projecting triangle (17-22).
#include "chapters/ch02/ch02_part2.h"
#include "kit/drawing.h"

#include <algorithm>
#include <vector>

namespace {

// The views of the line m, set where each problem gives it; the line of
// the given plane that m meets in the view where the plane projects into
// a line (the frontal or horizontal trace, or A''B'' in problem 4); and
// B'C' (problem 4), on which the competing point of the plan is found.
double SlopeOfMFront, SlopeOfMPlan, CuttingLineSlope, SlopeOfBCPlan;

constexpr Brush RegionBrush = PaleLavenderBrush;
constexpr COLORREF RegionColour = 16772075;   // of PaleLavenderBrush
constexpr Pen ShaftPen = ThickPen(9);

void DrawLineM() {
    Line(LinePen, tx[1], ty[1], tx[2], ty[2]);
    Line(LinePen, tx[1], tz[1], tx[2], tz[2]);
}
void Region(double x1, double y1, double x2, double y2) {
    Select(ThinPen(14));
    Select(RegionBrush);
    DrawRectangle(Trunc(x1), Trunc(y1), Trunc(x2), Trunc(y2));
}

// Labels in black.
void Label20(double x, double y, double dx, double dy, const char* text) {
    LabelsIn(BlackText, 20, 0, 3, {{x, y, dx, dy, text}});
}

// The sight arrow: a vertical shaft from (x, y0) to the tip (x, tip) and a
// full head whose base lies 12 units from the tip, above it (side 0) or
// below it (side 1).
void SightArrowWithShaft(double x, double y0, double tip, int side) {
    Line(ShaftPen, x, y0, x, tip);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    DrawArrowHead(x, tip, 200, 12 * Sy(), side, 2);
}

void EraseSightArrow(double x, double y0, double tip, int side) {
    Line(ErasePen, x, y0, x, tip);
    Select(ColorBrush(14));
    DrawArrowHead(x, tip, 200, 12 * Sy(), side, 2);
}
// The link M''M' of entry k, and its erasure.  The link is erased by
// drawing it again in white; where it ran over the shaded plane that would
// leave a white stripe across the shade, so the link first notes which of
// its pixels showed the shade, and the erasure gives those back (the lines
// it crossed keep their white gaps).
std::vector<int> ShadeUnderLink;
int LinkColumn(int k) { return Trunc(tx[k]); }
void LinkKeepingShade(int k) {
    ShadeUnderLink.clear();
    const int x = LinkColumn(k);
    for (int y = Trunc(std::min(tz[k], ty[k])); y <= Trunc(std::max(tz[k], ty[k])); ++y) {
        if ((PixelColour(x, y) & 0xFFFFFF) == RegionColour) ShadeUnderLink.push_back(y);
    }
    Select(LinkPen);
    TwoViewLink(k);
}
void EraseLink(int k) {
    Select(ThinPen(14));
    TwoViewLink(k);
    const int x = LinkColumn(k);
    for (int y : ShadeUnderLink) PaintPixel(x, y, RegionColour);
    ShadeUnderLink.clear();
}
void MarksM(int k) {
    Select(ThinPen(9));
    Select(ColorBrush(9));
    TwoViewMarks(k, 3);
}

const TextLine PageLines[] = {
    {470, 300, "Пересечение прямой  с проецирующей"},
    {440, 320, "плоскостью  находим  по  пересечению её"},
    {440, 340, "проекции  с  главным  следом плоскости."},
};

// ------------------------------------------------------------ problem 1
void Step0() {
    SetCaption("    2.14  Простейшие позиционные задачи");
    OriginY = 260 * Sy();
    StoreViewPoint(1, 80, 360, 210);
    StoreViewPoint(2, 280, 410, 80);
    tx[3] = 120 * Sx();
    tz[3] = 40 * Sy();
    tx[0] = 310 * Sx();
    ty[0] = 540 * Sy();
    SlopeOfMFront = (tz[2] - tz[1]) / (tx[2] - tx[1]);
    SlopeOfMPlan = (ty[2] - ty[1]) / (tx[2] - tx[1]);
    CuttingLineSlope = (tz[3] - OriginY) / (tx[3] - tx[0]);
    Region(tx[0], OriginY, 0, ty[0]);
    ProjectionAxis(400 * Sx(), AxisPen);
    DrawLineM();
    Path({{tx[3], tz[3]}, {tx[0], OriginY}, {tx[0], ty[0]}});
    LabelsIn(BlackText, 21, 0, 3, {{tx[1], ty[1], -5, -24, "m '"}, {tx[1], tz[1], 8, -2, "m ''"}});
    LabelsIn(BlackText, 22, 0, 3, {{tx[3], tz[3], 20, -17, "f ''"}, {tx[0], ty[0], 12, -25, "h'"}});
    LabelsIn(BlackText, 14, 0, 0, {{tx[3], tz[3], 30, -5, "0"}, {tx[0], ty[0], 26, -14, "0"}});
    Text2_14Page1();
}

void Step1() {
    const Pt meet = IntersectLines(tx[1], tz[1], SlopeOfMFront, tx[3], tz[3], CuttingLineSlope);
    tx[4] = meet.x;
    tz[4] = meet.y;
    ty[4] = ty[1] + (tx[4] - tx[1]) * SlopeOfMPlan;
    Dots(ThinPen(9), ColorBrush(9), {{tx[4], tz[4]}});
    Label20(tx[4], tz[4], 15, -7, "M ''");
}

void Step2() {
    LinkKeepingShade(4);
    MarksM(4);
    Label20(tx[4], ty[4], 10, -18, "M '");
}

void Step3() {
    tx[10] = 250 * Sx();
    tz[10] = 20 * Sy();
    tz[11] = 60 * Sy();
    SightArrowWithShaft(tx[10], tz[10], tz[11], 0);
}

void Step4() {
    Line(ErasePen, tx[1], ty[1], tx[2], ty[2]);
    Line(LinePen, tx[2], ty[2], tx[4], ty[4]);
    Line(HiddenPen, tx[1], ty[1], tx[4], ty[4]);
    Dots(ThinPen(9), ColorBrush(9), {{tx[4], ty[4]}});
}

void Step5() {
    EraseSightArrow(tx[10], tz[10], tz[11], 0);
    EraseLink(4);
    Dots(ThinPen(9), ColorBrush(9), {{tx[4], ty[4]}, {tx[4], tz[4]}});
}

// ------------------------------------------------------------ problem 2
void Step6() {
    tx[3] = 270 * Sx();
    ty[3] = 510 * Sy();
    tx[0] = 50 * Sx();
    tz[0] = 30 * Sy();
    CuttingLineSlope = (ty[3] - OriginY) / (tx[3] - tx[0]);
    DrawRectangle(ThinPen(14), ColorBrush(14), 0, 0, DevX(400), ScreenHeight);
    Region(tx[0], OriginY, 400 * Sx(), tz[0]);
    ProjectionAxis(400 * Sx(), AxisPen);
    DrawLineM();
    Path({{tx[3], ty[3]}, {tx[0], OriginY}, {tx[0], tz[0]}});
    LabelsIn(BlackText, 20, 0, 3, {{tx[2], ty[2], -5, -24, "m '"}, {tx[2], tz[2], 8, -2, "m ''"}});
    LabelsIn(BlackText, 22, 0, 3, {{tx[0], tz[0], 12, 3, "f ''"}, {tx[3], ty[3], 12, -15, "h'"}});
    LabelsIn(BlackText, 14, 0, 0, {{tx[0], tz[0], 22, 15, "0"}, {tx[3], ty[3], 26, -4, "0"}});
}

void Step7() {
    const Pt meet = IntersectLines(tx[1], ty[1], SlopeOfMPlan, tx[3], ty[3], CuttingLineSlope);
    tx[4] = meet.x;
    ty[4] = meet.y;
    tz[4] = tz[1] + (tx[4] - tx[1]) * SlopeOfMFront;
    Dots(ThinPen(9), ColorBrush(9), {{tx[4], ty[4]}});
    Label20(tx[4], ty[4], 9, -18, "M '");
}

void Step8() {
    LinkKeepingShade(4);
    Dots(ThinPen(9), ColorBrush(9), {{tx[4], ty[4]}, {tx[4], tz[4]}});
    Label20(tx[4], tz[4], 10, -5, "M ''");
}

void Step9() {
    tx[10] = 100 * Sx();
    tz[10] = 500 * Sy();
    tz[11] = 460 * Sy();
    SightArrowWithShaft(tx[10], tz[10], tz[11], 1);
}

void Step10() {
    Line(ErasePen, tx[1], tz[1], tx[2], tz[2]);
    Line(LinePen, tx[1], tz[1], tx[4], tz[4]);
    Line(HiddenPen, tx[2], tz[2], tx[4], tz[4]);
    Dots(ThinPen(9), ColorBrush(9), {{tx[4], tz[4]}});
}

void Step11() {
    Line(ErasePen, tx[10], tz[10], tx[10], tz[11]);
    Select(ErasePen);
    Select(ColorBrush(14));
    DrawRectangle(Trunc(tx[10] - 8 * Sx()), Trunc(tz[11] - 2 * Sy()), Trunc(tx[10] + 8 * Sx()), Trunc(tz[11] + 15 * Sy()));
    EraseLink(4);
    Dots(ThinPen(9), ColorBrush(9), {{tx[4], tz[4]}, {tx[4], ty[4]}});
}

// ------------------------------------------------------------ problem 3
void Step12() {
    StoreViewPoint(1, 80, 310, 210);
    StoreViewPoint(2, 310, 510, 50);
    SlopeOfMFront = (tz[2] - tz[1]) / (tx[2] - tx[1]);
    SlopeOfMPlan = (ty[2] - ty[1]) / (tx[2] - tx[1]);
    tz[11] = OriginY - 120 * Sy();
    DrawRectangle(ThinPen(14), ColorBrush(14), 0, 0, DevX(400), ScreenHeight);
    Region(0, OriginY, 400 * Sx(), ScreenHeight);
    ProjectionAxis(400 * Sx(), AxisPen);
    Line(LinePen, 0, tz[11], 400 * Sx(), tz[11]);
    DrawLineM();
    LabelsIn(BlackText, 20, 0, 3, {{tx[2], ty[2], -5, -27, "m '"}, {tx[2], tz[2], 4, -2, "m ''"}});
    LabelsIn(BlackText, 22, 0, 3, {{362 * Sx(), tz[11], 0, -27, "f ''"}});
    LabelsIn(BlackText, 14, 0, 0, {{372 * Sx(), tz[11], 0, -17, "0"}});
}

void Step13() {
    tx[11] = tx[1] + (tz[11] - tz[1]) / SlopeOfMFront;
    ty[11] = ty[1] + (tx[11] - tx[1]) * SlopeOfMPlan;
    Dots(ThinPen(9), ColorBrush(9), {{tx[11], tz[11]}});
    Label20(tx[11], tz[11], -20, -22, "M ''");
}

void Step14() {
    LinkKeepingShade(11);
    MarksM(11);
    Label20(tx[11], ty[11], -20, 5, "M '");
}

void Step15() {
    tx[12] = 100 * Sx();
    tz[12] = 20 * Sy();
    tz[13] = 60 * Sy();
    SightArrowWithShaft(tx[12], tz[12], tz[13], 0);
    Line(ErasePen, tx[1], ty[1], tx[2], ty[2]);
    Line(LinePen, tx[11], ty[11], tx[2], ty[2]);
    Line(HiddenPen, tx[11], ty[11], tx[1], ty[1]);
    Dots(ThinPen(9), ColorBrush(9), {{tx[11], ty[11]}});
}

void Step16() {
    EraseSightArrow(tx[12], tz[12], tz[13], 0);
    EraseLink(11);
    MarksM(11);
}

// ------------------------------------------------------------ problem 4
void Step17() {
    StoreViewPoint(1, 80, 310, 80);
    StoreViewPoint(2, 310, 510, 180);
    SlopeOfMFront = (tz[2] - tz[1]) / (tx[2] - tx[1]);
    SlopeOfMPlan = (ty[2] - ty[1]) / (tx[2] - tx[1]);
    StoreViewPoint(4, 60, 380, 140);
    StoreViewPoint(5, 250, 510, 110);
    CuttingLineSlope = (tz[5] - tz[4]) / (tx[5] - tx[4]);
    tx[6] = 340 * Sx();
    tz[6] = tz[4] + (340 * Sx() - tx[4]) * CuttingLineSlope;
    ty[6] = 340 * Sy();
    SlopeOfBCPlan = (ty[5] - ty[6]) / (tx[5] - tx[6]);
    POINT planABC[3];
    for (int i = 0; i < 3; ++i) planABC[i] = {Trunc(tx[4 + i]), Trunc(ty[4 + i])};
    ClearScreen();
    Select(LinePen);
    Select(RegionBrush);
    DrawLine(tx[4], tz[4], tx[6], tz[6]);
    DrawPolygon(planABC, 3);
    DrawLineM();
    for (int k = 4; k <= 6; ++k) Dots(ThinPen(4), ColorBrush(14), {{tx[k], tz[k]}});
    for (int k = 4; k <= 6; ++k) Dots(ThinPen(4), ColorBrush(14), {{tx[k], ty[k]}});
    LabelsIn(BlackText, 20, 0, 3, {{tx[4], ty[4], -20, -12, "A'"}, {tx[5], ty[5], -5, 4, "B'"}, {tx[6], ty[6], 8, -14, "C '"},
                 {tx[4], tz[4], -10, 4, "A''"}, {tx[5], tz[5], -8, -22, "B''"}, {tx[6], tz[6], 8, -14, "C ''"},
                 {tx[1], ty[1], 5, -22, "m '"}, {tx[1], tz[1], 5, -22, "m ''"}});
    Text2_14Page1();
}

void Step18() {
    const Pt meet = IntersectLines(tx[1], tz[1], SlopeOfMFront, tx[4], tz[4], CuttingLineSlope);
    tx[7] = meet.x;
    tz[7] = meet.y;
    ty[7] = ty[1] + (tx[7] - tx[1]) * SlopeOfMPlan;
    Dots(ThinPen(9), ColorBrush(9), {{tx[7], tz[7]}});
    Label20(tx[7], tz[7], -2, -24, "M ''");
}

void Step19() {
    LinkKeepingShade(7);
    MarksM(7);
    Label20(tx[7], ty[7], 9, -18, "M '");
}

void Step20() {
    tx[10] = 290 * Sx();
    tz[10] = 20 * Sy();
    tz[11] = 60 * Sy();
    SightArrowWithShaft(tx[10], tz[10], tz[11], 0);
}

void Step21() {
    const Pt meet = IntersectLines(tx[5], ty[5], SlopeOfBCPlan, tx[1], ty[1], SlopeOfMPlan);
    tx[8] = meet.x;
    ty[8] = meet.y;
    Line(ErasePen, tx[1], ty[1], tx[2], ty[2]);
    Line(LinePen, tx[1], ty[1], tx[7], ty[7]);
    Line(LinePen, tx[2], ty[2], tx[8], ty[8]);
    Line(HiddenPen, tx[8], ty[8], tx[7], ty[7]);
    Dots(ThinPen(9), ColorBrush(9), {{tx[7], ty[7]}});
}

void Step22() {
    EraseSightArrow(tx[10], tz[10], tz[11], 0);
    EraseLink(7);
    Dots(ThinPen(9), ColorBrush(9), {{tx[7], ty[7]}, {tx[7], tz[7]}});
}

const PageDescription Page1 = {.height = PageBody2,
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.14", Page1);

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13,
    Step14, Step15, Step16, Step17, Step18, Step19, Step20, Step21, Step22,
};

}  // namespace

void Text2_14Page1() { PrintPage(Page1); }

void Card2_14() {
    if (!CardShown(14)) return;
    DrawCardFrame(4, 1);
    TextAt(DevX(274), Trunc(732 * Sy() - ScrollPixels), "2.14  Простейшие  позиционные");
    TextAt(DevX(455), Trunc(749 * Sy() - ScrollPixels), "задачи");
    static const CardPoint Upper[] = {{385, 760}, {412, 780}, {360, 810}};
    Select(ColorBrush(14));
    Select(ThinPen(14));
    POINT upper[3];
    for (int i = 0; i < 3; ++i) upper[i] = {DevX(Upper[i].x), Trunc(CardY2(Upper[i].y))};
    DrawPolygon(upper, 3);
    Select(CardThinPen2(14));
    static const CardSegment Axis[] = {{280, 815, 510, 815}};
    DrawCardSegments(Axis);
    Select(CardThickPen2(14));
    static const CardSegment Segments[] = {{398, 788, 375, 779}, {398, 838, 375, 862}};
    DrawCardSegments(Segments);
    static const CardPoint Lower[] = {{385, 880}, {412, 840}, {360, 830}};
    DrawCardPolygon(Lower);
    Path({{385 * Sx(), CardY2(760)}, {412 * Sx(), CardY2(780)}, PixelPt(DevX(398), Trunc(CardY2(788)))});
    DrawLine(375 * Sx(), CardY2(779), 385 * Sx(), CardY2(760));
    Path({{355 * Sx(), CardY2(882)}, {420 * Sx(), CardY2(815)}, PixelPt(DevX(420), Trunc(CardY2(755)))});
    Select(HoverItem == 14 ? DottedPen(9) : DottedPen(12));
    Path({{398 * Sx(), CardY2(788)}, {360 * Sx(), CardY2(810)}, PixelPt(DevX(375), Trunc(CardY2(779)))});
}

void Illustration2_14() { RunStep(Steps); }
