// Illustration 3.9: the section of a right pentagonal prism by a plane in
// general position given by its traces.  The lateral edges project to points
// of the base, so the horizontal projection of the section is the base
// pentagon; the frontal projection of each section vertex is found with a
// frontal line of the plane.  The last step shows the truncated prism.
#include <iterator>
#include <utility>

#include "chapters/ch03/ch03.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace prism_cut_by_traced_plane {

// The drawing's points in design units: x, the horizontal projection's y
// (Y) and the frontal one's (Z).  The traces meet the axis at TracesMeet,
// f0'' ends at F0End and h0' at H0End; the base vertices 1 to 5 (each with
// its section vertex in Z); the frontal line through each vertex meets h0'
// at its FrontalOnH point (on the plan) and the axis below it (in Z);
// F0AtVertex1 and F0AtVertex4 are the points of f0'' over the vertices 1
// and 4.
PointTable<PointCount> P;

}  // namespace prism_cut_by_traced_plane

namespace {

using namespace prism_cut_by_traced_plane;

const View Plan(DesignUnits, P, Projection::Plan);
const View Front(DesignUnits, P, Projection::Front);

// ----------------------------------------------------------------- givens
// The axis's design y, and the y of the prism's top base in the front view.
constexpr double AxisY = 260;
constexpr double PrismTopY = AxisY - 230;
// The base pentagon's vertices in the plan (x, y), in the order 1 to 5.
constexpr Pt BaseVertex[5] = {{40, AxisY + 150},
                              {115, AxisY + 250},
                              {220, AxisY + 185},
                              {255, AxisY + 100},
                              {160, AxisY + 50}};
// The plane's traces: they meet the axis at TracesMeetX; f0'' ends at the
// top base's height F0EndBeforeVertex1 left of the vertex 1, h0' at H0End.
constexpr double TracesMeetX = 430;
constexpr double F0EndBeforeVertex1 = 30;
constexpr Pt H0End0 = {200, AxisY + 295};
// The axis is drawn up to AxisEndX.
constexpr double AxisEndX = 440;

constexpr Pen FrontalLinePen = ThickPen(Magenta);
constexpr Pen CirclePen = ThinPen(DarkBlue);

// The vertices 1 to 5 around the pentagon.
constexpr int Vertex[] = {Vertex1, Vertex2, Vertex3, Vertex4, Vertex5};
// The grey brushes of the visible faces 1-2, 2-3 and 3-4.
constexpr FillColour FaceGrey[] = {{245, 245, 245}, {235, 235, 235}, {224, 224, 224}};

// The heights of the vertices' numbers (1', 2'') and of the index of the
// frontal line's points (1' on h0', 1'' on the axis).
constexpr double NumberHeight = 16, IndexHeight = 14;
// The numbers of the base vertices in the plan.
constexpr TableLabel BaseNumbers[] = {
    {Vertex1, -15, -10, "1'"}, {Vertex2, -4, 4, "2'"}, {Vertex5, -4, -20, "5'"},
    {Vertex3, -6, 4, "3'"},    {Vertex4, 0, 3, "4'"},
};
// The places of the number and the index of a frontal line's point on h0'
// (in the plan) and on the axis (in the front), from the point.
constexpr Pt NumberOnH = {7, -7}, NumberOnAxis = {5, 2}, IndexOnH = {14, 1}, IndexOnAxis = {12, 10};

// One press a section vertex: the vertex, the point where its frontal line meets h0',
// its labels and the offset of the label at the section vertex.
struct SectionVertex {
    int vertex;
    int frontalOnH;
    const char* first;
    const char* second;
    double dx, dy;
};
const SectionVertex Section[5] = {
    {Vertex1, FrontalOnH1, "1'", "1''", -17, -11}, {Vertex2, FrontalOnH2, "2'", "2''", -19, -6},
    {Vertex3, FrontalOnH3, "3'", "3''", -19, -1},  {Vertex4, FrontalOnH4, "4'", "4''", -20, -8},
    {Vertex5, FrontalOnH5, "5'", "5''", -19, -2},
};

// The base on its axis, the traces, and each section vertex by the frontal
// line of the plane through its lateral edge: the frontal line leaves h0'
// at the vertex's depth (its front on the axis) and runs parallel to f0''.
void Construct() {
    for (std::size_t k = 0; k < std::size(Vertex); ++k) P[Vertex[k]] = {BaseVertex[k].x, BaseVertex[k].y, AxisY};
    P[TracesMeet] = {TracesMeetX, AxisY, AxisY};
    Front.Set(F0End, P[Vertex1].x - F0EndBeforeVertex1, PrismTopY);
    Plan.Set(H0End, H0End0);
    const double h0Slope = Plan.Slope(TracesMeet, H0End), f0Slope = Front.Slope(TracesMeet, F0End);
    for (const auto& [over, vertex] : {std::pair{F0AtVertex1, Vertex1}, std::pair{F0AtVertex4, Vertex4}})
        Front.PointAtX(over, TracesMeet, f0Slope, P[vertex].x);
    for (const SectionVertex& s : Section) {
        const int v = s.vertex, h = s.frontalOnH;
        P[h] = FromProjection(PointAtY(Plan.Stored(TracesMeet), h0Slope, P[v].y), Projection::Plan, AxisY);
        Front.PointAtX(v, h, f0Slope, P[v].x);
    }
}

// The pentagon through the vertices 1 to 5 as one view sees them, in the
// pen and brush in force: the base in the plan, the section in the front.
void Pentagon(const View& view) { view.Polygon({Vertex1, Vertex2, Vertex3, Vertex4, Vertex5}); }

// The lateral edge through vertex v in the front view, from the axis up to
// the height y.
void LateralEdge(int v, double y) { Front.Line(Pt{P[v].x, AxisY}, Pt{P[v].x, y}); }

// The visible faces in the frontal projection from the axis up to the top
// (toSection false) or up to the section vertices.
void FillFaces(bool toSection) {
    Select(ContourPen);
    for (std::size_t f = 0; f < std::size(FaceGrey); ++f) {
        const int a = Vertex[f];
        const int b = Vertex[f + 1];
        Front.FilledFace(FaceGrey[f], {{P[a].x, AxisY},
                                       {P[b].x, AxisY},
                                       {P[b].x, toSection ? P[b].z : PrismTopY},
                                       {P[a].x, toSection ? P[a].z : PrismTopY}});
    }
}

void LabelTracesFH() {
    const Pt h0End = Plan.Stored(H0End), corner{0, 0};
    Plan.Labels(19, Times, Italic, {{corner, 10, 5, "f"}, {h0End, 17, -17, "h"}});
    Plan.Labels(24, Symbol, Regular, {{corner, 25, 2, "(S)"}, {h0End, 36, -21, "(S)"}});
    Plan.Labels(14, Times, Regular, {{corner, 15, 14, "0"}, {h0End, 27, -9, "0"}});
}
void PointNumberLabels() { Plan.Labels(NumberHeight, Times, Regular, BaseNumbers); }
void SectionLabel(const SectionVertex& s) {
    Front.Labels(NumberHeight, Times, Regular, {{s.vertex, s.dx, s.dy, s.second}});
}

// clang-format off
const TextLine PageLines[] = {
    {470, 280, "Получим сечение прямой призмы плос-"},
    {440, 302, "костью  общего  положения."},
    {470, 324, "Горизонтальная проекция сечения  сов-"},
    {440, 346, "падает с  горизонтальной  проекцией  приз-"},
    {440, 368, "мы,  так  как  боковые  рёбра  – проецирую-"},
    {440, 390, "щие  прямые."},
    {470, 412, "Фронтальную проекцию сечения  нахо-"},
    {440, 434, "дим с помощью фронталей  секущей  плос-"},
    {440, 456, "кости (можно использовать и горизонтали)."},
};
// clang-format on

const PageDescription Page1 = {.height = PageBody3Tall20,
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.9", Page1);

}  // namespace

void Text3_9Page1() { PrintPage(Page1); }

namespace {

void Given() {
    Construct();
    SetCaption("    3.9  Сечение  прямой  призмы  плоскостью");
    FillFaces(false);
    Plan.ProjectionAxis(AxisY, AxisEndX, AxisPen);
    Select(ContourPen);
    Select(PlaneQuadBrush);
    Pentagon(Plan);
    Front.Line(F0End, F0AtVertex1);
    Front.Path({Front.Stored(F0AtVertex4), Front.Stored(TracesMeet), Plan.Stored(H0End)});
    Select(HiddenPen);
    LateralEdge(Vertex5, PrismTopY);
    Front.Line(F0AtVertex4, F0AtVertex1);
    SelectTextColour(BlackText);
    LabelTracesFH();
    Text3_9Page1();
}

void BaseVertices() {
    Plan.Dots(CirclePen, ColorBrush(White), {Vertex1, Vertex2, Vertex5, Vertex3, Vertex4});
    PointNumberLabels();
}

void SectionVertexByFrontal() {
    // The frontal line of the plane through one vertex of the section.
    const SectionVertex& s = Section[StepRepeat()];
    const int v = s.vertex, h = s.frontalOnH;
    Select(FrontalLinePen);
    Plan.Line(v, h);
    Front.Line(h, v);
    TwoViewLink(LinkPen, Front, Plan, h);
    Select(CirclePen);
    Front.Dots({v});
    Plan.Dots({v, h});
    Front.Dots({h});
    Plan.Labels(NumberHeight, Times, Regular, {LabelAt(h, NumberOnH, s.first)});
    Front.Labels(NumberHeight, Times, Regular, {LabelAt(h, NumberOnAxis, s.second)});
    SectionLabel(s);
    Plan.Labels(IndexHeight, Times, Regular, {LabelAt(h, IndexOnH, "1")});
    Front.Labels(IndexHeight, Times, Regular, {LabelAt(h, IndexOnAxis, "1")});
}

void SectionInFront() {
    Select(PlaneQuadPen);
    Select(PlaneQuadBrush);
    Pentagon(Front);
    Front.Line(FrontalLinePen, FrontalOnH1, Vertex1);
    Select(ContourPen);
    LateralEdge(Vertex2, PrismTopY);
    LateralEdge(Vertex3, PrismTopY);
    Front.Path({Vertex1, Vertex2, Vertex3, Vertex4});
    Front.Path(HiddenPen, {Vertex4, Vertex5, Vertex1});
    LateralEdge(Vertex5, PrismTopY);
    Front.Dots(CirclePen, ColorBrush(White), {Vertex1, Vertex2, Vertex5, Vertex3, Vertex4, FrontalOnH1});
    SectionLabel(Section[3]);
    SectionLabel(Section[4]);
}

void TruncatedPrism() {
    ClearUpToPage(430, 0);
    FillFaces(true);
    Plan.ProjectionAxis(AxisY, AxisEndX, AxisPen);
    Select(ContourPen);
    Select(PlaneQuadBrush);
    Pentagon(Plan);
    Pentagon(Front);
    Front.Path({Front.Stored(F0End), Front.Stored(TracesMeet), Plan.Stored(H0End)});
    Select(HiddenPen);
    LateralEdge(Vertex5, P[Vertex5].z);
    PointNumberLabels();
    for (const SectionVertex& s : Section) SectionLabel(s);
    LabelTracesFH();
}

// One press a vertex of the section.
constexpr StepRoutine Opening[] = {Given, BaseVertices};
constexpr StepRoutine EachSectionVertex[] = {SectionVertexByFrontal};
constexpr StepRoutine Closing[] = {SectionInFront, TruncatedPrism};
// The drawing stands for 9 presses more.
constexpr auto Steps = StepsThenIdlePresses<9>(
    StepsWithRepeatedGroup<std::size(Section)>(Opening, EachSectionVertex, Closing));

}  // namespace

void Illustration3_9() { RunStep(Steps); }
