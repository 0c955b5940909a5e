// Exercise 9.15: four questions on the chapter.  Step 0 draws question 1
// (how many segments bound the cut-out in a prism, one answer of five),
// step 1 question 2 (strike out the drawings with a wrong horizontal
// projection), step 2 question 3 (put the three stages of finding the true
// shape of a section of a cone in order), step 3 question 4 (tick the true
// statements about a drawn construction) and step 4 the summary.  The
// mouse side is in illustration9_15_click.cpp.
//
// Answer slots are counted from 1 (slot s is AnswerFlags[s - 1]): 1-5 the
// number words of question 1, 6-11 the drawings of question 2, 12-14 the
// stage shown in each card of question 3, 15-19 the statements of
// question 4.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"

#include <cmath>

short ExerciseMode9_15 = 0;
short Quiz9_15FirstCard = 0;
short Quiz9_15SecondCard = 0;

namespace {

void DText(double x, double y, const char* text) { TextAt(Trunc(Sx(x)), Trunc(Sy(y)), text); }

void Title(const char* line1, double x2, const char* line2) {
    SelectTextColour(BlackText);
    SelectFont(0, Trunc(25 * ScaleY), Times, Regular);
    DText(40, 10, line1);
    if (line2) DText(x2, 35, line2);
    ReleaseFont();
}

// The band of a question page with boxes of its own; ThinPen(DarkRed) and the
// white brush stay selected for the tick squares and the picture frame.
void AnswerBand() {
    DrawAnswerBand(DarkRed);
    Select(ThinPen(DarkRed));
    Select(ColorBrush(White));
}

// A tick square with its top-left corner at the design point (x, top).
void TickSquare(double x, double top) {
    DrawRectangle(DevX(x), DevY(top), DevX(x + Answers.tickWidth), DevY(top + Answers.tickHeight));
}

void PictureFrame(double x1, double x2) {
    Select(ThinPen(DarkRed));
    Select(ColorBrush(White));
    DrawPictureFrame(x1, x2);
}

// ------------------------------------------------------------ question 1
const char* const Question1Words[5] = {"Два", "Три", "Четыре", "Пять", "Шесть"};

void Question1() {
    ClearScreen();
    AnswerBand();
    for (int k = 0; k < 5; ++k) TickSquare(415, 140 + 60 * k);
    PictureFrame(30, 380);
    DrawDoneButton(0);
    Select(ThickPen(Black));
    Select(ColorBrush(White));
    Line(Dev(200, 330), Dev(200, 140));
    Line(Dev(300, 330), Dev(300, 140));
    Line(Dev(100, 330), Dev(300, 330));
    Line(Dev(100, 140), Dev(300, 140));
    const double edge[10] = {Sx(100), Sy(330), Sx(100), Sy(290), Sx(185), Sy(290), Sx(100), Sy(170), Sx(100), Sy(140)};
    DrawPath(edge, 5);
    const double top[8] = {Sx(100), Sy(385), Sx(300), Sy(385), Sx(200), Sy(510), Sx(100), Sy(385)};
    DrawPath(top, 4);
    // The hidden edge of the cut rises from the triangle's left side.
    const double k = (Sy(510) - Sy(385)) / (Sx(200) - Sx(100));
    Select(DashedPen(Black));
    DrawLine(Sx(185), Sy(510) - Sx(15) * k, Sx(185), Sy(385));
    Title("1.  Сколько  отрезков  ограничивает  вырез в призме ?", 0, nullptr);
    SelectFont(0, Trunc(25 * ScaleY), Times, Regular);
    for (int k2 = 0; k2 < 5; ++k2) DText(450, 140 + 60 * k2, Question1Words[k2]);
    ReleaseFont();
}

// ------------------------------------------------------------ question 3
// The cone's figure: point 1 of the plane (tx 1', tz 1''), the foot F on
// h0 of the perpendicular from S' (tx, ty), the displaced 1'' (tz), the
// section's ends 18'' and 19'' on the contour generators (tx, tz) and the
// left end (tx) of the parallel through the section's centre C''.
namespace SectionFigure {
enum : int { Point1 = 1, F, Point1Moved, Point18 = 18, Point19, ParallelOfC = 21 };
}
// A label in the current font at a device point plus a design offset, with
// a bar from (b1, by) to (b2, by) (design offsets) in ThinPen(Black).
void BarredAnswerLabel(const OffsetLabel& label, double b1, double b2, double by) {
    Label(label.x, label.y, label.dx, label.dy, label.text);
    LabelBar({label.x, label.y}, b1, b2, by);
}

void Question3Figure() {
    using namespace SectionFigure;
    const double r = 50 * ScaleY;
    const double sx1 = Sx(130), sy1 = Sy(125), hy1 = Sy(290);  // S'', S'
    const double sx2 = Sx(260), sy2 = Sy(305), hy2 = Sy(470);  // the displaced S'', S'
    const double axis1 = Sy(230), axis2 = Sy(410);
    // The plane's traces and point 1.
    const double kh = (Sy(360) - axis1) / (Sx(100) - Sx(40));
    const double kf = (axis1 - Sy(130)) / (Sx(40) - Sx(210));
    tx[Point1] = sx1 + (axis1 - hy1) / kh;               // 1'
    tz[Point1] = Sy(130) + kf * (tx[Point1] - Sx(210));  // 1''
    const Pt pointF = IntersectLines({Sx(40), axis1}, kh, {sx1, hy1}, -1 / kh);
    tx[F] = pointF.x;  // F
    ty[F] = pointF.y;
    const double d = std::hypot(tx[F] - sx1, ty[F] - hy1);
    const double xh = sx2 - d;
    tz[Point1Moved] = axis2 - (axis1 - tz[Point1]);  // the displaced 1''
    const double kt = (tz[Point1Moved] - axis2) / (sx2 - xh);
    const double endY = axis2 + kt * (Sx(330) - xh);
    // The section: 18'' and 19'' on the contour generators, C'' between.
    const double kl = (axis1 - sy1) / (-r), kr = -kl;
    const Pt point18Front = IntersectLines({xh, axis2}, kt, {sx2, sy2}, kl);
    tx[Point18] = point18Front.x;
    tz[Point18] = point18Front.y;
    const Pt point19Front = IntersectLines({xh, axis2}, kt, {sx2, sy2}, kr);
    tx[Point19] = point19Front.x;
    tz[Point19] = point19Front.y;
    const double xc = (tx[Point18] + tx[Point19]) / 2, yc = (tz[Point18] + tz[Point19]) / 2;
    tx[ParallelOfC] = sx2 + (yc - sy2) / kl;
    const double rc = sx2 - tx[ParallelOfC];
    const double b = ClampedRoot(rc * rc - (xc - sx2) * (xc - sx2));
    // The radius of the trace's arc about the hinge to 18'', and the
    // section's half-length from 18'' to 19''.
    const double hingeRadius = std::hypot(tx[Point18] - xh, tz[Point18] - axis2);
    const double sectionHalf = std::hypot(tx[Point19] - tx[Point18], tz[Point19] - tz[Point18]) / 2;
    const double xt = xh - hingeRadius - sectionHalf;
    const double baseRight = sx2 + r + Sx(10);

    // 1. The outlines on the pink brush.
    Select(ThickPen(Black));
    Select(ButtonBrush);
    const double traces[6] = {Sx(210), Sy(130), Sx(40), axis1, Sx(100), Sy(360)};
    DrawPath(traces, 3);
    for (int c = 0; c < 2; ++c) {
        const double ax = c == 0 ? sx1 : sx2, ay = c == 0 ? sy1 : sy2, axy = c == 0 ? axis1 : axis2;
        const double tri[8] = {ax, ay, ax - r, axy, ax + r, axy, ax, ay};
        DrawPath(tri, 4);
        EllipseOutline({ax, c == 0 ? hy1 : hy2}, r);
    }
    const double newTraces[6] = {xh, Sy(529), xh, axis2, Sx(330), endY};
    DrawPath(newTraces, 3);
    DrawEllipse(CurveBox::AboutDevice({xc, hy2}, rc, b));
    const double a = sectionHalf + 0.5 * ScaleY;
    DrawEllipse(CurveBox::AboutDevice({xt, hy2}, a, b));
    // 2. Centre lines.
    Select(DashDotPen(Black));
    DrawLine(sx1, Sy(120), sx1, Sy(350));
    DrawLine(sx2, Sy(300), sx2, Sy(530));
    DrawLine(sx1 - r - Sx(5), hy1, sx1 + r + Sx(10), hy1);
    DrawLine(xt - sectionHalf - Sx(10), hy2, baseRight, hy2);
    DrawLine(xt, hy2 - b - Sy(10), xt, hy2 + b + Sy(10));
    DrawLine(xc, hy2 - b - Sy(5), xc, hy2 + b + Sy(5));
    // 3. The chord of the section's level and its circle.
    Select(ThickPen(Red));
    DrawLine(tx[ParallelOfC], yc, 2 * sx2 - tx[ParallelOfC], yc);
    EllipseOutline({sx2, hy2}, rc);
    // 4. The distance d, before and after the displacement.
    Select(EmeraldPen);
    DrawLine(sx1, hy1, tx[F], ty[F]);
    DrawLine(xh, Sy(525), sx2, Sy(525));
    // 5. Axes, link lines, the rotation of the plane.
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    DrawLine(Sx(25), axis1, Sx(210), axis1);
    DrawLine(Sx(80), axis2, baseRight, axis2);
    const double link[6] = {sx1, hy1, tx[Point1], axis1, tx[Point1], tz[Point1]};
    DrawPath(link, 3);
    DrawCircleArcBetweenSlopes(xh, axis2, hingeRadius, kt, 0, FirstToSecond);
    DrawCircleArcBetweenSlopes(xh, axis2, hingeRadius + sectionHalf, kt, 0, FirstToSecond);
    DrawLine(xh - hingeRadius, axis2, xh - hingeRadius, hy2);
    DrawLine(xc, hy2 - b, xt, hy2 - b);
    DrawLine(xc, hy2 + b, xt, hy2 + b);
    DrawLine(sx2, axis2, sx2, tz[Point1Moved]);
    Dot(sx2, hy2, 2);
    Dot(sx1, hy1, 2);
    // 6. White points.
    Select(ColorBrush(White));
    Dot(tx[Point1], axis1, 3);
    Dot(tx[Point1], tz[Point1], 3);
    Dot(sx2, tz[Point1Moved], 3);
    Dot(sx2, axis2, 3);
    Dot(tx[Point18], tz[Point18], 2);
    Dot(tx[Point19], tz[Point19], 2);
    Dot(tx[Point18] + 0.5 * ScaleY, hy2, 2);
    Dot(tx[Point19] - 0.5 * ScaleY, hy2, 2);
    Dot(xc, hy2 - b, 2);
    Dot(xc, hy2 + b, 2);
    Dot(xt, hy2 - b, 2);
    Dot(xt, hy2 + b, 2);
    Dot(xc, yc, 2);
    Dot(xt - sectionHalf, hy2, 2);
    Dot(xt + sectionHalf, hy2, 2);
    // 7. Labels.
    SelectTextColour(BlackText);
    SelectFont(0, Trunc(18 * ScaleY), Times, Italic);
    Label(sx1, sy1, -23, -6, "S''");
    Label(sx1, hy1, 7, 3, "S'");
    BarredAnswerLabel({sx2, sy2, -23, -7, "S''"}, -23, -6, -7);
    Label(0, 0, 207, 133, "f");
    Label(0, 0, 80, 351, "h");
    BarredAnswerLabel({Sx(330), endY, -20, -20, "f"}, -20, -8, -21);
    BarredAnswerLabel({xh, 0, -22, 511, "h"}, -22, -10, 510);
    ReleaseFont();
    SelectFont(0, Trunc(14 * ScaleY), Times, Regular);
    DText(214, 143, "0");
    DText(88, 360, "0");
    Label(Sx(330), endY, -13, -10, "0");
    Label(xh, 0, -12, 520, "0");
    ReleaseFont();
    SelectFont(0, Trunc(16 * ScaleY), Times, Regular);
    Label(tx[Point1], tz[Point1], 4, -2, "1''");
    Label(tx[Point1], 0, 4, 213, "1'");
    BarredAnswerLabel({sx2, tz[Point1Moved], -15, -15, "1''"}, -15, -3, -15);
    BarredAnswerLabel({0, 0, 265, 393, "1'"}, 265, 277, 393);
    ReleaseFont();
}

void Question3() {
    // Both deals leave every stage out of its place.
    const double key = RandomKey();
    const short deal[2][3] = {{2, 3, 1}, {3, 1, 2}};
    for (int p = 0; p < 3; ++p) AnswerFlags[11 + p] = deal[key < 0.5 ? 0 : 1][p];
    ClearScreen();
    AnswerBand();
    PictureFrame(15, 340);
    Question3Figure();
    Select(ColorBrush(White));
    Quiz9_15FirstCard = 0;
    Quiz9_15SecondCard = 0;
    for (int p = 1; p <= 3; ++p) DrawSectionAnswerCard(2, p);
    DrawDoneButton(0);
    Title("3.  Найдена натуральная форма плоского среза конуса.", 80,
          "Расположите этапы построения в должной последовательности");
}

// ------------------------------------------------------------ question 4
// The drawn construction: the points 1 and 2 where the line a through A
// meets the pyramid's edges S3 and S4, the base's corners 3, 4 and 5, the
// point A on the edge S5, and the ends of a (tx, ty the horizontal view, tz
// the frontal one).
namespace PlaneFigure {
enum : int { Point1 = 1, Point2, Point3, Point4, Point5, A, LineAStart = 8, LineAEnd };
}
struct StatementText {
    double x, dy;
    bool letter;  // the italic letter a, Times italic 22
    const char* text;
};
struct Statement {
    int count;
    StatementText pieces[3];
};
// clang-format off
const Statement Statements[5] = {
    {3,
     {{435, -20, false, "Чтобы найти пересечение  прямой  с"},
      {435, 2, false, "конусом использована плоскость, ин-"},
      {435, 24, false, "цидентная  его  вершине"}}},
    {1, {{435, 2, false, "Применена проецирующая плоскость"}}},
    {3, {{435, -10, false, "Используется плоскость, проходящая"}, {435, 12, false, "через прямую"}, {555, 11, true, "a"}}},
    {3, {{435, 2, false, "Прямая"}, {504, 1, true, "a"}, {523, 2, false, "не пересекается с конусом"}}},
    {1, {{435, 0, false, "Использован  след  плоскости"}}},
};
// clang-format on

void Quiz9_15ShuffleRows() {
    // The rows' sort keys, from 1 as the rows are.
    double keys[6] = {};
    for (int k = 1; k <= 5; ++k) {
        Answers.rowTop[k] = 150 + 70 * (k - 1);
        keys[k] = RandomKey();
    }
    for (int i = 1; i <= 4; ++i)
        for (int j = i + 1; j <= 5; ++j)
            if (keys[i] < keys[j]) {
                std::swap(keys[i], keys[j]);
                std::swap(Answers.rowTop[i], Answers.rowTop[j]);
            }
}

void Question4Figure() {
    using namespace PlaneFigure;
    const double r = 90 * ScaleX;
    const double ox = Sx(200), oy = Sy(430);
    const double sx = Sx(290), sfy = Sy(Answers.top + 15), shy = Sy(520);
    const double deg = Pi / 180;
    const double t1x = ox + r * std::cos(145 * deg), t1y = oy + r * std::sin(145 * deg);
    const double t2x = ox + r * std::cos(-65 * deg), t2y = oy + r * std::sin(-65 * deg);
    const double yb = t2y - 50 * ScaleY;
    // 3, 4, 5, A, 8, 9, 1, 2 with x in tx, horizontal y in ty, frontal in tz.
    tx[Point3] = Sx(70);
    ty[Point3] = yb + Sy(45);
    tz[Point3] = yb;
    tx[Point4] = Sx(340);
    ty[Point4] = yb + Sy(65);
    tz[Point4] = yb;
    const Crossings point5Crossings = IntersectLineCircle({ox, oy}, r, {tx[Point3], ty[Point3]},
                                                          Slope(tx[Point3], ty[Point3], tx[Point4], ty[Point4]));
    tx[Point5] = point5Crossings.a.x;
    ty[Point5] = point5Crossings.a.y;
    tz[Point5] = yb;
    tx[A] = 0.7 * tx[Point5] + 0.3 * sx;
    ty[A] = 0.7 * ty[Point5] + 0.3 * shy;
    tz[A] = 0.7 * tz[Point5] + 0.3 * sfy;
    tx[LineAStart] = Sx(55);
    ty[LineAStart] = yb + Sy(55);
    const double ka = Slope(tx[LineAStart], ty[LineAStart], tx[A], ty[A]);
    tx[LineAEnd] = Sx(365);
    ty[LineAEnd] = LineYAt(tx[LineAStart], ty[LineAStart], ka, tx[LineAEnd]);
    for (int i : {Point1, Point2}) {
        const int base = i == Point1 ? Point3 : Point4;
        const Pt onGeneratorPlan = IntersectLines({tx[LineAStart], ty[LineAStart]}, ka, {sx, shy},
                                                  Slope(sx, shy, tx[base], ty[base]));
        tx[i] = onGeneratorPlan.x;
        ty[i] = onGeneratorPlan.y;
        tz[i] = LineYAt(sx, sfy, Slope(sx, sfy, tx[base], tz[base]), tx[i]);
    }
    const double kf = Slope(tx[Point1], tz[Point1], tx[Point2], tz[Point2]);
    tz[LineAStart] = LineYAt(tx[Point1], tz[Point1], kf, tx[LineAStart]);
    tz[LineAEnd] = LineYAt(tx[Point1], tz[Point1], kf, tx[LineAEnd]);
    auto triangle = [](double x1, double y1, double x2, double y2, double x3, double y3) {
        const POINT corners[3] = {{Trunc(x1), Trunc(y1)}, {Trunc(x2), Trunc(y2)}, {Trunc(x3), Trunc(y3)}};
        DrawPolygon(corners, 3);
    };
    // 1. The auxiliary plane.
    Select(ThinPen(White));
    Select(PaleLavenderBrush);
    triangle(sx, sfy, tx[Point3], tz[Point3], tx[Point4], tz[Point4]);
    triangle(sx, shy, tx[Point3], ty[Point3], tx[Point4], ty[Point4]);
    // 2. The line.
    Select(ThickPen(Black));
    DrawLine(tx[LineAStart], ty[LineAStart], tx[LineAEnd], ty[LineAEnd]);
    DrawLine(tx[LineAStart], tz[LineAStart], tx[LineAEnd], tz[LineAEnd]);
    // 3. What lies behind the cone goes white.
    Select(ThinPen(White));
    Select(ColorBrush(White));
    triangle(sx, sfy, ox - r, yb, tx[Point5], tz[Point5]);
    triangle(sx, shy, tx[Point5], ty[Point5], t2x, t2y);
    // 4. The cone.
    Select(ThickPen(Black));
    DrawCircleArcBetweenSlopes(ox, oy, r, std::tan(-65 * deg), std::tan(145 * deg), FirstToSecond);
    DrawLine(sx, shy, t1x, t1y);
    DrawLine(sx, shy, t2x, t2y);
    const double front[8] = {ox - r, yb, t2x, yb, sx, sfy, ox - r, yb};
    DrawPath(front, 4);
    // 5. The line dashed over its whole length.
    Select(DashedPen(Black));
    DrawLine(tx[LineAStart], ty[LineAStart], tx[LineAEnd], ty[LineAEnd]);
    DrawLine(tx[LineAStart], tz[LineAStart], tx[LineAEnd], tz[LineAEnd]);
    // 6. The generator through 5 and the plane's trace.
    Select(ThickPen(Red));
    DrawLine(tx[Point5], ty[Point5], sx, shy);
    DrawLine(tx[Point3], ty[Point3], tx[Point4], ty[Point4]);
    DrawLine(tx[Point5], tz[Point5], sx, sfy);
    // 7. Axis, lines of the plane, link lines, points.
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    DrawLine(Sx(40), yb, Sx(370), yb);
    DrawLine(sx, shy, tx[Point3], ty[Point3]);
    DrawLine(sx, shy, tx[Point4], ty[Point4]);
    const double p3[6] = {sx, sfy, tx[Point3], tz[Point3], tx[Point3], ty[Point3]};
    DrawPath(p3, 3);
    const double p4[6] = {sx, sfy, tx[Point4], tz[Point4], tx[Point4], ty[Point4]};
    DrawPath(p4, 3);
    for (int i : {6, 1, 2}) DrawLine(tx[i], tz[i], tx[i], ty[i]);
    for (int i : {3, 4}) Dot(tx[i], tz[i], 3);
    for (int i : {3, 4}) Dot(tx[i], ty[i], 3);
    Dot(tx[Point5], ty[Point5], 3);
    Dot(tx[Point5], tz[Point5], 3);
    Dot(tx[A], tz[A], 3);
    Dot(tx[A], ty[A], 3);
    Dot(tx[Point1], ty[Point1], 3);
    Dot(tx[Point2], ty[Point2], 3);
    Dot(tx[Point1], tz[Point1], 3);
    Dot(tx[Point2], tz[Point2], 3);
    // 8. Labels.
    SelectTextColour(BlackText);
    Labels(18, Times, Italic,
           {{sx, sfy, -23, -9, "S''"},
            {sx, shy, 6, -7, "S'"},
            {tx[A], tz[A], 7, -1, "A''"},
            {tx[A], ty[A], 8, -17, "A'"}});
    Labels(21, Times, Italic,
           {{tx[LineAEnd], tz[LineAEnd], -20, -18, "a''"}, {tx[LineAEnd], ty[LineAEnd], -20, 0, "a'"}});
    Labels(16, Times, Regular,
           {{tx[Point1], tz[Point1], -6, -20, "1''"},
            {tx[Point1], ty[Point1], -6, 5, "1'"},
            {tx[Point2], tz[Point2], -17, 6, "2''"},
            {tx[Point2], ty[Point2], -14, -22, "2'"},
            {tx[Point3], tz[Point3], -18, 2, "3''"},
            {tx[Point3], ty[Point3], -16, -11, "3'"},
            {tx[Point4], tz[Point4], 6, 2, "4''"},
            {tx[Point4], ty[Point4], 8, -11, "4'"},
            {tx[Point5], tz[Point5], -5, 2, "5''"},
            {tx[Point5], ty[Point5], -5, -19, "5'"}});
}

void Question4() {
    ClearScreen();
    AnswerBand();
    Quiz9_15ShuffleRows();
    for (int k = 1; k <= 5; ++k) TickSquare(400, Answers.rowTop[k]);
    PictureFrame(30, 380);
    DrawDoneButton(0);
    Question4Figure();
    Title("4.  Какие из высказываний верны", 240, "в связи с приведённым построением ?");
    SelectTextColour(BlackText);
    for (int letter = 0; letter < 2; ++letter) {
        SelectFont(0, Trunc((letter ? 22 : 21) * ScaleY), Times, letter ? Italic : Regular);
        for (int k = 1; k <= 5; ++k)
            for (int i = 0; i < Statements[k - 1].count; ++i) {
                const StatementText& s = Statements[k - 1].pieces[i];
                if (s.letter == (letter == 1)) TextAt(DevX(s.x), DevY(Answers.rowTop[k] + s.dy), s.text);
            }
        ReleaseFont();
    }
}

// --------------------------------------------------------------- summary
void Summary() {
    int right = 0, wrong = 0;
    double points = Quiz9_15Points(1, &right, &wrong);
    for (int q = 2; q <= 4; ++q) points += Quiz9_15Points(q, &right, &wrong);
    // Every question is worth one point: four make the five of the scale.
    const double score = points * 5 / 4;
    const int mark = MarkOf(score, {1.9, 2.9, 3.9, 4.75});
    DrawExerciseSummary(NoPen, right, wrong, score, mark);
    ExerciseMode9_15 = 0;
}

}  // namespace

double Quiz9_15Points(int question, int* right, int* wrong) {
    auto slot = [](int s) { return static_cast<int>(AnswerFlags[s - 1]); };
    int r = 0, w = 0;
    switch (question) {
    case 1:
        r = slot(4);
        w = slot(1) + slot(2) + slot(3) + slot(5);
        break;
    case 2:
        r = slot(7) + slot(9) + slot(10);
        w = slot(6) + slot(8) + slot(11);
        break;
    case 3:
        for (int p = 1; p <= 3; ++p) (slot(11 + p) == p ? r : w) += 1;
        break;
    case 4:
        r = slot(15) + slot(17) + slot(19);
        w = slot(16) + slot(18);
        break;
    default: return 0;
    }
    *right += r;
    *wrong += w;
    return question == 1 ? r - w : (r - w) / 3.0;
}

namespace {

void FirstQuestion() {
    SetCaption("    9.15   Вопросы  и  упражнения");
    PrepareAnswerSlots();
    ExerciseMode9_15 = 1;
    Question1();
}

void SecondQuestion() {
    // A question drawn after a key pressed on a score panel answers
    // clicks again.
    ExerciseMode9_15 = 1;
    ClearScreen();
    DrawAnswerSlots6();
    for (int k = 1; k <= 6; ++k) Quiz9_15DrawOption(k);
    Title("2.  Зачеркните рисунки,  где неправильно изображена", 110,
          "горизонтальная проекция геометрического тела с вырезом");
}

void ThirdQuestion() {
    ExerciseMode9_15 = 1;
    Question3();
}

void FourthQuestion() {
    ExerciseMode9_15 = 1;
    Question4();
}

void SummaryOfAnswers() { Summary(); }

const StepRoutine Steps[] = {FirstQuestion, SecondQuestion, ThirdQuestion, FourthQuestion, SummaryOfAnswers};

}  // namespace

void Illustration9_15() { RunStep(Steps); }
