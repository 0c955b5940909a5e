// Illustration 9.6: the plane section of a right circular cone.  The
// cutting plane, given by its traces, is made frontal-projecting by a new
// frontal plane perpendicular to its horizontal trace; there the section
// shows as a segment, which gives the axes of its horizontal projection,
// an ellipse; the frontal projection is then built point by point with
// frontal lines of the plane.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"

#include <array>
#include <cmath>

namespace {

// The cone, device pixels: its axis x, the base's centre y in the
// horizontal view and radius, the apex's y in the frontal view and the
// slope of the outline generators there.
double ConeAxisX, BasePlanY, BaseRadius, ApexFrontY, GeneratorSlope;
// The plane's traces f'' and h' from their meeting point on the axis X
// (TracesMeetX) to their far ends, and their slopes.
double TracesMeetX, FrontTraceEndX, FrontTraceEndY, PlanTraceEndX, PlanTraceEndY;
double FrontTraceSlope, PlanTraceSlope;
// In the new frontal plane: the slope of the plane's trace (a line through
// 3 and 8) and of the outline generators from the apex 14 to 12 and 13.
double NewTraceSlope, NewGenerator12Slope, NewGenerator13Slope;
// The section's horizontal projection: the ellipse's semi-axes.
double SectionSemiMajor, SectionSemiMinor;
// The section's two projections as polylines of 201 points (device pixels):
// the ellipse in the horizontal view, and the frontal points built from
// them one by one with the plane's frontal lines.
std::array<POINT, 201> SectionPlan, SectionFront;

// The point table holds device pixels; the segments drawn from it are of
// the horizontal view (tx, ty).
const Drawing plan(DevicePixels);

const TextLine PageLines[] = {
    {502, 30, "построить  проекции  сечения"},
    {435, 50, "конуса  плоскостью  общего  положения."},
    {444, 80, "Заменив  фронтальную  плоскость  про-"},
    {430, 100, "екций,  переводим  секущую  плоскость"},
    {430, 120, "в  проецирующее  положение."},
    {444, 140, "Теперь  видно,  что  сечение  конуса"},
    {430, 160, "этой  плоскостью  –  эллипс."},
    {444, 180, "Большую  и  малую  полуоси  эллипса"},
    {430, 200, "находят  на  горизонтальной  плоскости"},
    {430, 220, "проекций  обычным  путём  и  строят"},
    {430, 240, "горизонтальную  проекцию  эллипса."},
    {444, 260, "Фронтальную  проекцию  сечения  стро-"},
    {430, 280, "ят  по  точкам  с  помощью  фронталей"},
    {430, 300, "секущей  плоскости."},
};
const PageDescription Page1 = {.height = PageBody, .colour = BlackText, .lines = PageLines, .setsTextFontHeight = true};
MORLIN_PAGE("9.6", Page1);

// ------------------------------------------------------- the given views
void FrontalTrace() {
    Select(DashedPen(12));
    DrawLine(tx[0], tz[0], tx[1], tz[1]);
    Select(ThickPen(4));
    DrawLine(TracesMeetX, OriginY, tx[0], tz[0]);
    DrawLine(tx[1], tz[1], FrontTraceEndX, FrontTraceEndY);
}
void HorizontalTrace(bool shortened) {
    Select(ThickPen(4));
    if (shortened)
        DrawLine(TracesMeetX, OriginY, tx[3], ty[3]);
    else
        DrawLine(TracesMeetX, OriginY, PlanTraceEndX, PlanTraceEndY);
}
void ConeOutline() {
    Select(ThickPen(4));
    Path({{ConeAxisX, ApexFrontY}, {ConeAxisX - BaseRadius, OriginY}, {ConeAxisX + BaseRadius, OriginY}, {ConeAxisX, ApexFrontY}});
    EllipseOutline({ConeAxisX, BasePlanY}, BaseRadius);
}
void GivenCentreLines() {
    Select(DashDotPen(0));
    DrawLine(ConeAxisX - BaseRadius - 5 * ScaleX, BasePlanY, ConeAxisX + BaseRadius + 5 * ScaleX, BasePlanY);
    DrawLine(ConeAxisX, BasePlanY - BaseRadius - 5 * ScaleY, ConeAxisX, BasePlanY + BaseRadius + 5 * ScaleY);
}
void TurnedCentreLines() {
    plan.Line(17, 18);
    plan.Line(19, 20);
}
void FrontalAxisLine() { DrawLine(ConeAxisX, 3 * ScaleY, ConeAxisX, 200 * ScaleY); }

void LabelsOfTraces() {
    SelectTextColour(BlackText);
    Labels(21, 0, 3, {{0, 0, 245, 5, "f ''"}, {0, 0, 90, 375, "h '"}});
    Labels(14, 0, 0, {{0, 0, 253, 16, "0"}, {0, 0, 102, 385, "0"}});
    Labels(21, 1, 0, {{0, 0, 265, 5, "( S )"}, {0, 0, 112, 375, "( S )"}});
    Labels(21, 0, 0, {{0, 0, 10, 175, "X"}});
}

// The figure as it stands after step s, drawn again where an erasing line
// crossed it.
void RedrawFigure(int s) {
    ProjectionAxis(OriginX);
    FrontalTrace();
    HorizontalTrace(s >= 2);
    ConeOutline();
    if (s >= 1 && s <= 13) {
        Select(ThinPen(0));
        Select(ColorBrush(0));
        plan.Line(4, 5);
        Path({{tx[30], ty[30]}, {tx[32], ty[32]}, {tx[31], ty[31]}});
    }
    if (s >= 5 && s <= 13) Line(ThickPen(4), tx[3], ty[3], tx[9], ty[9]);
    if (s >= 7 && s <= 13) {
        Select(ThickPen(4));
        plan.Line(12, 14);
        PathTo({tx[13], ty[13]});
        PathTo({tx[12], ty[12]});
    }
    Select(DashDotPen(0));
    if (s < 7 || s >= 8) FrontalAxisLine();
    if (s < 8 || s >= 15) GivenCentreLines();
    if (s >= 8 && s < 15) {
        Select(DashDotPen(0));
        TurnedCentreLines();
    }
    if (s >= 8 && s <= 13) Line(DashDotPen(0), tx[2], ty[2], tx[14], ty[14]);
    if (s >= 9 && s <= 13) Line(ThickPen(9), tx[15], ty[15], tx[16], ty[16]);
    Select(ThickPen(9));
    if (s >= 13) DrawPointPath(SectionPlan);
    if (s >= 24) DrawPointPath(SectionFront);
}

// ---------------------------------------------- frontal lines of the plane
// The ellipse point j: its M' (x, y), the N' on the horizontal trace at the
// same y, and the frontal y of M.
struct FrontalLine {
    double x, y, nx, fy;
};
FrontalLine FrontalLineAt(int j) {
    FrontalLine f;
    f.x = SectionPlan[j].x;
    f.y = SectionPlan[j].y;
    const Pt meet = IntersectLines(TracesMeetX, OriginY, PlanTraceSlope, f.x, f.y, 0);
    f.nx = meet.x;
    f.fy = OriginY + (f.x - f.nx) * FrontTraceSlope;
    return f;
}
void StoreFrontalLine(int j, int k) {
    const FrontalLine f = FrontalLineAt(j);
    tx[k] = f.nx;
    ty[k] = f.y;
    tx[k + 1] = f.x;
    tz[k + 1] = f.fy;
}
// The lines of the frontal line through table entries k (N') and k + 1 (M):
// M'N' and N''M'' (pen 185, or the white pen), and the links N'N'' and M'M''.
void FrontalLineLines(int k, bool frontalLine, bool nLink, Pen linePen, Pen linkPen) {
    if (frontalLine) {
        Select(linePen);
        DrawLine(tx[k + 1], ty[k], tx[k], ty[k]);
        DrawLine(tx[k], OriginY, tx[k + 1], tz[k + 1]);
    }
    Select(linkPen);
    if (nLink) DrawLine(tx[k], ty[k], tx[k], OriginY);
    DrawLine(tx[k + 1], ty[k], tx[k + 1], tz[k + 1]);
}
void FrontalLineRings(int k) {
    Dots(ThinPen(9), ColorBrush(14), {{tx[k + 1], ty[k]}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[k + 1], tz[k + 1]}});
}
// The rings of the frontal lines and contour points shown after step s.
void Rings(int s) {
    if (s >= 16) {
        Dots(ThinPen(9), ColorBrush(14), {PixelPt(SectionPlan[10])});
        Dots(ThinPen(9), ColorBrush(14), {PixelPt(SectionPlan[121])});
        Dots(ThinPen(9), ColorBrush(14), {{tx[21], tz[21]}});
        Dots(ThinPen(9), ColorBrush(14), {{tx[22], tz[22]}});
    }
    if (s >= 18) FrontalLineRings(23), FrontalLineRings(25);
    if (s >= 20) FrontalLineRings(27), FrontalLineRings(29);
    if (s >= 22) FrontalLineRings(31), FrontalLineRings(33);
}

// The frontal lines of step s (18, 20, 22) with the entries k, k + 2.
void ShowFrontalLines(int k, bool both) {
    for (int j = 0; j < 2; ++j) {
        const int e = k + 2 * j;
        FrontalLineLines(e, both || j == 1, both || j == 1, ThinPen(4), ThinPen(2));
    }
    for (int j = 0; j < 2; ++j)
        if (both || j == 1) Dots(ThinPen(9), ColorBrush(9), {{tx[k + 2 * j], ty[k + 2 * j]}}, 2);
    FrontalLineRings(k);
    FrontalLineRings(k + 2);
}
void EraseFrontalLines(int k, bool both, int s) {
    for (int j = 0; j < 2; ++j) {
        const int e = k + 2 * j;
        FrontalLineLines(e, both || j == 1, both || j == 1, ThinPen(14), ThinPen(14));
        if (both || j == 1) {
            Select(ColorBrush(14));
            Dot(tx[e], ty[e], 2);
        }
    }
    RedrawFigure(s);
    Rings(s - 1);
}

}  // namespace

// The blue "Задача:" at the float product of the scale, then the body.
void Text9_6Page1() {
    if (TextHidden) return;
    SelectTextColour(BlueText);
    PrintPiece({PageBody.Pixels(), 0, 0}, 435 * ScaleX, 30 * ScaleY, "Задача:");
    PrintPage(Page1);
}

namespace {

void Step0() {
    SetCaption("    9.6  Конус  и  плоскость");
    BaseRadius = 75 * ScaleY;
    OriginY = 195 * ScaleY;
    OriginX = 380 * ScaleX;
    ConeAxisX = 200 * ScaleX;
    ApexFrontY = OriginY - 185 * ScaleY;
    BasePlanY = OriginY + 95 * ScaleY;
    TracesMeetX = 65 * ScaleX;
    FrontTraceEndX = 245 * ScaleX;
    FrontTraceEndY = OriginY - 190 * ScaleY;
    PlanTraceEndX = 190 * ScaleX;
    PlanTraceEndY = OriginY + 290 * ScaleY;
    FrontTraceSlope = (FrontTraceEndY - OriginY) / (FrontTraceEndX - TracesMeetX);
    PlanTraceSlope = (PlanTraceEndY - OriginY) / (PlanTraceEndX - TracesMeetX);
    GeneratorSlope = (ApexFrontY - OriginY) / BaseRadius;
    for (int i = 0; i < 2; ++i) {
        const Pt meet = IntersectLines(TracesMeetX, OriginY, FrontTraceSlope, ConeAxisX, ApexFrontY, i == 0 ? GeneratorSlope : -GeneratorSlope);
        tx[i] = meet.x;
        tz[i] = meet.y;
    }
    ProjectionAxis(OriginX);
    FrontalTrace();
    HorizontalTrace(false);
    ConeOutline();
    Select(ThinPen(12));
    Select(ColorBrush(12));
    Dot(ConeAxisX, BasePlanY + ScaleY, 2);
    GivenCentreLines();
    FrontalAxisLine();
    LabelsOfTraces();
    Text9_6Page1();
}

void Step1() {
    const Crossings onCircle = IntersectLineCircle(ConeAxisX, BasePlanY, BaseRadius + 20 * ScaleY, ConeAxisX, BasePlanY, PlanTraceSlope);
    tx[2] = onCircle.b.x;
    ty[2] = onCircle.b.y;
    const Pt meet = IntersectLines(tx[2], ty[2], -1 / PlanTraceSlope, TracesMeetX, OriginY, PlanTraceSlope);
    tx[3] = meet.x;
    ty[3] = meet.y;
    tx[4] = tx[3] - 80 * ScaleX;
    ty[4] = ty[3] - (tx[4] - tx[3]) / PlanTraceSlope;
    const Crossings onCircle2 = IntersectLineCircle(tx[2], ty[2], BaseRadius + 70 * ScaleY, tx[2], ty[2], -1 / PlanTraceSlope);
    tx[5] = onCircle2.b.x;
    ty[5] = onCircle2.b.y;
    const Pt along = SlopeVector(-1 / PlanTraceSlope, 13 * ScaleY);
    const double e1x = along.x, e1y = along.y;
    const Pt along2 = SlopeVector(PlanTraceSlope, 13 * ScaleY);
    const double e2x = along2.x, e2y = along2.y;
    tx[30] = tx[3] - e1x;
    ty[30] = ty[3] - e1y;
    tx[31] = tx[3] - e2x;
    ty[31] = ty[3] - e2y;
    tx[32] = tx[30] - e2x;
    ty[32] = ty[30] - e2y;
    tx[33] = (tx[3] + tx[32]) / 2;
    ty[33] = (ty[3] + ty[32]) / 2;
    Select(ThinPen(0));
    Select(ColorBrush(0));
    plan.Line(4, 5);
    Path({{tx[30], ty[30]}, {tx[32], ty[32]}, {tx[31], ty[31]}});
    Dot(tx[33], ty[33], 2);
    Labels(21, 0, 0, {{tx[4], ty[4], 10, 0, "X"}});
    Labels(15, 0, 0, {{tx[4], ty[4], 24, 9, "1"}});
}

void Step2() {
    tx[6] = ConeAxisX - BaseRadius - 10 * ScaleX;
    tz[6] = tz[0] + (tx[6] - tx[0]) * FrontTraceSlope;
    Line(ThickPen(14), TracesMeetX, OriginY, PlanTraceEndX, PlanTraceEndY);
    HorizontalTrace(true);
    Dots(ThinPen(9), ColorBrush(9), {{tx[6], tz[6]}});
    LabelsIn(BlackText, 17, 0, 0, {{tx[6], tz[6], -12, -15, "1''"}});
}

void Step3() {
    const Pt meet = IntersectLines(tx[6], OriginY, PlanTraceSlope, tx[5], ty[5], -1 / PlanTraceSlope);
    tx[7] = meet.x;
    ty[7] = meet.y;
    const Crossings onCircle = IntersectLineCircle(tx[7], ty[7], OriginY - tz[6], tx[7], ty[7], PlanTraceSlope);
    tx[8] = onCircle.b.x;
    ty[8] = onCircle.b.y;
    Line(ThinPen(2), tx[6], tz[6], tx[6], OriginY);
    Dots(ThinPen(9), ColorBrush(9), {{tx[6], OriginY}});
    LabelsIn(BlackText, 17, 0, 0, {{tx[6] - 12 * ScaleX, OriginY - 18 * ScaleY, 0, 0, "1'"}});
}

void Step4() {
    Line(ThinPen(2), tx[6], OriginY, tx[7], ty[7]);
    Select(ThinPen(13));
    DrawLine(tx[6], tz[6], tx[6], OriginY);
    plan.Line(7, 8);
    Dots(ThinPen(9), ColorBrush(9), {{tx[8], ty[8]}, {tx[6], OriginY}});
    BarLabel9(tx[8], ty[8], -10, 7, "1''", 17, 0);
}

void Step5() {
    NewTraceSlope = Slope(tx[3], ty[3], tx[8], ty[8]);
    tx[9] = OriginX;
    ty[9] = ty[3] + (OriginX - tx[3]) * NewTraceSlope;
    Line(ThickPen(4), tx[3], ty[3], tx[9], ty[9]);
    Dots(ThinPen(9), ColorBrush(9), {{tx[8], ty[8]}});
}

void Step6() {
    const int s = StepIndex;
    Select(ThinPen(14));
    Select(ColorBrush(14));
    Dot(tx[6], tz[6], 3);
    Dot(tx[8], ty[8], 3);
    Dot(tx[6], OriginY, 3);
    DrawLine(tx[6], OriginY, tx[7], ty[7]);
    DrawLine(tx[6], tz[6], tx[6], OriginY);
    plan.Line(7, 8);
    RedrawFigure(s);
    // The labels go in white, written over themselves.
    SelectTextColour(WhiteText);
    LabelFont(17, 0, 0);
    Label(tx[6], tz[6], -12, -15, "1''");
    Label(tx[6] - 12 * ScaleX, OriginY - 18 * ScaleY, 0, 0, "1'");
    Label(tx[8], ty[8], -10, 7, "1''");
    const SIZE size = TextExtent("1''");
    ReleaseFont();
    const double bx = Trunc(tx[8] - 10 * ScaleX), by = Trunc(ty[8] + 7 * ScaleY);
    Line(ThinPen(14), bx, by, bx + size.cx, by);
}

void Step7() {
    const Crossings onCircle = IntersectLineCircle(ConeAxisX, BasePlanY, BaseRadius, ConeAxisX, BasePlanY, -1 / PlanTraceSlope);
    tx[10] = onCircle.a.x;
    ty[10] = onCircle.a.y;
    tx[11] = onCircle.b.x;
    ty[11] = onCircle.b.y;
    for (int i : {10, 11}) {
        const Pt meet = IntersectLines(tx[i], ty[i], PlanTraceSlope, tx[5], ty[5], -1 / PlanTraceSlope);
        tx[i + 2] = meet.x;
        ty[i + 2] = meet.y;
    }
    const Crossings onCircle2 = IntersectLineCircle(tx[2], ty[2], OriginY - ApexFrontY, tx[2], ty[2], PlanTraceSlope);
    tx[14] = onCircle2.b.x;
    ty[14] = onCircle2.b.y;
    NewGenerator12Slope = Slope(tx[12], ty[12], tx[14], ty[14]);
    NewGenerator13Slope = Slope(tx[13], ty[13], tx[14], ty[14]);
    for (int i : {15, 16}) {
        const Pt meet2 = IntersectLines(tx[14], ty[14], i == 15 ? NewGenerator12Slope : NewGenerator13Slope, tx[3], ty[3], NewTraceSlope);
        tx[i] = meet2.x;
        ty[i] = meet2.y;
    }
    const Crossings onCircle3 = IntersectLineCircle(ConeAxisX, BasePlanY, BaseRadius + 10 * ScaleY, ConeAxisX, BasePlanY, -1 / PlanTraceSlope);
    tx[17] = onCircle3.a.x;
    ty[17] = onCircle3.a.y;
    tx[18] = onCircle3.b.x;
    ty[18] = onCircle3.b.y;
    const Crossings onCircle4 = IntersectLineCircle(ConeAxisX, BasePlanY, BaseRadius + 10 * ScaleY, ConeAxisX, BasePlanY, PlanTraceSlope);
    tx[19] = onCircle4.a.x;
    ty[19] = onCircle4.a.y;
    tx[20] = onCircle4.b.x;
    ty[20] = onCircle4.b.y;
    Line(ThinPen(14), ConeAxisX, 0, ConeAxisX, 200 * ScaleY);
    Select(ThinPen(2));
    plan.Line(10, 12);
    plan.Line(11, 13);
    DrawLine(tx[2], ty[2], ConeAxisX, BasePlanY);
    DrawLine(ConeAxisX, OriginY, ConeAxisX, BasePlanY);
    Select(ThinPen(9));
    plan.Line(2, 14);
    DrawLine(ConeAxisX, ApexFrontY, ConeAxisX, OriginY);
    Select(ThickPen(4));
    plan.Line(12, 14);
    PathTo({tx[13], ty[13]});
    PathTo({tx[12], ty[12]});
}

void Step8() {
    const int s = StepIndex;
    Select(ThinPen(14));
    Select(ColorBrush(14));
    plan.Line(10, 12);
    plan.Line(11, 13);
    DrawLine(ConeAxisX - BaseRadius - 5 * ScaleX, BasePlanY, ConeAxisX + BaseRadius + 5 * ScaleX, BasePlanY);
    DrawLine(ConeAxisX, BasePlanY - BaseRadius - 5 * ScaleY, ConeAxisX, BasePlanY + BaseRadius + 5 * ScaleY);
    DrawLine(tx[2], ty[2], ConeAxisX, BasePlanY);
    DrawLine(ConeAxisX, OriginY, ConeAxisX, BasePlanY);
    plan.Line(2, 14);
    DrawLine(ConeAxisX, ApexFrontY, ConeAxisX, OriginY);
    RedrawFigure(s);
}

void Step9() {
    Line(ThickPen(9), tx[15], ty[15], tx[16], ty[16]);
}

void Step10() {
    for (int i : {15, 16}) {
        const Pt meet = IntersectLines(tx[i], ty[i], PlanTraceSlope, ConeAxisX, BasePlanY, -1 / PlanTraceSlope);
        tx[i + 6] = meet.x;
        ty[i + 6] = meet.y;
    }
    tx[23] = (tx[15] + tx[16]) / 2;
    ty[23] = (ty[15] + ty[16]) / 2;
    tx[24] = (tx[21] + tx[22]) / 2;
    ty[24] = (ty[21] + ty[22]) / 2;
    Select(ThinPen(2));
    plan.Line(15, 21);
    plan.Line(16, 22);
    plan.Line(23, 24);
    for (int i : {15, 16, 22, 21, 23, 24}) Dots(ThinPen(9), ColorBrush(14), {{tx[i], ty[i]}});
    BarLabel9(tx[15], ty[15], -12, 6, "2''", 17, 0);
    BarLabel9(tx[16], ty[16], 8, -15, "3''", 17, 0);
    BarLabel9(tx[23], ty[23], -7, 7, "O''", 17, 0);
    LabelsIn(BlackText, 17, 0, 0, {{tx[21], ty[21], 2, -19, "2'"}, {tx[22], ty[22], 2, -18, "3'"}, {tx[24], ty[24], -13, 6, "O'"}});
}

void Step11() {
    for (int i : {25, 26}) {
        const Pt meet = IntersectLines(tx[23], ty[23], -1 / PlanTraceSlope, tx[14], ty[14], i == 25 ? NewGenerator12Slope : NewGenerator13Slope);
        tx[i] = meet.x;
        ty[i] = meet.y;
        const Pt meet2 = IntersectLines(tx[i], ty[i], PlanTraceSlope, ConeAxisX, BasePlanY, -1 / PlanTraceSlope);
        tx[i + 2] = meet2.x;
        ty[i + 2] = meet2.y;
    }
    SectionSemiMajor = std::hypot(tx[26] - tx[25], ty[26] - ty[25]) / 2;
    Select(ThinPen(2));
    plan.Line(25, 27);
    plan.Line(26, 28);
    Select(ThickPen(1));
    plan.Line(25, 26);
    EllipseOutline({ConeAxisX, BasePlanY}, SectionSemiMajor);
    Dots(ThinPen(9), ColorBrush(14), {{tx[23], ty[23]}});
}

void Step12() {
    const Crossings onCircle = IntersectLineCircle(ConeAxisX, BasePlanY, SectionSemiMajor, tx[23], ty[23], PlanTraceSlope);
    tx[29] = onCircle.a.x;
    ty[29] = onCircle.a.y;
    tx[30] = onCircle.b.x;
    ty[30] = onCircle.b.y;
    SectionSemiMinor = std::hypot(tx[30] - tx[29], ty[30] - ty[29]) / 2;
    Select(ThickPen(9));
    plan.Line(21, 22);
    plan.Line(29, 30);
    for (int i : {29, 30, 15, 16, 22, 21, 23, 24}) Dots(ThinPen(9), ColorBrush(14), {{tx[i], ty[i]}});
}

void Step13() {
    EllipseToPoints(tx[24], ty[24], SectionSemiMajor, SectionSemiMinor, -1 / PlanTraceSlope, 100,
                    SectionPlan.data());
    tx[40] = (tx[24] + tx[29]) / 2;
    ty[40] = (ty[24] + ty[29]) / 2;
    tx[41] = 0.3 * tx[24] + 0.7 * tx[22];
    ty[41] = 0.3 * ty[24] + 0.7 * ty[22];
    Select(ThickPen(9));
    DrawPointPath(SectionPlan);
    for (int i : {29, 30, 22, 21}) Dots(ThinPen(9), ColorBrush(14), {{tx[i], ty[i]}});
    Select(ThinPen(0));
    Path({{tx[40], ty[40]}, {tx[40] + 100 * ScaleX, ty[40] - 60 * ScaleY},
          {tx[40] + 115 * ScaleX, ty[40] - 60 * ScaleY}});
    Path({{tx[41], ty[41]}, {tx[41] + 90 * ScaleX, ty[41] + 25 * ScaleY},
          {tx[41] + 105 * ScaleX, ty[41] + 25 * ScaleY}});
    LabelsIn(BlackText, 21, 0, 3, {{tx[40], ty[40], 105, -80, "b"}, {tx[41], ty[41], 95, 5, "a"}});
}

void Step14() {
    const int s = StepIndex;
    // The new projection's edge line ends on x 380 with a 2-pixel pen:
    // the clearing reaches a little past it.
    ClearDrawing9(OriginX + 3 * ScaleX);
    RedrawFigure(s);
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Dot(ConeAxisX, BasePlanY, 2);
    LabelsOfTraces();
}

void Step15() {
    const int s = StepIndex;
    Select(ThinPen(14));
    TurnedCentreLines();
    RedrawFigure(s);
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Dot(ConeAxisX, BasePlanY, 2);
}

void Step16() {
    const int s = StepIndex;
    tx[21] = SectionPlan[10].x;
    tz[21] = ApexFrontY - (tx[21] - ConeAxisX) * GeneratorSlope;
    tx[22] = SectionPlan[121].x;
    tz[22] = ApexFrontY + (tx[22] - ConeAxisX) * GeneratorSlope;
    Select(ThinPen(2));
    DrawLine(SectionPlan[10].x, SectionPlan[10].y, tx[21], tz[21]);
    DrawLine(SectionPlan[121].x, SectionPlan[121].y, tx[22], tz[22]);
    Rings(s);
}

void Step17() {
    const int s = StepIndex;
    Select(ThinPen(14));
    DrawLine(SectionPlan[10].x, SectionPlan[10].y, tx[21], tz[21]);
    DrawLine(SectionPlan[121].x, SectionPlan[121].y, tx[22], tz[22]);
    RedrawFigure(s);
    Rings(s);
}

void Step18() {
    StoreFrontalLine(65, 23);
    StoreFrontalLine(165, 25);
    ShowFrontalLines(23, true);
}

void Step19() {
    const int s = StepIndex;
    EraseFrontalLines(23, true, s);
}

void Step20() {
    StoreFrontalLine(138, 27);
    StoreFrontalLine(190, 29);
    ShowFrontalLines(27, false);
}

void Step21() {
    const int s = StepIndex;
    EraseFrontalLines(27, false, s);
}

void Step22() {
    StoreFrontalLine(93, 31);
    StoreFrontalLine(35, 33);
    ShowFrontalLines(31, false);
}

void Step23() {
    const int s = StepIndex;
    EraseFrontalLines(31, false, s);
}

void Step24() {
    const int s = StepIndex;
    for (int j = 0; j < 201; ++j) {
        const FrontalLine f = FrontalLineAt(j);
        SectionFront[j] = {Trunc(f.x), Trunc(f.fy)};
    }
    Select(ThickPen(9));
    DrawPointPath(SectionPlan);
    DrawPointPath(SectionFront);
    Rings(s);
}

void Step25() {
    ClearDrawing9(OriginX + 3 * ScaleX);
    ProjectionAxis(OriginX);
    FrontalTrace();
    HorizontalTrace(true);
    ConeOutline();
    Select(ThickPen(9));
    Select(BlushBrush);
    FillPointPath(SectionPlan);
    DrawPointPath(SectionPlan);
    FillPointPath(SectionFront);
    DrawPointPath(SectionFront);
    Select(DashDotPen(0));
    plan.Line(17, 18);
    GivenCentreLines();
    LabelsOfTraces();
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11,
    Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20, Step21, Step22,
    Step23, Step24, Step25
};

}  // namespace

void Illustration9_6() { RunStep(Steps); }
