// Illustration 2.16, polyhedra: the card, the step function and its first
// stage (pictorial views of a convex pyramid beside a non-convex prism, a
// pyramid tinted and truncated, a prism plain and tinted, a prismatoid
// plain and shaded), the helpers of all stages and the twelve text pages.
// The prism in two views is in illustration2_16_prism.cpp, the profile
// view in illustration2_16_profile.cpp and the tetrahedron with its cut-out
// in illustration2_16_cutout.cpp.
#include "browser/card_sketch.h"
#include "chapters/ch02/illustration2_16.h"

#include <cmath>
#include <string>

namespace convex_and_nonconvex_polyhedra {

void DrawFace(Pen pen, Brush brush, const View& view, std::initializer_list<int> entries) {
    Select(pen);
    Select(brush);
    view.Polygon(entries);
}

template <typename Point>
void Markers(const View& view, std::type_identity_t<std::initializer_list<Point>> points) {
    view.Dots(ThinPen(DarkBlue), ColorBrush(White), points);
}
template void Markers<int>(const View&, std::initializer_list<int>);
template void Markers<Pt>(const View&, std::initializer_list<Pt>);

template <typename Label>
void BlackLabels(const View& view, double h, FontStyle style,
                 std::type_identity_t<std::initializer_list<Label>> labels) {
    SelectTextColour(BlackText);
    view.Labels(h, Times, style, labels);
}
template void BlackLabels<TableLabel>(const View&, double, FontStyle, std::initializer_list<TableLabel>);
template void BlackLabels<FreeLabel>(const View&, double, FontStyle, std::initializer_list<FreeLabel>);

}  // namespace convex_and_nonconvex_polyhedra

using namespace convex_and_nonconvex_polyhedra;

namespace {

// A pictorial view draws its table's x and y as the picture's own across
// and down, as a plan shows them; its entries' z stays 0.
constexpr Projection PictureSheet = Projection::Plan;

// The heights of the pictures' letters, their indices, the prismatoid's
// vertex numbers and the captions (the first page's a size smaller).
constexpr double LetterHeight = 20;
constexpr double IndexHeight = 15;
constexpr double NumberHeight = 16;
constexpr double CaptionHeight = 26;
constexpr double FirstPageCaptionHeight = 24;

// The light each face of a picture takes, its colour's share of full light
// (Shade): the faces turned to the light brightest, those turned further
// from it darker.
constexpr double FullLight = 1.0;
constexpr double HalfTurnedLight = 0.9;
constexpr double TurnedAwayLight = 0.8;

// The tints of a pyramid's or a prism's three seen side faces, from the left.
constexpr Brush LeftFaceFill = BoxFrontBrush;
constexpr Brush MiddleFaceFill = MistBrush;
constexpr Brush RightFaceFill = LavenderGreyBrush;

constexpr Pen FaceOutlinePen = ThinPen(DarkBlue);

// A face through entries of a view, filled in a colour at the given
// light, outlined in FaceOutlinePen.
void ShadedFace(const View& view, COLORREF colour, double light, std::initializer_list<int> corners) {
    Select(FaceOutlinePen);
    view.FilledFace(Shade(colour, light), corners);
}

// The corners of a pentagon ABCDE of a scene's table: a base or a top.
struct Pentagon {
    int a, b, c, d, e;
};

// ------------------------------------------------------------ the solids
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
// The givens: the pyramid's apex and base corners; the prism's top corners,
// each with the bottom corner below it, and the shift from a top corner to
// its bottom one.
struct GivenPoint {
    int entry;
    Pt at;
};
constexpr GivenPoint Pyramid[] = {{S, {160, 35}},  {A, {80, 160}},  {B, {125, 190}},
                                  {C, {195, 190}}, {D, {250, 150}}, {E, {160, 130}}};
struct PrismEdge {
    int top, bottom;
    Pt topAt;
};
constexpr PrismEdge PrismEdges[] = {{PrismTop1, PrismBottom1, {80, 320}},
                                    {PrismTop2, PrismBottom2, {140, 350}},
                                    {PrismTop3, PrismBottom3, {230, 350}},
                                    {PrismTop4, PrismBottom4, {160, 330}},
                                    {PrismTop5, PrismBottom5, {190, 280}}};
constexpr Pt TopToBottom = {30, 130};
PointTable<PointCount> Construct() {
    PointTable<PointCount> p;
    for (const GivenPoint& g : Pyramid) p[g.entry] = {g.at.x, g.at.y};
    for (const PrismEdge& e : PrismEdges) {
        p[e.top] = {e.topAt.x, e.topAt.y};
        p[e.bottom] = {e.topAt.x + TopToBottom.x, e.topAt.y + TopToBottom.y};
    }
    return p;
}
PointTable<PointCount> P = Construct();
const View picture(DesignUnits, P, PictureSheet);
// The captions' places under the pyramid and under the prism (top left).
constexpr Pt ConvexCaption{115, 200};
constexpr Pt NonConvexCaption{125, 490};
}  // namespace SolidsScene

// A path through `seen` in the edge pen that runs on from its last corner
// through `hidden` in the hidden pen, the dashes going on from where the
// seen edges end.
void SeenThenHiddenPath(const View& view, std::initializer_list<int> seen, std::initializer_list<int> hidden) {
    view.Path(EdgePen, seen);
    Select(HiddenPen);
    for (int corner : hidden) view.PathTo(corner);
}

void Solids() {
    using namespace SolidsScene;
    SetCaption("    2.16  Многогранники");
    ShadedFace(picture, CornsilkFace, TurnedAwayLight, {S, C, D});
    ShadedFace(picture, CornsilkFace, TurnedAwayLight, {PrismTop4, PrismTop5, PrismBottom5, PrismBottom4});
    ShadedFace(picture, CornsilkFace, FullLight, {S, A, B});
    ShadedFace(picture, CornsilkFace, FullLight, {PrismTop1, PrismTop2, PrismBottom2, PrismBottom1});
    picture.Path(EdgePen, {PrismTop5, PrismBottom5});
    ShadedFace(picture, CornsilkFace, HalfTurnedLight, {S, B, C});
    ShadedFace(picture, CornsilkFace, HalfTurnedLight, {PrismTop2, PrismTop3, PrismBottom3, PrismBottom2});
    ShadedFace(picture, CornsilkFace, HalfTurnedLight, {PrismTop1, PrismTop2, PrismTop3, PrismTop4, PrismTop5});
    picture.Path(EdgePen, {PrismTop1, PrismBottom1, PrismBottom2, PrismBottom3, PrismTop3, PrismTop4, PrismTop5,
                           PrismTop1, PrismTop2, PrismTop3});
    picture.Path(EdgePen, {S, A});
    picture.Path(EdgePen, {S, D});
    SeenThenHiddenPath(picture, {A, B, C, D}, {E, A});
    picture.Path(HiddenPen, {S, E});
    picture.Path(HiddenPen, {PrismBottom1, PrismBottom5, PrismBottom4, PrismBottom3});
    picture.Path(HiddenPen, {PrismBottom4, PrismTop4});
    picture.Path(HiddenPen, {PrismBottom5, PrismTop5});
    Text2_16Page1(PolyhedraFirstPage::Surfaces);
}

// ------------------------------------------------------------ the pyramid
// The pictures stand left of the pages, from the window's top-left corner
// up to this x.
constexpr Pt PictureTopLeft = {0, 0};
constexpr double PictureRight = 390;

// The pyramid SABCDE and its section A1B1C1D1E1, in the picture.
namespace PyramidScene {
enum : int { S, A, B, C, D, E, A1, B1, C1, D1, E1, PointCount };
constexpr Pentagon Base = {A, B, C, D, E};
constexpr Pentagon Section = {A1, B1, C1, D1, E1};
// The givens: each of S, A ... E at its x and its height above the ground,
// and each section corner at its share of the way from its base corner to
// S, where the section cuts that edge.
struct CornerAboveGround {
    int entry;
    double x, height;
};
constexpr CornerAboveGround Corners[] = {{S, 220, 230}, {A, 100, 70}, {B, 155, 40},
                                         {C, 240, 40},  {D, 310, 90}, {E, 200, 110}};
struct SectionCorner {
    int entry, onEdgeFrom;
    double share;
};
constexpr SectionCorner SectionCorners[] = {{A1, A, 0.65}, {B1, B, 0.55}, {C1, C, 0.43}, {D1, D, 0.40}, {E1, E, 0.60}};
PointTable<PointCount> Construct() {
    PointTable<PointCount> p;
    for (const CornerAboveGround& c : Corners) p[c.entry] = {c.x, PictureGround - c.height};
    for (const SectionCorner& c : SectionCorners) {
        const Pt3 from = p[c.onEdgeFrom], apex = p[S];
        const Pt onEdge = PointAt(Pt{from.x, from.y}, {apex.x, apex.y}, c.share);
        p[c.entry] = {onEdge.x, onEdge.y};
    }
    return p;
}
PointTable<PointCount> P = Construct();
const View picture(DesignUnits, P, PictureSheet);
// The section's step erases the pyramid's top down to this y.
constexpr double ApexErasedDownTo = 200;
// The caption's place under the picture (top left).
constexpr Pt Caption{142, 252};
}  // namespace PyramidScene

// The prism of base ABCDE and top A1B1C1D1E1: its base the pyramid's moved
// down and left, but for its hidden corner E, which stands a little lower
// still; its top right of the base and above it.
namespace PrismScene {
enum : int { A, B, C, D, E, A1, B1, C1, D1, E1, PointCount };
constexpr Pentagon Base = {A, B, C, D, E};
constexpr Pentagon Top = {A1, B1, C1, D1, E1};
// The givens: the move from the pyramid's base to the prism's, how much
// lower than that move the hidden corner E stands, and the move from the
// base to the top.
constexpr Pt BaseFromPyramid = {-30, 40};
constexpr double HiddenCornerEBelowPyramids = 6;
constexpr Pt TopFromBase = {60, -170};
// Each side edge: its base corner, the pyramid's corner it is moved from,
// how much lower than that move it stands, and its top corner.
struct SideEdge {
    int base, fromPyramid;
    double lower;
    int top;
};
constexpr SideEdge SideEdges[] = {{A, PyramidScene::A, 0, A1},
                                  {B, PyramidScene::B, 0, B1},
                                  {C, PyramidScene::C, 0, C1},
                                  {D, PyramidScene::D, 0, D1},
                                  {E, PyramidScene::E, HiddenCornerEBelowPyramids, E1}};
PointTable<PointCount> Construct() {
    PointTable<PointCount> p;
    for (const SideEdge& s : SideEdges) {
        const Pt3 pyramid = PyramidScene::P[s.fromPyramid];
        const double down = BaseFromPyramid.y + s.lower;
        p[s.base] = {pyramid.x + BaseFromPyramid.x, pyramid.y + down};
        p[s.top] = {p[s.base].x + TopFromBase.x, p[s.base].y + TopFromBase.y};
    }
    return p;
}
PointTable<PointCount> P = Construct();
const View picture(DesignUnits, P, PictureSheet);
// The faces' step erases the prism's upper part down to this y.
constexpr double UpperPartErasedDownTo = 240;
// The caption's place under the picture (top left).
constexpr Pt Caption{150, 293};
}  // namespace PrismScene

// A name set just below its point, a little to the left (the base's B, C
// and E, the prismatoid's 5).
constexpr Pt BelowPoint = {-3, 4};
constexpr TableLabel NameBelow(int entry, const char* text) { return {entry, BelowPoint.x, BelowPoint.y, text}; }

// The names of a base ABCDE.
void BaseLabels(const View& view, const Pentagon& base) {
    BlackLabels(view, LetterHeight, Italic,
                {{base.a, -19, -11, "A"},
                 NameBelow(base.b, "B"),
                 NameBelow(base.c, "C"),
                 {base.d, 7, -11, "D"},
                 NameBelow(base.e, "E")});
}
void PyramidLabels() { BaseLabels(PyramidScene::picture, PyramidScene::Base); }

// The pyramid's outline SA, SD and ABCD, its hidden edges DE, EA and SE,
// and its corners' markers.
void PyramidOutlineAndHiddenEdges() {
    using namespace PyramidScene;
    picture.Path(EdgePen, {S, A});
    picture.Path(EdgePen, {S, D});
    picture.Path(EdgePen, {A, B, C, D});
    picture.Path(HiddenPen, {D, E, A});
    picture.Path(HiddenPen, {S, E});
    Markers(picture, {S, A, B, C, D, E});
}

void PyramidPicture() {
    using namespace PyramidScene;
    ClearScreen();
    picture.Path(EdgePen, {S, B});
    picture.Path(EdgePen, {S, C});
    PyramidOutlineAndHiddenEdges();
    PyramidLabels();
    BlackLabels(picture, LetterHeight, Italic, {{S, -4, -24, "S"}});
    Text2_16Page1(PolyhedraFirstPage::Drawings);
    Text2_16Page2();
}

// The seen side faces SAB, SBC and SCD tinted over the edges SB and SC,
// the outline drawn again over their borders, and the letter E the tint
// covered.
void PyramidFaces() {
    using namespace PyramidScene;
    DrawFace(ThinPen(DarkBlue), LeftFaceFill, picture, {S, A, B});
    DrawFace(ThinPen(DarkBlue), MiddleFaceFill, picture, {S, B, C});
    DrawFace(ThinPen(DarkBlue), RightFaceFill, picture, {S, C, D});
    PyramidOutlineAndHiddenEdges();
    BlackLabels(picture, LetterHeight, Italic, {NameBelow(E, "E")});
}

// A top corner's name: its letter at its offset from the corner, and the
// index 1 after it, indexAfter right of the letter's offset and IndexDrop
// below it.
struct TopCornerLabel {
    int entry;
    double dx, dy;
    const char* letter;
    double indexAfter;
};
constexpr double IndexDrop = 10;
void TopCornerLabels(const View& view, std::initializer_list<TopCornerLabel> corners) {
    SelectTextColour(BlackText);
    for (const TopCornerLabel& c : corners) view.Labels(LetterHeight, Times, Italic, {{c.entry, c.dx, c.dy, c.letter}});
    for (const TopCornerLabel& c : corners)
        view.Labels(IndexHeight, Times, Regular, {{c.entry, c.dx + c.indexAfter, c.dy + IndexDrop, "1"}});
}

// A solid of base ABCDE and top A1B1C1D1E1: its three seen side faces
// tinted, its top, its seen edges, and the hidden ones at E and E1.
void TintedBetweenBaseAndTop(const View& view, const Pentagon& base, const Pentagon& top) {
    DrawFace(ThinPen(DarkBlue), LeftFaceFill, view, {top.a, base.a, base.b, top.b});
    DrawFace(ThinPen(DarkBlue), MiddleFaceFill, view, {top.b, base.b, base.c, top.c});
    DrawFace(ThinPen(DarkBlue), RightFaceFill, view, {top.c, base.c, base.d, top.d});
    DrawFace(EdgePen, PlaneQuadBrush, view, {top.a, top.b, top.c, top.d, top.e});
    view.Path(EdgePen, {top.a, base.a, base.b, base.c, base.d, top.d});
    view.Path(HiddenPen, {base.d, base.e, base.a});
    view.Path(HiddenPen, {top.e, base.e});
}

void TruncatedPyramid() {
    using namespace PyramidScene;
    picture.WhiteBox(PictureTopLeft, Pt{PictureRight, ApexErasedDownTo});
    TintedBetweenBaseAndTop(picture, Base, Section);
    Markers(picture, {A, B, C, D, E, A1, B1, C1, D1, E1});
    PyramidLabels();
    TopCornerLabels(picture, {{A1, -25, -18, "A", 10},
                              {B1, -22, -10, "B", 10},
                              {C1, 7, -3, "C", 11},
                              {D1, 7, -12, "D", 11},
                              {E1, -3, -23, "E", 10}});
}

// ------------------------------------------------------------ the prism
void PrismMarkersAndLabels() {
    using namespace PrismScene;
    for (const SideEdge& s : SideEdges) {
        Markers(picture, {s.base});
        Markers(picture, {s.top});
    }
    BaseLabels(picture, Base);
    TopCornerLabels(picture, {{A1, -23, -12, "A", 10},
                              {B1, -26, -6, "B", 10},
                              {C1, 2, 2, "C", 12},
                              {D1, 7, -10, "D", 13},
                              {E1, 0, 4, "E", 10}});
}

// The picture's area left of the pages, from its top down to the window's
// foot, wiped.
void WipePictureToBottomEdge(const View& picture) {
    picture.WhiteBox({PictureTopLeft, 0, 0}, AtWindowEdge({Pt{PictureRight, 0}, 0, 0}, WindowEdge::Bottom));
}

void PrismPicture() {
    using namespace PrismScene;
    WipePictureToBottomEdge(picture);
    picture.Path(EdgePen, {A, B, C, D, E, A});
    picture.Path(EdgePen, {A1, B1, C1, D1, E1, A1});
    for (auto [top, base] : {std::pair{A1, A}, {B1, B}, {C1, C}, {D1, D}}) picture.Path(EdgePen, {top, base});
    picture.Path(HiddenPen, {E1, E});
    picture.Path(HiddenPen, {D, E, A});
    PrismMarkersAndLabels();
    Text2_16Page1(PolyhedraFirstPage::Drawings);
    Text2_16Page3();
}

void PrismFaces() {
    using namespace PrismScene;
    picture.WhiteBox(PictureTopLeft, Pt{PictureRight, UpperPartErasedDownTo});
    TintedBetweenBaseAndTop(picture, Base, Top);
    PrismMarkersAndLabels();
}

// ------------------------------------------------------------ the prismatoid
// The prismatoid's base pentagon (vertices 1-5) and top square (9, 6, 7, 8
// in turn), numbered as the drawing numbers them.
namespace PrismatoidScene {
enum : int { Vertex1, Vertex2, Vertex3, Vertex4, Vertex5, Vertex6, Vertex7, Vertex8, Vertex9, PointCount };
// The base's corners in turn, the top square's in turn from the one
// straight ahead.
constexpr int BaseCorners[] = {Vertex1, Vertex2, Vertex3, Vertex4, Vertex5};
constexpr int TopCorners[] = {Vertex9, Vertex6, Vertex7, Vertex8};
// The givens: the middle of the base, BaseAboveGround over the picture's
// ground, and the y of the top's middle above it; the base's corners evenly
// on an ellipse of these half axes, its last corner (5, in front on the
// right) at LastBaseCornerAngle degrees down from the right, the others
// back round from there; the top's corners evenly on an ellipse TopScale
// the base's, the first at 0 degrees.
constexpr double CentreX = 200;
constexpr double BaseAboveGround = 30;
constexpr double TopCentreY = 90;
constexpr double BaseHalfWidth = 122;
constexpr double BaseHalfDepth = 71;
constexpr double LastBaseCornerAngle = 45;
constexpr double TopScale = 0.6;
// The corners divide their ellipses' whole turn in equal angles.
constexpr double FullTurnDegrees = 360;
PointTable<PointCount> Construct() {
    PointTable<PointCount> p;
    const double cornerStep = FullTurnDegrees / std::size(BaseCorners);
    const double firstAngle = LastBaseCornerAngle - static_cast<double>(std::size(BaseCorners) - 1) * cornerStep;
    const Pt baseCentre = {CentreX, PictureGround - BaseAboveGround}, topCentre = {CentreX, TopCentreY};
    for (std::size_t i = 0; i < std::size(BaseCorners); ++i) {
        const Pt c = PointOnEllipse(baseCentre, BaseHalfWidth, BaseHalfDepth,
                                    firstAngle + static_cast<double>(i) * cornerStep);
        p[BaseCorners[i]] = {c.x, c.y};
    }
    for (std::size_t i = 0; i < std::size(TopCorners); ++i) {
        const Pt c = PointOnEllipse(topCentre, TopScale * BaseHalfWidth, TopScale * BaseHalfDepth,
                                    static_cast<double>(i) * (FullTurnDegrees / std::size(TopCorners)));
        p[TopCorners[i]] = {c.x, c.y};
    }
    return p;
}
PointTable<PointCount> P = Construct();
const View picture(DesignUnits, P, PictureSheet);
// The caption's place under the picture (top left).
constexpr Pt Caption{120, 333};
}  // namespace PrismatoidScene

void PrismatoidMarkers() {
    using namespace PrismatoidScene;
    Markers(picture, {Vertex1, Vertex2, Vertex3, Vertex4, Vertex5, Vertex9, Vertex6, Vertex7, Vertex8});
}

// The prismatoid's hidden edges 4-8, 3-8, 4-3 and 3-2.
void PrismatoidHiddenEdges() {
    using namespace PrismatoidScene;
    picture.Path(HiddenPen, {Vertex4, Vertex8});
    picture.Path(HiddenPen, {Vertex3, Vertex8});
    picture.Path(HiddenPen, {Vertex4, Vertex3, Vertex2});
}

// The vertices' numbers; 3 and 6, which the faces' tints cover, are
// named to be printed again.
constexpr TableLabel NumberOf3 = {PrismatoidScene::Vertex3, -13, -12, "3"};
constexpr TableLabel NumberOf6 = {PrismatoidScene::Vertex6, 11, -4, "6"};
void PrismatoidNumbers(std::initializer_list<TableLabel> numbers) {
    BlackLabels(PrismatoidScene::picture, NumberHeight, Regular, numbers);
}

void PrismatoidPage() {
    using namespace PrismatoidScene;
    WipePictureToBottomEdge(picture);
    picture.Path(EdgePen, {Vertex2, Vertex1, Vertex5, Vertex4});
    picture.Path(EdgePen, {Vertex9, Vertex6, Vertex7, Vertex8, Vertex9});
    for (auto e : {std::pair{Vertex1, Vertex6},
                   {Vertex5, Vertex6},
                   {Vertex5, Vertex9},
                   {Vertex4, Vertex9},
                   {Vertex1, Vertex7},
                   {Vertex2, Vertex7}})
        picture.Path(EdgePen, {e.first, e.second});
    PrismatoidHiddenEdges();
    PrismatoidMarkers();
    PrismatoidNumbers({{Vertex1, -2, 4, "1"},
                       {Vertex2, -14, -8, "2"},
                       NumberOf3,
                       {Vertex4, 7, -11, "4"},
                       NameBelow(Vertex5, "5"),
                       {Vertex9, 9, -10, "9"},
                       NumberOf6,
                       {Vertex7, -14, -10, "7"},
                       {Vertex8, -2, -20, "8"}});
    Text2_16Page4();
}

void PrismatoidFaces() {
    using namespace PrismatoidScene;
    // The seen faces from the left one, turned to the light, round to the
    // right, each darker than the one before; the top as bright as the
    // front face.
    constexpr double LeftFaceLight = FullLight;
    constexpr double FrontLeftFaceLight = 0.95;
    constexpr double FrontFaceLight = 0.88;
    constexpr double TopFaceLight = FrontFaceLight;
    constexpr double FrontRightFaceLight = 0.83;
    constexpr double RightFaceLight = 0.78;
    ShadedFace(picture, CornsilkFace, LeftFaceLight, {Vertex7, Vertex1, Vertex2});
    ShadedFace(picture, CreamFace, FrontLeftFaceLight, {Vertex6, Vertex7, Vertex1});
    ShadedFace(picture, CreamFace, FrontFaceLight, {Vertex6, Vertex1, Vertex5});
    ShadedFace(picture, CreamFace, TopFaceLight, {Vertex9, Vertex6, Vertex7, Vertex8});
    ShadedFace(picture, CreamFace, FrontRightFaceLight, {Vertex6, Vertex9, Vertex5});
    ShadedFace(picture, CreamFace, RightFaceLight, {Vertex4, Vertex5, Vertex9});
    PrismatoidHiddenEdges();
    picture.Path(EdgePen, {Vertex2, Vertex1, Vertex5, Vertex4, Vertex9, Vertex8, Vertex7, Vertex2});
    PrismatoidMarkers();
    PrismatoidNumbers({NumberOf3, NumberOf6});
}

// ------------------------------------------------------------ text pages
// The second block of the first page, on drawings.
constexpr TextLine DrawingBlock[] = {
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
// A block of page lines each standing dy higher than in the block given,
// every line at a design y of its own.
template <int N>
struct RaisedBlock {
    TextLine lines[N];
};
template <int N>
constexpr RaisedBlock<N> Raised(const TextLine (&block)[N], double dy) {
    RaisedBlock<N> raised{};
    for (int i = 0; i < N; ++i) raised.lines[i] = {block[i].x, block[i].y - dy, block[i].text};
    return raised;
}
// The fifth page repeats the block on drawings, its first line at the
// page's top line.
constexpr double PageTopLineY = 20;
constexpr RaisedBlock Page5Block = Raised(DrawingBlock, DrawingBlock[0].y - PageTopLineY);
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

// A caption under a pictorial view, in black, its top-left corner at the
// design place given.
void ViewCaption(Pt at, double h, const char* text) {
    SelectTextColour(BlackText);
    SolidsScene::picture.Labels(h, Times, Italic, {{at, 0, 0, text}});
}

const TextLine Page2Lines[] = {
    {40, 280, "Многогранник,  одна из граней которого"},     {20, 300, "n-угольник  (основание),  а  остальные  –"},
    {20, 320, "треугольники  (боковые грани), называется"},  {20, 340, "пирамидой.   Усечённая  пирамида получа-"},
    {20, 360, "ется в результате отсечения  части пирами-"}, {20, 380, "ды  плоскостью."},
};
const TextLine Page3Lines[] = {
    {40, 320, "Многогранник, две грани которого лежат"},     {20, 340, "в  параллельных плоскостях  (основания), а"},
    {20, 360, "остальные грани – параллелограммы (боко-"},   {20, 380, "вые  грани),  называется  n-угольной приз-"},
    {20, 400, "мой.  Если боковые  грани  – прямоугольни-"}, {20, 420, "ки,  призма  называется  прямой."},
};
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
const TextLine Page7Lines[] = {
    {470, 20, "На рис. фронтальной и горизонтальной"},  {450, 40, "проекциями представлена призма."},
    {470, 60, "В том,  что это именно  призма, можно"}, {450, 80, "убедиться, проверив, что четырёхуголь-"},
    {450, 100, "ники  оснований  –  плоские."},         {470, 120, "Видимость  рёбер  устанавливаем спо-"},
    {450, 140, "собом  конкурирующих  точек."},
};
const TextLine Page8Lines[] = {
    {475, 170, "Если  требуется  на  обеих проекциях"},    {450, 190, "многогранника  построить  точку, лежа-"},
    {450, 210, "щую на одной из  его граней, то следует"}, {450, 230, "при помощи какой-либо прямой ''связать''"},
    {450, 250, "точку  с  соответствующей гранью."},       {475, 270, "На  рис. точка  N  построена  на грани"},
};
// The face's name CC₁DD₁, one word: each index after its letter, the
// next letters after the index, the words a blank after it.
constexpr SetFont PageIndex = SetFont(FixedHeight(15), Times, Regular);
const SetLine Page8SetLines[] = {
    {450,
     290,
     BlackText,
     {{RunFont::Body, 0, "CC"},
      {PageIndex, 1, "1", 10},
      {RunFont::Body, 1, "DD"},
      {PageIndex, 1, "1", 10},
      {RunFont::Body, 5, "при  помощи отрезка  EF."}}},
};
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
const SetLine Page12SetLines[] = {
    {442,
     90,
     BlackText,
     {{RunFont::Body, 0, "Точки  L' и  L'"}, {PageIndex, 1, "1", 10}, {RunFont::Body, 5, "находим с помощью гори-"}}},
    {442,
     130,
     BlackText,
     {{RunFont::Body, 0, "Точки  K' и  K'"}, {PageIndex, 1, "1", 10}, {RunFont::Body, 5, "находим  с помощью пря-"}}},
    {426,
     150,
     BlackText,
     {{RunFont::Body, 0, "мой  SK"}, {PageIndex, 1, "1", 10}, {RunFont::Body, 5, "на грани  SBC  (и  SK  на  SAC)."}}},
};

// A page of body lines alone, in the body height of the chapter's pages and
// the text colour given.
PageDescription BodyPage(PageItems<TextLine> lines, COLORREF colour) {
    return {.height = PageBody2, .colour = colour, .lines = lines, .setsTextFontHeight = true};
}

// Page 1: the paragraph on surfaces, then the one on drawings; the one being
// read in black, the other in grey, or both grey.
constexpr Banded Page1Height = Height1From(21, 22, 20);
const PageBlock Page1DrawingGrey[] = {{.height = Page1Height, .colour = GreyText, .lines = DrawingBlock}};
// The block on surfaces in the colour given, the block on drawings after
// it in grey.
constexpr PageDescription Page1SurfacesIn(COLORREF colour) {
    return {.height = Page1Height,
            .colour = colour,
            .lines = SurfaceBlock,
            .blocks = Page1DrawingGrey,
            .setsTextFontHeight = true,
            .colourAfter = BlackText};
}
const PageDescription Page1Surfaces = Page1SurfacesIn(BlackText);
MORLIN_PAGE("2.16", Page1Surfaces);
const PageDescription Page1Drawings = {.height = Page1Height,
                                       .colour = BlackText,
                                       .lines = DrawingBlock,
                                       .setsTextFontHeight = true,
                                       .heading = SurfaceBlock,
                                       .headingColour = GreyText};
MORLIN_PAGE("2.16", Page1Drawings);
const PageDescription Page1Grey = Page1SurfacesIn(GreyText);
MORLIN_PAGE("2.16", Page1Grey);

const PageDescription Page2 = BodyPage(Page2Lines, BlackText);
MORLIN_PAGE("2.16", Page2);

const PageDescription Page3 = BodyPage(Page3Lines, BlackText);
MORLIN_PAGE("2.16", Page3);

const PageDescription Page4 = BodyPage(Page4Lines, BlackText);
MORLIN_PAGE("2.16", Page4);

// Page 5: the first page's block on drawings in grey at the page's top,
// black left selected.
const PageDescription Page5 = {.height = PageBody2,
                               .colour = GreyText,
                               .lines = Page5Block.lines,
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

// Page 7 in black, or in grey once read (the grey left selected).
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

// Page 9 in black, or in grey once read (the grey left selected).
const PageDescription Page9 = BodyPage(Page9Lines, BlackText);
MORLIN_PAGE("2.16", Page9);
const PageDescription Page9Grey = BodyPage(Page9Lines, GreyText);
MORLIN_PAGE("2.16", Page9Grey);
const StepRoutine Steps[] = {
    Solids,
    PyramidPicture,
    PyramidFaces,
    TruncatedPyramid,
    PrismPicture,
    PrismFaces,
    PrismatoidPage,
    PrismatoidFaces,
    CubeInTwoViews,
    PrismInTwoViews,
    DiagonalsOfBases,
    DiagonalsErased,
    CompetingPointsOnA1D1,
    VisibleEdgeInFront,
    CompetingPointsInPlan,
    VisibleEdgeInPlan,
    PointOnFacePage,
    PlanOfN,
    SegmentEFInPlan,
    FrontOfEAndF,
    SegmentEFInFront,
    FrontOfN,
    TwoViewsNotEnough,
    PossibleSolids,
    PrismatoidInTwoViews,
    MongeLine,
    ProfileOfBase,
    ProfileOfTop,
    ProfileProjection,
    TetrahedronWithCutOut,
    LevelLineOnSBC,
    PlanOfLAndL1,
    LineSKInFront,
    PointTwoOnBase,
    LineSKInPlan,
    PlanOfKAndK1,
    ProfileEdgesKL,
    HiddenEdgeOfCutOut,
    EdgesThroughM,
    EdgesParallelToBaseThroughK,
    EdgesParallelToBaseThroughM,
    FinishedDrawing,
};

}  // namespace

void Text2_16Page1(PolyhedraFirstPage reading) {
    const PageDescription& page = reading == PolyhedraFirstPage::Surfaces   ? Page1Surfaces
                                  : reading == PolyhedraFirstPage::Drawings ? Page1Drawings
                                                                            : Page1Grey;
    if (!PrintPage(page)) return;
    if (reading == PolyhedraFirstPage::Surfaces) {
        ViewCaption(SolidsScene::ConvexCaption, FirstPageCaptionHeight, "Выпуклый");
        ViewCaption(SolidsScene::NonConvexCaption, FirstPageCaptionHeight, "Невыпуклый");
    }
}

void Text2_16Page2() {
    if (!PrintPage(Page2)) return;
    ViewCaption(PyramidScene::Caption, CaptionHeight, "Пирамида");
}

void Text2_16Page3() {
    if (!PrintPage(Page3)) return;
    ViewCaption(PrismScene::Caption, CaptionHeight, "Призма");
}

void Text2_16Page4() {
    if (!PrintPage(Page4)) return;
    ViewCaption(PrismatoidScene::Caption, CaptionHeight, "Призматоид");
}

void Text2_16Page5() { PrintPage(Page5); }

void Text2_16Page6() { PrintPage(Page6); }
void Text2_16Page7(PolyhedraPageInk ink) { PrintPage(ink == PolyhedraPageInk::Black ? Page7 : Page7Grey); }

void Text2_16Page8() { PrintPage(Page8); }

void Text2_16Page9(PolyhedraPageInk ink) { PrintPage(ink == PolyhedraPageInk::Black ? Page9 : Page9Grey); }
void Text2_16Page10() { PrintPage(Page10); }
void Text2_16Page11() { PrintPage(Page11); }

void Text2_16Page12() { PrintPage(Page12); }

// The card: a tetrahedron behind a cube, in the thick pen; item 16 of the
// chapter's grid, its one-line title at (14, 912).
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
