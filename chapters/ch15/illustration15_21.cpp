// Illustration 15.21: the perspective of a two-flight staircase from its
// side-elevation scheme (drawn when the item opens, in the upper left
// corner).  The first flight's outer side ABCE runs to L; its risers divide
// CE and its nosings lie on the ascending line to L' above L (OuterSideABCE
// to SchemeCleared); F carries the profile to the inner side from G (EdgeAF
// to CrossEdgesDrawn); the second flight falls to L'', the mirror of L' in
// the horizon, from 8 up to H (FlightEdgeG8 to SecondFlight); the top
// landing HK, the second flight's width and the first landing are laid off
// on the base line (TopLandingHK to FinishedStaircase).  Points in the
// file's own table (Z for the first flight's heights in the scheme).
#include "chapters/ch15/ch15_20.h"

namespace {

// Pens and brushes by role: the construction lines and the outline of
// the points' open dots, the given and found outlines, the horizon, the
// base line and the ticks of equal lengths, the lengths laid off on the
// base line (red) and the widths (green), the lines that carry them to the
// vanishing points, the white that wipes (thin and thick); the radius of a
// vanishing point's dot and of a point's.
constexpr Pen LinePen = ThinPen(DarkBlue);
constexpr Brush OpenDot = ColorBrush(White);
constexpr Pen OutlinePen = ThickPen(DarkBlue);
constexpr Pen PictureLinePen = ThickPen(Black);
constexpr Pen LaidOffPen = ThickPen(Red);
constexpr Pen WidthPen = ThickPen(DarkGreen);
constexpr Pen CarryPen = ThinPen(Red);
constexpr Pen ErasePen = ThinPen(White);
constexpr Pen ThickErasePen = ThickPen(White);
constexpr Pen TickPen = ThinPen(Black);  // the marks of equal lengths at G
constexpr double VanishingMarkRadius = 3, MarkRadius = 2;


// The entries of the file's point table: the horizon's ends, L, the first
// flight's outer side ABCE, L' and the rises 1-5 on CE (the fifth is E's
// height), the nosings 5, 6, 7 on the ascending line to L' and the tread
// corners between them; F and G, the inner side's profile (from its
// corner under C, the guide line from L' through G meeting CF); L'', the
// point 8 under G, H and the heights 9-12 over 8, the second flight's
// treads and nosings, the top landing HK and its inner corner; the second
// flight's width laid off on the base line (its corner, its top, its mark
// on the ray from L), B, the landing and the first landing carried to the
// base line, the first landing's corners; the scheme's vertices from A on
// (x, the second flight's y in Y, the first flight's in Z); the ticks of
// L L' and L L''.
// clang-format off
enum : int {
    H0, H1, L, C, E, A, B, LPrime, Rise1, Rise2, Rise3, Rise4, Rise5, N5, N6, N7, OuterTread1, OuterTread2, OuterTread3, OuterTread4,
    F, G, InnerGuideOnCF, InnerC, InnerRise1, InnerTread1, Inner5, InnerTread2, Inner6, InnerTread3, Inner7, InnerTread4,
    LDoublePrime, N8, H, Upper9, Upper10, Upper11, Upper12, SecondTread1, SecondNosing1, SecondTread2, SecondNosing2, SecondTread3, SecondNosing3, SecondTread4,
    K, LandingInner, InnerOnBase, WidthOnBase, SecondWidthCorner, SecondWidthTop, BOnBase, LandingOnBase, FirstLandingOnBase,
    LandingCorner, LandingA, LandingG,
    Scheme0, Scheme1, Scheme2, Scheme3, Scheme4, Scheme5, Scheme6, TickLPrime, TickLDoublePrime, WidthMark,
    PointCount
};
// clang-format on
// Z: the first flight's heights in the scheme, beside Y's second flight.
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);

// The givens, in design units.  The horizon h at HorizonY from HorizonLeft
// to HorizonRight, and on it L, the vanishing point of the flights' sides,
// LFromLeft along it.
constexpr double HorizonY = 300, HorizonLeft = 20, HorizonRight = 790, LFromLeft = 210;
// The staircase's lengths, drawn at DrawingScale of their size so that the
// figure keeps clear of its pages: the outer side's near corner C CAcross
// right of L and CBelow below h, its upright edge CE CEHeight high; F, the
// vanishing point of the cross edges, FAcross right of L on h; the top
// landing HK LandingLength long on the line from L through H.
constexpr double DrawingScale = 0.92;
constexpr double CAcross = 180, CBelow = 250, CEHeight = 150, FAcross = 550, LandingLength = 50;
// The side's far edge AB FarEdgeShare of the way from L to E and to C; the
// inner side's corner G InnerShare of the way from A to F.
constexpr double FarEdgeShare = 0.65, InnerShare = 0.2;
// CE divided into RiseCount rises; the second flight's RiseCount - 1 rises
// over 8, each as high as 8 stands above G.
constexpr int RiseCount = 5, UpperRiseCount = RiseCount - 1;
// The figure places three points a little off the crossings that give
// them: the second flight's width corner and its mark on the ray from L
// WidthCornerBelowCrossing below theirs, the first landing's corner
// LandingCornerFromCrossing from its own.
constexpr double WidthCornerBelowCrossing = 1;
constexpr Pt LandingCornerFromCrossing = {1, 0.5};
// The side-elevation scheme in the upper left corner, at SchemeScale: its
// first vertex SchemeOrigin (y and z its heights in the two flights), the
// landings SchemeLanding long, each tread SchemeTread and each rise
// SchemeRise.
constexpr double SchemeScale = 0.85;
constexpr Pt3 SchemeOrigin = {15, 120, 120};
constexpr double SchemeLanding = 40, SchemeTread = 25, SchemeRise = 20;

// The heights 1 to 4 on CE, and 9 to 12 over 8.
constexpr int Rise(int i) { return Rise1 + i - 1; }
constexpr int Upper(int j) { return Upper9 + j - 9; }

void ComputeStaircase() {
    d.Set(H0, HorizonLeft, HorizonY);
    d.Set(H1, HorizonRight, HorizonY);
    d.Set(L, P[H0].x + LFromLeft, HorizonY);
    d.Set(C, P[L].x + CAcross * DrawingScale, P[L].y + CBelow * DrawingScale);
    d.Set(E, P[C].x, P[C].y - CEHeight * DrawingScale);
    d.PointAt(A, L, E, FarEdgeShare);
    d.PointAt(B, L, C, FarEdgeShare);
    d.Set(F, P[L].x + FAcross * DrawingScale, HorizonY);
    d.PointAt(G, A, F, InnerShare);
    // the rises on CE, and the ascending line of the nosings through 1 and A
    const double rise = (P[C].y - P[E].y) / RiseCount;
    for (int i = 1; i <= RiseCount; ++i) d.Set(Rise(i), P[C].x, P[C].y - i * rise);
    const double s1 = d.Slope(Rise(1), A);
    d.PointAtX(LPrime, Rise(1), s1, P[L].x);
    d.Meet(N5, L, d.Slope(L, Rise(2)), LPrime, s1);
    d.Meet(N6, L, d.Slope(L, Rise(3)), LPrime, s1);
    d.Meet(N7, L, d.Slope(L, Rise(4)), LPrime, s1);
    d.PointAtX(OuterTread1, L, d.Slope(L, Rise(1)), P[N5].x);
    d.PointAtX(OuterTread2, L, d.Slope(L, Rise(2)), P[N6].x);
    d.PointAtX(OuterTread3, L, d.Slope(L, Rise(3)), P[N7].x);
    d.PointAtX(OuterTread4, L, d.Slope(L, Rise(4)), P[A].x);
    // the inner side
    const double sG = d.Slope(LPrime, G);
    d.Meet(InnerGuideOnCF, LPrime, sG, C, d.Slope(C, F));
    d.Meet(InnerRise1, LPrime, sG, F, d.Slope(F, Rise(1)));
    d.PointAtX(InnerC, C, d.Slope(C, F), P[InnerRise1].x);
    d.Meet(InnerTread1, OuterTread1, d.Slope(OuterTread1, F), InnerRise1, d.Slope(L, InnerRise1));
    d.Meet(Inner5, LPrime, sG, F, d.Slope(F, N5));
    d.Meet(InnerTread2, OuterTread2, d.Slope(OuterTread2, F), Inner5, d.Slope(L, Inner5));
    d.Meet(Inner6, LPrime, sG, F, d.Slope(F, N6));
    d.Meet(InnerTread3, OuterTread3, d.Slope(OuterTread3, F), Inner6, d.Slope(L, Inner6));
    d.Meet(Inner7, LPrime, sG, F, d.Slope(F, N7));
    d.Meet(InnerTread4, OuterTread4, d.Slope(OuterTread4, F), Inner7, d.Slope(L, Inner7));
    // the second flight: L'' the mirror of L' in h, 8 on the upright through
    // G as far above it as the fourth inner tread is below it
    d.Set(LDoublePrime, MirrorInLevel(d.Stored(LPrime), P[H0].y));
    d.Set(N8, MirrorInLevel({P[G].x, P[InnerTread4].y}, P[G].y));
    const double s2 = d.Slope(LDoublePrime, N8);
    d.PointAtX(H, LDoublePrime, s2, P[InnerC].x);
    const double rise2 = P[G].y - P[N8].y;
    for (int j = 1; j <= UpperRiseCount; ++j) d.Set(Upper(8 + j), P[N8].x, P[N8].y - j * rise2);
    d.PointAtX(SecondTread1, L, d.Slope(L, N8), P[Inner7].x);
    d.PointAtX(SecondNosing1, LDoublePrime, s2, P[SecondTread1].x);
    d.PointAtX(SecondTread2, L, d.Slope(L, SecondNosing1), P[Inner6].x);
    d.PointAtX(SecondNosing2, LDoublePrime, s2, P[SecondTread2].x);
    d.PointAtX(SecondTread3, L, d.Slope(L, SecondNosing2), P[Inner5].x);
    d.PointAtX(SecondNosing3, LDoublePrime, s2, P[SecondTread3].x);
    d.PointAtX(SecondTread4, L, d.Slope(L, SecondNosing3), P[InnerRise1].x);
    // the landings and the second flight's width
    d.Set(K, PointsAlong(d.Stored(H), d.Slope(L, H), LandingLength * DrawingScale).b);
    d.PointAtX(LandingInner, L, d.Slope(L, InnerC), P[K].x);
    MeetLevel(d, InnerOnBase, L, d.Slope(L, InnerC), P[C].y);
    d.Set(WidthOnBase, MirrorInUpright(d.Stored(C), P[InnerOnBase].x));
    const double widthRaySlope = d.Slope(L, WidthOnBase);
    d.Meet(SecondWidthCorner, L, widthRaySlope, F, d.Slope(F, LandingInner));
    d.Set(SecondWidthCorner, P[SecondWidthCorner].x, P[SecondWidthCorner].y + WidthCornerBelowCrossing);
    d.Meet(WidthMark, L, widthRaySlope, F, d.Slope(F, InnerC));
    d.Set(WidthMark, P[WidthMark].x, P[WidthMark].y + WidthCornerBelowCrossing);
    d.PointAtX(SecondWidthTop, F, d.Slope(F, K), P[SecondWidthCorner].x);
    MeetLevel(d, BOnBase, F, d.Slope(F, B), P[C].y);
    MeetLevel(d, LandingOnBase, F, d.Slope(F, LandingInner), P[C].y);
    d.Set(FirstLandingOnBase, P[BOnBase].x - (P[LandingOnBase].x - P[C].x), P[C].y);
    d.Meet(LandingCorner, F, d.Slope(F, FirstLandingOnBase), L, d.Slope(L, C));
    d.Set(LandingCorner, d.Stored(LandingCorner) + LandingCornerFromCrossing);
    d.PointAtX(LandingA, L, d.Slope(L, A), P[LandingCorner].x);
    d.PointAtX(LandingG, F, d.Slope(F, LandingA), P[G].x);
    // the scheme: a landing, four treads, a landing; each step one rise up
    // the second flight (y) and down the first (z)
    const double m = SchemeScale;
    P[Scheme0] = SchemeOrigin;
    P[Scheme1] = SchemeOrigin + Pt3{SchemeLanding * m, -SchemeRise * m, SchemeRise * m};
    for (int i = Scheme2; i <= Scheme5; ++i) P[i] = P[i - 1] + Pt3{SchemeTread * m, -SchemeRise * m, SchemeRise * m};
    P[Scheme6] = Pt3{P[Scheme5].x + SchemeLanding * m, P[Scheme5].y, 0};
    d.Midpoint(TickLPrime, L, LPrime);
    d.Midpoint(TickLDoublePrime, L, LDoublePrime);
}

// ----------------------------------------------------------- the scheme
// A scheme vertex: x of entry i, the second flight's y of entry j (Y) or
// the first flight's (Z).
Pt SecondFlightAt(int i, int j) { return {P[i].x, P[j].y}; }
Pt FirstFlightAt(int i, int j) { return {P[i].x, P[j].z}; }

void DrawScheme() {
    Select(OutlinePen);
    d.Path({SecondFlightAt(Scheme0, Scheme0), SecondFlightAt(Scheme1, Scheme0), SecondFlightAt(Scheme1, Scheme1),
            SecondFlightAt(Scheme2, Scheme1), SecondFlightAt(Scheme2, Scheme2), SecondFlightAt(Scheme3, Scheme2),
            SecondFlightAt(Scheme3, Scheme3), SecondFlightAt(Scheme4, Scheme3), SecondFlightAt(Scheme4, Scheme4),
            SecondFlightAt(Scheme5, Scheme4), SecondFlightAt(Scheme5, Scheme5), SecondFlightAt(Scheme6, Scheme5)});
    d.Path({FirstFlightAt(Scheme1, Scheme0), FirstFlightAt(Scheme1, Scheme1), FirstFlightAt(Scheme2, Scheme1),
            FirstFlightAt(Scheme2, Scheme2), FirstFlightAt(Scheme3, Scheme2), FirstFlightAt(Scheme3, Scheme3),
            FirstFlightAt(Scheme4, Scheme3), FirstFlightAt(Scheme4, Scheme4), FirstFlightAt(Scheme5, Scheme4),
            FirstFlightAt(Scheme5, Scheme5), FirstFlightAt(Scheme6, Scheme5)});
    Select(LinePen);
    d.Path({FirstFlightAt(Scheme1, Scheme0), FirstFlightAt(Scheme5, Scheme4), FirstFlightAt(Scheme5, Scheme0),
            FirstFlightAt(Scheme1, Scheme0)});
    d.Path({FirstFlightAt(Scheme1, Scheme1), FirstFlightAt(Scheme1, Scheme5), FirstFlightAt(Scheme5, Scheme5)});
    d.Line(FirstFlightAt(Scheme5, Scheme3), FirstFlightAt(Scheme4, Scheme3));
    d.Line(FirstFlightAt(Scheme5, Scheme2), FirstFlightAt(Scheme3, Scheme2));
    d.Line(FirstFlightAt(Scheme5, Scheme1), FirstFlightAt(Scheme2, Scheme1));
    d.Path({FirstFlightAt(Scheme5, Scheme1), SecondFlightAt(Scheme5, Scheme5), SecondFlightAt(Scheme1, Scheme5),
            SecondFlightAt(Scheme1, Scheme1), SecondFlightAt(Scheme5, Scheme5)});
    d.Line(SecondFlightAt(Scheme1, Scheme2), SecondFlightAt(Scheme2, Scheme2));
    d.Line(SecondFlightAt(Scheme1, Scheme3), SecondFlightAt(Scheme3, Scheme3));
    d.Line(SecondFlightAt(Scheme1, Scheme4), SecondFlightAt(Scheme4, Scheme4));
    SelectTextColour(BlackText);
    d.Labels(16, Times, Italic,
             {{SecondFlightAt(Scheme1, Scheme0), -13, 2, "A"},
              {FirstFlightAt(Scheme5, Scheme0), 5, -8, "E"},
              {FirstFlightAt(Scheme5, Scheme5), -4, 3, "C"},
              {FirstFlightAt(Scheme1, Scheme5), -5, 3, "B"},
              {SecondFlightAt(Scheme5, Scheme5), -3, -17, "H"},
              {SecondFlightAt(Scheme5, Scheme5), 30, -17, "K"}});
    d.Labels(14, Times, Regular,
             {{FirstFlightAt(Scheme5, Scheme4), 5, -5, "1"},
              {FirstFlightAt(Scheme5, Scheme3), 5, -5, "2"},
              {FirstFlightAt(Scheme5, Scheme2), 5, -5, "3"},
              {FirstFlightAt(Scheme5, Scheme1), 5, -5, "4"},
              {SecondFlightAt(Scheme1, Scheme1), -10, -5, "8"},
              {SecondFlightAt(Scheme1, Scheme2), -10, -5, "9"},
              {SecondFlightAt(Scheme1, Scheme3), -16, -5, "10"},
              {SecondFlightAt(Scheme1, Scheme4), -16, -5, "11"},
              {SecondFlightAt(Scheme1, Scheme5), -16, -5, "12"}});
}

// ------------------------------------------------------------- helpers
void StaircaseHorizon() { d.Line(PictureLinePen, d.Stored(H0), Pt{P[H1].x, P[H0].y}); }
void OuterProfile() {
    d.Path(OutlinePen, {C, Rise(1), OuterTread1, N5, OuterTread2, N6, OuterTread3, N7, OuterTread4, A});
}
void InnerProfile() {
    d.Path(OutlinePen,
           {InnerC, InnerRise1, InnerTread1, Inner5, InnerTread2, Inner6, InnerTread3, Inner7, InnerTread4, G});
}
void SecondProfile() {
    d.Path(OutlinePen, {N8, SecondTread1, SecondNosing1, SecondTread2, SecondNosing2, SecondTread3, SecondNosing3,
                        SecondTread4, H});
}
void CrossEdges() {
    Select(OutlinePen);
    // clang-format off
    const int pairs[][2] = {{C, InnerC},  {Rise(1), InnerRise1}, {OuterTread1, InnerTread1}, {N5, Inner5}, {OuterTread2, InnerTread2},
                            {N6, Inner6}, {OuterTread3, InnerTread3},      {N7, Inner7}, {OuterTread4, InnerTread4}, {A, G}};
    // clang-format on
    for (const auto& p : pairs) d.Line(p[0], p[1]);
}
void LinesToF() {
    Select(LinePen);
    for (int i : {OuterTread4, N7, OuterTread3, N6, OuterTread2, N5, OuterTread1, Rise1}) d.Line(i, F);
}
void SecondFlightLines() {
    Select(LinePen);
    const int pairs[][2] = {{L, SecondTread1}, {Inner7, SecondNosing1}, {L, SecondTread2}, {Inner6, SecondNosing2},
                            {L, SecondTread3}, {Inner5, SecondNosing3}, {L, SecondTread4}, {L, H}};
    for (const auto& p : pairs) d.Line(p[0], p[1]);
}

// --------------------------------------------------------------- steps
void SideElevationScheme() {
    SetCaption("    15.21    Перспектива  двухмаршевой  лестницы");
    ComputeStaircase();
    DrawScheme();
    Text15_21Page1();
}

void OuterSideABCE() {
    StaircaseHorizon();
    d.Path(OutlinePen, {C, E, A, B, C});
    d.Line(LinePen, B, L);
    d.Line(A, L);
    Select(ColorBrush(White));
    d.Dots(LinePen, OpenDot, {L}, VanishingMarkRadius);
    d.Dots(LinePen, OpenDot, {C, E, A, B}, MarkRadius);
    d.Labels(
        16, Times, Italic,
        {{H0, 10, 2, "h"}, {A, 4, -18, "A"}, {E, 5, -8, "E"}, {C, -4, 3, "C"}, {B, -7, 4, "B"}, {L, -12, -19, "L"}});
    Text15_21Page2();
}

void RisesOnCE() {
    Select(LinePen);
    d.Dots(LinePen, OpenDot, {A, Rise(1), Rise(2), Rise(3), Rise(4)}, MarkRadius);
    d.Labels(14, Times, Regular,
             {{Rise(1), 5, -5, "1"}, {Rise(2), 5, -5, "2"}, {Rise(3), 5, -5, "3"}, {Rise(4), 5, -5, "4"}});
}

void AscendingLineToLPrime() {
    d.Line(LinkPen, L, LPrime);
    d.Line(LinePen, Rise(1), LPrime);
    d.Dots(LinePen, OpenDot, {A, Rise(1)}, MarkRadius);
    d.Dots(LinePen, OpenDot, {L, LPrime}, VanishingMarkRadius);
    d.Labels(16, Times, Italic, {{LPrime, -12, -19, "L'"}});
}

void RiseLinesToL() {
    Select(LinePen);
    for (int i = 1; i < RiseCount; ++i) d.Line(Rise(i), L);
    d.Dots(LinePen, OpenDot, {L}, VanishingMarkRadius);
    d.Dots(LinePen, OpenDot, {Rise(1), Rise(2), Rise(3), Rise(4), N5, N6, N7}, MarkRadius);
    d.Labels(14, Times, Regular, {{N5, 4, -9, "5"}, {N6, 4, -9, "6"}, {N7, 3, -10, "7"}});
}

void FirstFlightProfile() {
    d.Path(OutlinePen, {Rise(1), OuterTread1, N5, OuterTread2, N6, OuterTread3, N7, OuterTread4});
    Select(LinePen);
    d.Dots(LinePen, OpenDot, {Rise(1), N5, N6, N7}, MarkRadius);
}

void SchemeCleared() {
    WhiteToBottomRight(0, P[H0].y - 50);
    StaircaseHorizon();
    OuterProfile();
    d.Line(B, C);
    d.Line(LinkPen, L, LPrime);
    d.Line(LinePen, OuterTread4, B);
    d.Line(L, B);
    d.Line(LPrime, Rise(1));
    d.Dots(LinePen, OpenDot, {L, LPrime}, VanishingMarkRadius);
    d.Dots(LinePen, OpenDot, {A, C, B}, MarkRadius);
    d.Labels(16, Times, Italic,
             {{A, -13, -2, "A"}, {B, -7, 4, "B"}, {C, -4, 3, "C"}, {H0, 10, 2, "h"}, {L, -12, -19, "L"}});
}

void EdgeAF() {
    WhiteToRightEdge(340, 0, 280);
    d.Line(LinePen, A, F);
    d.Line(C, F);
    d.Dots(LinePen, OpenDot, {F}, VanishingMarkRadius);
    d.Dots(LinePen, OpenDot, {A, C, G}, MarkRadius);
    d.Labels(16, Times, Italic, {{F, 4, -20, "F"}, {G, 4, -18, "G"}});
    Text15_21Page3();
}

void RiseLinesToF() {
    LinesToF();
    d.Dots(LinePen, OpenDot, {F}, VanishingMarkRadius);
}

void GuideLineThroughG() {
    d.Line(LinePen, LPrime, InnerGuideOnCF);
    d.Dots(LinePen, OpenDot, {G}, MarkRadius);
    d.Dots(LinePen, OpenDot, {LPrime}, VanishingMarkRadius);
    Text15_21Page4();
}

void InnerProfileDrawn() {
    InnerProfile();
    Select(LinePen);
    for (int i : {InnerTread1, InnerTread2, InnerTread3, InnerTread4}) d.Line(L, i);
    d.Dots(LinePen, OpenDot, {G, A}, MarkRadius);
    d.Dots(LinePen, OpenDot, {L}, VanishingMarkRadius);
}

void CrossEdgesDrawn() {
    CrossEdges();
    Select(LinePen);
    d.Dots(LinePen, OpenDot, {G, A, C}, MarkRadius);
}

void FlightEdgeG8() {
    d.WhiteBox(G, {3, -18, 15, -4});
    d.Line(OutlinePen, G, N8);
    d.Line(LinkPen, L, LDoublePrime);
    Select(TickPen);
    d.Tick(G, -3, 8, 3, 8);
    d.Tick(G, -3, -8, 3, -8);
    for (int mid : {TickLPrime, TickLDoublePrime}) {
        d.Tick(mid, -5, -3, 5, 3);
        d.Tick(mid, -5, 2, 5, 8);
    }
    Select(LinePen);
    d.Dots(LinePen, OpenDot, {L}, VanishingMarkRadius);
    d.Dots(LinePen, OpenDot, {G}, MarkRadius);
    d.Dots(LinePen, OpenDot, {LDoublePrime}, VanishingMarkRadius);
    d.Dots(LinePen, OpenDot, {N8}, MarkRadius);
    d.Labels(16, Times, Italic, {{LDoublePrime, 8, -5, "L''"}});
    d.Labels(13, Times, Regular, {{N8, -7, -12, "8"}});
    Text15_21Page5();
}

void LineToLDoublePrime() {
    d.Path(LinePen, {LDoublePrime, H, InnerRise1});
    d.Dots(LinePen, OpenDot, {LDoublePrime}, VanishingMarkRadius);
    d.Dots(LinePen, OpenDot, {H, N8}, MarkRadius);
    d.Labels(16, Times, Italic, {{H, -4, -18, "H"}});
}

void Label8Cleared() {
    const Pt level8 = {P[N8].x, P[H0].y};
    d.WhiteBox(OffsetPoint(level8, -15, -3), OffsetPoint(level8, 20, 3));
    d.Line(LinePen, N8, Upper(12));
    d.Dots(LinePen, OpenDot, {N8, Upper(9), Upper(10), Upper(11), Upper(12)}, MarkRadius);
    d.Labels(
        13, Times, Regular,
        {{Upper(9), -7, -12, "9"}, {Upper(10), 3, -14, "10"}, {Upper(11), 3, -14, "11"}, {Upper(12), 3, -14, "12"}});
}

void SecondFlight() {
    SecondProfile();
    SecondFlightLines();
    d.Dots(LinePen, OpenDot, {L}, VanishingMarkRadius);
    d.Dots(LinePen, OpenDot, {N8, H, Upper(9), Upper(10), Upper(11), Upper(12)}, MarkRadius);
}

void TopLandingHK() {
    WhiteToRightEdge(330, 0, 240);
    d.Line(OutlinePen, H, K);
    // The dots in the construction pen, not the thick one of the edge.
    Select(LinePen);
    d.Dots(LinePen, OpenDot, {H, K}, MarkRadius);
    d.Labels(16, Times, Italic, {{K, -3, -18, "K"}});
    Text15_21Page6();
}

void LandingLinesToF() {
    d.Line(LinePen, LandingInner, F);
    d.Line(K, F);
    d.Line(L, InnerC);
    d.Path(OutlinePen, {K, LandingInner, InnerC});
    d.WhiteBox(A, {-15, 0, -2, 15});
    // The erase left the white pen: the dots take the construction pen.
    Select(LinePen);
    d.Dots(LinePen, OpenDot, {K}, MarkRadius);
    d.Dots(LinePen, OpenDot, {L}, VanishingMarkRadius);
    d.Labels(16, Times, Italic, {{A, -13, -2, "A"}});
}

void SecondFlightLabels() {
    // The labels 9 to 12; the area stops above the label 8, which stays
    // whole.
    d.WhiteBox(OffsetPoint(N8, -10, -12), OffsetPoint(Pt{P[N8].x, P[Upper(12)].y}, 16, -20));
    Select(ErasePen);
    const int pairs[][2] = {{L, SecondTread1}, {Inner7, SecondNosing1}, {L, SecondTread2}, {Inner6, SecondNosing2},
                            {L, SecondTread3}, {Inner5, SecondNosing3}, {L, SecondTread4}, {L, H},
                            {H, InnerRise1},   {N8, Upper(12)}};
    for (const auto& p : pairs) d.Line(p[0], p[1]);
    for (int i : {OuterTread4, N7, OuterTread3, N6, OuterTread2, N5, OuterTread1, Rise1}) d.Line(i, F);
    for (int i : {InnerTread1, InnerTread2, InnerTread3, InnerTread4}) d.Line(L, i);
    SecondProfile();
    CrossEdges();
    StaircaseHorizon();
    d.Line(LinePen, LDoublePrime, H);
    d.Dots(LinePen, OpenDot, {N8, H, C, A, G}, MarkRadius);
    d.Dots(LinePen, OpenDot, {L, F, LDoublePrime}, VanishingMarkRadius);
}

void InnerCornerOnBase() {
    d.Line(LinePen, LandingInner, InnerOnBase);
    d.Line(LaidOffPen, C, InnerOnBase);
}

void WidthOnBaseLine() {
    d.Line(WidthPen, InnerOnBase, WidthOnBase);
    Select(PictureLinePen);
    for (int i : {C, InnerOnBase}) d.Tick(i, 98, -4, 102, 4);
}

void WidthRayToL() {
    d.Line(CarryPen, L, WidthOnBase);
    Select(LinePen);
    d.Dot(OffsetPoint(WidthMark, 0, -0.5), 2);
    d.Dots(LinePen, OpenDot, {L}, VanishingMarkRadius);
}

void SecondFlightWidth() {
    Select(OutlinePen);
    d.Path({OffsetPoint(LandingInner, 0, 0), OffsetPoint(SecondWidthCorner, 0, -0.5), OffsetPoint(SecondWidthTop, 0, 0),
            OffsetPoint(K, 0, 0)});
}

void WidthRaysWiped() {
    d.Line(ErasePen, L, WidthOnBase);
    d.Line(LandingInner, InnerOnBase);
    d.Dot(OffsetPoint(WidthMark, 0, -0.5), 2);
    d.Line(ThickErasePen, InnerOnBase, WidthOnBase);
    d.Line(C, InnerOnBase);
    for (int i : {C, InnerOnBase}) d.Tick(i, 98, -4, 102, 4);
    d.Line(LinePen, F, InnerC);
    d.Dots(LinePen, OpenDot, {F}, VanishingMarkRadius);
}

void LandingOnBaseLine() {
    d.Line(LaidOffPen, C, LandingOnBase);
    d.Line(LinePen, LandingInner, LandingOnBase);
    d.Dots(LinePen, OpenDot, {C}, MarkRadius);
}

void BOnBaseLine() {
    d.Line(WidthPen, C, BOnBase);
    d.Line(LinePen, F, BOnBase);
    d.Dots(LinePen, OpenDot, {C}, MarkRadius);
    d.Dots(LinePen, OpenDot, {F}, VanishingMarkRadius);
    d.Dots(LinePen, OpenDot, {B}, MarkRadius);
}

void FirstLandingLaidOff() {
    d.Line(LaidOffPen, BOnBase, FirstLandingOnBase);
    Select(PictureLinePen);
    for (int i : {C, FirstLandingOnBase}) d.Tick(i, 50, -4, 52, 4);
}

void FirstLandingToF() {
    d.Line(CarryPen, FirstLandingOnBase, F);
    Select(LinePen);
    d.Dots(LinePen, OpenDot, {LandingCorner}, MarkRadius);
    d.Dots(LinePen, OpenDot, {F}, VanishingMarkRadius);
}

void FirstLandingDrawn() {
    d.WhiteBox(A, {-15, 0, -2, 15});
    d.Path(OutlinePen, {B, LandingCorner, LandingA, LandingG});
    d.Line(A, LandingA);
    Select(LinePen);
    d.Dots(LinePen, OpenDot, {LandingCorner}, MarkRadius);
    d.Labels(16, Times, Italic, {{A, 7, -2, "A"}});
}

void FinishedStaircase() {
    // B A and the corner's mark wiped in white.
    d.Line(ErasePen, B, A);
    d.Dots(ErasePen, OpenDot, {LandingCorner}, MarkRadius);
    d.Line(OutlinePen, A, OuterTread4);
    d.Path(OutlinePen, {C, LandingCorner, LandingA});
    Select(LinePen);
    d.Dots(LinePen, OpenDot, {A, C, B}, MarkRadius);
}

const StepRoutine Steps[] = {
    SideElevationScheme, OuterSideABCE,      RisesOnCE,           AscendingLineToLPrime,
    RiseLinesToL,        FirstFlightProfile, SchemeCleared,       EdgeAF,
    RiseLinesToF,        GuideLineThroughG,  InnerProfileDrawn,   CrossEdgesDrawn,
    FlightEdgeG8,        LineToLDoublePrime, Label8Cleared,       SecondFlight,
    TopLandingHK,        LandingLinesToF,    SecondFlightLabels,  InnerCornerOnBase,
    WidthOnBaseLine,     WidthRayToL,        SecondFlightWidth,   WidthRaysWiped,
    LandingOnBaseLine,   BOnBaseLine,        FirstLandingLaidOff, FirstLandingToF,
    FirstLandingDrawn,   FinishedStaircase,
};

}  // namespace

void Illustration15_21() { RunStep(Steps); }
