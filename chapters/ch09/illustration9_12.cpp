// Illustration 9.12: the section of a closed torus by a frontal-projecting
// plane, in the frontal, profile and horizontal views, with its true shape.
// The characteristic points 1-4 and the general points 5 and 6 are found
// with the parallels of the torus through them; the true shape is laid out
// by plane-parallel displacement onto a horizontal axis; then the curves
// are traced densely and the section is filled.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// The closed torus, device pixels: its axis x, the frontal view's centre
// height and the horizontal view's centre y; its meridian two arcs of
// ArcRadius about LeftArcX and RightArcX, from the ground line (which they
// meet at BaseLeftX and BaseRightX, at slope ArcBaseSlope) to the top (at
// slope ArcTopSlope); the equator's radius, OuterLeftX its leftmost x, and
// the radius of the bottom circle.  The profile view repeats the frontal
// one ProfileShift to the right.
double AxisX, FrontCentreY, PlanCentreY, ArcRadius, LeftArcX, RightArcX, BaseLeftX, BaseRightX;
double ArcBaseSlope, ArcTopSlope, OuterRadius, OuterLeftX, BottomRadius, ProfileShift;
double ProfileLeftArcX, ProfileRightArcX, ProfileBaseLeftX, ProfileBaseRightX;
// The plane's frontal trace from (TraceLowX, TraceLowY) to (TraceHighX,
// TraceHighY), and its slope.
double TraceLowX, TraceLowY, TraceHighX, TraceHighY, TraceSlope;
// The parallel of the last general point: its radius and the slope from the
// centre to the ends of the arc drawn of it.
double ParallelRadius, ParallelArcSlope;
// The true shape's axis: from TrueStartX (point 1) to TrueEndX (point 2),
// TrueLength long.
double TrueStartX, TrueEndX, TrueLength;
// The section's two halves in the horizontal, the profile and the true
// view, 81 points each from point 1 to point 2, whole device pixels.
POINT SectionCurves[6][81];

const TextLine Page1Lines[] = {
    {540, 20, "Построить  проекции  сечения"},
    {525, 40, "тора  и  его  натуральный  вид."},
};
const TextLine Page2Lines[] = {
    {550, 80, "Используем  характерные"},
    {541, 100, "точки  и  параллели  закры-"},
    {540, 120, "того  тора.  Натуральный  вид"},
    {540, 140, "сечения  найден  плоскопарал-"},
    {540, 160, "лельным  перемещением."},
};

double SigmaY(double x) { return TraceLowY + TraceSlope * (x - TraceLowX); }
void Labels16(std::initializer_list<OffsetLabel> labels) {
    SelectTextColour(BlackText);
    Labels(16, 0, 0, labels);
}
void Subs14(std::initializer_list<OffsetLabel> labels) {
    SelectTextColour(BlackText);
    Labels(14, 0, 0, labels);
}
// A label in normal 16 at (x, y) + (dx, dy) with a bar along its top from
// dx to bx (design offsets).
void BarredIndex(double x, double y, double dx, double dy, double bx, const char* text) {
    Labels16({{x, y, dx, dy, text}});
    Line(ThinPen(0), x + dx * ScaleX, y + dy * ScaleY, x + bx * ScaleX, y + dy * ScaleY);
}

void MeridianArcs(double left, double right) {
    DrawCircleArcBetweenSlopes(left, FrontCentreY, ArcRadius, ArcTopSlope, ArcBaseSlope, SecondToSecond);
    DrawCircleArcBetweenSlopes(right, FrontCentreY, ArcRadius, -ArcBaseSlope, -ArcTopSlope, FirstToFirst);
}
void TorusOutline() {
    Select(ThickPen(4));
    MeridianArcs(LeftArcX, RightArcX);
    DrawLine(BaseLeftX, OriginY, BaseRightX, OriginY);
    EllipseOutline({AxisX, PlanCentreY}, OuterRadius);
    MeridianArcs(ProfileLeftArcX, ProfileRightArcX);
    DrawLine(ProfileBaseLeftX, OriginY, ProfileBaseRightX, OriginY);
    DrawLine(TraceLowX, TraceLowY, TraceHighX, TraceHighY);
}
void TorusCentreLines() {
    Select(DashDotPen(0));
    DrawLine(AxisX, AnswerTop - 5 * ScaleY, AxisX, OriginY + 5 * ScaleY);
    DrawLine(OuterLeftX - 5 * ScaleX, FrontCentreY, BaseRightX + 15 * ScaleX, FrontCentreY);
    DrawLine(AxisX, PlanCentreY - OuterRadius - 5 * ScaleY, AxisX, PlanCentreY + OuterRadius + 5 * ScaleY);
    DrawLine(OuterLeftX - 5 * ScaleX, PlanCentreY, BaseRightX + 15 * ScaleX, PlanCentreY);
    DrawLine(OriginX, AnswerTop - 5 * ScaleY, OriginX, OriginY + 5 * ScaleY);
    DrawLine(ProfileBaseLeftX - 15 * ScaleX, FrontCentreY, ProfileBaseRightX + 15 * ScaleX, FrontCentreY);
}
void BottomCircle() {
    Select(DashedPen(12));
    EllipseOutline({AxisX, PlanCentreY}, BottomRadius);
}
void PlaneLabel() {
    SelectTextColour(BlackText);
    Labels(23, 1, 0, {{TraceHighX, TraceHighY, -20, -20, "S"}});
    Labels(20, 0, 0, {{TraceHighX, TraceHighY, -8, -19, "''"}});
}

// A general point at the fraction t along the trace from its lower end:
// the point (p), its parallel's left end, the horizontal pair (back, front)
// in ty[q], ty[q + 1] and the profile pair (back, front) in tx[q], tx[q + 1].
void GeneralPoint(int p, double t) {
    tx[p] = TraceLowX + t * (TraceHighX - TraceLowX);
    tz[p] = TraceLowY + t * (TraceHighY - TraceLowY);
    const Crossings onCircle = IntersectLineCircle(LeftArcX, FrontCentreY, ArcRadius, 0, tz[p], 0);
    tx[p + 1] = onCircle.a.x;
    ParallelRadius = AxisX - tx[p + 1];
    const double halfChord = HalfChordAt(ParallelRadius, tx[p] - AxisX);
    ty[p + 2] = PlanCentreY - halfChord;
    ty[p + 3] = PlanCentreY + halfChord;
    tx[p + 2] = OriginX - halfChord;
    tx[p + 3] = OriginX + halfChord;
    const double arcEndX = (tx[p] + AxisX) / 2;
    const double arcEndY = (ty[p + 2] + PlanCentreY - OuterRadius) / 2;
    ParallelArcSlope = (arcEndY - PlanCentreY) / (arcEndX - AxisX);
}
void PartialParallel() { DrawCircleArcBetweenSlopes(AxisX, PlanCentreY, ParallelRadius, -ParallelArcSlope, ParallelArcSlope, FirstToFirst); }
// The chords of a general point p in the profile and the horizontal view,
// and its five dots.
void GeneralChordsAndDots(int p) {
    Select(ThinPen(9));
    Select(ColorBrush(9));
    DrawLine(tx[p + 2], tz[p], tx[p + 3], tz[p]);
    DrawLine(tx[p], ty[p + 2], tx[p], ty[p + 3]);
    Dot(tx[p], tz[p], FloatScaled{3});
    Dot(tx[p], ty[p + 2], FloatScaled{3});
    Dot(tx[p], ty[p + 3], FloatScaled{3});
    Dot(tx[p + 2], tz[p], FloatScaled{3});
    Dot(tx[p + 3], tz[p], FloatScaled{3});
}

double TrueX(double x) { return TrueStartX + (x - tx[0]) * TrueLength / (tx[1] - tx[0]); }

// The link lines of a horizontal pair to the true shape's axis point.
void TrueLinks(double x, double tX, double yFront, double yBack, double right, double left) {
    for (double y : {yFront, yBack}) {
        DrawLine(x, y, x + right * ScaleX, y);
        DrawLine(tX, y, tX - left * ScaleX, y);
    }
}

}  // namespace

namespace {
const PageDescription Page1 = {.height = SurfaceBody, .colour = BlackText, .lines = Page1Lines, .setsTextFontHeight = true};
MORLIN_PAGE("9.12", Page1);
const PageDescription Page2 = {.height = SurfaceBody, .colour = BlackText, .lines = Page2Lines, .setsTextFontHeight = true};
MORLIN_PAGE("9.12", Page2);
}  // namespace

void Text9_12Page1() { PrintPage(Page1); }
void Text9_12Page2() { PrintPage(Page2); }

namespace {

void Step0() {
    SetCaption("    9.12  Пересечь  тор  плоскостью");
    OriginY = 250 * ScaleY;
    FrontCentreY = OriginY - 50 * ScaleY;
    AnswerTop = OriginY - 230 * ScaleY;
    AxisX = 145 * ScaleX;
    OuterLeftX = AxisX - 120 * ScaleX;
    const double topChord = (AnswerTop - FrontCentreY) / (AxisX - OuterLeftX);
    const Pt meet = IntersectLines((OuterLeftX + AxisX) / 2, (AnswerTop + FrontCentreY) / 2, -1 / topChord, 0, FrontCentreY, 0);
    LeftArcX = meet.x;
    ArcRadius = LeftArcX - OuterLeftX;
    RightArcX = 2 * AxisX - LeftArcX;
    const Crossings onCircle = IntersectLineCircle(LeftArcX, FrontCentreY, ArcRadius, 0, OriginY, 0);
    BaseLeftX = onCircle.a.x;
    BaseRightX = 2 * AxisX - BaseLeftX;
    ArcBaseSlope = (OriginY - FrontCentreY) / (BaseLeftX - LeftArcX);
    ArcTopSlope = (AnswerTop - FrontCentreY) / (AxisX - LeftArcX);
    OuterRadius = AxisX - OuterLeftX;
    BottomRadius = AxisX - BaseLeftX;
    const double viewGap = 160 * ScaleY;
    PlanCentreY = OriginY + viewGap;
    ProfileShift = 260 * ScaleX;
    ProfileLeftArcX = LeftArcX + ProfileShift;
    ProfileRightArcX = RightArcX + ProfileShift;
    ProfileBaseLeftX = BaseLeftX + ProfileShift;
    ProfileBaseRightX = BaseRightX + ProfileShift;
    OriginX = AxisX + ProfileShift;
    TraceLowX = OuterLeftX - 10 * ScaleX;
    TraceLowY = OriginY - 18 * ScaleY;
    TraceHighX = BaseRightX + 10 * ScaleX;
    TraceHighY = AnswerTop + 20 * ScaleY;
    TorusOutline();
    BottomCircle();
    TorusCentreLines();
    SelectTextColour(BlackText);
    PlaneLabel();
    Text9_12Page1();
    Text9_12Page2();
}

void Step1() {
    TraceSlope = (TraceLowY - TraceHighY) / (TraceLowX - TraceHighX);
    const Crossings onCircle = IntersectLineCircle(LeftArcX, FrontCentreY, ArcRadius, TraceLowX, TraceLowY, TraceSlope);
    tx[0] = onCircle.a.x;
    tz[0] = onCircle.a.y;
    const Crossings onCircle2 = IntersectLineCircle(RightArcX, FrontCentreY, ArcRadius, TraceLowX, TraceLowY, TraceSlope);
    tx[1] = onCircle2.b.x;
    tz[1] = onCircle2.b.y;
    Dots(ThinPen(9), ColorBrush(9), {{tx[0], tz[0]}, {tx[1], tz[1]}}, FloatScaled{3});
    Labels16({{tx[0], tz[0], -18, -14, "1''"}, {tx[1], tz[1], -3, -22, "2''"}});
}

void Step2() {
    Select(EmeraldPen);
    for (int i = 0; i < 2; ++i) {
        Path({{OriginX, tz[i]}, {tx[i], tz[i]}, {tx[i], PlanCentreY}});
    }
    for (int i = 0; i < 2; ++i) {
        Dots(ThinPen(9), ColorBrush(9), {{tx[i], tz[i]}, {tx[i], PlanCentreY}, {OriginX, tz[i]}}, FloatScaled{3});
    }
    Labels16({{tx[0], PlanCentreY, -15, 3, "1'"},
              {tx[1], PlanCentreY, -15, 3, "2'"},
              {OriginX, tz[0], 5, 3, "1'''"},
              {OriginX, tz[1], 6, -18, "2'''"}});
}

void Step3() {
    tz[2] = SigmaY(AxisX);
    Dots(ThinPen(9), ColorBrush(9), {{AxisX, tz[2]}}, FloatScaled{3});
    Labels16({{AxisX, tz[2], -18, -17, "3''"}});
}

void Step4() {
    const Crossings onCircle = IntersectLineCircle(LeftArcX, FrontCentreY, ArcRadius, AxisX, tz[2], 0);
    tx[2] = onCircle.a.x;
    tx[3] = 2 * AxisX - tx[2];
    tx[4] = tx[2] + ProfileShift;
    tx[5] = tx[3] + ProfileShift;
    Line(EmeraldPen, AxisX, tz[2], tx[5], tz[2]);
    Dots(ThinPen(9), ColorBrush(9), {{AxisX, tz[2]}, {tx[4], tz[2]}, {tx[5], tz[2]}}, FloatScaled{3});
    Labels16({{tx[4], tz[2], 5, 3, "3'''"}, {tx[5], tz[2], -19, 3, "3'''"}});
    Subs14({{tx[4], tz[2], 12, 11, "1"}});
}

void Step5() {
    const double radius = AxisX - tx[2];
    ty[2] = PlanCentreY + radius;
    ty[3] = PlanCentreY - radius;
    Line(EmeraldPen, tx[3], tz[2], tx[3], PlanCentreY);
    Select(ThickPen(5));
    DrawLine(tx[2], tz[2], tx[3], tz[2]);
    EllipseOutline({AxisX, PlanCentreY}, radius);
    Select(ThinPen(5));
    Select(ColorBrush(14));
    Dot(tx[3], PlanCentreY, FloatScaled{3});
    Dot(tx[3], tz[2], FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {{AxisX, tz[2]}, {AxisX, ty[2]}, {AxisX, ty[3]}}, FloatScaled{3});
    Labels16({{AxisX, ty[2], -14, -18, "3'"}, {AxisX, ty[3], -15, 3, "3'"}});
    Subs14({{AxisX, ty[3], -8, 11, "1"}});
}

void Step6() {
    tx[6] = TraceLowX + (FrontCentreY - TraceLowY) / TraceSlope;
    Dots(ThinPen(9), ColorBrush(9), {{tx[6], FrontCentreY}}, FloatScaled{3});
    Labels16({{tx[6], FrontCentreY, -14, -17, "4''"}});
}

void Step7() {
    tx[7] = HalfChordAt(OuterRadius, AxisX - tx[6]);
    ty[6] = PlanCentreY + tx[7];
    ty[7] = PlanCentreY - tx[7];
    tx[8] = OriginX - tx[7];
    tx[9] = OriginX + tx[7];
    Line(EmeraldPen, tx[6], FrontCentreY, tx[6], ty[6]);
    Dots(ThinPen(9), ColorBrush(9), {{tx[6], ty[6]}, {tx[6], ty[7]}}, FloatScaled{3});
    Labels16({{tx[6], ty[7], -16, -22, "4'"}, {tx[6], ty[6], -11, 4, "4'"}});
    Subs14({{tx[6], ty[7], -8, -14, "1"}});
}

void Step8() {
    Select(ThinPen(9));
    DrawLine(tx[8], FrontCentreY, tx[9], FrontCentreY);
    DrawLine(tx[6], ty[6], tx[6], ty[7]);
    Dot(tx[8], FrontCentreY, FloatScaled{3});
    Dot(tx[9], FrontCentreY, FloatScaled{3});
    Labels16({{tx[8], FrontCentreY, 0, -22, "4'''"}, {tx[9], FrontCentreY, -11, -17, "4'''"}});
    Subs14({{tx[8], FrontCentreY, 8, -14, "1"}});
}

void Step9() {
    GeneralPoint(10, 0.7);
    const double right = 2 * AxisX - tx[11];
    Select(ThickPen(5));
    DrawLine(tx[11], tz[10], right, tz[10]);
    PartialParallel();
    Select(EmeraldPen);
    DrawLine(right, tz[10], right, PlanCentreY);
    DrawLine(tx[10], tz[10], tx[10], ty[12]);
    DrawLine(right, tz[10], tx[12], tz[10]);
    Select(ThinPen(5));
    Select(ColorBrush(14));
    Dot(right, tz[10], FloatScaled{3});
    Dot(right, PlanCentreY, FloatScaled{3});
    GeneralChordsAndDots(10);
    Labels16({{tx[10], tz[10], -10, -17, "5''"},
              {tx[10], ty[12], -16, 0, "5'"},
              {tx[10], ty[13], -14, -14, "5'"},
              {tx[12], tz[10], -2, 3, "5'''"},
              {tx[13], tz[10], -14, 3, "5'''"}});
    Subs14({{tx[10], ty[12], -9, 8, "1"}, {tx[12], tz[10], 5, 11, "1"}});
}

void Step10() {
    GeneralPoint(14, 0.35);
    const double right = 2 * AxisX - tx[15];
    Line(ThickPen(5), tx[15], tz[14], right, tz[14]);
    Select(EmeraldPen);
    DrawLine(tx[14], tz[14], tx[14], ty[16]);
    DrawLine(right, tz[14], tx[16], tz[14]);
    Select(ThinPen(5));
    Select(ColorBrush(14));
    PartialParallel();
    GeneralChordsAndDots(14);
    Labels16({{tx[14], tz[14], -10, -17, "6''"},
              {tx[14], ty[16], -14, -24, "6'"},
              {tx[14], ty[17], -10, 4, "6'"},
              {tx[16], tz[14], 9, 2, "6'''"},
              {tx[17], tz[14], -25, 2, "6'''"}});
    Subs14({{tx[14], ty[16], -7, -16, "1"}, {tx[16], tz[14], 16, 10, "1"}});
}

void Step11() {
    TrueLength = std::hypot(tx[1] - tx[0], tz[1] - tz[0]);
    TrueStartX = 300 * ScaleX;
    TrueEndX = TrueStartX + TrueLength;
    tx[20] = TrueStartX;
    tx[25] = TrueEndX;
    tx[21] = TrueX(tx[6]);
    tx[22] = TrueX(tx[14]);
    tx[23] = TrueX(AxisX);
    tx[24] = TrueX(tx[10]);
    Line(ThickPen(4), TrueStartX, PlanCentreY, TrueEndX, PlanCentreY);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    for (int i = 20; i <= 25; ++i) Dot(tx[i], PlanCentreY, FloatScaled{3});
    {
        const double y = PlanCentreY - 17 * ScaleY;
        BarredIndex(tx[20], y, 5, 0, 18, "1''");
        BarredIndex(tx[21], y, 6, 0, 19, "4''");
        BarredIndex(tx[22], y, -16, 0, -3, "6''");
        BarredIndex(tx[23], y, -16, 0, -3, "3''");
        BarredIndex(tx[24], y, -16, 0, -3, "5''");
        BarredIndex(tx[25], y, -17, 0, -5, "2''");
    }
}

void Step12() {
    Select(ThinPen(2));
    TrueLinks(tx[6], tx[21], ty[6], ty[7], 40, 40);
    TrueLinks(tx[14], tx[22], ty[17], ty[16], 22, 40);
    TrueLinks(AxisX, tx[23], ty[2], ty[3], 60, 30);
    TrueLinks(tx[10], tx[24], ty[13], ty[12], 15, 40);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    const int chordX[4] = {21, 22, 23, 24};
    const double front[4] = {ty[6], ty[17], ty[2], ty[13]};
    const double back[4] = {ty[7], ty[16], ty[3], ty[12]};
    for (int k = 0; k < 4; ++k) {
        Select(ThinPen(9));
        DrawLine(tx[chordX[k]], front[k], tx[chordX[k]], back[k]);
        Dot(tx[chordX[k]], front[k], FloatScaled{3});
        Dot(tx[chordX[k]], back[k], FloatScaled{3});
    }
    const char* const names[4] = {"4'", "6'", "3'", "5'"};
    const double frontOff[4][3] = {{-8, 6, 2}, {-3, 6, 7}, {-3, 6, 7}, {6, 2, 16}};
    const double backOff[4][3] = {{-10, -24, 0}, {-3, -23, 7}, {-3, -22, 7}, {6, -15, 16}};
    const double subOff[4][2] = {{-2, -16}, {5, -15}, {4, -14}, {13, -7}};
    for (int k = 0; k < 4; ++k) {
        const double x = tx[chordX[k]];
        BarredIndex(x, front[k], frontOff[k][0], frontOff[k][1], frontOff[k][2], names[k]);
        BarredIndex(x, back[k], backOff[k][0], backOff[k][1], backOff[k][2], names[k]);
        Subs14({{x, back[k], subOff[k][0], subOff[k][1], "1"}});
    }
}

void Step13() {
    const double dx = 0.0125 * (tx[1] - tx[0]);
    double x = tx[0];
    const double firstX[6] = {tx[0], tx[0], OriginX, OriginX, TrueStartX, TrueStartX};
    const double firstY[6] = {PlanCentreY, PlanCentreY, tz[0], tz[0], PlanCentreY, PlanCentreY};
    const double lastX[6] = {tx[1], tx[1], OriginX, OriginX, TrueEndX, TrueEndX};
    const double lastY[6] = {PlanCentreY, PlanCentreY, tz[1], tz[1], PlanCentreY, PlanCentreY};
    for (int k = 0; k < 6; ++k) {
        SectionCurves[k][0] = {Trunc(firstX[k]), Trunc(firstY[k])};
        SectionCurves[k][80] = {Trunc(lastX[k]), Trunc(lastY[k])};
    }
    for (int i = 1; i <= 79; ++i) {
        x += dx;
        const double y = SigmaY(x);
        const Crossings onCircle = IntersectLineCircle(LeftArcX, FrontCentreY, ArcRadius, x, y, 0);
        const double radius = AxisX - onCircle.a.x;
        const double halfChord = HalfChordAt(radius, x - AxisX);
        const double tX = TrueX(x);
        const double px[6] = {x, x, OriginX - halfChord, OriginX + halfChord, tX, tX};
        const double py[6] = {PlanCentreY - halfChord, PlanCentreY + halfChord, y, y, PlanCentreY - halfChord,
                              PlanCentreY + halfChord};
        for (int k = 0; k < 6; ++k) SectionCurves[k][i] = {Trunc(px[k]), Trunc(py[k])};
    }
    Select(ThickPen(9));
    for (const auto& curve : SectionCurves) DrawPointPath(curve);
}

void Step14() {
    ClearScreen();
    Select(PaleLavenderBrush);
    TorusOutline();
    for (const auto& curve : SectionCurves) {
        FillPointPath(curve);
        DrawPointPath(curve);
    }
    BottomCircle();
    TorusCentreLines();
    DrawLine(TrueStartX - 5 * ScaleX, PlanCentreY, TrueEndX + 5 * ScaleX, PlanCentreY);
    PlaneLabel();
    Text9_12Page1();
    Text9_12Page2();
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13, Step14,
};

}  // namespace

void Illustration9_12() { RunStep(Steps); }
