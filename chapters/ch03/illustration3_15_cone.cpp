// Illustration 3.15, steps 20-30: a right circular cone standing on the
// horizontal plane, cut by two frontally projecting planes.  Through the
// apex the section is the triangle of two generators (steps 20-22); a plane
// meeting every generator cuts an ellipse, whose major axis 12 lies in the
// frontal plane of symmetry and whose minor axis comes from the parallel
// through the centre C (steps 23-30).
#include <cmath>

#include "chapters/ch03/ch03_part2.h"
#include "kit/drawing.h"

namespace ill3_15 {
namespace {

constexpr Pen CutPen = ThinPen(4);
constexpr Pen AxisLinePen = ThinPen(9);
constexpr Pen ParallelPen = ThickPen(6);
constexpr Pen SmallMarkPen = ThinPen(6);

// The second plane's frontal trace and the cone's two outline generators
// in the front view (step 23).
double TraceSlope, LeftGeneratorSlope, RightGeneratorSlope;


double ConeRx() { return FigureRadius * ScaleX; }
double ConeRy() { return FigureRadius * ScaleY; }

void ConeCentreLines() {
    VerticalCentreLine();
    HorizontalCentreLine(PlanCentreY);
}

void FrontalOutline() {
    Path({{AxisX - ConeRx(), OriginY},
          {AxisX, AnswerTop},
          {AxisX + ConeRx(), OriginY},
          {AxisX - ConeRx(), OriginY}});
}

void ConeTraces() {
    Path(OutlinePen, {{tx[1], tz[1]}, {tx[0], OriginY}, {tx[0], 550 * ScaleY}});
}

void TraceAndApexLabels() {
    LabelFont(23, 0, 3);
    Label(tx[1], tz[1], 8, -9, "f ''");
    TextAt(Trunc(tx[0] - 27 * ScaleX), Trunc(530 * ScaleY), "h '");
    ReleaseFont();
    LabelFont(14, 0, 0);
    Label(tx[1], tz[1], 15, 6, "0");
    TextAt(Trunc(tx[0] - 15 * ScaleX), Trunc(540 * ScaleY + 3 * ScaleY), "0");
    ReleaseFont();
    Labels(19, 0, 3, {{AxisX, PlanCentreY, 6, 3, "S'"}, {AxisX, AnswerTop, 7, -11, "S''"}});
}

// Horizontal views are drawn with their widths in ScaleX, like the frontal
// outline above them, and their depths in ScaleY: on a 4:3 window circles,
// on a wider one ellipses, so that the section stays inside the base.
double DepthFactor() { return static_cast<double>(ScaleY) / ScaleX; }

void ConeBase() { EllipseOutline({AxisX, PlanCentreY}, ConeRx(), ConeRy()); }

// The start of each plane: the cone and its base, the traces, the centre
// lines and the labels.
void ConeFrame() {
    ClearScreen();
    ProjectionAxis(OriginX);
    Select(OutlinePen);
    FrontalOutline();
    ConeBase();
    ConeTraces();
    ConeCentreLines();
    TraceAndApexLabels();
}

// 1'' (2) and 2'' (3) of the second plane, with 1', 2' below them; C'' at
// (CentreCX, tz[4]); the parallel through C from tx[4] to tx[5].
void MarksOfAxisEnds() {
    Dots(ThinPen(9), NoBrush, {{tx[2], tz[2]}});
    Dots(ThinPen(9), NoBrush, {{tx[3], tz[3]}});
    Dots(ThinPen(9), NoBrush, {{tx[2], PlanCentreY}});
    Dots(ThinPen(9), NoBrush, {{tx[3], PlanCentreY}});
}

void ConeParallel() {
    Select(ParallelPen);
    DrawLine(tx[4], tz[4], tx[5], tz[4]);
}

// Lines that pages 4 and 5 print again in grey: the first case (page 3)
// and the first paragraph of the second case (page 4).
const TextLine FirstCase[] = {
    {440, 20, "Если секущая плоскость проходит через вер-"},
    {422, 40, "шину конуса,  она пересекает его по прямоли-"},
    {422, 60, "нейным образующим."},
};
const TextLine SecondCase[] = {
    {440, 90, "Если секущпя плоскость не проходит через"},
    {420, 110, "вершину прямого кругового конуса и пересека-"},
    {420, 130, "ет все его образующие,  в сечении получается"},
    {420, 150, "эллипс."},
};
const TextLine SecondCaseMore[] = {
    {440, 170, "На рис. показано построение горизонтальной"},
    {421, 190, "проекции эллиптического среза прямого круго-"},
    {420, 210, "вого  конуса  фронтально проецирующей плос-"},
    {420, 230, "костью."},
};

const PageDescription Page3 = {.height = PageHeight,
                               .colour = BlackText,
                               .lines = FirstCase,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.15", Page3);

// Page 4: the first case again in grey, the second in black; page 5: the
// first paragraph of the second case in grey, and grey stays current.
const PageBlock SecondCaseBlack[] = {{PageHeight, BlackText, SecondCase},
                                     {PageHeight, BlackText, SecondCaseMore}};
const PageDescription Page4 = {.height = PageHeight,
                               .colour = DarkGreyText,
                               .lines = FirstCase,
                               .runs = SecondCaseBlack,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.15", Page4);

const PageDescription Page5 = {.height = PageHeight,
                               .colour = DarkGreyText,
                               .lines = SecondCase,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.15", Page5);

}  // namespace

// ---------------------------------------------- a plane through the apex
void Step20() {
    FigureRadius = 120;
    tx[0] = AxisX - 85 * ScaleX;
    const double planeTrace = (AnswerTop - OriginY) / (AxisX - tx[0]);
    tx[1] = AxisX + 15 * ScaleX;
    tz[1] = (tx[1] - tx[0]) * planeTrace + OriginY;
    ConeFrame();
    Text3_15Page3();
}

void Step21() {
    const double halfChord = std::sqrt(FigureRadius * FigureRadius - (tx[0] - AxisX) * (tx[0] - AxisX) / (ScaleX * ScaleX)) * ScaleY;
    ty[0] = PlanCentreY + halfChord;
    ty[1] = PlanCentreY - halfChord;
    Select(OutlinePen);
    DrawLine(AxisX, PlanCentreY, tx[0], ty[0]);
    DrawLine(AxisX, PlanCentreY, tx[0], ty[1]);
    Dots(ThinPen(9), NoBrush, {{AxisX, PlanCentreY}});
    Dots(ThinPen(9), NoBrush, {{tx[0], ty[0]}});
    Dots(ThinPen(9), NoBrush, {{tx[0], ty[1]}});
    Dots(ThinPen(9), NoBrush, {{tx[0], OriginY}});
    Dots(ThinPen(9), NoBrush, {{AxisX, AnswerTop}});
    Labels(16, 0, 0,
                   {{tx[0], ty[1], 11, -9, "2'"}, {tx[0], ty[0], 11, -9, "1'"}, {tx[0], OriginY, 7, 3, "1''"}});
}

void Step22() {
    const POINT section[3] = {
        {Trunc(AxisX), Trunc(PlanCentreY)}, {Trunc(tx[0]), Trunc(ty[0])}, {Trunc(tx[0]), Trunc(ty[1])}};
    Select(ErasePen);
    Select(ColorBrush(14));
    DrawRectangle(Trunc(AxisX - ConeRx()), Trunc(ty[1]), Trunc(tx[0]), Trunc(ty[0]));
    DrawLine(AxisX - ConeRx(), OriginY, AxisX, AnswerTop);
    DrawLine(AxisX - ConeRx(), OriginY, AxisX + ConeRx(), OriginY);
    Select(OutlinePen);
    Select(LavenderGreyBrush);
    DrawPolygon(section, 3);
    DrawLine(tx[0], OriginY, AxisX + ConeRx(), OriginY);
    HorizontalCentreLine(PlanCentreY);
    Select(CutPen);
    Select(ColorBrush(14));
    EllipseOutline({AxisX, PlanCentreY}, ConeRx(), ConeRy());
    Path({{tx[0], OriginY}, {AxisX - ConeRx(), OriginY}, {AxisX, AnswerTop}});
    Dots(ThinPen(9), NoBrush, {{AxisX, PlanCentreY}});
    Dots(ThinPen(9), NoBrush, {{tx[0], ty[0]}});
    Dots(ThinPen(9), NoBrush, {{tx[0], ty[1]}});
    Dots(ThinPen(9), NoBrush, {{tx[0], OriginY}});
    Dots(ThinPen(9), NoBrush, {{AxisX, AnswerTop}});
}

// ------------------------------------------ a plane cutting an ellipse
void Step23() {
    AnswerTop = 30 * ScaleY;
    tx[0] = 110 * ScaleX;
    tx[1] = 350 * ScaleX;
    tz[1] = 40 * ScaleY;
    TraceSlope = (40 * ScaleY - OriginY) / (tx[1] - tx[0]);
    LeftGeneratorSlope = (AnswerTop - OriginY) / ConeRx();
    RightGeneratorSlope = -(AnswerTop - OriginY) / ConeRx();
    ConeFrame();
    Text3_15Page4();
}

void Step24() {
    const Pt meet = IntersectLines(AxisX, AnswerTop, LeftGeneratorSlope, tx[0], OriginY, TraceSlope);
    tx[2] = meet.x;
    tz[2] = meet.y;
    const Pt meet2 = IntersectLines(AxisX, AnswerTop, RightGeneratorSlope, tx[0], OriginY, TraceSlope);
    tx[3] = meet2.x;
    tz[3] = meet2.y;
    Dots(ThinPen(9), NoBrush, {{tx[2], tz[2]}});
    Dots(ThinPen(9), NoBrush, {{tx[3], tz[3]}});
    Labels(16, 0, 0, {{tx[2], tz[2], -15, -16, "1''"}, {tx[3], tz[3], 9, -8, "2''"}});
}

void Step25() {
    SectionAxisA = (tx[3] - tx[2]) / 2;
    CentreCX = (tx[2] + tx[3]) / 2;
    tz[4] = (tz[2] + tz[3]) / 2;
    Select(EmeraldPen);
    DrawLine(tx[2], tz[2], tx[2], PlanCentreY);
    DrawLine(tx[3], tz[3], tx[3], PlanCentreY);
    Select(AxisLinePen);
    DrawLine(tx[2], PlanCentreY, tx[3], PlanCentreY);
    MarksOfAxisEnds();
    Labels(16, 0, 0, {{tx[2], PlanCentreY, 5, -17, "1'"}, {tx[3], PlanCentreY, 5, -17, "2'"}});
}

void Step26() {
    const Pt meet = IntersectLines(AxisX, AnswerTop, LeftGeneratorSlope, 0, tz[4], 0);
    tx[4] = meet.x;
    tx[5] = 2 * AxisX - tx[4];
    ParallelRadius = AxisX - tx[4];
    ConeParallel();
    Dots(ThinPen(9), NoBrush, {{CentreCX, tz[4]}});
    Labels(19, 0, 3, {{CentreCX, tz[4], 5, 3, "C''"}});
}

void Step27() {
    Select(EmeraldPen);
    DrawLine(tx[5], tz[4], tx[5], PlanCentreY);
    ConeParallel();
    EllipseOutline({AxisX, PlanCentreY}, ParallelRadius, ParallelRadius * DepthFactor());
    Select(SmallMarkPen);
    Dot(tx[5], tz[4], 2);
    Dot(tx[5], PlanCentreY, 2);
    Dots(ThinPen(9), NoBrush, {{CentreCX, tz[4]}});
    Labels(16, 0, 0, {{tx[5], tz[4], 4, -16, "3''"}, {tx[5], PlanCentreY, 5, -16, "3'"}});
}

void Step28() {
    SectionAxisB = std::sqrt(ParallelRadius * ParallelRadius - (AxisX - CentreCX) * (AxisX - CentreCX)) * DepthFactor();
    ty[4] = PlanCentreY - SectionAxisB;
    ty[5] = PlanCentreY + SectionAxisB;
    Select(EmeraldPen);
    DrawLine(CentreCX, tz[4], CentreCX, ty[4]);
    Select(AxisLinePen);
    DrawLine(CentreCX, ty[4], CentreCX, ty[5]);
    Dots(ThinPen(9), NoBrush, {{CentreCX, ty[4]}});
    Dots(ThinPen(9), NoBrush, {{CentreCX, ty[5]}});
    Dots(ThinPen(9), NoBrush, {{CentreCX, tz[4]}});
    Dots(ThinPen(9), NoBrush, {{CentreCX, PlanCentreY}});
    Labels(19, 0, 3, {{CentreCX, PlanCentreY, 5, -21, "C'"}});
    Labels(16, 0, 0, {{CentreCX, ty[4], -14, -16, "4'"}, {CentreCX, ty[5], -14, 3, "5'"}});
}

void Step29() {
    Select(OutlinePen);
    EllipseOutline({CentreCX, PlanCentreY}, SectionAxisA, SectionAxisB);
    Dots(ThinPen(9), NoBrush, {{CentreCX, ty[4]}});
    Dots(ThinPen(9), NoBrush, {{CentreCX, ty[5]}});
    Dots(ThinPen(9), NoBrush, {{tx[2], PlanCentreY}});
    Dots(ThinPen(9), NoBrush, {{tx[3], PlanCentreY}});
    Dots(ThinPen(9), NoBrush, {{CentreCX, tz[4]}});
}

void Step30() {
    ClearScreen();
    ProjectionAxis(OriginX);
    Select(OutlinePen);
    Select(LavenderGreyBrush);
    FilledEllipse(CentreCX, PlanCentreY, SectionAxisA, SectionAxisB);
    ConeBase();
    ConeTraces();
    Path({{tx[2], tz[2]}, {AxisX - ConeRx(), OriginY}, {AxisX + ConeRx(), OriginY}, {tx[3], tz[3]}});
    Path(CutPen, {{tx[2], tz[2]}, {AxisX, AnswerTop}, {tx[3], tz[3]}});
    ConeCentreLines();
    Text3_15Page5();
}

}  // namespace ill3_15

void Text3_15Page3() { PrintPage(ill3_15::Page3); }

void Text3_15Page4() { PrintPage(ill3_15::Page4); }

void Text3_15Page5() { PrintPage(ill3_15::Page5); }
