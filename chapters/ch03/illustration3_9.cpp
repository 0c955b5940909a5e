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

constexpr Pen FrontalLinePen = ThickPen(13);
constexpr Pen CirclePen = ThinPen(4);

// The table entries of the vertices 1 to 5 of the base, in the order
// 1, 2, 3, 4, 5 around the pentagon.
constexpr int Vertex[5] = {1, 2, 4, 5, 3};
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
    {1, "1'", "1''", -17, -11}, {2, "2'", "2''", -19, -6}, {4, "3'", "3''", -19, -1},
    {5, "4'", "4''", -20, -8},  {3, "5'", "5''", -19, -2},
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
    Labels(19, 0, 3, {{0, 0, 10, 5, "f"}, {tx[7], ty[7], 17, -17, "h"}});
    Labels(24, 1, 0, {{0, 0, 25, 2, "(S)"}, {tx[7], ty[7], 36, -21, "(S)"}});
    Labels(14, 0, 0, {{0, 0, 15, 14, "0"}, {tx[7], ty[7], 27, -9, "0"}});
}
void PointNumberLabels() {
    Labels(16, 0, 0,
           {{tx[1], ty[1], -15, -10, "1'"},
            {tx[2], ty[2], -4, 4, "2'"},
            {tx[3], ty[3], -4, -20, "5'"},
            {tx[4], ty[4], -6, 4, "3'"},
            {tx[5], ty[5], 0, 3, "4'"}});
}
void SectionLabel(const SectionVertex& s) {
    Labels(16, 0, 0, {{tx[s.entry], tz[s.entry], s.dx, s.dy, s.second}});
}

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

const PageDescription Page1 = {.height = PageBody3Tall20,
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.9", Page1);

}  // namespace

void Text3_9Page1() { PrintPage(Page1); }

namespace {

void Step0() {
    SetCaption("    3.9  Сечение  прямой  призмы  плоскостью");
    OriginY = 260 * ScaleY;
    PrismTopY = OriginY - 230 * ScaleY;
    StoreAxisPoint(1, 40, 0, 150);
    StoreAxisPoint(2, 115, 0, 250);
    StoreAxisPoint(3, 160, 0, 50);
    StoreAxisPoint(4, 220, 0, 185);
    StoreAxisPoint(5, 255, 0, 100);
    tx[0] = 430 * ScaleX;
    tx[6] = tx[1] - 30 * ScaleX;
    tz[6] = OriginY - 230 * ScaleY;
    tx[7] = 200 * ScaleX;
    ty[7] = OriginY + 295 * ScaleY;
    const double horizontalTrace = (ty[7] - OriginY) / (tx[7] - tx[0]);
    const double frontalTrace = (tz[6] - OriginY) / (tx[6] - tx[0]);
    tz[21] = OriginY + frontalTrace * (tx[1] - tx[0]);
    tz[22] = OriginY + frontalTrace * (tx[5] - tx[0]);
    for (int i = 1; i <= 5; ++i) {
        tx[10 + i] = tx[0] + (ty[i] - OriginY) / horizontalTrace;
        tz[i] = OriginY + frontalTrace * (tx[i] - tx[10 + i]);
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
    DrawLine(tx[6], tz[6], tx[1], tz[21]);
    Path({{tx[5], tz[22]}, {tx[0], OriginY}, {tx[7], ty[7]}});
    Select(HiddenPen);
    DrawLine(tx[3], OriginY, tx[3], PrismTopY);
    DrawLine(tx[5], tz[22], tx[1], tz[21]);
    SelectTextColour(BlackText);
    LabelTracesFH();
    Text3_9Page1();
}

void Step1() {
    Select(CirclePen);
    Select(ColorBrush(14));
    for (int i = 1; i <= 5; ++i) Dot(tx[i], ty[i], 3);
    PointNumberLabels();
}

void Step2() {
    // The frontal line of the plane through one vertex of the section.
    const SectionVertex& s = Section[StepIndex - 2];
    const int e = s.entry;
    const double hx = tx[10 + e];
    Select(FrontalLinePen);
    DrawLine(tx[e], ty[e], hx, ty[e]);
    DrawLine(hx, OriginY, tx[e], tz[e]);
    Line(LinkPen, hx, OriginY, hx, ty[e]);
    Select(CirclePen);
    Dot(tx[e], tz[e], 3);
    Dot(tx[e], ty[e], 3);
    Dot(hx, ty[e], 3);
    Dot(hx, OriginY, 3);
    Labels(16, 0, 0,
           {{hx, ty[e], 7, -7, s.first},
            {hx, OriginY, 5, 2, s.second},
            {tx[e], tz[e], s.dx, s.dy, s.second}});
    Labels(14, 0, 0, {{hx, ty[e], 14, 1, "1"}, {hx, OriginY, 12, 10, "1"}});
}

void Step7() {
    Select(PlaneQuadPen);
    Select(PlaneQuadBrush);
    DrawPolygon(&Corners[6], 5);
    Line(FrontalLinePen, tx[11], OriginY, tx[1], tz[1]);
    Select(ContourPen);
    DrawLine(tx[2], OriginY, tx[2], PrismTopY);
    DrawLine(tx[4], OriginY, tx[4], PrismTopY);
    Path({{tx[1], tz[1]}, {tx[2], tz[2]}, {tx[4], tz[4]}, {tx[5], tz[5]}});
    Path(HiddenPen, {{tx[5], tz[5]}, {tx[3], tz[3]}, {tx[1], tz[1]}});
    DrawLine(tx[3], OriginY, tx[3], PrismTopY);
    Select(CirclePen);
    Select(ColorBrush(14));
    for (int i = 1; i <= 5; ++i) Dot(tx[i], tz[i], 3);
    Dot(tx[11], OriginY, 3);
    SectionLabel(Section[3]);
    SectionLabel(Section[4]);
}

void Step8() {
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawRectangle(0, 0, Trunc(430 * ScaleX), ScreenHeight);
    FillFaces(true);
    ProjectionAxis(440 * ScaleX, AxisPen);
    Select(ContourPen);
    Select(PlaneQuadBrush);
    DrawPolygon(&Corners[0], 5);
    DrawPolygon(&Corners[6], 5);
    Path({{tx[6], tz[6]}, {tx[0], OriginY}, {tx[7], ty[7]}});
    Line(HiddenPen, tx[3], OriginY, tx[3], tz[3]);
    PointNumberLabels();
    for (const SectionVertex& s : Section) SectionLabel(s);
    LabelTracesFH();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step2, Step2, Step2, Step2, Step7, Step8, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

}  // namespace

void Illustration3_9() { RunStep(Steps); }
