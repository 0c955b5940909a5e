// 14.110: the sphere of radius r turned about the frontal-projecting axis i
// until it touches the cone (vertex S down, base radius R); the point of
// contact K.  At the moment of contact the centre lies on the surface Θ at
// the distance r from the cone; it moves on the circle a, which lies on
// the sphere Σ about C (where i meets the cone's axis); Σ cuts Θ in the
// circle b, and O1 = a ∩ b.  The meridian plane through O1 gives the
// generator k; turned into the frontal meridian plane, the foot 2 of the
// perpendicular from O2 gives K when turned back.  The point table keeps
// the slots of the construction in design units: x in PointX, the frontal
// projection's y in PointZ, the horizontal one's in PointY.
#include "chapters/ch14/ch14_97.h"
#include "kit/curves.h"
#include "kit/signs.h"
#include "kit/solvers.h"

#include <cmath>

namespace {


// The slots of the construction: S, the base ends (the base height in
// PointZ[BaseL]), O; the offset surface Θ: the point r off the contour
// generator over BaseR, the tops and low ends of its right and left
// generators (of the left ones only the x) and the arrow of its distance;
// the ends of Σ's arcs in the plan and in the front; b (its right end), O1,
// 1 where k meets the base, O2 (O1 turned into the frontal meridian plane),
// 2'' (the foot of the perpendicular from O2), K; A, B of the plan's sphere
// and the leader of R; C, where i meets the cone's axis.
// clang-format off
enum {
    S = 0, BaseL = 1, BaseR = 2, O = 3, OffsetOfBaseR = 4, ThetaRightTop = 5, ThetaLeftTop = 6, ThetaRightLow = 7,
    ThetaLeftLow = 8, SigmaPlanRight = 10, SigmaPlanLeft = 11, SigmaFrontRight = 12, SigmaFrontLeft = 13, BRight = 15,
    O1 = 16, One = 20, O2 = 21, Two = 22, K = 25, A = 30, B = 31, LeaderTip = 32, LeaderElbow = 33,
    OffsetArrowFrom = 34, OffsetArrowTo = 35, C = 36,
    PointCount,
};
// clang-format on
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};
constexpr double ApexX = 210;                  // S' and S'', the cone's vertex
constexpr double ApexFrontY = 260;             // S''
const Drawing h(DesignUnits, PointX, PointY);  // horizontal view
const Drawing v(DesignUnits, PointX, PointZ);  // frontal view

double RadiusOfConeBase;
double RadiusOfSphere;   // the sphere
double RadiusOfA;        // the circle a
double RadiusOfSigma;    // the sphere Σ
double DistanceSO1Plan;  // |S'O1'|
double ContourSlope;     // the right contour generator
double PlanSlopeK;       // k'
double FrontSlopeK;      // k''


void Given() {
    SetCaption("    14.110  Соприкосновение  сферы  с  конусом");
    const double unit = 5.4;  // design units to the unit of the construction
    RadiusOfConeBase = 20 * unit;
    RadiusOfSphere = 0.55 * RadiusOfConeBase;
    h.Set(S, ApexX, ApexFrontY + RadiusOfConeBase + 5 * unit);
    PointZ[S] = ApexFrontY;
    PointZ[BaseL] = PointZ[S] - 2.2 * RadiusOfConeBase;
    PointX[BaseL] = PointX[S] - RadiusOfConeBase;
    PointX[BaseR] = PointX[S] + RadiusOfConeBase;
    PointZ[BaseR] = PointZ[BaseL];
    h.Set(O, PointX[S] + 1.1 * RadiusOfConeBase, PointY[S] + 0.9 * RadiusOfConeBase);
    PointZ[O] = PointZ[S] - 0.81 * RadiusOfConeBase;
    PointX[C] = PointX[S];
    PointZ[C] = PointZ[O];
    PointY[C] = PointY[S];
    const Crossings common = IntersectCircles({PointX[S], PointY[S]}, RadiusOfConeBase, {PointX[O], PointY[O]},
                                              RadiusOfSphere);
    h.Set(A, common.a);
    h.Set(B, common.b);
    const double cos30 = std::cos(Radians(30)), sin30 = std::sin(Radians(30));
    h.Set(LeaderTip, PointX[O] + RadiusOfSphere * cos30, PointZ[O] - RadiusOfSphere * sin30);
    h.Set(LeaderElbow, PointX[O] + (RadiusOfSphere + 30) * cos30, PointZ[O] - (RadiusOfSphere + 30) * sin30);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    h.Path({h.Stored(LeaderTip), h.Stored(LeaderElbow), Pt{PointX[LeaderElbow] + 20, PointY[LeaderElbow]}});
    h.ArrowHead(h.Stored(LeaderTip), -std::tan(Radians(30)), 9, 1, 2);
    Select(ThickPen(DarkBlue));
    v.Path({S, BaseL, BaseR, S});
    h.Circle(S, RadiusOfConeBase);
    v.Circle(O, RadiusOfSphere);
    h.Arc(h.Stored(O), RadiusOfSphere, RadiusOfSphere, h.Stored(A), h.Stored(B));
    Select(DashedPen(Blue));
    h.Arc(h.Stored(O), RadiusOfSphere, RadiusOfSphere, h.Stored(B), h.Stored(A));
    Select(CentreLine);
    Line(v.At(Pt{PointX[S], PointZ[BaseL] - 10}), h.At(Pt{PointX[S], PointY[S] + RadiusOfConeBase + 10}));
    h.Line(Pt{PointX[S] - RadiusOfConeBase - 10, PointY[S]}, Pt{PointX[S] + RadiusOfConeBase + 10, PointY[S]});
    for (const Drawing* view : {&v, &h}) {
        const Pt o = view->Stored(O);
        h.Line(Pt{o.x, o.y - RadiusOfSphere - 5}, Pt{o.x, o.y + RadiusOfSphere + 5});
        h.Line(Pt{o.x - RadiusOfSphere - 5, o.y}, Pt{o.x + RadiusOfSphere + 5, o.y});
    }
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    v.Dots({S}, 3);
    h.Dots({S}, 3);
    v.Dots({O}, 3);
    h.Dots({O}, 3);
    v.Dots({C}, 3);
    SelectTextColour(BlackText);
    v.Labels(19, Times, Italic, {{C, -20, -10, "i''"}, {O, 7, -19, "O''"}, {S, -26, -10, "S''"}});
    h.Labels(19, Times, Italic, {{S, -15, 40, "i'"}, {O, 6, 2, "O'"}, {S, -18, -19, "S'"}, {LeaderElbow, 5, -19, "R"}});
    Text14_110Page1();
}

void SurfaceTheta() {
    ContourSlope = (PointZ[BaseL] - PointZ[S]) / RadiusOfConeBase;
    h.Set(OffsetOfBaseR, PointAlong({PointX[BaseR], PointZ[BaseR]}, -1 / ContourSlope, RadiusOfSphere, LargerX));
    h.Set(ThetaRightTop,
          IntersectLines({PointX[OffsetOfBaseR], PointY[OffsetOfBaseR]}, ContourSlope, {0, PointZ[BaseL] - 5}, 0).x,
          PointZ[BaseL] - 5);
    PointX[ThetaLeftTop] = 2 * PointX[S] - PointX[ThetaRightTop];
    h.Set(ThetaRightLow, PointAlong(v.Stored(S), -1 / ContourSlope, RadiusOfSphere, LargerX));
    PointX[ThetaLeftLow] = 2 * PointX[S] - PointX[ThetaRightLow];
    h.Set(OffsetArrowFrom, 0.85 * PointX[ThetaLeftLow] + 0.15 * PointX[ThetaLeftTop],
          0.85 * PointY[ThetaRightLow] + 0.15 * PointY[ThetaRightTop]);
    h.Set(OffsetArrowTo, IntersectLines({PointX[OffsetArrowFrom], PointY[OffsetArrowFrom]}, 1 / ContourSlope,
                                        {PointX[S], PointZ[S]}, -ContourSlope));
    Select(ThickPen(Teal));
    Line(v.At(Pt{PointX[ThetaRightTop], PointZ[BaseL]}), h.At(ThetaRightLow));
    Line(v.At(Pt{PointX[ThetaLeftTop], PointZ[BaseL]}), h.At(Pt{PointX[ThetaLeftLow], PointY[ThetaRightLow]}));
    Select(ThinPen(Teal));
    const Pt low = h.Stored(ThetaRightLow), s = v.Stored(S);
    FreeCurve7({DevicePoint(low.x, low.y), DevicePoint(low.x - 10, low.y - 5), DevicePoint(low.x - 25, low.y - 3),
                DevicePoint(s.x, s.y + 8), DevicePoint(s.x - 10, s.y), DevicePoint(s.x - 25, low.y - 10),
                DevicePoint(PointX[ThetaLeftLow], low.y)});
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    h.Line(OffsetArrowFrom, OffsetArrowTo);
    h.ArrowHead(h.Stored(OffsetArrowFrom), 1 / ContourSlope, 9, 1, 2);
    h.ArrowHead(h.Stored(OffsetArrowTo), 1 / ContourSlope, 9, 0, 2);
    h.Labels(20, Symbol, Regular, {{ThetaRightTop, 0, 10, "Q"}});
    h.Labels(20, Times, Italic, {{ThetaRightTop, 11, 10, "''"}});
    TurnedLabel(19, Times, Italic, 300, h.At(Pt{PointX[OffsetArrowFrom] + 11, PointY[OffsetArrowFrom] - 30}), 0, 0,
                "R");
    Text14_110Page2();
}

void CircleA() {
    RadiusOfA = PointX[O] - PointX[S];
    RadiusOfSigma = std::hypot(PointX[O] - PointX[S], PointY[O] - PointY[S]);
    Select(ThickPen(Teal));
    v.Arc(v.Stored(C), RadiusOfA, RadiusOfA, v.Stored(O), Pt{PointX[BaseL], PointZ[C]});
    h.Line(h.Stored(O), Pt{2 * PointX[S] - PointX[O], PointY[O]});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    v.Dots({O}, 3);
    h.Dots({O}, 3);
    Dot(h.At(Pt{PointX[S], PointY[O]}), 3);
    v.Dots({C}, 3);
    v.Labels(19, Times, Italic, {{{PointX[S] - 35, PointZ[C] - RadiusOfA - 16}, 0, 0, "a''"}});
    h.Labels(19, Times, Italic, {{{PointX[S] - 80, PointY[O] + 3}, 0, 0, "a'"}});
}

void SphereSigma() {
    const double cos30 = std::cos(Radians(30)), sin30 = std::sin(Radians(30));
    h.Set(SigmaPlanRight, PointX[S] + RadiusOfSigma * cos30, PointY[S] - RadiusOfSigma * sin30);
    h.Set(SigmaPlanLeft, PointX[S] - RadiusOfSigma * cos30, PointY[S] - RadiusOfSigma * sin30);
    PointX[SigmaFrontRight] = PointX[S] + RadiusOfSigma * cos30;
    PointZ[SigmaFrontRight] = PointZ[C] + RadiusOfSigma * sin30;
    PointX[SigmaFrontLeft] = PointX[S] - RadiusOfSigma * cos30;
    PointZ[SigmaFrontLeft] = PointZ[SigmaFrontRight];
    Select(ThickPen(Purple));
    h.Arc(h.Stored(S), RadiusOfSigma, RadiusOfSigma, h.Stored(SigmaPlanLeft), h.Stored(SigmaPlanRight));
    v.Arc(v.Stored(C), RadiusOfSigma, RadiusOfSigma, v.Stored(SigmaFrontRight), v.Stored(SigmaFrontLeft));
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {O}, 3);
    v.Labels(20, Symbol, Regular, {{{PointX[S] - RadiusOfSigma - 23, PointZ[C] + 30}, 0, 0, "S"}});
    h.Labels(20, Symbol, Regular, {{{PointX[S] - RadiusOfSigma - 15, PointY[S] + 50}, 0, 0, "S"}});
    v.Labels(19, Times, Italic, {{{PointX[S] - RadiusOfSigma - 12, PointZ[C] + 30}, 0, 0, "''"}});
    h.Labels(
        19, Times, Italic,
        {{{PointX[S] - RadiusOfSigma - 4, PointY[S] + 50}, 0, 0, "'"}, {{PointX[S], PointY[S]}, -56, -19, "C' ="}});
}

void CircleB() {
    const Crossings bRightCrossings = IntersectLineCircle({PointX[C], PointZ[C]}, RadiusOfSigma,
                                                          {PointX[ThetaRightLow], PointY[ThetaRightLow]}, ContourSlope);
    PointX[BRight] = bRightCrossings.b.x;
    PointZ[BRight] = bRightCrossings.b.y;
    v.Line(ThickPen(Purple), v.Stored(BRight), Pt{2 * PointX[S] - PointX[BRight], PointZ[BRight]});
    v.Labels(19, Times, Italic, {{{PointX[S] - 56, PointZ[BRight] - 19}, 0, 0, "b''"}});
}

void CentreO1Front() {
    const Crossings pointsToO1 = IntersectLineCircle({PointX[C], PointZ[C]}, RadiusOfA, {0, PointZ[BRight]}, 0);
    PointX[O1] = pointsToO1.b.x;
    PointZ[O1] = pointsToO1.b.y;
    LeaderShelf(v.At(O1), 20, -50, 45, -50);
    v.Dots(ThinPen(DarkBlue), ColorBrush(White), {O1}, 3);
    v.Labels(19, Times, Italic, {{O1, 25, -72, "O''"}});
    v.Labels(14, Times, Regular, {{O1, 37, -63, "1"}});
}

void CentreO1Plan() {
    PointY[O1] = PointY[O];
    Line(LinkPen, v.At(O1), h.At(O1));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    v.Dots({O1}, 3);
    h.Dots({O1}, 3);
    h.Labels(19, Times, Italic, {{O1, -20, 2, "O'"}});
    h.Labels(14, Times, Regular, {{O1, -9, 11, "1"}});
}

void MeridianKPlan() {
    PlanSlopeK = h.Slope(S, O1);
    const Crossings oneCrossings = PointsAlong({PointX[S], PointY[S]}, PlanSlopeK, RadiusOfConeBase);
    PointX[One] = oneCrossings.b.x;
    PointY[One] = oneCrossings.b.y;
    PointZ[One] = PointZ[BaseL];
    h.Line(ThickPen(Red), O1, S);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {S, O1}, 3);
    h.Dots(ThinPen(Red), ColorBrush(White), {One}, 3);
    h.Labels(19, Times, Italic, {{S, 25, 42, "k'"}});
    h.Labels(16, Times, Regular, {{One, -5, 5, "1'"}});
}

void MeridianKFront() {
    Line(LinkPen, h.At(One), v.At(One));
    v.Line(ThickPen(Red), S, One);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    h.Dots({One}, 3);
    v.Dots({One}, 3);
    v.Dots(ThinPen(DarkBlue), ColorBrush(White), {S}, 3);
    v.Labels(19, Times, Italic, {{{PointX[S] + 20, PointZ[C] - 40}, 0, 0, "k''"}});
    v.Labels(16, Times, Regular, {{One, -5, -19, "1''"}});
}

void CentreO2Plan() {
    DistanceSO1Plan = std::hypot(PointX[O1] - PointX[S], PointY[O1] - PointY[S]);
    PointX[O2] = IntersectLineCircle({PointX[S], PointY[S]}, DistanceSO1Plan, {0, PointY[S]}, 0).b.x;
    PointY[O2] = PointY[S];
    PointZ[O2] = PointZ[BRight];
    Select(ThickPen(Red));
    h.Arc(h.Stored(S), DistanceSO1Plan, DistanceSO1Plan, h.Stored(O1), h.Stored(O2));
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {O1, O2}, 3);
    h.Labels(19, Times, Italic, {{O2, -22, 2, "O'"}});
    h.Labels(14, Times, Regular, {{O2, -11, 11, "2"}});
}

void CentreO2Front() {
    Line(LinkPen, h.At(O2), v.At(O2));
    v.Line(ThickPen(Red), O1, O2);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    v.Dots({O2}, 3);
    h.Dots({O2}, 3);
    v.Dots({O1}, 3);
    v.Labels(19, Times, Italic, {{O2, 10, -12, "O''"}});
    v.Labels(14, Times, Regular, {{O2, 21, -3, "2"}});
}

void PointTwo() {
    const Pt two = IntersectLines({PointX[O2], PointZ[O2]}, -1 / ContourSlope, {PointX[S], PointZ[S]}, ContourSlope);
    PointX[Two] = two.x;
    PointZ[Two] = two.y;
    RightAngleSign(CornersOnRoots(v.At(Two), ContourSlope, -1 / ContourSlope, 11, {LargerX, LargerX, LargerX}),
                   v.Length(2));
    v.Line(ThickPen(Red), O2, Two);
    LeaderShelf(v.At(Two), -40, -30, -60, -30);
    v.Dots(ThinPen(DarkBlue), ColorBrush(White), {O2}, 3);
    v.Dots(ThinPen(Red), ColorBrush(White), {Two}, 3);
    v.Labels(16, Times, Regular, {{Two, -55, -48, "2''"}});
}

void ContactFront() {
    FrontSlopeK = v.Slope(S, One);
    const Pt pointK = IntersectLines({PointX[S], PointZ[S]}, FrontSlopeK, {0, PointZ[Two]}, 0);
    PointX[K] = pointK.x;
    PointZ[K] = pointK.y;
    PointAtX(h, K, S, PlanSlopeK, PointX[K]);
    v.Line(ThickPen(Red), Two, K);
    v.Dots(ThinPen(Red), ColorBrush(White), {Two, K}, 3);
    v.Labels(19, Times, Italic, {{K, -25, -10, "K''"}});
}

void ContactPlan() {
    Line(LinkPen, v.At(K), h.At(K));
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    h.Dots({K}, 3);
    v.Dots({K}, 3);
    h.Labels(19, Times, Italic, {{K, -18, 3, "K'"}});
}

const StepRoutine Steps[] = {Given,         SurfaceTheta, CircleA,       SphereSigma,    CircleB,
                             CentreO1Front, CentreO1Plan, MeridianKPlan, MeridianKFront, CentreO2Plan,
                             CentreO2Front, PointTwo,     ContactFront,  ContactPlan};

// The source reference over the statement, in its yellow box.
const TextLine SourceLines[] = {{729, 5, "№ 3.45"}};
const PageBlock SourceBlock[] = {{FixedHeight(14), GivenBlue, SourceLines}};

// clang-format off
const SetLine Page1Lines[] = {
    {460, 460, 25, GivenBlue, {{RunFont::Body, 0, "Задача:"}}},
    {460, 527, 25, BlackText, {{RunFont::Body, 0, "Дана сфера радиуса"},
                               {RunFont::Italic, 5, "R", 0, GivenBlue},
                               {RunFont::Body, 5, "с  центром"}}},
    {470, 470, 45, BlackText, {{RunFont::Body, 0, "в  точке"},
                               {RunFont::Italic, 5, "O", 0, GivenBlue},
                               {RunFont::Body, 5, "и  конус  вращения  с"}}},
    {470, 470, 65, BlackText, {{RunFont::Body, 0, "вершиной"},
                               {RunFont::Italic, 5, "S", 0, GivenBlue},
                               {RunFont::Body, 1, ".  Сфера  вращается  вокруг"}}},
    {470, 470, 85, BlackText, {{RunFont::Body, 0, "фронтально  проецирующей  оси"},
                               {RunFont::Italic, 5, "i", 0, GivenBlue}}},
    {470, 470, 105, BlackText, {{RunFont::Body, 0, "против  часовой  стрелки  до  каса-"}}},
    {470, 470, 125, BlackText, {{RunFont::Body, 0, "ния  с  конусом.  Найти  точку  касания."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .runs = SourceBlock,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .box = TopRightSourceBox,
                               .rule = StatementRule(460, 152),
                               .setLines = Page1Lines};
MORLIN_PAGE("14.110", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {483, 483, 155, BlackText, {{RunFont::Body, 0, "В момент касания конуса центр сфе-"}}},
    {470, 470, 175, BlackText, {{RunFont::Body, 0, "ры  находится  на  конической  по-"}}},
    {470, 470, 195, BlackText, {{RunFont::Body, 0, "верхности"},
                                {RunFont::Symbol, 5, "Q", -2},
                                {RunFont::Body, 1, ",  удалённой  от  конуса"}}},
    {470, 470, 215, BlackText, {{RunFont::Body, 0, "на"},
                                {RunFont::Italic, 5, "R"},
                                {RunFont::Body, 1, ".  Центр  сферы  движется  по"}}},
    {470, 470, 235, BlackText, {{RunFont::Body, 0, "окружности"},
                                {RunFont::Italic, 5, "a"},
                                {RunFont::Body, 1, ",  которая  заключена"}}},
    {470, 470, 255, BlackText, {{RunFont::Body, 0, "в  сфере"},
                                {RunFont::Symbol, 5, "S", -2},
                                {RunFont::Body, 5, "с  центром"},
                                {RunFont::Italic, 5, "C"},
                                {RunFont::Body, 1, ",  где"}}},
    {470, 470, 275, BlackText, {{RunFont::Body, 0, "ось  конуса  пересекается  с  пер-"}}},
    {470, 470, 295, BlackText, {{RunFont::Body, 0, "пендикуляром  к  плоскости  окруж-"}}},
    {470, 470, 315, BlackText, {{RunFont::Body, 0, "ности  через  её  центр.  Сфера"},
                                {RunFont::Symbol, 5, "S", -2}}},
    {470, 470, 335, BlackText, {{RunFont::Body, 0, "пересекает  поверхность"}, {RunFont::Symbol, 5, "Q", -2}}},
    {470, 470, 355, BlackText, {{RunFont::Body, 0, "по  окружности"},
                                {RunFont::Italic, 5, "b"},
                                {RunFont::Body, 1, ",  которая  на  фрон-"}}},
    {470, 470, 375, BlackText, {{RunFont::Body, 0, "тальной  проекции  –  отрезок."}}},
    {483, 483, 395, BlackText, {{RunFont::Body, 0, "Пересечение"},
                                {RunFont::Italic, 5, "O"},
                                {RunFont::Index, 0, "1", 10},
                                {RunFont::Italic, 2, "= a"},
                                {RunFont::Symbol, 4, "З", -2},
                                {RunFont::Italic, 4, "b"},
                                {RunFont::Body, 5, "определяет"}}},
    {470, 470, 415, BlackText, {{RunFont::Body, 0, "положение  центра  сферы  в  момент"}}},
    {470, 470, 435, BlackText, {{RunFont::Body, 0, "касания.  Точка  касания  лежит  на"}}},
    {470, 470, 455, BlackText, {{RunFont::Body, 0, "образующей,  по  которой  плоскость,"}}},
    {470, 470, 475, BlackText, {{RunFont::Body, 0, "проходящая  через  центр  сферы  и"}}},
    {470, 470, 495, BlackText, {{RunFont::Body, 0, "ось  конуса,  пересекает  конус;  её"}}},
    {470, 470, 515, BlackText, {{RunFont::Body, 0, "находим  поворотом  вокруг  оси  ко-"}}},
    {470, 470, 535, BlackText, {{RunFont::Body, 0, "нуса  и  обратным  поворотом."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page2Lines};
MORLIN_PAGE("14.110", Page2);

}  // namespace

ill14_110::Findings ill14_110::Found() { return {RadiusOfConeBase, RadiusOfSphere, RadiusOfA}; }

void Illustration14_110() { RunStep(Steps); }

// The statement, under its source box: the sphere, the cone and the axis.
void Text14_110Page1() { PrintPage(Page1); }

// The idea: the centre on the offset surface Θ and on the circle a; Σ
// cuts Θ in b; then the generator of contact.
void Text14_110Page2() { PrintPage(Page2); }

ProblemPoints ill14_110::Points() { return {PointX, PointY, PointZ}; }
