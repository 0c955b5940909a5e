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

// The point table, device pixels.  Where f'' crosses the cone's outline
// generators (tx, tz); in the horizontal view (tx, ty): the new view of the
// base centre on the new axis X1, X1's crossing with h' and its ends; the
// point 1 of f'' (tz its frontal y, its horizontal view on the axis X), its
// foot on X1 and its new view, and the new trace's end; the base diameter
// along X1 and its new view, the apex's new view and the section's ends 2
// and 3 there; the ends of the centre lines turned square to and along h';
// the section's ends 2' and 3', its centre O'' and O', the parallel
// through O'' (new view and foot); the minor axis' ends; the right-angle
// sign at X1OnPlanTrace; the anchors of the labels b and a.
// clang-format off
enum : int {
    TraceOnLeftGenerator, TraceOnRightGenerator, BaseCentreOnX1, X1OnPlanTrace, X1Start, X1End, Point1, Point1Foot,
    Point1New, NewTraceEnd, BaseDiameterStart, BaseDiameterEnd, BaseStartNew, BaseEndNew, ApexNew, Point2New, Point3New,
    TurnedLine1Start, TurnedLine1End, TurnedLine2Start, TurnedLine2End, Point2, Point3, CentreNew, Centre,
    ParallelStartNew, ParallelEndNew, ParallelStart, ParallelEnd, MinorAxisStart, SignOnX1, SignOnTrace, SignCorner,
    SignDot, SemiMinorLabel = 40, SemiMajorLabel,
    // From step 12 the sign's corner on X1 gives way to the minor axis' end.
    MinorAxisEnd = SignOnX1,
    // From step 16: the contour points on the outline generators (tx their
    // x, tz their frontal y), then six frontal lines of the plane, two
    // entries each: N' (tx, ty) and M (tx, with tz its frontal y).
    ContourRight = Point2, ContourLeft = Point3, FrontalN1 = CentreNew, FrontalN2 = ParallelStartNew,
    FrontalN3 = ParallelStart, FrontalN4 = MinorAxisStart, FrontalN5 = SignOnTrace, FrontalN6 = SignDot,
};
// clang-format on

// The cone, device pixels: its axis x, the base's centre y in the
// horizontal view and radius, the apex's y in the frontal view and the
// slope of the outline generators there.
double ConeAxisX, BasePlanY, BaseRadius, ApexFrontY, GeneratorSlope;
// The plane's traces f'' and h' from their meeting point on the axis X
// (TracesMeetX) to their far ends, and their slopes.
double TracesMeetX, FrontTraceEndX, FrontTraceEndY, PlanTraceEndX, PlanTraceEndY;
double FrontTraceSlope, PlanTraceSlope;
// In the new frontal plane: the slope of the plane's trace (a line through
// X1OnPlanTrace and Point1New) and of the outline generators from ApexNew
// to BaseStartNew and BaseEndNew.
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
    Select(DashedPen(Blue));
    DrawLine(tx[TraceOnLeftGenerator], tz[TraceOnLeftGenerator], tx[TraceOnRightGenerator], tz[TraceOnRightGenerator]);
    Select(ThickPen(DarkBlue));
    DrawLine(TracesMeetX, OriginY, tx[TraceOnLeftGenerator], tz[TraceOnLeftGenerator]);
    DrawLine(tx[TraceOnRightGenerator], tz[TraceOnRightGenerator], FrontTraceEndX, FrontTraceEndY);
}
void HorizontalTrace(bool shortened) {
    Select(ThickPen(DarkBlue));
    if (shortened) DrawLine(TracesMeetX, OriginY, tx[X1OnPlanTrace], ty[X1OnPlanTrace]);
    else DrawLine(TracesMeetX, OriginY, PlanTraceEndX, PlanTraceEndY);
}
void ConeOutline() {
    Select(ThickPen(DarkBlue));
    Path({{ConeAxisX, ApexFrontY},
          {ConeAxisX - BaseRadius, OriginY},
          {ConeAxisX + BaseRadius, OriginY},
          {ConeAxisX, ApexFrontY}});
    EllipseOutline({ConeAxisX, BasePlanY}, BaseRadius);
}
void GivenCentreLines() {
    Select(DashDotPen(Black));
    DrawLine(ConeAxisX - BaseRadius - 5 * ScaleX, BasePlanY, ConeAxisX + BaseRadius + 5 * ScaleX, BasePlanY);
    DrawLine(ConeAxisX, BasePlanY - BaseRadius - 5 * ScaleY, ConeAxisX, BasePlanY + BaseRadius + 5 * ScaleY);
}
void TurnedCentreLines() {
    plan.Line(TurnedLine1Start, TurnedLine1End);
    plan.Line(TurnedLine2Start, TurnedLine2End);
}
void FrontalAxisLine() { DrawLine(ConeAxisX, 3 * ScaleY, ConeAxisX, 200 * ScaleY); }

void LabelsOfTraces() {
    SelectTextColour(BlackText);
    Labels(21, Times, Italic, {{0, 0, 245, 5, "f ''"}, {0, 0, 90, 375, "h '"}});
    Labels(14, Times, Regular, {{0, 0, 253, 16, "0"}, {0, 0, 102, 385, "0"}});
    Labels(21, Symbol, Regular, {{0, 0, 265, 5, "( S )"}, {0, 0, 112, 375, "( S )"}});
    Labels(21, Times, Regular, {{0, 0, 10, 175, "X"}});
}

// The figure as it stands after step s, drawn again where an erasing line
// crossed it.
void RedrawFigure(int s) {
    ProjectionAxis(OriginX);
    FrontalTrace();
    HorizontalTrace(s >= 2);
    ConeOutline();
    if (s >= 1 && s <= 13) {
        Select(ThinPen(Black));
        Select(ColorBrush(Black));
        plan.Line(X1Start, X1End);
        Path({{tx[SignOnX1], ty[SignOnX1]}, {tx[SignCorner], ty[SignCorner]}, {tx[SignOnTrace], ty[SignOnTrace]}});
    }
    if (s >= 5 && s <= 13)
        Line(ThickPen(DarkBlue), tx[X1OnPlanTrace], ty[X1OnPlanTrace], tx[NewTraceEnd], ty[NewTraceEnd]);
    if (s >= 7 && s <= 13) {
        Select(ThickPen(DarkBlue));
        plan.Line(BaseStartNew, ApexNew);
        PathTo({tx[BaseEndNew], ty[BaseEndNew]});
        PathTo({tx[BaseStartNew], ty[BaseStartNew]});
    }
    Select(DashDotPen(Black));
    if (s < 7 || s >= 8) FrontalAxisLine();
    if (s < 8 || s >= 15) GivenCentreLines();
    if (s >= 8 && s < 15) {
        Select(DashDotPen(Black));
        TurnedCentreLines();
    }
    if (s >= 8 && s <= 13) Line(DashDotPen(Black), tx[BaseCentreOnX1], ty[BaseCentreOnX1], tx[ApexNew], ty[ApexNew]);
    if (s >= 9 && s <= 13) Line(ThickPen(Red), tx[Point2New], ty[Point2New], tx[Point3New], ty[Point3New]);
    Select(ThickPen(Red));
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
    const Pt nOnTrace = IntersectLines({TracesMeetX, OriginY}, PlanTraceSlope, {f.x, f.y}, 0);
    f.nx = nOnTrace.x;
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
// the link M'M'' in linkPen; with withFrontal also M'N' and N''M'' in linePen
// (pen 185, or the white pen) and the link N'N''.
void FrontalLineLines(int k, bool withFrontal, Pen linePen, Pen linkPen) {
    if (withFrontal) {
        Select(linePen);
        DrawLine(tx[k + 1], ty[k], tx[k], ty[k]);
        DrawLine(tx[k], OriginY, tx[k + 1], tz[k + 1]);
    }
    Select(linkPen);
    if (withFrontal) DrawLine(tx[k], ty[k], tx[k], OriginY);
    DrawLine(tx[k + 1], ty[k], tx[k + 1], tz[k + 1]);
}
void FrontalLineRings(int k) {
    Dots(ThinPen(Red), ColorBrush(White), {{tx[k + 1], ty[k]}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[k + 1], tz[k + 1]}});
}
// The rings of the frontal lines and contour points shown after step s.
void Rings(int s) {
    if (s >= 16) {
        Dots(ThinPen(Red), ColorBrush(White), {PixelPt(SectionPlan[10])});
        Dots(ThinPen(Red), ColorBrush(White), {PixelPt(SectionPlan[121])});
        Dots(ThinPen(Red), ColorBrush(White), {{tx[ContourRight], tz[ContourRight]}});
        Dots(ThinPen(Red), ColorBrush(White), {{tx[ContourLeft], tz[ContourLeft]}});
    }
    if (s >= 18) FrontalLineRings(FrontalN1), FrontalLineRings(FrontalN2);
    if (s >= 20) FrontalLineRings(FrontalN3), FrontalLineRings(FrontalN4);
    if (s >= 22) FrontalLineRings(FrontalN5), FrontalLineRings(FrontalN6);
}

// The frontal lines of step s (18, 20, 22) with the entries k, k + 2.
void ShowFrontalLines(int k, bool both) {
    for (int j = 0; j < 2; ++j) {
        const int e = k + 2 * j;
        FrontalLineLines(e, both || j == 1, ThinPen(DarkBlue), ThinPen(DarkGreen));
    }
    for (int j = 0; j < 2; ++j)
        if (both || j == 1) Dots(ThinPen(Red), ColorBrush(Red), {{tx[k + 2 * j], ty[k + 2 * j]}}, 2);
    FrontalLineRings(k);
    FrontalLineRings(k + 2);
}
void EraseFrontalLines(int k, bool both, int s) {
    for (int j = 0; j < 2; ++j) {
        const int e = k + 2 * j;
        FrontalLineLines(e, both || j == 1, ThinPen(White), ThinPen(White));
        if (both || j == 1) {
            Select(ColorBrush(White));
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
    PrintPiece({PageBody.Pixels(), Times, Regular}, 435 * ScaleX, 30 * ScaleY, "Задача:");
    PrintPage(Page1);
}

namespace {

void GivenConeAndPlane() {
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
    for (int i = TraceOnLeftGenerator; i <= TraceOnRightGenerator; ++i) {
        const Pt traceOnGenerator = IntersectLines({TracesMeetX, OriginY}, FrontTraceSlope, {ConeAxisX, ApexFrontY},
                                                   i == TraceOnLeftGenerator ? GeneratorSlope : -GeneratorSlope);
        tx[i] = traceOnGenerator.x;
        tz[i] = traceOnGenerator.y;
    }
    ProjectionAxis(OriginX);
    FrontalTrace();
    HorizontalTrace(false);
    ConeOutline();
    Select(ThinPen(Blue));
    Select(ColorBrush(Blue));
    Dot(ConeAxisX, BasePlanY + ScaleY, 2);
    GivenCentreLines();
    FrontalAxisLine();
    LabelsOfTraces();
    Text9_6Page1();
}

void NewAxisX1() {
    const Crossings baseCentreOnX1Crossings = PointsAlong({ConeAxisX, BasePlanY}, PlanTraceSlope,
                                                          BaseRadius + 20 * ScaleY);
    tx[BaseCentreOnX1] = baseCentreOnX1Crossings.b.x;
    ty[BaseCentreOnX1] = baseCentreOnX1Crossings.b.y;
    const Pt x1OnPlanTrace = IntersectLines({tx[BaseCentreOnX1], ty[BaseCentreOnX1]}, -1 / PlanTraceSlope,
                                            {TracesMeetX, OriginY}, PlanTraceSlope);
    tx[X1OnPlanTrace] = x1OnPlanTrace.x;
    ty[X1OnPlanTrace] = x1OnPlanTrace.y;
    tx[X1Start] = tx[X1OnPlanTrace] - 80 * ScaleX;
    ty[X1Start] = ty[X1OnPlanTrace] - (tx[X1Start] - tx[X1OnPlanTrace]) / PlanTraceSlope;
    const Crossings x1EndCrossings = PointsAlong({tx[BaseCentreOnX1], ty[BaseCentreOnX1]}, -1 / PlanTraceSlope,
                                                 BaseRadius + 70 * ScaleY);
    tx[X1End] = x1EndCrossings.b.x;
    ty[X1End] = x1EndCrossings.b.y;
    const Pt along = SlopeVector(-1 / PlanTraceSlope, 13 * ScaleY);
    const double e1x = along.x, e1y = along.y;
    const Pt along2 = SlopeVector(PlanTraceSlope, 13 * ScaleY);
    const double e2x = along2.x, e2y = along2.y;
    tx[SignOnX1] = tx[X1OnPlanTrace] - e1x;
    ty[SignOnX1] = ty[X1OnPlanTrace] - e1y;
    tx[SignOnTrace] = tx[X1OnPlanTrace] - e2x;
    ty[SignOnTrace] = ty[X1OnPlanTrace] - e2y;
    tx[SignCorner] = tx[SignOnX1] - e2x;
    ty[SignCorner] = ty[SignOnX1] - e2y;
    tx[SignDot] = (tx[X1OnPlanTrace] + tx[SignCorner]) / 2;
    ty[SignDot] = (ty[X1OnPlanTrace] + ty[SignCorner]) / 2;
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    plan.Line(X1Start, X1End);
    Path({{tx[SignOnX1], ty[SignOnX1]}, {tx[SignCorner], ty[SignCorner]}, {tx[SignOnTrace], ty[SignOnTrace]}});
    Dot(tx[SignDot], ty[SignDot], 2);
    Labels(21, Times, Regular, {{tx[X1Start], ty[X1Start], 10, 0, "X"}});
    Labels(15, Times, Regular, {{tx[X1Start], ty[X1Start], 24, 9, "1"}});
}

void TracePoint1Front() {
    tx[Point1] = ConeAxisX - BaseRadius - 10 * ScaleX;
    tz[Point1] = tz[TraceOnLeftGenerator] + (tx[Point1] - tx[TraceOnLeftGenerator]) * FrontTraceSlope;
    Line(ThickPen(White), TracesMeetX, OriginY, PlanTraceEndX, PlanTraceEndY);
    HorizontalTrace(true);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[Point1], tz[Point1]}});
    LabelsIn(BlackText, 17, Times, Regular, {{tx[Point1], tz[Point1], -12, -15, "1''"}});
}

void TracePoint1Plan() {
    const Pt point1Foot = IntersectLines({tx[Point1], OriginY}, PlanTraceSlope, {tx[X1End], ty[X1End]},
                                         -1 / PlanTraceSlope);
    tx[Point1Foot] = point1Foot.x;
    ty[Point1Foot] = point1Foot.y;
    const Crossings point1NewCrossings = PointsAlong({tx[Point1Foot], ty[Point1Foot]}, PlanTraceSlope,
                                                     OriginY - tz[Point1]);
    tx[Point1New] = point1NewCrossings.b.x;
    ty[Point1New] = point1NewCrossings.b.y;
    Line(ThinPen(DarkGreen), tx[Point1], tz[Point1], tx[Point1], OriginY);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[Point1], OriginY}});
    LabelsIn(BlackText, 17, Times, Regular, {{tx[Point1] - 12 * ScaleX, OriginY - 18 * ScaleY, 0, 0, "1'"}});
}

void Point1NewView() {
    Line(ThinPen(DarkGreen), tx[Point1], OriginY, tx[Point1Foot], ty[Point1Foot]);
    Select(ThinPen(Magenta));
    DrawLine(tx[Point1], tz[Point1], tx[Point1], OriginY);
    plan.Line(Point1Foot, Point1New);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[Point1New], ty[Point1New]}, {tx[Point1], OriginY}});
    LabelWithBar({tx[Point1New], ty[Point1New], -10, 7, "1''"}, 17, Regular);
}

void NewFrontalTrace() {
    NewTraceSlope = Slope(tx[X1OnPlanTrace], ty[X1OnPlanTrace], tx[Point1New], ty[Point1New]);
    tx[NewTraceEnd] = OriginX;
    ty[NewTraceEnd] = ty[X1OnPlanTrace] + (OriginX - tx[X1OnPlanTrace]) * NewTraceSlope;
    Line(ThickPen(DarkBlue), tx[X1OnPlanTrace], ty[X1OnPlanTrace], tx[NewTraceEnd], ty[NewTraceEnd]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[Point1New], ty[Point1New]}});
}

void NewTraceClean() {
    const int s = StepIndex;
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Dot(tx[Point1], tz[Point1], 3);
    Dot(tx[Point1New], ty[Point1New], 3);
    Dot(tx[Point1], OriginY, 3);
    DrawLine(tx[Point1], OriginY, tx[Point1Foot], ty[Point1Foot]);
    DrawLine(tx[Point1], tz[Point1], tx[Point1], OriginY);
    plan.Line(Point1Foot, Point1New);
    RedrawFigure(s);
    // The labels go in white, written over themselves.
    SelectTextColour(WhiteText);
    LabelFont(17, Times, Regular);
    Label(tx[Point1], tz[Point1], -12, -15, "1''");
    Label(tx[Point1] - 12 * ScaleX, OriginY - 18 * ScaleY, 0, 0, "1'");
    Label(tx[Point1New], ty[Point1New], -10, 7, "1''");
    const SIZE size = TextExtent("1''");
    ReleaseFont();
    const double bx = Trunc(tx[Point1New] - 10 * ScaleX), by = Trunc(ty[Point1New] + 7 * ScaleY);
    Line(ThinPen(White), bx, by, bx + size.cx, by);
}

void ConeInNewView() {
    const Crossings baseDiameterStartAndEnd = PointsAlong({ConeAxisX, BasePlanY}, -1 / PlanTraceSlope, BaseRadius);
    tx[BaseDiameterStart] = baseDiameterStartAndEnd.a.x;
    ty[BaseDiameterStart] = baseDiameterStartAndEnd.a.y;
    tx[BaseDiameterEnd] = baseDiameterStartAndEnd.b.x;
    ty[BaseDiameterEnd] = baseDiameterStartAndEnd.b.y;
    for (int k = 0; k < 2; ++k) {
        const Pt diameterEndNew = IntersectLines({tx[BaseDiameterStart + k], ty[BaseDiameterStart + k]}, PlanTraceSlope,
                                                 {tx[X1End], ty[X1End]}, -1 / PlanTraceSlope);
        tx[BaseStartNew + k] = diameterEndNew.x;
        ty[BaseStartNew + k] = diameterEndNew.y;
    }
    const Crossings apexNewCrossings = PointsAlong({tx[BaseCentreOnX1], ty[BaseCentreOnX1]}, PlanTraceSlope,
                                                   OriginY - ApexFrontY);
    tx[ApexNew] = apexNewCrossings.b.x;
    ty[ApexNew] = apexNewCrossings.b.y;
    NewGenerator12Slope = Slope(tx[BaseStartNew], ty[BaseStartNew], tx[ApexNew], ty[ApexNew]);
    NewGenerator13Slope = Slope(tx[BaseEndNew], ty[BaseEndNew], tx[ApexNew], ty[ApexNew]);
    for (int i : {Point2New, Point3New}) {
        const Pt sectionEndNew = IntersectLines({tx[ApexNew], ty[ApexNew]},
                                                i == Point2New ? NewGenerator12Slope : NewGenerator13Slope,
                                                {tx[X1OnPlanTrace], ty[X1OnPlanTrace]}, NewTraceSlope);
        tx[i] = sectionEndNew.x;
        ty[i] = sectionEndNew.y;
    }
    const Crossings turnedLine1StartAndEnd = PointsAlong({ConeAxisX, BasePlanY}, -1 / PlanTraceSlope,
                                                         BaseRadius + 10 * ScaleY);
    tx[TurnedLine1Start] = turnedLine1StartAndEnd.a.x;
    ty[TurnedLine1Start] = turnedLine1StartAndEnd.a.y;
    tx[TurnedLine1End] = turnedLine1StartAndEnd.b.x;
    ty[TurnedLine1End] = turnedLine1StartAndEnd.b.y;
    const Crossings turnedLine2StartAndEnd = PointsAlong({ConeAxisX, BasePlanY}, PlanTraceSlope,
                                                         BaseRadius + 10 * ScaleY);
    tx[TurnedLine2Start] = turnedLine2StartAndEnd.a.x;
    ty[TurnedLine2Start] = turnedLine2StartAndEnd.a.y;
    tx[TurnedLine2End] = turnedLine2StartAndEnd.b.x;
    ty[TurnedLine2End] = turnedLine2StartAndEnd.b.y;
    Line(ThinPen(White), ConeAxisX, 0, ConeAxisX, 200 * ScaleY);
    Select(ThinPen(DarkGreen));
    plan.Line(BaseDiameterStart, BaseStartNew);
    plan.Line(BaseDiameterEnd, BaseEndNew);
    DrawLine(tx[BaseCentreOnX1], ty[BaseCentreOnX1], ConeAxisX, BasePlanY);
    DrawLine(ConeAxisX, OriginY, ConeAxisX, BasePlanY);
    Select(ThinPen(Red));
    plan.Line(BaseCentreOnX1, ApexNew);
    DrawLine(ConeAxisX, ApexFrontY, ConeAxisX, OriginY);
    Select(ThickPen(DarkBlue));
    plan.Line(BaseStartNew, ApexNew);
    PathTo({tx[BaseEndNew], ty[BaseEndNew]});
    PathTo({tx[BaseStartNew], ty[BaseStartNew]});
}

void ConeNewViewLinks() {
    const int s = StepIndex;
    Select(ThinPen(White));
    Select(ColorBrush(White));
    plan.Line(BaseDiameterStart, BaseStartNew);
    plan.Line(BaseDiameterEnd, BaseEndNew);
    DrawLine(ConeAxisX - BaseRadius - 5 * ScaleX, BasePlanY, ConeAxisX + BaseRadius + 5 * ScaleX, BasePlanY);
    DrawLine(ConeAxisX, BasePlanY - BaseRadius - 5 * ScaleY, ConeAxisX, BasePlanY + BaseRadius + 5 * ScaleY);
    DrawLine(tx[BaseCentreOnX1], ty[BaseCentreOnX1], ConeAxisX, BasePlanY);
    DrawLine(ConeAxisX, OriginY, ConeAxisX, BasePlanY);
    plan.Line(BaseCentreOnX1, ApexNew);
    DrawLine(ConeAxisX, ApexFrontY, ConeAxisX, OriginY);
    RedrawFigure(s);
}

void SectionSegmentNew() { Line(ThickPen(Red), tx[Point2New], ty[Point2New], tx[Point3New], ty[Point3New]); }

void SectionEndsCarriedBack() {
    for (int k = 0; k < 2; ++k) {
        const Pt sectionEndPlan = IntersectLines({tx[Point2New + k], ty[Point2New + k]}, PlanTraceSlope,
                                                 {ConeAxisX, BasePlanY}, -1 / PlanTraceSlope);
        tx[Point2 + k] = sectionEndPlan.x;
        ty[Point2 + k] = sectionEndPlan.y;
    }
    tx[CentreNew] = (tx[Point2New] + tx[Point3New]) / 2;
    ty[CentreNew] = (ty[Point2New] + ty[Point3New]) / 2;
    tx[Centre] = (tx[Point2] + tx[Point3]) / 2;
    ty[Centre] = (ty[Point2] + ty[Point3]) / 2;
    Select(ThinPen(DarkGreen));
    plan.Line(Point2New, Point2);
    plan.Line(Point3New, Point3);
    plan.Line(CentreNew, Centre);
    for (int i : {Point2New, Point3New, Point3, Point2, CentreNew, Centre})
        Dots(ThinPen(Red), ColorBrush(White), {{tx[i], ty[i]}});
    LabelWithBar({tx[Point2New], ty[Point2New], -12, 6, "2''"}, 17, Regular);
    LabelWithBar({tx[Point3New], ty[Point3New], 8, -15, "3''"}, 17, Regular);
    LabelWithBar({tx[CentreNew], ty[CentreNew], -7, 7, "O''"}, 17, Regular);
    LabelsIn(BlackText, 17, Times, Regular,
             {{tx[Point2], ty[Point2], 2, -19, "2'"},
              {tx[Point3], ty[Point3], 2, -18, "3'"},
              {tx[Centre], ty[Centre], -13, 6, "O'"}});
}

void ParallelThroughCentre() {
    for (int k = 0; k < 2; ++k) {
        const int i = ParallelStartNew + k;
        const Pt parallelEndNew = IntersectLines({tx[CentreNew], ty[CentreNew]}, -1 / PlanTraceSlope,
                                                 {tx[ApexNew], ty[ApexNew]},
                                                 k == 0 ? NewGenerator12Slope : NewGenerator13Slope);
        tx[i] = parallelEndNew.x;
        ty[i] = parallelEndNew.y;
        const Pt parallelEndPlan = IntersectLines({tx[i], ty[i]}, PlanTraceSlope, {ConeAxisX, BasePlanY},
                                                  -1 / PlanTraceSlope);
        tx[ParallelStart + k] = parallelEndPlan.x;
        ty[ParallelStart + k] = parallelEndPlan.y;
    }
    SectionSemiMajor = std::hypot(tx[ParallelEndNew] - tx[ParallelStartNew],
                                  ty[ParallelEndNew] - ty[ParallelStartNew]) /
                       2;
    Select(ThinPen(DarkGreen));
    plan.Line(ParallelStartNew, ParallelStart);
    plan.Line(ParallelEndNew, ParallelEnd);
    Select(ThickPen(DarkRed));
    plan.Line(ParallelStartNew, ParallelEndNew);
    EllipseOutline({ConeAxisX, BasePlanY}, SectionSemiMajor);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[CentreNew], ty[CentreNew]}});
}

void MinorAxisPlan() {
    const Crossings minorAxisStartAndEnd = IntersectLineCircle({ConeAxisX, BasePlanY}, SectionSemiMajor,
                                                               {tx[CentreNew], ty[CentreNew]}, PlanTraceSlope);
    tx[MinorAxisStart] = minorAxisStartAndEnd.a.x;
    ty[MinorAxisStart] = minorAxisStartAndEnd.a.y;
    tx[MinorAxisEnd] = minorAxisStartAndEnd.b.x;
    ty[MinorAxisEnd] = minorAxisStartAndEnd.b.y;
    SectionSemiMinor = std::hypot(tx[MinorAxisEnd] - tx[MinorAxisStart], ty[MinorAxisEnd] - ty[MinorAxisStart]) / 2;
    Select(ThickPen(Red));
    plan.Line(Point2, Point3);
    plan.Line(MinorAxisStart, MinorAxisEnd);
    for (int i : {MinorAxisStart, MinorAxisEnd, Point2New, Point3New, Point3, Point2, CentreNew, Centre})
        Dots(ThinPen(Red), ColorBrush(White), {{tx[i], ty[i]}});
}

void SectionEllipsePlan() {
    EllipseToPoints(tx[Centre], ty[Centre], SectionSemiMajor, SectionSemiMinor, -1 / PlanTraceSlope, 100,
                    SectionPlan.data());
    tx[SemiMinorLabel] = (tx[Centre] + tx[MinorAxisStart]) / 2;
    ty[SemiMinorLabel] = (ty[Centre] + ty[MinorAxisStart]) / 2;
    tx[SemiMajorLabel] = 0.3 * tx[Centre] + 0.7 * tx[Point3];
    ty[SemiMajorLabel] = 0.3 * ty[Centre] + 0.7 * ty[Point3];
    Select(ThickPen(Red));
    DrawPointPath(SectionPlan);
    for (int i : {MinorAxisStart, MinorAxisEnd, Point3, Point2})
        Dots(ThinPen(Red), ColorBrush(White), {{tx[i], ty[i]}});
    Select(ThinPen(Black));
    Path({{tx[SemiMinorLabel], ty[SemiMinorLabel]},
          {tx[SemiMinorLabel] + 100 * ScaleX, ty[SemiMinorLabel] - 60 * ScaleY},
          {tx[SemiMinorLabel] + 115 * ScaleX, ty[SemiMinorLabel] - 60 * ScaleY}});
    Path({{tx[SemiMajorLabel], ty[SemiMajorLabel]},
          {tx[SemiMajorLabel] + 90 * ScaleX, ty[SemiMajorLabel] + 25 * ScaleY},
          {tx[SemiMajorLabel] + 105 * ScaleX, ty[SemiMajorLabel] + 25 * ScaleY}});
    LabelsIn(BlackText, 21, Times, Italic,
             {{tx[SemiMinorLabel], ty[SemiMinorLabel], 105, -80, "b"},
              {tx[SemiMajorLabel], ty[SemiMajorLabel], 95, 5, "a"}});
}

void SectionPlanClean() {
    const int s = StepIndex;
    // The new projection's edge line ends on x 380 with a 2-pixel pen:
    // the clearing reaches a little past it.
    WhiteRectPx(0, 0, OriginX + 3 * ScaleX, ScreenHeight);
    RedrawFigure(s);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(ConeAxisX, BasePlanY, 2);
    LabelsOfTraces();
}

void CentreLinesTurned() {
    const int s = StepIndex;
    Select(ThinPen(White));
    TurnedCentreLines();
    RedrawFigure(s);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Dot(ConeAxisX, BasePlanY, 2);
}

void ContourPointsFront() {
    const int s = StepIndex;
    tx[ContourRight] = SectionPlan[10].x;
    tz[ContourRight] = ApexFrontY - (tx[ContourRight] - ConeAxisX) * GeneratorSlope;
    tx[ContourLeft] = SectionPlan[121].x;
    tz[ContourLeft] = ApexFrontY + (tx[ContourLeft] - ConeAxisX) * GeneratorSlope;
    Select(ThinPen(DarkGreen));
    DrawLine(SectionPlan[10].x, SectionPlan[10].y, tx[ContourRight], tz[ContourRight]);
    DrawLine(SectionPlan[121].x, SectionPlan[121].y, tx[ContourLeft], tz[ContourLeft]);
    Rings(s);
}

void ContourLinks() {
    const int s = StepIndex;
    Select(ThinPen(White));
    DrawLine(SectionPlan[10].x, SectionPlan[10].y, tx[ContourRight], tz[ContourRight]);
    DrawLine(SectionPlan[121].x, SectionPlan[121].y, tx[ContourLeft], tz[ContourLeft]);
    RedrawFigure(s);
    Rings(s);
}

void FrontalLine1() {
    StoreFrontalLine(65, FrontalN1);
    StoreFrontalLine(165, FrontalN2);
    ShowFrontalLines(FrontalN1, true);
}

void FrontalLine1Erased() {
    const int s = StepIndex;
    EraseFrontalLines(FrontalN1, true, s);
}

void FrontalLine2() {
    StoreFrontalLine(138, FrontalN3);
    StoreFrontalLine(190, FrontalN4);
    ShowFrontalLines(FrontalN3, false);
}

void FrontalLine2Erased() {
    const int s = StepIndex;
    EraseFrontalLines(FrontalN3, false, s);
}

void FrontalLine3() {
    StoreFrontalLine(93, FrontalN5);
    StoreFrontalLine(35, FrontalN6);
    ShowFrontalLines(FrontalN5, false);
}

void FrontalLine3Erased() {
    const int s = StepIndex;
    EraseFrontalLines(FrontalN5, false, s);
}

void SectionFrontCurve() {
    const int s = StepIndex;
    for (int j = 0; j < 201; ++j) {
        const FrontalLine f = FrontalLineAt(j);
        SectionFront[j] = {Trunc(f.x), Trunc(f.fy)};
    }
    Select(ThickPen(Red));
    DrawPointPath(SectionPlan);
    DrawPointPath(SectionFront);
    Rings(s);
}

void Result() {
    WhiteRectPx(0, 0, OriginX + 3 * ScaleX, ScreenHeight);
    ProjectionAxis(OriginX);
    FrontalTrace();
    HorizontalTrace(true);
    ConeOutline();
    Select(ThickPen(Red));
    Select(BlushBrush);
    FillPointPath(SectionPlan);
    DrawPointPath(SectionPlan);
    FillPointPath(SectionFront);
    DrawPointPath(SectionFront);
    Select(DashDotPen(Black));
    plan.Line(TurnedLine1Start, TurnedLine1End);
    GivenCentreLines();
    LabelsOfTraces();
}

// clang-format off
const StepRoutine Steps[] = {
    GivenConeAndPlane, NewAxisX1, TracePoint1Front, TracePoint1Plan, Point1NewView, NewFrontalTrace, NewTraceClean, ConeInNewView, ConeNewViewLinks, SectionSegmentNew, SectionEndsCarriedBack, ParallelThroughCentre,
    MinorAxisPlan, SectionEllipsePlan, SectionPlanClean, CentreLinesTurned, ContourPointsFront, ContourLinks, FrontalLine1, FrontalLine1Erased, FrontalLine2, FrontalLine2Erased, FrontalLine3,
    FrontalLine3Erased, SectionFrontCurve, Result
};
// clang-format on

}  // namespace

void Illustration9_6() { RunStep(Steps); }
