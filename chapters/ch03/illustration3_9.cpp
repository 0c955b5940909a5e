// Illustration 3.9: the section of a right pentagonal prism by a plane in
// general position given by its traces.  The lateral edges project to points
// of the base, so the horizontal projection of the section is the base
// pentagon; the frontal projection of each section vertex is found with a
// frontal line of the plane.  The last step shows the truncated prism.
#include "chapters/ch03/ch03.h"
#include "kit/drawing.h"

namespace {

// The y of the prism's top base in the front view (step 0).
double PrismTopY;

constexpr Pen FrontalLinePen = ThickPen(Magenta);
constexpr Pen CirclePen = ThinPen(DarkBlue);

// The point table: the traces meet the axis at the x of TracesMeet, f0''
// ends at F0End and h0' at H0End; the base vertices 1 to 5 are kept in
// entries 1 to 5 in the order 1, 2, 5, 3, 4 (each with its section vertex
// in z); FrontalOnH1 to FrontalOnH4 keep, in the same order, the x where the
// frontal line through each vertex meets h0'; F0AtVertex1 and F0AtVertex4
// keep (in z alone) the height of f0'' over the vertices 1 and 4.
// clang-format off
enum : int {
    TracesMeet, Vertex1, Vertex2, Vertex5, Vertex3, Vertex4, F0End, H0End,
    FrontalOnH1 = 11, FrontalOnH2, FrontalOnH5, FrontalOnH3, FrontalOnH4,
    F0AtVertex1 = 21, F0AtVertex4,
};
// clang-format on
// The vertices 1 to 5 around the pentagon.
constexpr int Vertex[5] = {Vertex1, Vertex2, Vertex3, Vertex4, Vertex5};
// The grey brushes of the visible faces 1-2, 2-3 and 3-4.
constexpr COLORREF FaceGrey[3] = {16119285, 15461355, 14737632};

// One step of 2-6: the vertex's table entry, its labels and the offset of
// the label at the section vertex.
struct SectionVertex {
    int entry;
    const char* first;
    const char* second;
    double dx, dy;
};
const SectionVertex Section[5] = {
    {Vertex1, "1'", "1''", -17, -11}, {Vertex2, "2'", "2''", -19, -6}, {Vertex3, "3'", "3''", -19, -1},
    {Vertex4, "4'", "4''", -20, -8},  {Vertex5, "5'", "5''", -19, -2},
};

POINT TruncatedPoint(double x, double y) { return {Trunc(x), Trunc(y)}; }

// The prism's base and section in the plan (from 0) and the front view
// (from 6), and its side faces (from 11, four corners each), whole pixels.
POINT Corners[23];

// The visible faces in the frontal projection from the axis up to the top
// (toSection false) or up to the section vertices.
void FillFaces(bool toSection) {
    for (int f = 0; f < 3; ++f) {
        const int a = Vertex[f];
        const int b = Vertex[f + 1];
        const int q = 11 + 4 * f;
        Corners[q] = TruncatedPoint(tx[a], OriginY);
        Corners[q + 1] = TruncatedPoint(tx[b], OriginY);
        Corners[q + 2] = TruncatedPoint(tx[b], toSection ? tz[b] : PrismTopY);
        Corners[q + 3] = TruncatedPoint(tx[a], toSection ? tz[a] : PrismTopY);
    }
    Select(ContourPen);
    for (int f = 0; f < 3; ++f) FillFacesTemp(FaceGrey[f], Corners, {11 + 4 * f}, 4);
}

void LabelTracesFH() {
    Labels(19, Times, Italic, {{0, 0, 10, 5, "f"}, {tx[H0End], ty[H0End], 17, -17, "h"}});
    Labels(24, Symbol, Regular, {{0, 0, 25, 2, "(S)"}, {tx[H0End], ty[H0End], 36, -21, "(S)"}});
    Labels(14, Times, Regular, {{0, 0, 15, 14, "0"}, {tx[H0End], ty[H0End], 27, -9, "0"}});
}
void PointNumberLabels() {
    Labels(16, Times, Regular,
           {{tx[Vertex1], ty[Vertex1], -15, -10, "1'"},
            {tx[Vertex2], ty[Vertex2], -4, 4, "2'"},
            {tx[Vertex5], ty[Vertex5], -4, -20, "5'"},
            {tx[Vertex3], ty[Vertex3], -6, 4, "3'"},
            {tx[Vertex4], ty[Vertex4], 0, 3, "4'"}});
}
void SectionLabel(const SectionVertex& s) {
    Labels(16, Times, Regular, {{tx[s.entry], tz[s.entry], s.dx, s.dy, s.second}});
}

// clang-format off
const TextLine PageLines[] = {
    {470, 280, "Получим сечение прямой призмы плос-"},
    {440, 302, "костью  общего  положения."},
    {470, 324, "Горизонтальная проекция сечения  сов-"},
    {440, 346, "падает с  горизонтальной  проекцией  приз-"},
    {440, 368, "мы,  так  как  боковые  рёбра  - проецирую-"},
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
    SetCaption("    3.9  Сечение  прямой  призмы  плоскостью");
    OriginY = 260 * ScaleY;
    PrismTopY = OriginY - 230 * ScaleY;
    StoreAxisPoint(Vertex1, 40, 0, 150);
    StoreAxisPoint(Vertex2, 115, 0, 250);
    StoreAxisPoint(Vertex5, 160, 0, 50);
    StoreAxisPoint(Vertex3, 220, 0, 185);
    StoreAxisPoint(Vertex4, 255, 0, 100);
    tx[TracesMeet] = 430 * ScaleX;
    tx[F0End] = tx[Vertex1] - 30 * ScaleX;
    tz[F0End] = OriginY - 230 * ScaleY;
    tx[H0End] = 200 * ScaleX;
    ty[H0End] = OriginY + 295 * ScaleY;
    const double horizontalTrace = (ty[H0End] - OriginY) / (tx[H0End] - tx[TracesMeet]);
    const double frontalTrace = (tz[F0End] - OriginY) / (tx[F0End] - tx[TracesMeet]);
    tz[F0AtVertex1] = OriginY + frontalTrace * (tx[Vertex1] - tx[TracesMeet]);
    tz[F0AtVertex4] = OriginY + frontalTrace * (tx[Vertex4] - tx[TracesMeet]);
    for (int i = 0; i < 5; ++i) {
        tx[FrontalOnH1 + i] = tx[TracesMeet] + (ty[Vertex1 + i] - OriginY) / horizontalTrace;
        tz[Vertex1 + i] = OriginY + frontalTrace * (tx[Vertex1 + i] - tx[FrontalOnH1 + i]);
    }
    for (int k = 0; k < 5; ++k) {
        Corners[k] = TruncatedPoint(tx[Vertex[k]], ty[Vertex[k]]);
        Corners[6 + k] = TruncatedPoint(tx[Vertex[k]], tz[Vertex[k]]);
    }
    FillFaces(false);
    ProjectionAxis(440 * ScaleX, AxisPen);
    Select(ContourPen);
    Select(PlaneQuadBrush);
    DrawPolygon(&Corners[0], 5);
    DrawLine(tx[F0End], tz[F0End], tx[Vertex1], tz[F0AtVertex1]);
    Path({{tx[Vertex4], tz[F0AtVertex4]}, {tx[TracesMeet], OriginY}, {tx[H0End], ty[H0End]}});
    Select(HiddenPen);
    DrawLine(tx[Vertex5], OriginY, tx[Vertex5], PrismTopY);
    DrawLine(tx[Vertex4], tz[F0AtVertex4], tx[Vertex1], tz[F0AtVertex1]);
    SelectTextColour(BlackText);
    LabelTracesFH();
    Text3_9Page1();
}

void BaseVertices() {
    Select(CirclePen);
    Select(ColorBrush(White));
    for (int i = Vertex1; i <= Vertex4; ++i) Dot(tx[i], ty[i], 3);  // the five, in table order
    PointNumberLabels();
}

void SectionVertexByFrontal() {
    // The frontal line of the plane through one vertex of the section.
    const SectionVertex& s = Section[StepIndex - 2];
    const int e = s.entry;
    const double hx = tx[FrontalOnH1 + e - Vertex1];
    Select(FrontalLinePen);
    DrawLine(tx[e], ty[e], hx, ty[e]);
    DrawLine(hx, OriginY, tx[e], tz[e]);
    Line(LinkPen, hx, OriginY, hx, ty[e]);
    Select(CirclePen);
    Dot(tx[e], tz[e], 3);
    Dot(tx[e], ty[e], 3);
    Dot(hx, ty[e], 3);
    Dot(hx, OriginY, 3);
    Labels(16, Times, Regular,
           {{hx, ty[e], 7, -7, s.first}, {hx, OriginY, 5, 2, s.second}, {tx[e], tz[e], s.dx, s.dy, s.second}});
    Labels(14, Times, Regular, {{hx, ty[e], 14, 1, "1"}, {hx, OriginY, 12, 10, "1"}});
}

void SectionInFront() {
    Select(PlaneQuadPen);
    Select(PlaneQuadBrush);
    DrawPolygon(&Corners[6], 5);
    Line(FrontalLinePen, tx[FrontalOnH1], OriginY, tx[Vertex1], tz[Vertex1]);
    Select(ContourPen);
    DrawLine(tx[Vertex2], OriginY, tx[Vertex2], PrismTopY);
    DrawLine(tx[Vertex3], OriginY, tx[Vertex3], PrismTopY);
    Path({{tx[Vertex1], tz[Vertex1]},
          {tx[Vertex2], tz[Vertex2]},
          {tx[Vertex3], tz[Vertex3]},
          {tx[Vertex4], tz[Vertex4]}});
    Path(HiddenPen, {{tx[Vertex4], tz[Vertex4]}, {tx[Vertex5], tz[Vertex5]}, {tx[Vertex1], tz[Vertex1]}});
    DrawLine(tx[Vertex5], OriginY, tx[Vertex5], PrismTopY);
    Select(CirclePen);
    Select(ColorBrush(White));
    for (int i = Vertex1; i <= Vertex4; ++i) Dot(tx[i], tz[i], 3);  // the five, in table order
    Dot(tx[FrontalOnH1], OriginY, 3);
    SectionLabel(Section[3]);
    SectionLabel(Section[4]);
}

void TruncatedPrism() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(0, 0, Trunc(430 * ScaleX), ScreenHeight);
    FillFaces(true);
    ProjectionAxis(440 * ScaleX, AxisPen);
    Select(ContourPen);
    Select(PlaneQuadBrush);
    DrawPolygon(&Corners[0], 5);
    DrawPolygon(&Corners[6], 5);
    Path({{tx[F0End], tz[F0End]}, {tx[TracesMeet], OriginY}, {tx[H0End], ty[H0End]}});
    Line(HiddenPen, tx[Vertex5], OriginY, tx[Vertex5], tz[Vertex5]);
    PointNumberLabels();
    for (const SectionVertex& s : Section) SectionLabel(s);
    LabelTracesFH();
}

// clang-format off
const StepRoutine Steps[] = {Given, BaseVertices, SectionVertexByFrontal, SectionVertexByFrontal, SectionVertexByFrontal, SectionVertexByFrontal, SectionVertexByFrontal, SectionInFront, TruncatedPrism, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// clang-format on

}  // namespace

void Illustration3_9() { RunStep(Steps); }
