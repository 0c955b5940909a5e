// Illustration 10.2: the line of intersection of a right circular cone and a
// cylinder whose axis is perpendicular to the front plane, by horizontal
// level planes.  A level plane cuts the cone in a parallel and the cylinder
// in two generators; ten planes are shown, three presses each, then the
// whole line from a dense sweep, plain and with its visibility in the plan.
#include "chapters/ch10/ch10.h"
#include "chapters/ch10/frame.h"
#include "kit/drawing.h"

#include <cmath>

using namespace ch10;

namespace {

// The level of the plane solved last, the spacing of the levels, the
// radius of the cone's parallel at that level and the half-width of the
// cylinder's section there.
double Level = 0;
double PlaneSpacing = 0;
double ConeParallelRadius = 0;
double CylinderHalfWidth = 0;

int StoredPoints = 0;

// Stretches of the dense line in PolyBuf.
constexpr int LeftFirst = 0;
constexpr int LeftSecond = 400;
constexpr int RightFirst = 800;
constexpr int RightSecond = 1000;
constexpr int LeftCount = 200;
constexpr int RightCount = 100;

void ApexFrontAndPlanLabels() {
    Label(tx[0], tz[0], -10, -26, "S''");
    Label(tx[0], ty[0], -18, 3, "S'");
}
void FrontEndLabels() {
    Label(tx[10], tz[10], 0, -26, "A''");
    Label(tx[11], tz[11], 11, -7, "B''");
}
void FinalPlanLabels() {
    Label(tx[10], ty[0], 2, 2, "A'");
    Label(tx[11], ty[0], -18, 2, "B'");
}
void LabelB() {
    LabelFont(20, 0, 3);
    Label(tx[11], tz[11], 11, -7, "B''");
    ReleaseFont();
}

// The cone's parallel and the cylinder's section at the level Level.
void CommonSection() {
    const double h = Level;
    tx[4] = (h - tz[0]) / LeftGeneratorSlope + tx[0];
    tx[5] = (h - tz[0]) / RightGeneratorSlope + tx[0];
    tx[6] = (tx[4] + tx[5]) / 2;
    ConeParallelRadius = std::fabs(tx[4] - tx[5]) / 2;
    CylinderHalfWidth = tz[3] + SurfaceRadius == h ? 0 : ClampedRoot(SurfaceRadius * SurfaceRadius - (tz[3] - h) * (tz[3] - h));
}

// The right section line's points at the level solved last.
void RightPoints() {
    ty[17] = ty[0] - ClampedRoot(ConeParallelRadius * ConeParallelRadius - (tx[8] - tx[6]) * (tx[8] - tx[6]));
    ty[18] = 2 * ty[0] - ty[17];
}

double PlaneLevel(int j, double previous) {
    switch (j) {
    case 0: return tz[3];
    case 1: return tz[3] + SurfaceRadius;
    case 2: return tz[10] + 5 * ScaleY;
    case 3: return tz[10] + PlaneSpacing;
    case 4: return previous + PlaneSpacing;
    case 5: return tz[3] + 1.8 * PlaneSpacing;
    case 6:
    case 7: return previous + PlaneSpacing;
    default: return previous + 0.5 * PlaneSpacing;
    }
}

void SampleSectionLine() {
    PlaneSpacing = std::fabs(tz[10] - tz[3] - SurfaceRadius) / 200;
    Level = tz[10];
    // The last sample of each run lies on the lowest generator, where the
    // section has no real width; it is never drawn, so it is not computed.
    for (int k = 0; k < LeftCount - 1; ++k) {
        Level += PlaneSpacing;
        SolveLevelPlaneLeft10_2();
        PolyBuf[LeftFirst + 2 * k] = Trunc(tx[7]);
        PolyBuf[LeftFirst + 2 * k + 1] = Trunc(ty[7]);
        PolyBuf[LeftSecond + 2 * k] = Trunc(tx[7]);
        PolyBuf[LeftSecond + 2 * k + 1] = Trunc(ty[8]);
    }
    PlaneSpacing = std::fabs(tz[11] - tz[3] - SurfaceRadius) / 100;
    Level = tz[11];
    for (int k = 0; k < RightCount - 1; ++k) {
        Level += PlaneSpacing;
        SolveLevelPlaneRight10_2();
        PolyBuf[RightFirst + 2 * k] = Trunc(tx[8]);
        PolyBuf[RightFirst + 2 * k + 1] = Trunc(ty[17]);
        PolyBuf[RightSecond + 2 * k] = Trunc(tx[8]);
        PolyBuf[RightSecond + 2 * k + 1] = Trunc(ty[18]);
    }
}

// Joining polylines 1-4: the plan of the line, closed through the points D.
// Polylines 1 and 2 switch to pen `lowerPen` at sample `split`.
void LeftBranch(int base, Pen upperPen, Pen lowerPen, int split) {
    Select(upperPen);
    DrawLine(tx[10], ty[0], SampleX10(base, 0), SampleY10(base, 0));
    SampleRun10(base, 1, split, false, 0, 0, true);
    Select(lowerPen);
    SampleRun10(base, split, 198, false, 0, 0, true);
}
void RightBranch(int base, int d, int leftBase) {
    DrawLine(tx[11], ty[0], SampleX10(base, 0), SampleY10(base, 0));
    SampleRun10(base, 1, 98, false, 0, 0, true);
    PathTo(PixelPt(QuadPts[d].x, QuadPts[d].y));
    PathTo({SampleX10(leftBase, 198), SampleY10(leftBase, 198)});
}

const TextLine PageLines[] = {
    {475, 50, "Пересекая круговой конус и цилиндр"},
    {450, 73, "горизонтальными  плоскостями  уров-"},
    {450, 96, "ня,  получают  на  плане  окружности"},
    {450, 119, "(сечения  конуса)  и  прямые  линии"},
    {450, 142, "(сечения  цилиндра)."},
    {475, 165, "Соответственно,  точки  пересече-"},
    {450, 188, "ния  линий  уровня  конуса  с  линия-"},
    {450, 211, "ми  уровня  цилиндра  дают  точки"},
    {450, 234, "искомой  линии  пересечения  по-"},
    {450, 257, "верхностей."},
};
const PageDescription Page = {.height = LargeBody10,
                              .colour = BlackText,
                              .lines = PageLines,
                              .title = {503, 20, "Способ плоскостей уровня", 24, BlueText},
                              .setsTextFontHeight = true};
MORLIN_PAGE("10.2", Page);

}  // namespace

void Text10_2Page1() { PrintPage(Page); }

void SolveLevelPlaneLeft10_2() {
    CommonSection();
    tx[7] = tx[3] - CylinderHalfWidth;
    tx[8] = tx[3] + CylinderHalfWidth;
    ty[7] = ty[0] - ClampedRoot(ConeParallelRadius * ConeParallelRadius - (tx[7] - tx[6]) * (tx[7] - tx[6]));
    ty[8] = 2 * ty[0] - ty[7];
}

void SolveLevelPlaneRight10_2() {
    CommonSection();
    tx[8] = tx[3] + CylinderHalfWidth;
    RightPoints();
}

void DrawFigure10_2(int mode) {
    Select(AxisPen);
    DrawLine(tx[0], OriginY + 5 * ScaleX, tx[0], tz[0] - 10 * ScaleX);
    DrawLine(tx[0], ty[0] - ConeRadius - 5 * ScaleX, tx[0], ty[0] + ConeRadius + 5 * ScaleX);
    DrawLine(tx[3] - SurfaceRadius - 8 * ScaleX, tz[3], tx[3] + SurfaceRadius + 10 * ScaleX, tz[3]);
    DrawLine(tx[1] - 8 * ScaleX, ty[0], tx[2] + 10 * ScaleX, ty[0]);
    DrawLine(tx[3], tz[3] - SurfaceRadius - 8 * ScaleX, tx[3], tz[3] + SurfaceRadius + 8 * ScaleX);
    DrawLine(tx[3], ty[3] - AnswerTop - 5 * ScaleX, tx[3], ty[3] + AnswerTop + 5 * ScaleX);
    const double left = tx[3] - SurfaceRadius, right = tx[3] + SurfaceRadius;
    const double top = ty[3] - AnswerTop, bottom = ty[3] + AnswerTop;
    Select(ThickPen(4));
    if (mode == 0) {
        DrawLine(tx[0], tz[0], tx[1], OriginY);
        DrawLine(tx[0], tz[0], tx[2], OriginY);
        DrawLine(tx[1], OriginY, tx[2], OriginY);
        EllipseOutline({tx[3], tz[3]}, SurfaceRadius);
        Path({{left, top}, {left, bottom}, {right, bottom}, {right, top}, {left, top}});
        EllipseOutline({tx[0], ty[0]}, ConeRadius);
    } else {
        const double cx = QuadPts[0].x;
        ty[20] = ty[0] - ClampedRoot(ConeRadius * ConeRadius - (tx[0] - cx) * (tx[0] - cx));
        ty[21] = 2 * ty[0] - ty[20];
        // The slopes from the base centre to the points where the base
        // meets the plan line of the cylinder's outline through C.
        const double baseSlopeNear = (ty[20] - ty[0]) / (cx - tx[0]);
        const double baseSlopeMirror = (ty[21] - ty[0]) / (cx - tx[0]);
        DrawLine(tx[0], tz[0], tx[1], OriginY);
        Path({{tx[0], tz[0]}, {tx[2], OriginY}, {tx[1], OriginY}});
        EllipseOutline({tx[3], tz[3]}, SurfaceRadius);
        Path({PixelPt(QuadPts[0].x, QuadPts[0].y), {left, top}, {right, top}, {right, bottom}, {left, bottom},
              PixelPt(QuadPts[1].x, QuadPts[1].y)});
        DrawCircleArcBetweenSlopes(tx[0], ty[0], ConeRadius, baseSlopeNear, baseSlopeMirror, 3);
        Select(DashedPen(12));
        DrawLine(QuadPts[0].x, QuadPts[0].y, QuadPts[1].x, QuadPts[1].y);
        DrawCircleArcBetweenSlopes(tx[0], ty[0], ConeRadius, baseSlopeMirror, baseSlopeNear, 3);
    }
    Select(ThinPen(4));
    Select(ColorBrush(4));
    DrawCircle(tx[0], ty[0], 2 * ScaleY);
}

namespace {

void Step0() {
    SetCaption("10.2  Конус  и  цилиндр");
    OriginY = 260 * ScaleY;
    PlaceConeAndContourPoints();
    AnswerTop = ConeRadius + 10 * ScaleY;
    StoredPoints = 0;
    DrawFigure10_2(0);
    SelectTextColour(BlackText);
    LabelFont(20, 0, 3);
    ApexFrontAndPlanLabels();
    ReleaseFont();
    Text10_2Page1();
}

void Step1() {
    RedDot({tx[10], tz[10]});
    RedDot({tx[11], tz[11]});
    LabelFont(20, 0, 3);
    FrontEndLabels();
    ReleaseFont();
}

void Step2() {
    Select(EmeraldPen);
    DrawLine(tx[10], tz[10], tx[10], ty[0]);
    DrawLine(tx[11], tz[11], tx[11], ty[0]);
    Select(ThinPen(9));
    ContourPointDots();
    LabelFont(20, 0, 3);
    Label(tx[10], ty[0], -5, 3, "A'");
    Label(tx[11], ty[0], -10, 3, "B'");
    ReleaseFont();
}

void Step3() {
    WipeEndLinks();
    Select(ThinPen(9));
    ContourPointDots();
}

void Steps4To33() {
    const int step = StepIndex;
    const int j = (step - 4) / 3;
    const double h = Level;
    switch ((step - 4) % 3) {
    case 0: {
        // The planes below the cylinder's axis take their offsets in the
        // radius's unit, so that they stay above its lowest generator.
        if (j == 3) PlaneSpacing = 20 * ScaleY;
        if (j == 5) PlaneSpacing = 20 * ScaleX;
        Level = PlaneLevel(j, Level);
        SolveLevelPlaneLeft10_2();
        if (j == 9) RightPoints();
        const double level = Level;
        QuadPts[2 * j] = {Trunc(tx[7]), Trunc(ty[7])};
        QuadPts[2 * j + 1] = {Trunc(tx[7]), Trunc(ty[8])};
        StoredPoints = 2 * (j + 1);
        if (j == 9) {
            QuadPts[20] = {Trunc(tx[8]), Trunc(ty[17])};
            QuadPts[21] = {Trunc(tx[8]), Trunc(ty[18])};
            StoredPoints = 20;
        }
        const double top = ty[0] - AnswerTop, bottom = ty[0] + AnswerTop;
        Select(EmeraldPen);
        DrawLine(tx[4], level, tx[4], ty[0]);
        DrawLine(tx[8], level, tx[8], top);
        Select(PaleGreenPen);
        Select(PaleGreenBrush);
        DrawRectangle(Trunc(tx[7]), Trunc(top), Trunc(tx[8]), Trunc(bottom));
        DrawCircle(tx[6], ty[0], ConeParallelRadius);
        DrawLine(tx[7], top, tx[7], bottom);
        DrawLine(tx[8], top, tx[8], bottom);
        DrawFigure10_2(0);
        Select(ThickPen(6));
        DrawLine(tx[1], level, tx[3] + SurfaceRadius + 20 * ScaleX, level);
        EllipseOutline({tx[6], ty[0]}, ConeParallelRadius);
        DrawLine(tx[7], top, tx[7], bottom);
        DrawLine(tx[8], top, tx[8], bottom);
        Select(ThinPen(9));
        Select(ColorBrush(9));
        SectionPointDots(StoredPoints - 2);
        Dot(tx[4], level, FloatScaled{3});
        Dot(tx[8], level, FloatScaled{3});
        Dot(tx[10], ty[0], FloatScaled{3});
        Dot(tx[11], ty[0], FloatScaled{3});
        Dot(tx[10], tz[10], FloatScaled{3});
        Dot(tx[11], tz[11], FloatScaled{3});
        LabelB();
        break;
    }
    case 1: {
        const double x = QuadPts[StoredPoints - 1].x;
        Dot(x, ty[7], FloatScaled{3});
        Dot(x, ty[8], FloatScaled{3});
        if (StoredPoints == 20) {
            Dot(tx[8], ty[17], FloatScaled{3});
            Dot(tx[8], ty[18], FloatScaled{3});
        }
        break;
    }
    default:
        Select(ThickPen(14));
        Select(ColorBrush(14));
        DrawRectangle(Trunc(tx[3] - SurfaceRadius), Trunc(ty[0] - AnswerTop), Trunc(tx[3] + SurfaceRadius), Trunc(ty[0] + AnswerTop));
        DrawCircle(tx[6], ty[0], ConeParallelRadius);
        DrawLine(tx[4], h, tx[4], ty[0]);
        DrawLine(tx[8], h, tx[8], ty[0] - AnswerTop);
        DrawLine(tx[1], h, tx[3] + SurfaceRadius + 20 * ScaleX, h);
        Select(ThinPen(14));
        Dot(tx[4], h, FloatScaled{3});
        Dot(tx[8], h, FloatScaled{3});
        DrawFigure10_2(0);
        if (StoredPoints == 20) StoredPoints = 22;
        Select(ThinPen(9));
        Select(ColorBrush(9));
        SectionPointDots(StoredPoints);
        ContourPointDots();
        LabelB();
        break;
    }
}

void Steps34To35() {
    const int step = StepIndex;
    if (step == 34) SampleSectionLine();
    WhiteRectPx(0, 0, 400 * ScaleX, ScreenHeight);
    DrawFigure10_2(step == 34 ? 0 : 1);
    if (step == 34) {
        Select(ThickPen(4));
        LeftBranch(LeftFirst, ThickPen(4), ThickPen(4), 198);
        LeftBranch(LeftSecond, ThickPen(4), ThickPen(4), 198);
        RightBranch(RightFirst, 2, LeftFirst);
        RightBranch(RightSecond, 3, LeftSecond);
        Select(ThinPen(4));
        Select(ColorBrush(14));
    } else {
        LeftBranch(LeftFirst, ThickPen(4), ThinPen(4), 96);
        LeftBranch(LeftSecond, ThickPen(4), ThinPen(4), 96);
        Select(ThinPen(4));
        RightBranch(RightFirst, 2, LeftFirst);
        RightBranch(RightSecond, 3, LeftSecond);
        Select(ThinPen(14));
        Select(ColorBrush(14));
        const int gaps[][2] = {{LeftFirst, 198},  {LeftSecond, 198}, {RightFirst, 90},  {RightFirst, 60},
                               {RightFirst, 20},  {RightFirst, 1},   {RightSecond, 90}, {RightSecond, 60},
                               {RightSecond, 23}, {RightSecond, 3}};
        for (const auto& g : gaps) DrawCircle(SampleX10(g[0], g[1]), SampleY10(g[0], g[1]), 4 * ScaleY);
        Select(ThinPen(4));
    }
    SectionPointDots(22);
    ContourPointDots();
    if (step == 35) {
        Dot(QuadPts[0].x + 1 * ScaleX, tz[3], FloatScaled{3});
        Dot(QuadPts[2].x, tz[3] + SurfaceRadius - 1 * ScaleY, FloatScaled{3});
    }
    LabelFont(20, 0, 3);
    ApexFrontAndPlanLabels();
    FrontEndLabels();
    FinalPlanLabels();
    if (step == 35) {
        const double x112 = SampleX10(LeftFirst, 112);
        const double y112 = SampleY10(LeftFirst, 112);
        Label(QuadPts[0].x, tz[3], -24, 2, "C''");
        Label(x112, y112, -24, 2, "C'");
        Label(x112, 2 * ty[0] - y112, -24, -24, "C'");
        Label(QuadPts[2].x, tz[3] + SurfaceRadius, 5, -22, "D''");
        Label(QuadPts[2].x, QuadPts[2].y, -20, 3, "D'");
        Label(QuadPts[3].x, QuadPts[3].y, -20, -15, "D'");
        ReleaseFont();
        Select(ThinPen(0));
        DrawLine(x112 - 24 * ScaleX, y112 + 2 * ScaleY, x112 - 9 * ScaleX, y112 + 2 * ScaleY);
        DrawLine(QuadPts[2].x - 20 * ScaleX, QuadPts[2].y + 3 * ScaleY, QuadPts[2].x - 5 * ScaleX,
                 QuadPts[2].y + 3 * ScaleY);
    } else {
        ReleaseFont();
    }
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Steps4To33, Steps4To33,
    Steps4To33, Steps4To33, Steps4To33, Steps4To33, Steps4To33, Steps4To33,
    Steps4To33, Steps4To33, Steps4To33, Steps4To33, Steps4To33, Steps4To33,
    Steps4To33, Steps4To33, Steps4To33, Steps4To33, Steps4To33, Steps4To33,
    Steps4To33, Steps4To33, Steps4To33, Steps4To33, Steps4To33, Steps4To33,
    Steps4To33, Steps4To33, Steps4To33, Steps4To33, Steps34To35, Steps34To35
};

}  // namespace

void Illustration10_2() { RunStep(Steps); }
