// Illustration 2.16, polyhedra: the card, the step function and its first
// stage (steps 0-7: pictorial views of a convex pyramid beside a non-convex
// prism, a pyramid tinted and truncated, a prism plain and tinted, a
// prismatoid plain and shaded), the helpers of all stages and the twelve
// text pages.  Steps 8-21 are in illustration2_16_prism.cpp, 22-28 in
// illustration2_16_profile.cpp and 29-41 in illustration2_16_cutout.cpp.
#include "browser/card_sketch.h"
#include "chapters/ch02/illustration2_16.h"

#include <cmath>
#include <string>

namespace ill2_16 {

void DrawFace(Pen pen, Brush brush, const View& view, std::initializer_list<int> entries) {
    Select(pen);
    Select(brush);
    view.Polygon(entries);
}

void Markers(const View& view, std::initializer_list<int> entries) {
    view.Dots(ThinPen(DarkBlue), ColorBrush(White), entries);
}

void Markers(const View& view, std::initializer_list<Pt> points) {
    view.Dots(ThinPen(DarkBlue), ColorBrush(White), points);
}

void BlackLabels(const View& view, double h, FontStyle style, std::initializer_list<TableLabel> labels) {
    SelectTextColour(BlackText);
    view.Labels(h, Times, style, labels);
}

void BlackLabels(const View& view, double h, FontStyle style, std::initializer_list<FreeLabel> labels) {
    SelectTextColour(BlackText);
    view.Labels(h, Times, style, labels);
}

}  // namespace ill2_16

using namespace ill2_16;

namespace {

// ------------------------------------------------------------ step 0
// The convex pyramid SABCDE and the non-convex prism's top and bottom
// outlines, in the picture.
namespace SolidsScene {
enum : int {
    S,
    A,
    B,
    C,
    D,
    E,
    PrismTop1,
    PrismTop2,
    PrismTop3,
    PrismTop4,
    PrismTop5,
    PrismBottom1,
    PrismBottom2,
    PrismBottom3,
    PrismBottom4,
    PrismBottom5,
    PointCount
};
// The givens: the pyramid's apex and base, the prism's top outline and the
// shift from each top corner to the bottom one below it.
constexpr Pt PyramidCorners[] = {{160, 35}, {80, 160}, {125, 190}, {195, 190}, {250, 150}, {160, 130}};
constexpr Pt PrismTopOutline[] = {{80, 320}, {140, 350}, {230, 350}, {160, 330}, {190, 280}};
constexpr Pt PrismEdge = {30, 130};
PointTable<PointCount> Construct() {
    PointTable<PointCount> p;
    for (std::size_t i = 0; i < std::size(PyramidCorners); ++i) p[S + i] = {PyramidCorners[i].x, PyramidCorners[i].y};
    for (std::size_t i = 0; i < std::size(PrismTopOutline); ++i) {
        p[PrismTop1 + i] = {PrismTopOutline[i].x, PrismTopOutline[i].y};
        p[PrismBottom1 + i] = {PrismTopOutline[i].x + PrismEdge.x, PrismTopOutline[i].y + PrismEdge.y};
    }
    return p;
}
PointTable<PointCount> P = Construct();
const View picture(DesignUnits, P, Projection::Plan);
// The captions' places under the pyramid and under the prism (top left).
constexpr Pt ConvexCaption{115, 200}, NonConvexCaption{125, 490};
}  // namespace SolidsScene

void Solids() {
    using namespace SolidsScene;
    SetCaption("    2.16  Многогранники");
    Select(ThinPen(DarkBlue));
    SelectTempBrush(Shade(CornsilkFace, 0.8));
    DrawFace(NoPen, NoBrush, picture, {S, C, D});
    DrawFace(NoPen, NoBrush, picture, {PrismTop4, PrismTop5, PrismBottom5, PrismBottom4});
    ReleaseTempBrush(ColorBrush(White));
    SelectTempBrush(Shade(CornsilkFace, 1.0));
    DrawFace(ThinPen(DarkBlue), NoBrush, picture, {S, A, B});
    DrawFace(NoPen, NoBrush, picture, {PrismTop1, PrismTop2, PrismBottom2, PrismBottom1});
    ReleaseTempBrush(ColorBrush(White));
    picture.Path(EdgePen, {PrismTop5, PrismBottom5});
    SelectTempBrush(Shade(CornsilkFace, 0.9));
    DrawFace(ThinPen(DarkBlue), NoBrush, picture, {S, B, C});
    DrawFace(NoPen, NoBrush, picture, {PrismTop2, PrismTop3, PrismBottom3, PrismBottom2});
    DrawFace(NoPen, NoBrush, picture, {PrismTop1, PrismTop2, PrismTop3, PrismTop4, PrismTop5});
    ReleaseTempBrush(ColorBrush(White));
    picture.Path(EdgePen, {PrismTop1, PrismBottom1, PrismBottom2, PrismBottom3, PrismTop3, PrismTop4, PrismTop5,
                           PrismTop1, PrismTop2, PrismTop3});
    picture.Path(EdgePen, {S, A});
    picture.Path(EdgePen, {S, D});
    picture.Path(EdgePen, {A, B, C, D});
    Select(HiddenPen);
    picture.PathTo(E);
    picture.PathTo(A);
    picture.Path(HiddenPen, {S, E});
    picture.Path(HiddenPen, {PrismBottom1, PrismBottom5, PrismBottom4, PrismBottom3});
    picture.Path(HiddenPen, {PrismBottom4, PrismTop4});
    picture.Path(HiddenPen, {PrismBottom5, PrismTop5});
    Text2_16Page1(1);
}

// ------------------------------------------------------------ the pyramid
// The pictures stand left of the pages, up to this x.
constexpr double PictureRight = 390;

// Steps 1-3: the pyramid SABCDE and its section A1B1C1D1E1, in the picture.
namespace PyramidScene {
enum : int { S, A, B, C, D, E, A1, B1, C1, D1, E1, PointCount };
// The givens: the x of S, A ... E and their heights above the ground, and
// the share of the way from each base corner to S where the section cuts
// its edge.
constexpr Pt CornerXAndHeight[] = {{220, 230}, {100, 70}, {155, 40}, {240, 40}, {310, 90}, {200, 110}};
constexpr double SectionShares[] = {0.65, 0.55, 0.43, 0.40, 0.60};
PointTable<PointCount> Construct() {
    PointTable<PointCount> p;
    for (std::size_t k = 0; k < std::size(CornerXAndHeight); ++k)
        p[S + k] = {CornerXAndHeight[k].x, PictureGround - CornerXAndHeight[k].y};
    for (std::size_t i = 0; i < std::size(SectionShares); ++i) {
        const double k = SectionShares[i];
        p[A1 + i] = {k * p[S].x + (1 - k) * p[A + i].x, k * p[S].y + (1 - k) * p[A + i].y};
    }
    return p;
}
PointTable<PointCount> P = Construct();
const View picture(DesignUnits, P, Projection::Plan);
// The section's step erases the pyramid's top down to this y.
constexpr double ApexErasedDownTo = 200;
// The caption's place under the picture (top left).
constexpr Pt Caption{142, 252};
}  // namespace PyramidScene

// Steps 4-5: the prism of base ABCDE and top A1B1C1D1E1, its base the
// pyramid's moved down and left (its hidden corner E a little further
// down), its top right of the base and above it.
namespace PrismScene {
enum : int { A, B, C, D, E, A1, B1, C1, D1, E1, PointCount };
constexpr Pt BaseFromPyramid = {-30, 40};
constexpr double HiddenCornerLower = 6;
constexpr Pt TopFromBase = {60, -170};
// The base's corners, each top corner Base.count entries after its own.
constexpr PointFamily Base{A, A1 - A};
PointTable<PointCount> Construct() {
    PointTable<PointCount> p;
    for (int k : Base) {
        const Pt3 pyramid = PyramidScene::P[PyramidScene::A + (k - A)];
        const double down = BaseFromPyramid.y + (k == E ? HiddenCornerLower : 0);
        p[k] = {pyramid.x + BaseFromPyramid.x, pyramid.y + down};
        p[k + Base.count] = {p[k].x + TopFromBase.x, p[k].y + TopFromBase.y};
    }
    return p;
}
PointTable<PointCount> P = Construct();
const View picture(DesignUnits, P, Projection::Plan);
// The faces' step erases the prism's upper part down to this y.
constexpr double UpperPartErasedDownTo = 240;
// The caption's place under the picture (top left).
constexpr Pt Caption{150, 293};
}  // namespace PrismScene

// The names of a base ABCDE, its corners the five entries from a.
void BaseLabels(const View& view, int a) {
    BlackLabels(
        view, 20, Italic,
        {{a, -19, -11, "A"}, {a + 1, -3, 4, "B"}, {a + 2, -3, 4, "C"}, {a + 3, 7, -11, "D"}, {a + 4, -3, 4, "E"}});
}
void PyramidLabels() { BaseLabels(PyramidScene::picture, PyramidScene::A); }

void PyramidPicture() {
    using namespace PyramidScene;
    ClearScreen();
    for (int k = A; k <= D; ++k) picture.Path(EdgePen, {S, k});
    picture.Path(EdgePen, {A, B, C, D});
    picture.Path(HiddenPen, {D, E, A});
    picture.Path(HiddenPen, {S, E});
    Markers(picture, {S, A, B, C, D, E});
    SelectTextColour(BlackText);
    PyramidLabels();
    BlackLabels(picture, 20, Italic, {{S, -4, -24, "S"}});
    Text2_16Page1(2);
    Text2_16Page2();
}

void PyramidFaces() {
    using namespace PyramidScene;
    DrawFace(ThinPen(DarkBlue), BoxFrontBrush, picture, {S, A, B});
    DrawFace(ThinPen(DarkBlue), MistBrush, picture, {S, B, C});
    DrawFace(ThinPen(DarkBlue), LavenderGreyBrush, picture, {S, C, D});
    picture.Path(EdgePen, {S, A});
    picture.Path(EdgePen, {S, D});
    picture.Path(EdgePen, {A, B, C, D});
    picture.Path(HiddenPen, {D, E, A});
    picture.Path(HiddenPen, {S, E});
    Markers(picture, {S, A, B, C, D, E});
    BlackLabels(picture, 20, Italic, {{E, -3, 4, "E"}});
}

void TruncatedPyramid() {
    using namespace PyramidScene;
    WhiteRect(0, 0, PictureRight, ApexErasedDownTo);
    DrawFace(ThinPen(DarkBlue), BoxFrontBrush, picture, {A1, A, B, B1});
    DrawFace(ThinPen(DarkBlue), MistBrush, picture, {B1, B, C, C1});
    DrawFace(ThinPen(DarkBlue), LavenderGreyBrush, picture, {C1, C, D, D1});
    DrawFace(EdgePen, PlaneQuadBrush, picture, {A1, B1, C1, D1, E1});
    picture.Path(EdgePen, {A1, A, B, C, D, D1});
    picture.Path(HiddenPen, {D, E, A});
    picture.Path(HiddenPen, {E1, E});
    Markers(picture, {A, B, C, D, E, A1, B1, C1, D1, E1});
    PyramidLabels();
    BlackLabels(picture, 20, Italic,
                {{A1, -25, -18, "A"}, {B1, -22, -10, "B"}, {C1, 7, -3, "C"}, {D1, 7, -12, "D"}, {E1, -3, -23, "E"}});
    BlackLabels(picture, 15, Regular,
                {{A1, -15, -8, "1"}, {B1, -12, 0, "1"}, {C1, 18, 7, "1"}, {D1, 18, -2, "1"}, {E1, 7, -13, "1"}});
}

// ------------------------------------------------------------ the prism
void PrismMarkersAndLabels() {
    using namespace PrismScene;
    for (int k : Base) {
        Markers(picture, {k});
        Markers(picture, {k + Base.count});
    }
    BaseLabels(picture, A);
    BlackLabels(picture, 20, Italic,
                {{A1, -23, -12, "A"}, {B1, -26, -6, "B"}, {C1, 2, 2, "C"}, {D1, 7, -10, "D"}, {E1, 0, 4, "E"}});
    BlackLabels(picture, 15, Regular,
                {{A1, -13, -2, "1"}, {B1, -16, 4, "1"}, {C1, 14, 12, "1"}, {D1, 20, 0, "1"}, {E1, 10, 14, "1"}});
}

// The prism's three side faces (step 4, painted by step 5).
constexpr int PrismSides[3][4] = {{PrismScene::A, PrismScene::B, PrismScene::B1, PrismScene::A1},
                                  {PrismScene::B, PrismScene::C, PrismScene::C1, PrismScene::B1},
                                  {PrismScene::C, PrismScene::D, PrismScene::D1, PrismScene::C1}};

void PrismPicture() {
    using namespace PrismScene;
    WhiteToBottomEdge(0, 0, PictureRight);
    picture.Path(EdgePen, {A, B, C, D, E, A});
    picture.Path(EdgePen, {A1, B1, C1, D1, E1, A1});
    for (int k = A; k < E; ++k) picture.Path(EdgePen, {k + Base.count, k});
    picture.Path(HiddenPen, {E1, E});
    picture.Path(HiddenPen, {D, E, A});
    PrismMarkersAndLabels();
    Text2_16Page1(2);
    Text2_16Page3();
}

void PrismFaces() {
    using namespace PrismScene;
    WhiteRect(0, 0, PictureRight, UpperPartErasedDownTo);
    const Brush fills[3] = {BoxFrontBrush, MistBrush, LavenderGreyBrush};
    for (int f = 0; f < 3; ++f) {
        const int* side = PrismSides[f];
        DrawFace(ThinPen(DarkBlue), fills[f], picture, {side[0], side[1], side[2], side[3]});
    }
    DrawFace(EdgePen, PlaneQuadBrush, picture, {A1, B1, C1, D1, E1});
    picture.Path(EdgePen, {A1, A, B, C, D, D1});
    picture.Path(HiddenPen, {E1, E});
    picture.Path(HiddenPen, {D, E, A});
    PrismMarkersAndLabels();
}

// ------------------------------------------------------------ the prismatoid
// Steps 6-7: the prismatoid's base pentagon (vertices 1-5) and top square
// (9, 6, 7, 8 in turn), numbered as the drawing numbers them.
namespace PrismatoidScene {
enum : int { Vertex1, Vertex2, Vertex3, Vertex4, Vertex5, Vertex6, Vertex7, Vertex8, Vertex9, PointCount };
// The top square's corners in turn from the one straight ahead.
constexpr int TopCorners[4] = {Vertex9, Vertex6, Vertex7, Vertex8};
// The givens: the middle of the base and the y of the top's middle; the
// base's corners evenly on an ellipse of these half axes, the first at this
// angle (degrees), the top's corners evenly on a smaller one, the first at
// 0 degrees.
constexpr double CentreX = 200, BaseCentreY = PictureGround - 30, TopCentreY = 90;
constexpr double BaseHalfWidth = 122, BaseHalfDepth = 71, BaseFirstAngle = -243;
constexpr double TopHalfWidth = 73.2, TopHalfDepth = 42.6;
constexpr PointFamily BaseCorners{Vertex1, Vertex6 - Vertex1};
PointTable<PointCount> Construct() {
    PointTable<PointCount> p;
    for (int v : BaseCorners) {
        const double a = Radians(BaseFirstAngle + (v - Vertex1) * (360.0 / BaseCorners.count));
        p[v] = {CentreX + BaseHalfWidth * std::cos(a), BaseCentreY + BaseHalfDepth * std::sin(a)};
    }
    for (std::size_t i = 0; i < std::size(TopCorners); ++i) {
        const double a = Radians(static_cast<double>(i) * (360.0 / std::size(TopCorners)));
        p[TopCorners[i]] = {CentreX + TopHalfWidth * std::cos(a), TopCentreY + TopHalfDepth * std::sin(a)};
    }
    return p;
}
PointTable<PointCount> P = Construct();
const View picture(DesignUnits, P, Projection::Plan);
// The caption's place under the picture (top left).
constexpr Pt Caption{120, 333};
}  // namespace PrismatoidScene

void PrismatoidMarkers() {
    using namespace PrismatoidScene;
    Markers(picture, {Vertex1, Vertex2, Vertex3, Vertex4, Vertex5, Vertex9, Vertex6, Vertex7, Vertex8});
}

void PrismatoidNumber(int vertex, double dx, double dy, const char* text) {
    BlackLabels(PrismatoidScene::picture, 16, Regular, {{vertex, dx, dy, text}});
}

void PrismatoidPage() {
    using namespace PrismatoidScene;
    WhiteToBottomEdge(0, 0, PictureRight);
    picture.Path(EdgePen, {Vertex2, Vertex1, Vertex5, Vertex4});
    picture.Path(EdgePen, {Vertex9, Vertex6, Vertex7, Vertex8, Vertex9});
    for (auto e : {std::pair{Vertex1, Vertex6},
                   {Vertex5, Vertex6},
                   {Vertex5, Vertex9},
                   {Vertex4, Vertex9},
                   {Vertex1, Vertex7},
                   {Vertex2, Vertex7}})
        picture.Path(EdgePen, {e.first, e.second});
    picture.Path(HiddenPen, {Vertex4, Vertex8});
    picture.Path(HiddenPen, {Vertex3, Vertex8});
    picture.Path(HiddenPen, {Vertex4, Vertex3, Vertex2});
    PrismatoidMarkers();
    PrismatoidNumber(Vertex1, -2, 4, "1");
    PrismatoidNumber(Vertex2, -14, -8, "2");
    PrismatoidNumber(Vertex3, -13, -12, "3");
    PrismatoidNumber(Vertex4, 7, -11, "4");
    PrismatoidNumber(Vertex5, -3, 4, "5");
    PrismatoidNumber(Vertex9, 9, -10, "9");
    PrismatoidNumber(Vertex6, 11, -4, "6");
    PrismatoidNumber(Vertex7, -14, -10, "7");
    PrismatoidNumber(Vertex8, -2, -20, "8");
    Text2_16Page4();
}

void PrismatoidFaces() {
    using namespace PrismatoidScene;
    Select(ThinPen(DarkBlue));
    SelectTempBrush(Shade(CornsilkFace, 1.0));
    DrawFace(ThinPen(DarkBlue), NoBrush, picture, {Vertex7, Vertex1, Vertex2});
    ReleaseTempBrush(ColorBrush(White));
    SelectTempBrush(Shade(CreamFace, 0.95));
    DrawFace(ThinPen(DarkBlue), NoBrush, picture, {Vertex6, Vertex7, Vertex1});
    ReleaseTempBrush(ColorBrush(White));
    SelectTempBrush(Shade(CreamFace, 0.88));
    DrawFace(ThinPen(DarkBlue), NoBrush, picture, {Vertex6, Vertex1, Vertex5});
    DrawFace(ThinPen(DarkBlue), NoBrush, picture, {Vertex9, Vertex6, Vertex7, Vertex8});
    ReleaseTempBrush(ColorBrush(White));
    SelectTempBrush(Shade(CreamFace, 0.83));
    DrawFace(ThinPen(DarkBlue), NoBrush, picture, {Vertex6, Vertex9, Vertex5});
    ReleaseTempBrush(ColorBrush(White));
    SelectTempBrush(Shade(CreamFace, 0.78));
    DrawFace(ThinPen(DarkBlue), NoBrush, picture, {Vertex4, Vertex5, Vertex9});
    ReleaseTempBrush(ColorBrush(White));
    picture.Path(HiddenPen, {Vertex4, Vertex8});
    picture.Path(HiddenPen, {Vertex3, Vertex8});
    picture.Path(HiddenPen, {Vertex4, Vertex3, Vertex2});
    picture.Path(EdgePen, {Vertex2, Vertex1, Vertex5, Vertex4, Vertex9, Vertex8, Vertex7, Vertex2});
    PrismatoidMarkers();
    PrismatoidNumber(Vertex3, -13, -12, "3");
    PrismatoidNumber(Vertex6, 11, -4, "6");
}

// ------------------------------------------------------------ text pages
// The second block of the first page, and the fifth page's copy of it 260
// units higher: each line at its own design y, as a page's lines are set
// (a shifted print of the block would round the shift once, and its lines
// would stand a pixel off at some sizes).
const TextLine DrawingBlock[] = {
    {420, 280, "На чертеже многогранник представляют про-"},
    {398, 300, "екции его вершин и рёбер. При этом невидимые"},
    {400, 320, "рёбра  (заслоняемые другими гранями)  изобра-"},
    {400, 340, "жаются  штриховыми или опускаются.  Для на-"},
    {400, 360, "глядности применяется также тонирование гра-"},
    {400, 380, "ней,   имитирующее   освещённость  от некоего"},
    {400, 400, "внешнего  источника."},
    {420, 420, "Внутренняя  часть  проекции многогранника"},
    {400, 440, "на  чертеже  отделена  от  остальной плоскости"},
    {400, 460, "очерковым многоугольником, стороны которо-"},
    {400, 480, "го  –  видимые  рёбра."},
};
const TextLine Page5Lines[] = {
    {420, 20, "На чертеже многогранник представляют про-"},
    {398, 40, "екции его вершин и рёбер. При этом невидимые"},
    {400, 60, "рёбра  (заслоняемые другими гранями)  изобра-"},
    {400, 80, "жаются  штриховыми или опускаются.  Для на-"},
    {400, 100, "глядности применяется также тонирование гра-"},
    {400, 120, "ней,   имитирующее   освещённость  от некоего"},
    {400, 140, "внешнего  источника."},
    {420, 160, "Внутренняя  часть  проекции многогранника"},
    {400, 180, "на  чертеже  отделена  от  остальной плоскости"},
    {400, 200, "очерковым многоугольником, стороны которо-"},
    {400, 220, "го  –  видимые  рёбра."},
};
const TextLine SurfaceBlock[] = {
    {420, 20, "Многогранной поверхностью  называется по-"},
    {400, 40, "верхность,   образованная  множеством плоских"},
    {400, 60, "многоугольников, смыкающихся своими сторо-"},
    {400, 80, "нами.  При этом многоугольники называют гра-"},
    {400, 100, "нями,  а их стороны  –  рёбрами  означенной по-"},
    {400, 120, "верхности.  Тело,  ограниченное конечным чис-"},
    {400, 140, "лом  граней,  называется многогранником."},
    {420, 160, "Поверхность  замкнутого  многогранника де-"},
    {400, 180, "лит пространство на две части  – внутреннюю и"},
    {400, 200, "внешнюю.   Многогранник  называется  выпук-"},
    {400, 220, "лым,  если  любая,  проходящая  через его внут-"},
    {400, 240, "реннюю часть,  прямая,  пересекает его поверх-"},
    {400, 260, "ность  только  в  двух  точках."},
};

// A caption under a pictorial view, its top-left corner at the design
// place given, in the text colour in force.
void ViewCaption(Pt at, double h, const char* text) {
    SolidsScene::picture.Labels(h, Times, Italic, {{at, 0, 0, text}});
}

// clang-format off
const TextLine Page2Lines[] = {
    {40, 280, "Многогранник,  одна из граней которого"},
    {20, 300, "n-угольник  (основание),  а  остальные  –"},
    {20, 320, "треугольники  (боковые грани), называется"},
    {20, 340, "пирамидой.   Усечённая  пирамида получа-"},
    {20, 360, "ется в результате отсечения  части пирами-"},
    {20, 380, "ды  плоскостью."},
};
// clang-format on
// clang-format off
const TextLine Page3Lines[] = {
    {40, 320, "Многогранник, две грани которого лежат"},
    {20, 340, "в  параллельных плоскостях  (основания), а"},
    {20, 360, "остальные грани – параллелограммы (боко-"},
    {20, 380, "вые  грани),  называется  n-угольной приз-"},
    {20, 400, "мой.  Если боковые  грани  – прямоугольни-"},
    {20, 420, "ки,  призма  называется  прямой."},
};
// clang-format on
const TextLine Page4Lines[] = {
    {40, 360, "В призматоиде  параллельные основания"},
    {20, 380, "представляют собой многоугольники с про-"},
    {20, 400, "извольным числом сторон, а боковые грани"},
    {20, 420, "–  треугольники  или  трапеции."},
};
const TextLine Page6Lines[] = {
    {40, 400, "На рис.  в системе фронтальной и горизон-"},
    {20, 420, "тальной плоскостей проекций изображён куб."},
    {20, 440, "О том,  что это  именно куб, свидетельствует"},
    {20, 460, "равенство  рёбер  и прямоугольность граней."},
};
// clang-format off
const TextLine Page7Lines[] = {
    {470, 20, "На рис. фронтальной и горизонтальной"},
    {450, 40, "проекциями представлена призма."},
    {470, 60, "В том,  что это именно  призма, можно"},
    {450, 80, "убедиться, проверив, что четырёхуголь-"},
    {450, 100, "ники  оснований  –  плоские."},
    {470, 120, "Видимость  рёбер  устанавливаем спо-"},
    {450, 140, "собом  конкурирующих  точек."},
};
// clang-format on
// clang-format off
const TextLine Page8Lines[] = {
    {475, 170, "Если  требуется  на  обеих проекциях"},
    {450, 190, "многогранника  построить  точку, лежа-"},
    {450, 210, "щую на одной из  его граней, то следует"},
    {450, 230, "при помощи какой-либо прямой ''связать''"},
    {450, 250, "точку  с  соответствующей гранью."},
    {475, 270, "На  рис. точка  N  построена  на грани"},
};
// The face's name CC₁DD₁, one word: each index after its letter, the
// next letters after the index, the words a blank after it.
constexpr SetFont PageIndex = SetFont(FixedHeight(15), Times, Regular);
// clang-format off
const SetLine Page8SetLines[] = {
    {450, 450, 290, BlackText, {{RunFont::Body, 0, "CC"}, {PageIndex, 1, "1", 10}, {RunFont::Body, 1, "DD"},
                                {PageIndex, 1, "1", 10}, {RunFont::Body, 5, "при  помощи отрезка  EF."}}},
};
// clang-format on
// clang-format on
const TextLine Page9Lines[] = {
    {410, 20, "Но заметим, что в ряде случаев двух проекций"},
    {387, 40, "для  определения  многогранника в пространстве"},
    {387, 60, "недостаточно.  На  рис. приведены две проекции"},
    {387, 80, "геометрического тела. Несмотря на его простоту,"},
    {387, 100, "было  бы  ошибочно  утверждать,  что это обяза-"},
    {387, 120, "тельно  призма."},
};
const TextLine Page10Lines[] = {
    {387, 150, "Справа показаны возможные варианты решений."},
    {387, 170, "Очевидно,  для  уточнения следовало бы иметь"},
    {387, 190, "профильную проекцию или же обозначение вер-"},
    {387, 210, "шин."},
};
const TextLine Page11Lines[] = {
    {408, 10, "Построим профильную проекцию призматоида."},
    {390, 30, "Для построения используем прямую Монжа."},
    {390, 50, "В данном случае, как видно, по горизонтальной"},
    {390, 70, "и фронтальной проекциям профильная проекция"},
    {390, 90, "призматоида  определяется  однозначно."},
};
const TextLine Page12Lines[] = {
    {438, 20, "Построим проекции тетраэдра со сквозным"},
    {426, 40, "призматическим вырезом,  который показан"},
    {426, 60, "во  фронтальной  проекции."},
    {426, 110, "зонталей  на  гранях  SBC  и  SAC."},
    {442, 170, "Далее  используем то,  что  LM  и  KN  па-"},
    {426, 190, "раллельны  основанию  пирамиды,  а  KL  и"},
    {426, 210, "MN  –  профильные  прямые."},
    {442, 230, "Используем также симметрию построения."},
};
// L'₁, K'₁ and SK₁: each index after its letter and primes, the words after
// the index.
// clang-format off
const SetLine Page12SetLines[] = {
    {442, 442, 90, BlackText, {{RunFont::Body, 0, "Точки  L' и  L'"}, {PageIndex, 1, "1", 10},
                               {RunFont::Body, 5, "находим с помощью гори-"}}},
    {442, 442, 130, BlackText, {{RunFont::Body, 0, "Точки  K' и  K'"}, {PageIndex, 1, "1", 10},
                                {RunFont::Body, 5, "находим  с помощью пря-"}}},
    {426, 426, 150, BlackText, {{RunFont::Body, 0, "мой  SK"}, {PageIndex, 1, "1", 10},
                                {RunFont::Body, 5, "на грани  SBC  (и  SK  на  SAC)."}}},
};
// clang-format on

// A page of body lines alone, in the body height of the chapter's pages and
// the text colour given.
PageDescription BodyPage(PageItems<TextLine> lines, COLORREF colour) {
    return {.height = PageBody2, .colour = colour, .lines = lines, .setsTextFontHeight = true};
}

// Page 1: the paragraph on surfaces, then the one on drawings; the one being
// read in black (variant 1 the first, 2 the second), the other in grey; any
// other variant greys both.
constexpr Banded Page1Height = TwoLevelHeightFrom(21, 22, 20);
const PageBlock Page1DrawingGrey[] = {{.height = Page1Height, .colour = GreyText, .lines = DrawingBlock}};
const PageDescription Page1Surfaces = {.height = Page1Height,
                                       .colour = BlackText,
                                       .lines = SurfaceBlock,
                                       .runs = Page1DrawingGrey,
                                       .setsTextFontHeight = true,
                                       .colourAfter = BlackText};
MORLIN_PAGE("2.16", Page1Surfaces);
const PageDescription Page1Drawings = {.height = Page1Height,
                                       .colour = BlackText,
                                       .lines = DrawingBlock,
                                       .setsTextFontHeight = true,
                                       .heading = SurfaceBlock,
                                       .headingColour = GreyText};
MORLIN_PAGE("2.16", Page1Drawings);
const PageDescription Page1Grey = {.height = Page1Height,
                                   .colour = GreyText,
                                   .lines = SurfaceBlock,
                                   .runs = Page1DrawingGrey,
                                   .setsTextFontHeight = true,
                                   .colourAfter = BlackText};
MORLIN_PAGE("2.16", Page1Grey);

const PageDescription Page2 = BodyPage(Page2Lines, BlackText);
MORLIN_PAGE("2.16", Page2);

const PageDescription Page3 = BodyPage(Page3Lines, BlackText);
MORLIN_PAGE("2.16", Page3);

const PageDescription Page4 = BodyPage(Page4Lines, BlackText);
MORLIN_PAGE("2.16", Page4);

// Page 5: the first page's block on drawings in grey, 260 units higher,
// black left selected.
const PageDescription Page5 = {.height = PageBody2,
                               .colour = GreyText,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("2.16", Page5);

const PageDescription Page6 = BodyPage(Page6Lines, BlackText);
MORLIN_PAGE("2.16", Page6);

const PageDescription Page11 = BodyPage(Page11Lines, BlackText);
MORLIN_PAGE("2.16", Page11);

const PageDescription Page12 = {.height = PageBody2,
                                .colour = BlackText,
                                .lines = Page12Lines,
                                .setsTextFontHeight = true,
                                .setLines = Page12SetLines};
MORLIN_PAGE("2.16", Page12);

// Page 7 in black, or in grey (variant 2, the grey left selected).
const PageDescription Page7 = BodyPage(Page7Lines, BlackText);
MORLIN_PAGE("2.16", Page7);
const PageDescription Page7Grey = BodyPage(Page7Lines, GreyText);
MORLIN_PAGE("2.16", Page7Grey);

const PageDescription Page8 = {.height = PageBody2,
                               .colour = BlackText,
                               .lines = Page8Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page8SetLines};
MORLIN_PAGE("2.16", Page8);

const PageDescription Page10 = BodyPage(Page10Lines, BlackText);
MORLIN_PAGE("2.16", Page10);

// Page 9 in black, or in grey (variant 2, the grey left selected).
const PageDescription Page9 = BodyPage(Page9Lines, BlackText);
MORLIN_PAGE("2.16", Page9);
const PageDescription Page9Grey = BodyPage(Page9Lines, GreyText);
MORLIN_PAGE("2.16", Page9Grey);
// clang-format off
const StepRoutine Steps[] = {
    Solids, PyramidPicture, PyramidFaces, TruncatedPyramid, PrismPicture, PrismFaces, PrismatoidPage, PrismatoidFaces, CubeInTwoViews, PrismInTwoViews, DiagonalsOfBases, DiagonalsErased, CompetingPointsOnA1D1, VisibleEdgeInFront,
    CompetingPointsInPlan, VisibleEdgeInPlan, PointOnFacePage, PlanOfN, SegmentEFInPlan, FrontOfEAndF, SegmentEFInFront, FrontOfN, TwoViewsNotEnough, PossibleSolids, PrismatoidInTwoViews, MongeLine,
    ProfileOfBase, ProfileOfTop, ProfileProjection, TetrahedronWithCutOut, LevelLineOnSBC, PlanOfLAndL1, LineSKInFront, PointTwoOnBase, LineSKInPlan, PlanOfKAndK1, ProfileEdgesKL, HiddenEdgeOfCutOut,
    EdgesThroughM, EdgesParallelToBaseThroughK, EdgesParallelToBaseThroughM, FinishedDrawing,
};
// clang-format on

}  // namespace

void Text2_16Page1(int variant) {
    if (!PrintPage(variant == 1 ? Page1Surfaces : variant == 2 ? Page1Drawings : Page1Grey)) return;
    if (variant == 1) {
        ViewCaption(SolidsScene::ConvexCaption, 24, "Выпуклый");
        ViewCaption(SolidsScene::NonConvexCaption, 24, "Невыпуклый");
    }
}

void Text2_16Page2() {
    if (!PrintPage(Page2)) return;
    ViewCaption(PyramidScene::Caption, 26, "Пирамида");
}

void Text2_16Page3() {
    if (!PrintPage(Page3)) return;
    ViewCaption(PrismScene::Caption, 26, "Призма");
}

void Text2_16Page4() {
    if (!PrintPage(Page4)) return;
    ViewCaption(PrismatoidScene::Caption, 26, "Призматоид");
}

void Text2_16Page5() { PrintPage(Page5); }

void Text2_16Page6() { PrintPage(Page6); }
void Text2_16Page7(int variant) { PrintPage(variant == 1 ? Page7 : Page7Grey); }

void Text2_16Page8() { PrintPage(Page8); }

void Text2_16Page9(int variant) { PrintPage(variant == 1 ? Page9 : Page9Grey); }
void Text2_16Page10() { PrintPage(Page10); }
void Text2_16Page11() { PrintPage(Page11); }

void Text2_16Page12() { PrintPage(Page12); }

// The card: a tetrahedron behind a cube, in the thick pen.
void Card2_16() {
    static const CardStroke Sketch[] = {
        {'T', 'Q', 4, {106, 1008, 170, 1053, 234, 1008, 170, 934}},
        {0, 'L', 2, {170, 934, 170, 1053}},
        {0, 'Q', 6, {20, 980, 20, 1060, 100, 1060, 128, 1032, 128, 952, 48, 952}},
        {0, 'L', 3, {20, 980, 100, 980, 128, 952}},
        {0, 'L', 2, {100, 1060, 100, 980}},
    };
    DrawCard(16, 14, 912, "2.16  Многогранники", 0, 0, nullptr, Sketch);
}

void Illustration2_16() { RunStep(Steps); }
