// Illustration 2.12: any segment AB can be put into a projecting plane, one
// trace taken along a projection of the segment and the other perpendicular
// to the axis: a frontally projecting plane (steps 0-6), a horizontally
// projecting one (steps 7-13), and a horizontal level plane for a horizontal
// segment (steps 14-19).  In each variant the segment then moves step by
// step and stays in the same plane.
#include "chapters/ch02/ch02_part2.h"
#include "kit/drawing.h"

namespace {

// The point table: the point of the axis where the plane's traces meet
// (only its x), the segment AB and the far end of the trace drawn along a
// projection of AB (f'' of the frontally projecting plane, h' of the
// horizontally projecting one).
enum : int { TracesMeet, A, B, TraceEnd };


// The slope of AB's front view, the frontal trace of the frontally
// projecting plane through it.
double SlopeOfABFront;


enum TraceSet { NoTraces, FrontalSet, HorizontalSet, LevelSet };

// Markers of the projections in the thin dark blue pen and the brush in
// force (the white one of the last clearing).
void MarksF() {
    Select(ThinPen(DarkBlue));
    Dot(tx[A], tz[A], 3);
    Dot(tx[B], tz[B], 3);
}
void MarksH() {
    Select(ThinPen(DarkBlue));
    Dot(tx[A], ty[A], 3);
    Dot(tx[B], ty[B], 3);
}

void TraceLines(TraceSet set) {
    Select(ThickPen(Red));
    switch (set) {
    case FrontalSet:
        Path({{tx[A], tz[A]}, {tx[TracesMeet], OriginY}, {tx[TracesMeet], OriginY + 250 * Sy()}});
        DrawLine(tx[B], tz[B], tx[TraceEnd], tz[TraceEnd]);
        break;
    case HorizontalSet:
        Path({{tx[A], ty[A]}, {tx[TracesMeet], OriginY}, PixelPt(Trunc(tx[TracesMeet]), DevY(30))});
        DrawLine(tx[B], ty[B], tx[TraceEnd], ty[TraceEnd]);
        break;
    case LevelSet:
        DrawLine(tx[A], tz[A], 0, tz[A]);
        DrawLine(tx[B], tz[B], 400 * Sx(), tz[B]);
        break;
    case NoTraces: break;
    }
}

void LabelTraceSet(TraceSet set) {
    SelectTextColour(BlackText);
    switch (set) {
    case FrontalSet:
        Labels(22, Italic, {{tx[TraceEnd], tz[TraceEnd], 5, -2, "f ''"}});
        Labels(15, Regular, {{tx[TraceEnd], tz[TraceEnd], 12, 8, "0"}});
        break;
    case HorizontalSet:
        Labels(22, Italic, {{tx[TraceEnd], ty[TraceEnd], 11, -10, "h'"}});
        Labels(15, Regular, {{tx[TraceEnd], ty[TraceEnd], 23, 0, "0"}});
        break;
    case LevelSet:
        Labels(22, Italic, {{355 * Sx(), tz[A], 0, -27, "f ''"}});
        Labels(15, Regular, {{362 * Sx(), tz[A], 0, -17, "0"}});
        break;
    case NoTraces: break;
    }
}

// The axis, both projections of AB with their links, markers and labels,
// and the traces of a set between the links and the markers.
void BasePicture(TraceSet set, bool levelLabels) {
    ProjectionAxis(400 * Sx(), AxisPen);
    Select(SegmentPen);
    DrawLine(tx[A], ty[A], tx[B], ty[B]);
    DrawLine(tx[A], tz[A], tx[B], tz[B]);
    Select(LinkPen);
    TwoViewLink(A);
    TwoViewLink(B);
    TraceLines(set);
    MarksH();
    MarksF();
    SelectTextColour(BlackText);
    if (levelLabels) {
        Labels(21, Italic,
               {{tx[A], ty[A], 8, -20, "A'"},
                {tx[B], ty[B], 8, -20, "B'"},
                {tx[A], tz[A], -2, -23, "A''"},
                {tx[B], tz[B], -2, -23, "B''"}});
    } else {
        Labels(21, Italic,
               {{tx[A], ty[A], 8, -20, "A'"},
                {tx[B], ty[B], 8, -20, "B'"},
                {tx[A], tz[A], 8, -7, "A''"},
                {tx[B], tz[B], 7, -6, "B''"}});
    }
    LabelTraceSet(set);
}

// clang-format off
const TextLine Page1Lines[] = {
    {467, 220, "Любой отрезок (общего или частного"},
    {440, 240, "положения)  можно поместить в проеци-"},
    {440, 260, "рующую плоскость. Для этого достаточ-"},
    {440, 280, "но один след плоскости взять совпадаю-"},
    {440, 300, "щим с проекцией отрезка, а второй след"},
    {440, 320, "направить перпендикулярно оси  X."},
};
// clang-format on
const TextLine Page2Lines[] = {
    {467, 345, "Любой отрезок  частного  положения"},
    {440, 365, "можно  поместить  в  плоскость   уровня"},
    {440, 385, "(плоскость уровня является дважды про-"},
    {440, 405, "ецирующей)."},
};

const PageDescription Page1 = {.height = LargePageBody2,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.12", Page1);

const PageBlock Page2Runs[] = {
    {.height = LargePageBody2, .colour = BlackText, .lines = Page2Lines},
};
const PageDescription Page2 = {.height = LargePageBody2,
                               .colour = GreyText,
                               .lines = Page1Lines,
                               .runs = Page2Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.12", Page2);

// The segment AB in both views, no traces yet.
void GivenSegment() {
    SetCaption("    2.12  Отрезок  в  проецирующей  плоскости");
    OriginY = 260 * Sy();
    StoreViewPoint(A, 100, 360, 210);
    StoreViewPoint(B, 200, 410, 80);
    SlopeOfABFront = (tz[B] - tz[A]) / (tx[B] - tx[A]);
    SelectTextColour(BlackText);
    BasePicture(NoTraces, false);
    Text2_12Page1();
}

// The frontally projecting plane through AB: its traces.
void FrontalPlaneTraces() {
    tx[TracesMeet] = tx[A] + (OriginY - tz[A]) / SlopeOfABFront;
    tx[TraceEnd] = tx[B] + 50 * Sx();
    tz[TraceEnd] = tz[A] + (tx[TraceEnd] - tx[A]) * SlopeOfABFront;
    TraceLines(FrontalSet);
    LabelTraceSet(FrontalSet);
    MarksF();
}

// Steps 2-6: AB turned within that plane, redrawn with its traces.
void TurnInFrontalPlane() {
    ty[A] -= 10 * Sy();
    ty[B] += 10 * Sy();
    DrawRectangle(ThinPen(White), ColorBrush(White), 0, 0, DevX(400), ScreenHeight);
    BasePicture(FrontalSet, false);
}

// The given segment again, for the horizontally projecting plane.
void GivenSegmentAgain() {
    ClearScreen();
    BasePicture(NoTraces, false);
    Text2_12Page1();
}

// The horizontally projecting plane through AB: its traces.
void HorizontalPlaneTraces() {
    const double abPlan = (ty[B] - ty[A]) / (tx[B] - tx[A]);
    tx[TracesMeet] = tx[A] + (OriginY - ty[A]) / abPlan;
    tx[TraceEnd] = tx[B] + 50 * Sx();
    ty[TraceEnd] = ty[A] + (tx[TraceEnd] - tx[A]) * abPlan;
    TraceLines(HorizontalSet);
    LabelTraceSet(HorizontalSet);
    MarksH();
    MarksF();
}

// Steps 9-13: AB turned within that plane, redrawn with its traces.
void TurnInHorizontalPlane() {
    tz[A] -= 10 * Sy();
    tz[B] += 5 * Sy();
    DrawRectangle(ThinPen(White), ColorBrush(White), 0, 0, DevX(400), ScreenHeight);
    BasePicture(HorizontalSet, false);
}

// A level segment (a horizontal line) in its plane of level.
void LevelSegment() {
    StoreViewPoint(A, 100, 330, 180);
    StoreViewPoint(B, 280, 440, 180);
    DrawRectangle(ThinPen(White), ColorBrush(White), 0, 0, DevX(400), ScreenHeight);
    BasePicture(NoTraces, true);
    Text2_12Page2();
}

// The frontal trace of the plane of level.
void LevelPlaneTraces() {
    TraceLines(LevelSet);
    LabelTraceSet(LevelSet);
    MarksF();
}

// Steps 16-19: the level segment moved within its plane.
void MoveInLevelPlane() {
    tx[A] += 10 * Sx();
    ty[A] -= 3 * Sy();
    DrawRectangle(ThinPen(White), ColorBrush(White), 0, 0, DevX(400), ScreenHeight);
    BasePicture(LevelSet, true);
}

// clang-format off
const StepRoutine Steps[] = {
    GivenSegment, FrontalPlaneTraces, TurnInFrontalPlane, TurnInFrontalPlane, TurnInFrontalPlane,
    TurnInFrontalPlane, TurnInFrontalPlane, GivenSegmentAgain, HorizontalPlaneTraces,
    TurnInHorizontalPlane, TurnInHorizontalPlane, TurnInHorizontalPlane, TurnInHorizontalPlane,
    TurnInHorizontalPlane, LevelSegment, LevelPlaneTraces, MoveInLevelPlane, MoveInLevelPlane,
    MoveInLevelPlane, MoveInLevelPlane,
};
// clang-format on

}  // namespace

void Text2_12Page1() { PrintPage(Page1); }
void Text2_12Page2() { PrintPage(Page2); }

void Card2_12() {
    if (!CardShown(12)) return;
    DrawCardFrame(3, 2);
    TextAt(DevX(534), Trunc(552 * Sy() - ScrollPixels), "2.12  Отрезок  в  проецирующей");
    TextAt(DevX(690), Trunc(569 * Sy() - ScrollPixels), "плоскости");
    Select(ColorBrush(White));
    Select(CardThickPen2(12));
    static const CardSegment Segments[] = {{615, 591, 660, 627}, {615, 705, 660, 645}};
    DrawCardSegments(Segments);
    Select(CardThinPen2(12));
    static const CardSegment Axis[] = {{535, 635, 767, 635}};
    DrawCardSegments(Axis);
    Path({{595 * Sx(), CardY2(575)}, {670 * Sx(), CardY2(635)}, PixelPt(DevX(670), Trunc(CardY2(712)))});
    static const CardDisc Discs[] = {{615, 591, 2}, {660, 627, 2}, {615, 705, 2}, {660, 645, 2}};
    DrawCardDiscs(Discs);
}

void Illustration2_12() { RunStep(Steps); }
