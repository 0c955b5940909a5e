// Illustration 10.3: the line of intersection of an oblique circular cone
// and a vertical circular cylinder by horizontal level planes.  The lowest
// points lie on the common base plane; nine level planes follow, each
// showing its section circles and, where they meet, two points; the
// highest point comes from the level at which the cone's section touches
// the cylinder; then the whole line from a fine pass, with its visibility.
#include <algorithm>

#include "chapters/ch10/ch10.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// The cylinder's radius and the radius of the cone's base; the slopes of
// the cone's axis in the front view and in the plan; the ends of the level
// lines drawn across both views.
double CylinderRadius = 0, BaseRadius = 0;
double AxisFrontSlope = 0, AxisPlanSlope = 0;
double LevelLineLeft = 0, LevelLineRight = 0;
// The level of the plane shown or solved last, the spacing of the levels and
// the radius of the cone's section circle there.
double Level = 0, PlaneSpacing = 0, SectionRadius = 0;

// The cycle shows nine planes, the coarse pass runs ten levels and the fine
// pass a hundred, each counted rather than compared with the axis so that
// the counts hold at every size.
constexpr int CyclePlanes = 9;
constexpr int CoarseLevels = 10;
constexpr int FineLevels = 100;

bool PlaneHasPoints10_3 = false;
int PlanesShown = 0;
int PassEnd = 2;   // the index I after the last pass

constexpr int BranchB = 200;

void CrossAtCentre(double x, double y, bool downOnly) {
    if (downOnly) {
        DrawLine(x - 15 * ScaleX, y, x + 15 * ScaleX, y);
        DrawLine(x, y, x, y + 15 * ScaleY);
    } else {
        DrawLine(x - 15 * ScaleX, y, x + 15 * ScaleY, y);
        DrawLine(x, y - 15 * ScaleY, x, y + 15 * ScaleY);
    }
}

void ApexFrontAndPlanLabels() {
    LabelFont(20, 0, 3);
    Label(tx[3], tz[3], -10, -20, "S''");
    Label(tx[3], ty[3], -10, -20, "S'");
    ReleaseFont();
}
void PlanLevelLabels() {
    Label(tx[7], ty[7], -12, 2, "1'");
    Label(tx[8], ty[8], 3, 2, "2'");
}
void FrontLevelLabels() {
    Label(tx[7], OriginY, -18, 2, "1''");
    Label(tx[8], OriginY, 5, 2, "2''");
}
void LevelPointDots() {
    Dot(tx[7], ty[7], 3);
    Dot(tx[8], ty[8], 3);
    Dot(tx[7], OriginY, 3);
    Dot(tx[8], OriginY, 3);
}

void BasePoints() {
    IntersectCircles(tx[4], ty[4], BaseRadius, tx[0], ty[0], CylinderRadius);
    tx[7] = IsectAX;
    ty[7] = IsectAY;
    tx[8] = IsectBX;
    ty[8] = IsectBY;
}

void SectionCircle(double w) {
    tx[10] = tx[3] + (w - tz[3]) / AxisFrontSlope;
    ty[10] = ty[3] + (tx[10] - tx[3]) * AxisPlanSlope;
    SectionRadius = (w - tz[3]) * BaseRadius / (OriginY - tz[3]);
}

bool LevelCirclesMeet() { return IntersectCircles(tx[10], ty[10], SectionRadius, tx[0], ty[0], CylinderRadius) == 2; }

double FirstLevel() { return std::fmax(tz[0], tz[3]); }

// One pass of levels from the first one down; the fine pass closes both
// branches with the base points.
void Pass(int levels, double spacing, bool fine) {
    PlaneSpacing = spacing;
    int index = 2;
    for (int k = 0; k < levels; ++k) {
        Level = FirstLevel() + k * PlaneSpacing;
        SectionCircle(Level);
        if (!LevelCirclesMeet()) continue;
        PolyBuf[index] = Trunc(IsectAX);
        PolyBuf[BranchB + index] = Trunc(IsectBX);
        PolyBuf[index + 1] = PolyBuf[BranchB + index + 1] = Trunc(Level);
        index += 2;
    }
    if (fine) {
        PolyBuf[index] = Trunc(tx[7]);
        PolyBuf[BranchB + index] = Trunc(tx[8]);
        PolyBuf[index + 1] = PolyBuf[BranchB + index + 1] = Trunc(OriginY);
    }
    PassEnd = index;
}

void ConeAndCylinderAxes() {
    Select(AxisPen);
    DrawLine(tx[3], tz[3], tx[4], OriginY);
    DrawLine(tx[3], ty[3], tx[4], ty[4]);
    DrawLine(tx[0], tz[0], tx[0], OriginY);
}

// The roots t of one touching condition, appended to the list.
void TouchingRoots(double e, double f, double g, int& count) {
    const double q = f * f - e * g;
    if (q < 0) return;
    tz[31 + count++] = (-f + std::sqrt(q)) / e;
    tz[31 + count++] = (-f - std::sqrt(q)) / e;
}

// Step 7: the plane painted over, the figure again, and the cycle test.
void PaintOverPlane() {
    Select(ThickPen(14));
    DrawLine(LevelLineLeft, Level, LevelLineRight, Level);
    EllipseOutline({tx[10], ty[10]}, SectionRadius);
    Select(ThinPen(14));
    Select(ColorBrush(14));
    Dot(tx[10], ty[10], 2);
    Dot(tx[10], Level, 2);
    if (PlaneHasPoints10_3) {
        Dot(tx[11], ty[11], 3);
        Dot(tx[12], ty[12], 3);
        DrawLine(tx[11], ty[11], tx[11], Level);
        DrawLine(tx[12], ty[12], tx[12], Level);
    }
    DrawLine(LevelLineLeft, Level, LevelLineRight, Level);
    EllipseOutline({tx[10], ty[10]}, SectionRadius);
    DrawLine(tx[10], Level, tx[10], ty[10]);
    DrawLine(tx[10] + SectionRadius, Level, tx[10] + SectionRadius, ty[10]);
    CrossAtCentre(tx[10], ty[10], true);
    DrawFigure10_3();
    Select(ThinPen(9));
    Select(ColorBrush(9));
    if (PlaneHasPoints10_3) {
        Dot(tx[11], Level, 2);
        Dot(tx[12], Level, 2);
    }
    LevelPointDots();
    // The lines painted over may cross the labels of the base points: they
    // are written again over their own ink.
    LabelFont(16, 0, 0);
    PlanLevelLabels();
    FrontLevelLabels();
    ReleaseFont();
    if (PlanesShown < CyclePlanes) StepIndex = 3;
}

// The eleven dashes of the hidden part of the line: segments, first index.
const int HiddenDashes[][2] = {{2, 0},  {2, 200}, {5, 8},  {4, 208}, {5, 26}, {5, 226},
                               {5, 40}, {5, 54},  {5, 68}, {5, 82},  {5, 96}};

const TextLine PageLines[] = {
    {458, 30, "Пересекая круговой конус (прямой или"},
    {440, 50, "наклонный)  и  круговой  цилиндр  (пря-"},
    {440, 70, "мой  или  наклонный)  горизонтальны-"},
    {440, 90, "ми  плоскостями  уровня,  получают  на"},
    {440, 110, "горизонтальной  проекции  две  окруж-"},
    {440, 130, "ности,  центры  которых  лежат  на  осях"},
    {440, 150, "конуса  и  цилиндра."},
    {458, 170, "Общие  точки  этих  окружностей  яв-"},
    {440, 190, "ляются  точками  линии  пересечения"},
    {440, 210, "конуса  и  цилиндра."},
};

}  // namespace

// Prints in the colour in force (the black the figure set).
void Text10_3Page1() {
    if (TextHidden == 1) return;
    TextFontHeight = static_cast<short>(TwoLevelFontHeight(22, 21));
    PrintLines(PageLines, TextFontHeight, 0, 0, 0);
}

void SolveTangentLevels10_3() {
    const double a = tx[0] - tx[3], b = ty[0] - ty[3];
    const double c = tx[4] - tx[3], d = ty[4] - ty[3];
    const double r = CylinderRadius, R = BaseRadius;
    const double e = R * R - c * c - d * d;
    const double g = r * r - a * a - b * b;
    int count = 0;
    TouchingRoots(e, r * R + a * c + b * d, g, count);
    TouchingRoots(e, -r * R + a * c + b * d, g, count);
    int kept = 0;
    for (int n = 0; n < count; ++n) {
        const double t = tz[31 + n];
        if (t > 0 && t <= 1) tz[31 + kept++] = t;
    }
    for (int n = 0; n < kept; ++n) {
        const double t = tz[31 + n];
        tx[21 + n] = (1 - t) * tx[3] + t * tx[4];
        ty[21 + n] = (1 - t) * ty[3] + t * ty[4];
        tz[21 + n] = (1 - t) * tz[3] + t * OriginY;
    }
}

void DrawFigure10_3() {
    ProjectionAxis(420 * ScaleX);
    CrossAtCentre(tx[0], ty[0], false);
    CrossAtCentre(tx[4], ty[4], false);
    ConeAndCylinderAxes();
    Select(ThickPen(4));
    Path({{tx[1], OriginY}, {tx[1], tz[0]}, {tx[2], tz[0]}, {tx[2], OriginY}});
    EllipseOutline({tx[0], ty[0]}, CylinderRadius);
    Path({{tx[3], tz[3]}, {tx[5], OriginY}, {tx[6], OriginY}, {tx[3], tz[3]}});
    EllipseOutline({tx[4], ty[4]}, BaseRadius);
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Dot(tx[3], ty[3], 2);
    SelectTextColour(BlackText);
    ApexFrontAndPlanLabels();
}

namespace {

void Step0() {
    SetCaption("10.3  Цилиндр  и  конус");
    OriginY = 250 * ScaleY;
    CylinderRadius = 68 * ScaleX;
    tx[0] = 190 * ScaleX;
    ty[0] = OriginY + 220 * ScaleY;
    tz[0] = OriginY - 220 * ScaleY;
    tx[1] = tx[0] - CylinderRadius;
    tx[2] = tx[0] + CylinderRadius;
    BaseRadius = 130 * ScaleX;
    tx[3] = 300 * ScaleX;
    ty[3] = OriginY + 120 * ScaleY;
    tz[3] = OriginY - 200 * ScaleY;
    tx[4] = 210 * ScaleX;
    ty[4] = OriginY + 150 * ScaleY;
    tx[5] = tx[4] - BaseRadius;
    tx[6] = tx[4] + BaseRadius;
    AxisFrontSlope = (tz[3] - OriginY) / (tx[3] - tx[4]);
    AxisPlanSlope = (ty[4] - ty[3]) / (tx[4] - tx[3]);
    LevelLineLeft = std::fmin(tx[1], tx[5]) - 10 * ScaleX;
    LevelLineRight = std::fmax(tx[2], tx[6]) + 10 * ScaleX;
    PlanesShown = 0;
    PlaneHasPoints10_3 = false;
    DrawFigure10_3();
    Text10_3Page1();
}

void Step1() {
    BasePoints();
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(tx[7], ty[7], 3);
    Dot(tx[8], ty[8], 3);
    LabelFont(16, 0, 0);
    PlanLevelLabels();
    ReleaseFont();
}

void Step2() {
    BasePoints();
    Select(EmeraldPen);
    DrawLine(tx[7], ty[7], tx[7], OriginY);
    DrawLine(tx[8], ty[8], tx[8], OriginY);
    Select(ThinPen(9));
    LevelPointDots();
    LabelFont(16, 0, 0);
    FrontLevelLabels();
    ReleaseFont();
}

void Step3() {
    Level = FirstLevel();
    PlaneSpacing = 20 * ScaleY;
    PlanesShown = 0;
    Select(ThinPen(14));
    DrawLine(tx[7], ty[7], tx[7], OriginY);
    DrawLine(tx[8], ty[8], tx[8], OriginY);
    Select(ThinPen(9));
    LevelPointDots();
}

void Step4() {
    ++PlanesShown;
    Level = FirstLevel() + PlanesShown * PlaneSpacing;
    PlaneHasPoints10_3 = false;
    SectionCircle(Level);
    Select(EmeraldPen);
    DrawLine(tx[10], Level, tx[10], ty[10]);
    DrawLine(tx[10] + SectionRadius, Level, tx[10] + SectionRadius, ty[10]);
    Select(ThinPen(0));
    CrossAtCentre(tx[10], ty[10], true);
    Select(ThickPen(6));
    DrawLine(LevelLineLeft, Level, LevelLineRight, Level);
    EllipseOutline({tx[10], ty[10]}, SectionRadius);
    EllipseOutline({tx[0], ty[0]}, CylinderRadius);
    Select(ThinPen(9));
    Select(ColorBrush(14));
    Dot(tx[10], ty[10], 2);
    Dot(tx[10], Level, 2);
}

void Step5() {
    if (LevelCirclesMeet()) {
        tx[11] = IsectAX;
        ty[11] = IsectAY;
        tx[12] = IsectBX;
        ty[12] = IsectBY;
        Select(ThinPen(9));
        Select(ColorBrush(9));
        Dot(tx[11], ty[11], 2);
        Dot(tx[12], ty[12], 2);
        PlaneHasPoints10_3 = true;
    } else {
        StepIndex = 7;
        PaintOverPlane();
    }
}

void Step6() {
    Select(ThinPen(2));
    DrawLine(tx[11], ty[11], tx[11], Level);
    DrawLine(tx[12], ty[12], tx[12], Level);
    Select(ThinPen(9));
    Dot(tx[11], Level, 2);
    Dot(tx[12], Level, 2);
    Dot(tx[11], ty[11], 2);
    Dot(tx[12], ty[12], 2);
}

void Step7() {
    PaintOverPlane();
}

void Step8() {
    SolveTangentLevels10_3();
    SectionRadius = BaseRadius * tz[31];
    Select(EmeraldPen);
    DrawLine(tx[21], ty[21], tx[21], tz[21]);
    DrawLine(tx[21] + SectionRadius, ty[21], tx[21] + SectionRadius, tz[21]);
    Select(ThinPen(0));
    CrossAtCentre(tx[21], ty[21], true);
    Select(ThickPen(6));
    Select(ColorBrush(14));
    DrawLine(LevelLineLeft, tz[21], LevelLineRight, tz[21]);
    EllipseOutline({tx[21], ty[21]}, SectionRadius);
    EllipseOutline({tx[0], ty[0]}, CylinderRadius);
    Select(ThinPen(9));
    Dot(tx[21], ty[21], 2);
    Dot(tx[21], tz[21], 2);
}

void Step9() {
    const double centreLineSlope = (ty[21] - ty[0]) / (tx[21] - tx[0]);
    IntersectLineCircle(tx[0], ty[0], CylinderRadius, tx[21], ty[21], centreLineSlope);
    tx[40] = IsectBX;
    ty[40] = IsectBY;
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(tx[40], ty[40], 2);
}

void Step10() {
    Select(ThinPen(2));
    DrawLine(tx[40], ty[40], tx[40], tz[21]);
    Select(ThinPen(9));
    Dot(tx[40], tz[21], 2);
}

void Step11() {
    Pass(CoarseLevels, 20 * ScaleY, false);
    WhiteRectPx(0, 0, Trunc((400) * ScaleX) + 1, ScreenHeight);
    DrawFigure10_3();
    Select(ThinPen(9));
    Select(ColorBrush(9));
    for (int i = 2; i <= PassEnd - 2; i += 2) {
        Dot(PolyBuf[i], PolyBuf[i + 1], 2);
        Dot(PolyBuf[BranchB + i], PolyBuf[BranchB + i + 1], 2);
    }
    Dot(tx[40], tz[21], 2);
    Dot(tx[7], OriginY, 2);
    Dot(tx[8], OriginY, 2);
    Dot(tx[7], ty[7], 2);
    Dot(tx[8], ty[8], 2);
    LabelFont(16, 0, 0);
    FrontLevelLabels();
    PlanLevelLabels();
    ReleaseFont();
}

void Step12() {
    PolyBuf[0] = PolyBuf[BranchB] = Trunc(tx[40]);
    PolyBuf[1] = PolyBuf[BranchB + 1] = Trunc(tz[21]);
    Pass(FineLevels, 2 * ScaleY, true);
    WhiteRectPx(0, 0, Trunc((400) * ScaleX) + 1, ScreenHeight);
    DrawFigure10_3();
    Select(ThickPen(4));
    DrawPolyBuf(PassEnd / 2, 0);
    DrawPolyBuf(PassEnd / 2, BranchB);
    Pass(CoarseLevels, 20 * ScaleY, false);
    Select(ThinPen(4));
    Select(ColorBrush(14));
    for (int i = 0; i <= PassEnd - 2; i += 2) {
        Dot(PolyBuf[i], PolyBuf[i + 1], 2);
        Dot(PolyBuf[BranchB + i], PolyBuf[BranchB + i + 1], 2);
    }
    Dot(tx[7], OriginY, 2);
    Dot(tx[8], OriginY, 2);
}

void Step13() {
    Pass(FineLevels, 2 * ScaleY, true);
    const int end = PassEnd;
    const double leftGeneratorSlope = (tz[3] - OriginY) / (tx[3] - tx[5]);
    tz[1] = tz[3] + (tx[1] - tx[3]) * leftGeneratorSlope;
    tz[2] = tz[3] + (tx[2] - tx[3]) * leftGeneratorSlope;
    WhiteRectPx(0, 0, Trunc((420) * ScaleX) + 1, ScreenHeight);
    Select(ThinPen(0));
    CrossAtCentre(tx[0], ty[0], false);
    CrossAtCentre(tx[4], ty[4], false);
    ConeAndCylinderAxes();
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Dot(tx[3], ty[3], 2);
    DrawLine(tx[1], OriginY, tx[1], OriginY - 8 * ScaleY);
    Select(ThickPen(4));
    Path({{tx[1], OriginY - 8 * ScaleY}, {tx[1], tz[0]}, {tx[2], tz[0]}, {tx[2], OriginY - 58 * ScaleY}});
    EllipseOutline({tx[0], ty[0]}, CylinderRadius);
    EllipseOutline({tx[4], ty[4]}, BaseRadius);
    Path({{tx[1], tz[1]}, {tx[5], OriginY}, {tx[6], OriginY}, {tx[3], tz[3]}, {tx[2], tz[2]}});
    // The last ten stretches of the pass; on a client so tall that the
    // pass found fewer levels, as many as it found.
    const int from = std::max(2, end - 20);
    if (end > from) DrawPolyBuf((end - from) / 2, from);
    DrawPolyBuf(32, end + 136);
    Select(DashedPen(12));
    DrawLine(tx[2], OriginY, tx[2], OriginY - 58 * ScaleY);
    DrawLine(tx[2], tz[2], tx[1], tz[1]);
    Select(ThinPen(4));
    for (const auto& dash : HiddenDashes) DrawPolyBuf(dash[0], dash[1]);
    ApexFrontAndPlanLabels();
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13,
};

}  // namespace

void Illustration10_3() { RunStep(Steps); }
