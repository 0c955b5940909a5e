// Illustration 15.18: the relative position of figures in perspective, in
// three problems: a line meeting a vertical plane (LineAndVerticalPlane to
// LineVisibility, by the secondary projections), a line meeting an inclined
// plane (LineAndInclinedPlane to SecondaryProjectionOfN, by a vertical
// auxiliary plane through the line), and the line of intersection of two
// planes (TwoPlanesGiven to EdgeVisibility, by the common point of their
// traces and the meet Q of their vanishing lines).  Hidden pieces are drawn
// over in white and again dashed.  Points in the file's own table; each
// problem computes its own from its givens at its first step.
#include "chapters/ch15/ch15_10.h"

#include <algorithm>

namespace {

// The three problems' points, each problem's in its namespace; they share
// one table, as large as the largest of them needs.

// A line and a vertical plane: the horizon's ends, the vanishing point L,
// the vertical plane W and its secondary projection
// W1 (the near and far corners of its foot and top), the line a' and its
// secondary projection a'1, their meets A' and A'1 with the plane, and
// where they pass the plane's near edge.
namespace VerticalPlane {
// clang-format off
enum : int {
    HorizonStart, HorizonEnd, L, PlaneNearFoot, PlaneFarFoot, PlaneFarTop, PlaneNearTop,
    LineStart, LineEnd, Line1Start, Line1End, A1Image, AImage, Line1AtPlaneEdge, LineAtPlaneEdge,
    Count
};
// clang-format on
}  // namespace VerticalPlane

// A line and an inclined plane: the horizon's start and the base line's
// end (the horizon's end above it), the triangle A'B'C' of the plane and
// its secondary projection, the line a' and its secondary projection a'1,
// the points 1' and 2' where the auxiliary plane through a' cuts the
// plane's sides (first on the secondary projection), the line's meet N'
// with the plane and N'1.
namespace InclinedPlane {
// clang-format off
enum : int {
    HorizonStart, BaseEnd, AImage, BImage, CImage, A1Image, B1Image, C1Image,
    LineStart, LineEnd, Line1End, Line1Start, One1Image, Two1Image, OneImage, TwoImage, NImage, N1Image,
    Count
};
// clang-format on
}  // namespace InclinedPlane

// Two planes: the horizon's ends; the vanishing points L, F of the planes'
// horizontal lines and U, V of their rising lines; the planes EACB and
// HGTK; N where their traces meet, Q where their vanishing lines meet, M
// the end of the line of intersection on GT; where HK meets EC, GT meets
// CB, EA meets HG.
namespace TwoPlanes {
// clang-format off
enum : int { HorizonStart, HorizonEnd, L, F, U, V, E, H, A, G, C, K, B, T, N, Q, M, KHxEC, GTxCB, EAxHG, Count };
// clang-format on
}  // namespace TwoPlanes

constexpr int PointCount = std::max({static_cast<int>(VerticalPlane::Count), static_cast<int>(InclinedPlane::Count),
                                     static_cast<int>(TwoPlanes::Count)});
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);

constexpr Brush PlaneBrush = BoxFrontBrush;
constexpr Brush AuxiliaryBrush = MistBrush;

constexpr double PointLabelHeight = 19;   // letters of points and lines, Times italic
constexpr double PlaneLetterHeight = 19;  // Ω, Symbol
constexpr double ImageNumberHeight = 16;  // numbers of the images 1' and 2', Times
constexpr double IndexHeight = 13;        // indices, Times

// A line with a hidden piece: drawn over whole in white, then its visible
// pieces in the thick blue pen and the hidden piece dashed.
void WithHiddenPiece(int from, int to, std::initializer_list<std::pair<int, int>> visible, int h1, int h2) {
    d.Line(ThickPen(White), from, to);
    Select(ThickPen(DarkBlue));
    for (const auto& v : visible) d.Line(v.first, v.second);
    d.Line(HiddenPen, h1, h2);
}

// --------------------------------------- a line and a vertical plane

// The givens: the horizon from (20, 280), 400 long, L 50 along it; the
// plane's near foot 320 along and 220 below h, its far foot 0.4 of the way
// from L to it, the plane 140 high at the far edge; the line a' from 10
// left of the far edge and 20 above the near top to 30 right of the near
// foot and 90 above it; its secondary projection a'1 at the same x, from
// 100 to 30 above the near foot.
constexpr Pt HorizonStart1 = {20, 280};
constexpr double HorizonLength1 = 400, LAlong = 50, FarFootShare = 0.4, FarEdgeHeight = 140;
constexpr Pt NearFootFromH = {320, 220};
constexpr Pt LineStartFromFarTop = {-10, -20}, LineEndFromNearFoot = {30, -90};
constexpr double Line1StartAboveFoot = 100, Line1EndAboveFoot = 30;

void ComputeVertical() {
    using namespace VerticalPlane;
    d.Set(HorizonStart, HorizonStart1);
    d.Set(HorizonEnd, P[HorizonStart].x + HorizonLength1, P[HorizonStart].y);
    d.Set(L, P[HorizonStart].x + LAlong, P[HorizonStart].y);
    d.Set(PlaneNearFoot, d.Stored(HorizonStart) + NearFootFromH);
    d.PointAt(PlaneFarFoot, L, PlaneNearFoot, FarFootShare);
    d.Set(PlaneFarTop, P[PlaneFarFoot].x, P[PlaneFarFoot].y - FarEdgeHeight);
    d.PointAtX(PlaneNearTop, L, d.Slope(L, PlaneFarTop), P[PlaneNearFoot].x);
    d.Set(LineStart, P[PlaneFarTop].x + LineStartFromFarTop.x, P[PlaneNearTop].y + LineStartFromFarTop.y);
    d.Set(LineEnd, d.Stored(PlaneNearFoot) + LineEndFromNearFoot);
    d.Set(Line1Start, P[LineStart].x, P[PlaneNearFoot].y - Line1StartAboveFoot);
    d.Set(Line1End, P[LineEnd].x, P[PlaneNearFoot].y - Line1EndAboveFoot);
    d.Meet(A1Image, Line1Start, d.Slope(Line1Start, Line1End), PlaneNearFoot, d.Slope(PlaneFarFoot, PlaneNearFoot));
    d.PointAtX(AImage, LineStart, d.Slope(LineStart, LineEnd), P[A1Image].x);
    d.PointAtX(Line1AtPlaneEdge, Line1Start, d.Slope(Line1Start, Line1End), P[PlaneNearFoot].x);
    d.PointAtX(LineAtPlaneEdge, LineStart, d.Slope(LineStart, LineEnd), P[PlaneNearFoot].x);
}

void LineAndVerticalPlane() {
    using namespace VerticalPlane;
    SetCaption("    15.18    Взаимное  положение  фигур");
    ComputeVertical();
    d.Line(ThickPen(Black), d.Stored(HorizonStart), d.Stored(HorizonEnd));
    Select(ThickPen(DarkBlue));
    Select(PlaneBrush);
    d.Polygon({PlaneNearFoot, PlaneFarFoot, PlaneFarTop, PlaneNearTop});
    d.Line(LineStart, LineEnd);
    d.Line(Line1Start, Line1End);
    Select(ThinPen(Black));
    d.Line(d.Stored(HorizonStart), d.Stored(HorizonEnd));
    d.Line(ThinPen(DarkBlue), L, PlaneFarFoot);
    d.Line(L, PlaneFarTop);
    SelectTextColour(BlackText);
    d.Labels(PointLabelHeight, Times, Italic,
             {{HorizonStart, 10, 3, "h"},
              {LineStart, -5, 15, "a'"},
              {Line1Start, 5, 10, "a'"},
              {L, -5, -20, "L"},
              {PlaneNearTop, -9, 14, "'"},
              {PlaneFarFoot, 32, -6, "'"}});
    d.Labels(PlaneLetterHeight, Symbol, Regular, {{PlaneNearTop, -20, 15, "W"}, {PlaneFarFoot, 20, -5, "W"}});
    d.Labels(IndexHeight, Times, Regular, {{Line1Start, 14, 20, "1"}, {PlaneFarFoot, 33, 5, "1"}});
    Text15_18Page1();
}

void MeetOfSecondaryProjections() {
    using namespace VerticalPlane;
    d.Dot(A1Image, Red);
    d.Labels(18, Times, Italic, {{A1Image, -8, 7, "A'"}});
    d.Labels(IndexHeight, Times, Regular, {{A1Image, 2, 17, "1"}});
}

void MeetingPointA() {
    using namespace VerticalPlane;
    d.Line(LinkPen, A1Image, AImage);
    d.Dots(ThinPen(Red), ColorBrush(Red), {A1Image, AImage});
    d.Labels(18, Times, Italic, {{AImage, 2, -21, "A'"}});
}

void SecondaryLineVisibility() {
    using namespace VerticalPlane;
    WithHiddenPiece(Line1Start, Line1End, {{Line1Start, A1Image}, {Line1End, Line1AtPlaneEdge}}, A1Image,
                    Line1AtPlaneEdge);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1Image});
}

void LineVisibility() {
    using namespace VerticalPlane;
    WithHiddenPiece(LineStart, LineEnd, {{LineStart, AImage}, {LineAtPlaneEdge, LineEnd}}, AImage, LineAtPlaneEdge);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AImage});
}

// -------------------------------------- a line and an inclined plane

// The givens: the horizon from (20, 240), the base line's end 450 right of
// and 300 below it; A' 120 right of and 90 below h's start, B' 200 right of
// A' and 40 above h, C' 85 right of and 80 below A'; their secondary
// projections 130, 205 and 112 below them; the line a' from 30 left of A'
// and 20 below h to 40 right of B' and 20 above C', a'1 from 20 below A'1
// to 22 below B'1.
constexpr Pt HorizonStart2 = {20, 240}, BaseEndFromH = {450, 300};
constexpr Pt AFromH = {120, 90}, CFromA = {85, 80};
constexpr double BRightOfA = 200, BAboveH = 40, A1BelowA = 130, B1BelowB = 205, C1BelowC = 112;
constexpr double LineLeftOfA = 30, LineStartBelowH = 20, LineRightOfB = 40, LineEndAboveC = 20;
constexpr double Line1StartBelowA1 = 20, Line1EndBelowB1 = 22;

void ComputeInclined() {
    using namespace InclinedPlane;
    d.Set(HorizonStart, HorizonStart2);
    d.Set(BaseEnd, d.Stored(HorizonStart) + BaseEndFromH);
    d.Set(AImage, d.Stored(HorizonStart) + AFromH);
    d.Set(BImage, P[AImage].x + BRightOfA, P[HorizonStart].y - BAboveH);
    d.Set(CImage, d.Stored(AImage) + CFromA);
    d.Set(A1Image, P[AImage].x, P[AImage].y + A1BelowA);
    d.Set(B1Image, P[BImage].x, P[BImage].y + B1BelowB);
    d.Set(C1Image, P[CImage].x, P[CImage].y + C1BelowC);
    d.Set(LineStart, P[AImage].x - LineLeftOfA, P[HorizonStart].y + LineStartBelowH);
    d.Set(LineEnd, P[BImage].x + LineRightOfB, P[CImage].y - LineEndAboveC);
    d.Set(Line1End, P[LineEnd].x, P[B1Image].y + Line1EndBelowB1);
    d.Set(Line1Start, P[LineStart].x, P[A1Image].y + Line1StartBelowA1);
    d.Meet(One1Image, C1Image, d.Slope(A1Image, C1Image), Line1End, d.Slope(Line1End, Line1Start));
    d.Meet(Two1Image, C1Image, d.Slope(B1Image, C1Image), Line1End, d.Slope(Line1End, Line1Start));
    d.PointAtX(OneImage, CImage, d.Slope(CImage, AImage), P[One1Image].x);
    d.PointAtX(TwoImage, CImage, d.Slope(CImage, BImage), P[Two1Image].x);
    d.Meet(NImage, LineStart, d.Slope(LineStart, LineEnd), OneImage, d.Slope(OneImage, TwoImage));
    d.PointAtX(N1Image, Line1End, d.Slope(Line1End, Line1Start), P[NImage].x);
}

// The names of the triangles' corners and of the line, and their indices.
namespace InclinedPlane {
constexpr TableLabel InclinedNames[] = {{AImage, -18, -10, "A'"},  {BImage, 7, -10, "B'"},  {CImage, 9, -10, "C'"},
                                        {A1Image, -20, -10, "A'"}, {B1Image, 7, -10, "B'"}, {C1Image, 11, -8, "C'"},
                                        {LineEnd, -35, -38, "a'"}, {Line1End, -20, 4, "a'"}};
constexpr TableLabel InclinedIndices[] = {{A1Image, -10, 0, "1"},
                                          {B1Image, 17, 0, "1"},
                                          {C1Image, 21, 2, "1"},
                                          {Line1End, -10, 14, "1"}};
}  // namespace InclinedPlane

void PlaneTriangles() {
    using namespace InclinedPlane;
    Select(ThickPen(DarkBlue));
    Select(PlaneBrush);
    d.Polygon({AImage, BImage, CImage});
    d.Polygon({A1Image, B1Image, C1Image});
}

void LineAndInclinedPlane() {
    using namespace InclinedPlane;
    ComputeInclined();
    ClearScreen();
    Select(ThickPen(Black));
    d.Line(d.Stored(HorizonStart), Pt{P[BaseEnd].x, P[HorizonStart].y});
    d.Line(Pt{P[HorizonStart].x, P[BaseEnd].y}, d.Stored(BaseEnd));
    PlaneTriangles();
    Select(ThinPen(Black));
    d.Line(d.Stored(HorizonStart), Pt{P[BaseEnd].x, P[HorizonStart].y});
    d.Line(ThickPen(DarkBlue), LineStart, LineEnd);
    d.Line(Line1Start, Line1End);
    const Pt k{P[HorizonStart].x, P[BaseEnd].y};
    d.Labels(PointLabelHeight, Times, Italic, {{HorizonStart, 10, 3, "h"}});
    d.Labels(PointLabelHeight, Times, Italic, InclinedNames);
    d.Labels(PointLabelHeight, Times, Italic, {FreeLabel{k, 10, -20, "k"}});
    d.Labels(IndexHeight, Times, Regular, InclinedIndices);
    Text15_18Page2();
}

void AuxiliaryVerticalPlane() {
    using namespace InclinedPlane;
    Select(ThinPen(White));
    Select(AuxiliaryBrush);
    d.Polygon({LineStart, LineEnd, Line1End, Line1Start});
    PlaneTriangles();
    d.Line(ThickPen(DarkBlue), LineStart, LineEnd);
    d.Line(Line1Start, Line1End);
    Select(ThinPen(Black));
    d.Line(d.Stored(HorizonStart), Pt{P[BaseEnd].x, P[HorizonStart].y});
    d.Labels(PointLabelHeight, Times, Italic, InclinedNames);
    d.Labels(IndexHeight, Times, Regular, InclinedIndices);
}

void SecondaryPoints12() {
    using namespace InclinedPlane;
    d.Dots(ThinPen(Red), ColorBrush(Red), {One1Image, Two1Image});
    d.Labels(ImageNumberHeight, Times, Regular, {{One1Image, -5, 5, "1'"}, {Two1Image, 2, 4, "2'"}});
    d.Labels(IndexHeight, Times, Regular, {{One1Image, 2, 13, "1"}, {Two1Image, 11, 12, "1"}});
}

void Points12() {
    using namespace InclinedPlane;
    d.Line(LinkPen, One1Image, OneImage);
    d.Line(Two1Image, TwoImage);
    d.Dots(ThinPen(Red), ColorBrush(Red), {One1Image, Two1Image, OneImage, TwoImage});
    d.Labels(ImageNumberHeight, Times, Regular, {{OneImage, -14, 2, "1'"}, {TwoImage, 6, -2, "2'"}});
}

void MeetingPointN() {
    using namespace InclinedPlane;
    d.Line(OneImage, TwoImage);
    d.Dot(NImage, Red);
    d.Labels(18, Times, Italic, {{NImage, -5, -20, "N'"}});
}

void SecondaryProjectionOfN() {
    using namespace InclinedPlane;
    d.Line(LinkPen, NImage, N1Image);
    d.Dots(ThinPen(Red), ColorBrush(Red), {NImage, N1Image});
    d.Labels(18, Times, Italic, {{N1Image, -5, 4, "N'"}});
    d.Labels(IndexHeight, Times, Regular, {{N1Image, 5, 14, "1"}});
}

// ------------------------------------------------------- two planes

// The givens: the horizon from (20, 310), 600 long; L 60 along it, F 90
// short of its end; U 120 right of L and 90 above h, V 100 left of F and
// 110 above h; the traces' points E at x 290 along and y 540, H 80 left of
// E at y 520; A halfway from E to L, C 0.4 of the way from E to V, G 0.35
// of the way from H to U, K between H and F by the figure's weights of
// them, KWeightOfH of H and KWeightOfF of F.
constexpr Pt HorizonStart3 = {20, 310};
constexpr double HorizonLength3 = 600, LAlong3 = 60, FShortOfEnd = 90;
constexpr Pt UFromL = {120, -90}, VFromF = {-100, -110};
constexpr double EAlong = 290, EY = 540, HLeftOfE = 80, HY = 520;
constexpr double CShare = 0.4, GShare = 0.35, KWeightOfH = 0.43, KWeightOfF = 0.57;

void ComputeTwoPlanes() {
    using namespace TwoPlanes;
    d.Set(HorizonStart, HorizonStart3);
    d.Set(HorizonEnd, P[HorizonStart].x + HorizonLength3, P[HorizonStart].y);
    d.Set(L, P[HorizonStart].x + LAlong3, P[HorizonStart].y);
    d.Set(F, P[HorizonEnd].x - FShortOfEnd, P[HorizonStart].y);
    d.Set(U, P[L].x + UFromL.x, P[HorizonStart].y + UFromL.y);
    d.Set(V, P[F].x + VFromF.x, P[HorizonStart].y + VFromF.y);
    d.Set(E, P[HorizonStart].x + EAlong, EY);
    d.Set(H, P[E].x - HLeftOfE, HY);
    d.PointAt(A, E, L, 0.5);
    d.PointAt(C, E, V, CShare);
    d.Meet(B, L, d.Slope(L, C), V, d.Slope(V, A));
    d.PointAt(G, H, U, GShare);
    d.Set(K, KWeightOfH * d.Stored(H) + KWeightOfF * d.Stored(F));
    d.Meet(T, F, d.Slope(F, G), U, d.Slope(U, K));
    d.Meet(N, L, d.Slope(L, E), F, d.Slope(F, H));
    d.Meet(Q, L, d.Slope(L, V), F, d.Slope(F, U));
    d.Meet(M, N, d.Slope(N, Q), F, d.Slope(F, G));
    d.Meet(KHxEC, F, d.Slope(F, H), V, d.Slope(V, E));
    d.Meet(GTxCB, F, d.Slope(F, G), L, d.Slope(L, C));
    d.Meet(EAxHG, L, d.Slope(L, E), U, d.Slope(U, H));
}

void VanishingDots() {
    using namespace TwoPlanes;
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {L, F, U, V}, 2);
}

void TwoPlanesGiven() {
    using namespace TwoPlanes;
    ComputeTwoPlanes();
    ClearScreen();
    Select(ThickPen(Black));
    d.Line(d.Stored(HorizonStart), d.Stored(HorizonEnd));
    VanishingDots();
    Select(ThinPen(DarkBlue));
    const int toVanishing[][2] = {{L, E}, {V, E}, {F, H}, {U, H}, {C, L}, {A, V}, {G, F}, {K, U}};
    for (const auto& l : toVanishing) d.Line(l[0], l[1]);
    Select(ThickPen(DarkBlue));
    const int sides[][2] = {{E, A}, {E, C}, {A, B}, {C, B}, {H, G}, {H, K}, {G, T}, {K, T}};
    for (const auto& l : sides) d.Line(l[0], l[1]);
    d.Labels(18, Times, Italic,
             {{HorizonStart, 10, 3, "h"},
              {H, -18, -7, "H"},
              {G, 8, 1, "G"},
              {K, 7, -2, "K"},
              {T, -2, -20, "T"},
              {A, -15, -5, "A"},
              {B, -5, -20, "B"},
              {C, 8, -7, "C"},
              {E, 8, -6, "E"},
              {L, -6, 4, "L"},
              {F, -2, 4, "F"},
              {U, -18, -4, "U"},
              {V, 7, -4, "V"}});
    Text15_18Page3();
}

void CommonTracePointN() {
    using namespace TwoPlanes;
    d.Dot(N, Red);
    d.Labels(18, Times, Italic, {{N, -5, 7, "N"}});
}

void VanishingLines() {
    using namespace TwoPlanes;
    d.Line(ThickPen(Teal), F, U);
    d.Line(L, V);
    VanishingDots();
}

void VanishingLinesMeetAtQ() {
    using namespace TwoPlanes;
    d.Dot(Q, Red);
    d.Labels(18, Times, Italic, {{Q, -5, -22, "Q"}});
}

void IntersectionNQ() {
    using namespace TwoPlanes;
    d.Line(N, Q);
}

void IntersectionLine() {
    using namespace TwoPlanes;
    d.Line(ThickPen(DarkBlue), N, M);
    d.Dot(N, Red);
    d.Labels(18, Times, Italic, {{M, 6, 2, "M"}});
}

void HiddenEdgesWiped() {
    using namespace TwoPlanes;
    d.Line(ThickPen(White), H, K);
    d.Line(G, T);
    d.Line(ThickPen(DarkBlue), H, N);
    d.Line(KHxEC, K);
    d.Line(G, M);
    d.Line(GTxCB, T);
    d.Line(HiddenPen, N, KHxEC);
    d.Line(M, GTxCB);
    d.Dot(N, Red);
}

void EdgeVisibility() {
    using namespace TwoPlanes;
    WithHiddenPiece(E, A, {{E, N}, {EAxHG, A}}, N, EAxHG);
    d.Dot(N, Red);
}

const StepRoutine Steps[] = {LineAndVerticalPlane,
                             MeetOfSecondaryProjections,
                             MeetingPointA,
                             SecondaryLineVisibility,
                             LineVisibility,
                             LineAndInclinedPlane,
                             AuxiliaryVerticalPlane,
                             SecondaryPoints12,
                             Points12,
                             MeetingPointN,
                             SecondaryProjectionOfN,
                             TwoPlanesGiven,
                             CommonTracePointN,
                             VanishingLines,
                             VanishingLinesMeetAtQ,
                             IntersectionNQ,
                             IntersectionLine,
                             HiddenEdgesWiped,
                             EdgeVisibility};

}  // namespace

void Illustration15_18() { RunStep(Steps); }
