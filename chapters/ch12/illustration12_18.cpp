// Exercise 12.18: four questions on axonometry, one page per step, and the
// summary with the mark.  Question 1 ticks the true statements among eight
// in a random order; question 2 names the axonometry of three ellipses;
// questions 3 and 4 put four dealt pictures in their places.  The answers
// live in AnswerFlags: 0-7 the statements' ticks, 8-16 the option boxes
// (8 + 3 frame + row - 1), 17-20 and 21-24 the picture shown in each cell.
#include "chapters/ch12/ch12_part3.h"
#include "kit/space.h"

#include <cmath>
#include <vector>

// Runs a five-step exercise in which each question step sets the mode to ExerciseAnswering and
// draws its own page, and a last step adds up the results. Between steps the mouse side changes
// AnswerFlags, SelectedCell and PartnerCell, so these and the mode are the state shared with
// Quiz12_18Click. Question 1 comes first, because only it calls PrepareAnswerSlots. Summary comes
// last: it reads the answers through axonometry_quiz::Count and switches the exercise off, after
// which clicks are ignored.
short ExerciseMode12_18 = ExerciseOff;
// Cells are numbered 1-4 and 0 means no cell. Questions 3 and 4 clear both before drawing, so that
// a choice left from an earlier page cannot take part in the first swap.
short SelectedCell = 0, PartnerCell = 0;

namespace {

// The naming pictures' free design points: lines, knots and labels centred
// on their points as drawn; the ellipses boxed about their design
// centres.
const View view(CentredMarks);
const View arcs(DesignUnits);

// ------------------------------------------------------------ question 1
struct Statement {
    const char* first;
    const char* more;  // continuation, or null
    // moreX is a design x on the page, but moreDy is measured down from the top of the statement's
    // row, since rows change places from run to run.
    double moreX, moreDy;
};
// The order carries the answers: Count takes ticks on the first four entries as right and on the
// last four as errors. A statement moved across that border changes its scoring. Its index is also
// its place in AnswerFlags.
const Statement Statements[8] = {
    {"В формуле", "вдоль аксонометрических осей – компланарны", 224, 23},
    {"Сегменты координатной ломаной в аксонометрии", "параллельны аксонометрическим осям", 291, 20},
    {"Сегменты координатной ломаной  допускают  перестановку", nullptr, 0, 0},
    {"Коэффициент приведения для прямоугольной изометрии", "равен  1.22", 532, 21},
    {"Показатели искажения вдоль аксонометрических осей", "между собой всегда равны", 396, 20},
    {"В косоугольной аксонометрии параллельные отрезки", "не всегда параллельны", 429, 20},
    {"Пропорция длин параллельных отрезков", "в параллельной аксонометрии не сохраняется", 231, 20},
    {"Масштабные отрезки на аксонометрических осях", "не могут быть выбраны произвольно", 305, 20},
};

// The formula of statement 1: R = x e'x + y e'y + z e'z, set on the row
// of its statement (whose top is the line's y, moved there when printed):
// each index half a unit after the ink of its letter and primes, the thick
// vector bars over R and over each e.  The exercise shows it while the text
// is hidden too.  Its letters are cut as the statement's labels about it
// are (LabelRunFont), so that it keeps their size at every client.
constexpr SetFont FormulaLetter = LabelRunFont(22, Times, Italic);
constexpr SetFont FormulaIndex = LabelRunFont(15, Times, Italic);
constexpr Pen VectorBar = ThickPen(Black);
// clang-format off
const SetLine FormulaLines[] = {
    {206, 0, BlackText, {{FormulaLetter, 0, "R"}, InPen(VectorBar, BarOverLetters(0, 1, 0)),
                         {FormulaIndex, 0.5, "A'", 10},
                         {FormulaLetter, 4, "=  x e'"}, InPen(VectorBar, BarOverLetters(5, 1, 5)),
                         {FormulaIndex, 0.5, "x", 10},
                         {FormulaLetter, 4, "+  y e'"}, InPen(VectorBar, BarOverLetters(5, 1, 5)),
                         {FormulaIndex, 0.5, "y", 10},
                         {FormulaLetter, 4, "+  z e'"}, InPen(VectorBar, BarOverLetters(5, 1, 5)),
                         {FormulaIndex, 0.5, "z", 10}}},
};
// clang-format on
const PageDescription Formula = {.height = FixedHeight(22),
                                 .colour = BlackText,
                                 .lines = {},
                                 .shownWhenHidden = true,
                                 .setLines = FormulaLines};
MORLIN_PAGE("12.18", Formula);

// The rows are laid and dealt before anything is drawn, because boxes, texts and the formula all
// take their heights from rowTop8. Statement k keeps entry k of rowTop8 and flag k - 1 wherever
// its row lands, so the random order moves the places on the page and never the meaning of a flag.
void Question1() {
    SetCaption("    12.18  Вопросы и упражнения");
    ExerciseMode12_18 = ExerciseAnswering;
    PrepareAnswerSlots();
    LayStatementRows(8, AnswerLayout().top, 50);
    DealStatementRows(8);
    ClearScreen();
    DrawAnswerBand(Grey);
    Select(ThinPen(DarkRed));
    Select(ColorBrush(White));
    for (int k = 1; k <= 8; ++k)
        arcs.Rectangle({60, AnswerLayout().rowTop8[k]},
                       {60 + AnswerLayout().tickWidth, AnswerLayout().rowTop8[k] + AnswerLayout().tickHeight});
    DrawDoneButton(DoneButtonCorner::BottomRight);
    SelectTextColour(BlackText);
    LabelFont(25, Times, Regular);
    arcs.Label({40, 10}, 0, 0, "1. Отметьте правильные утверждения");
    ReleaseFont();
    LabelFont(24, Times, Regular);
    for (int k = 1; k <= 8; ++k) {
        const Statement& st = Statements[k - 1];
        const double row = AnswerLayout().rowTop8[k];
        arcs.Label({100, row}, 0, 0, st.first);
        // Statement 1 is broken by the formula: its opening words stand at x 100, the formula
        // starts at 206, and these words resume at 422. A longer formula would run into them.
        if (k == 1) arcs.Label({422, row}, 0, 0, "масштабные отрезки");
        if (st.more) arcs.Label({st.moreX, row + st.moreDy}, 0, 0, st.more);
    }
    ReleaseFont();
    // The formula's line has y 0, so moving it by rowTop8[1] puts it exactly on the row dealt to
    // statement 1. This has to follow the deal.
    PrintPage(Formula, PageMove::SetLinesBy(0, AnswerLayout().rowTop8[1]));
}

// ------------------------------------------------------------ question 2
// A small circle of radius 3 design units at a design point, in the pen and
// brush in force.
void Knot(double x, double y) { view.Dots({{x, y}}, 3); }
// The second leg goes on from the point where the first line ended, so no other drawing may come
// between the two calls.
void LeaderTo(double x0, double y0, double x1, double y1, double x2, double y2) {
    view.Line(Pt{x0, y0}, Pt{x1, y1});
    view.PathTo({x2, y2});
}
// The line is drawn before the knots, so that their filled circles cover its ends. The caller
// selects the pen and the brush.
void AxisWithKnots(double x1, double y1, double x2, double y2) {
    view.Line(Pt{x1, y1}, Pt{x2, y2});
    Knot(x1, y1);
    Knot(x2, y2);
}

// f is the frame, 0-2, and the centre lies 115, half the board's frame width, in from its left
// edge. r is the radius of the pictured circle; a and b are the semi-axes of its ellipse. For f =
// 0, r = 75 gives a = 91.5 and b = 53.25; for f = 1, r = 80 gives 84.8 and 28.
void NamedEllipse(int f) {
    const double cx = AnswerLayout().naming.left[f + 1] + 115, cy = AnswerLayout().top + 120;
    const double r = f == 0 ? 75 : 80;
    const double a = (f == 0 ? 1.22 : f == 1 ? 1.06 : 1.07) * r;
    const double b = (f == 0 ? 0.71 : f == 1 ? 0.35 : 0.33) * r;
    double ends[4][2];  // major axis, then minor axis
    Select(ThickPen(Black));
    if (f < 2) {
        // The start and end points coincide, which makes the arc run all the way round.
        arcs.Arc({cx, cy}, a, b, {cx, cy + b}, {cx, cy + b});
        ends[0][0] = cx - a, ends[0][1] = cy, ends[1][0] = cx + a, ends[1][1] = cy;
        ends[2][0] = cx, ends[2][1] = cy - b, ends[3][0] = cx, ends[3][1] = cy + b;
    } else {
        // The third ellipse is tilted: k is the slope of its major axis, tan 7° or about 0.123. As
        // y grows downwards, the axis falls to the right.
        const double k = std::tan(Radians(7));
        DrawPointPathScaled(EllipsePoints(cx, cy, a, b, k, 500));
        const Crossings majorAxisEnds = PointsAlong({cx, cy}, k, a);
        ends[0][0] = majorAxisEnds.a.x, ends[0][1] = majorAxisEnds.a.y, ends[1][0] = majorAxisEnds.b.x,
        ends[1][1] = majorAxisEnds.b.y;
        // The slope -1 / k is perpendicular to the major axis, about -8.14 here.
        const Crossings minorAxisEnds = PointsAlong({cx, cy}, -1 / k, b);
        // The two ends are taken in the opposite order to the major axis. ends[2] matters, since
        // the leader of 0.33 R starts halfway between it and the centre.
        ends[2][0] = minorAxisEnds.b.x, ends[2][1] = minorAxisEnds.b.y, ends[3][0] = minorAxisEnds.a.x,
        ends[3][1] = minorAxisEnds.a.y;
    }
    Select(ThickPen(Red));
    view.Line(Pt{ends[0][0], ends[0][1]}, Pt{ends[1][0], ends[1][1]});
    view.Line(Pt{ends[2][0], ends[2][1]}, Pt{ends[3][0], ends[3][1]});
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    if (f == 0) {
        // Both diameters keep the full r, 30 degrees either side of the horizontal. With r = 75 a
        // knot is 64.95 across and 37.5 down from the centre, and (64.95 / 91.5)² + (37.5 /
        // 53.25)² is about 1, so the knots fall on the ellipse. Changing r, a or b separately
        // would take them off it.
        const double cosine = std::cos(Radians(30)), s = std::sin(Radians(30));
        AxisWithKnots(cx - r * cosine, cy - r * s, cx + r * cosine, cy + r * s);
        AxisWithKnots(cx - r * cosine, cy + r * s, cx + r * cosine, cy - r * s);
    } else if (f == 1) {
        // The angles are 41°25' and 7°10' in decimal degrees. The diameter along the steeper one
        // is drawn at half length, r / 2 = 40 either side of the centre; the other keeps the full
        // 80.
        const double cy1 = std::cos(Radians(41.416666666666664)), sy1 = std::sin(Radians(41.416666666666664));
        const double cx1 = std::cos(Radians(7.166666666666667)), sx1 = std::sin(Radians(7.166666666666667));
        AxisWithKnots(cx - r / 2 * cy1, cy - r / 2 * sy1, cx + r / 2 * cy1, cy + r / 2 * sy1);
        AxisWithKnots(cx - r * cx1, cy + r * sx1, cx + r * cx1, cy - r * sx1);
    } else {
        AxisWithKnots(cx - r, cy, cx + r, cy);
        // Slope 1 is the 45-degree direction, again at half length: 40 along it is about 28.3
        // across and down.
        const Crossings found = PointsAlong({cx, cy}, 1, r / 2);
        AxisWithKnots(found.a.x, found.a.y, found.b.x, found.b.y);
    }
    // The ends of the red axes get their knots last, so that the circles lie over every line
    // already drawn.
    for (const auto& e : ends) Knot(e[0], e[1]);
    // Leaders to the semi-axes, and their values.
    struct Lead {
        // A leader runs from the semi-axis (x0, y0) to the elbow (x1, y1) and along a level shelf
        // to (x2, y2). (lx, ly) places the label 20 units above the shelf, which is the height of
        // its font.
        double x0, y0, x1, y1, x2, y2, lx, ly;
        const char* text;
    };
    Lead leads[2];
    if (f == 0) {
        // clang-format off
        leads[0] = {cx + a / 2, cy, cx + a / 2 - 10, cy - 80, cx + a / 2 + 40, cy - 80, cx + a / 2 - 5, cy - 100,
                    "1.22 R"};
        // clang-format on
        leads[1] = {cx, cy - b / 2, cx - 20, cy - 80, cx - 70, cy - 80, cx - 65, cy - 100, "0.71 R"};
    } else if (f == 1) {
        // clang-format off
        leads[0] = {cx - a / 2, cy, cx - a / 2 - 20, cy - 80, cx - a / 2 + 30, cy - 80, cx - a / 2 - 15, cy - 100,
                    "1.06 R"};
        // clang-format on
        leads[1] = {cx, cy - b / 2, cx + 30, cy - 60, cx + 80, cy - 60, cx + 35, cy - 80, "0.35 R"};
    } else {
        const double p1x = (cx + ends[0][0]) / 2, p1y = (cy + ends[0][1]) / 2;
        const double p2x = (cx + ends[2][0]) / 2, p2y = (cy + ends[2][1]) / 2;
        leads[0] = {p1x, p1y, p1x - 20, p1y - 60, p1x + 30, p1y - 60, p1x - 15, p1y - 80, "1.07 R"};
        // This shelf is also measured from p1y, not p2y, which keeps it 10 units below the shelf
        // of 1.07 R whatever the tilt.
        leads[1] = {p2x, p2y, p2x + 40, p1y - 50, p2x + 90, p1y - 50, p2x + 45, p1y - 70, "0.33 R"};
    }
    Select(ThinPen(Black));
    for (const Lead& l : leads) LeaderTo(l.x0, l.y0, l.x1, l.y1, l.x2, l.y2);
    SelectTextColour(BlackText);
    SelectFont(0, FixedHeight(20).Height(), Times, Italic);
    for (const Lead& l : leads) view.Label({l.lx, l.ly}, 0, 0, l.text);
    ReleaseFont();
}

// SetNamingBoard has to come first: the board, the ellipses, the option texts and the hit tests of
// the mouse side all read the naming layout. The order of the options is part of the answer, as
// Count accepts row 0 in the first frame, row 1 in the second and row 2 in the third.
void Question2() {
    SetNamingBoard({.left = {{{25, 285, 545}}}, .width = 230, .height = 230, .bottom = 345});
    ClearScreen();
    DrawNamingBoard();
    for (int f = 0; f < 3; ++f) NamedEllipse(f);
    SelectTextColour(BlackText);
    LabelFont(24, Times, Regular);
    arcs.Label({40, 10}, 0, 0, "2.  Назовите вид практической аксонометрии,");
    arcs.Label({80, 32}, 0, 0, "в которой изображена горизонтальная окружность");
    // clang-format off
    static const TextLine Options[6] = {
        {35, 372, "прямоугольная"}, {100, 392, "изометрия"}, {35, 437, "прямоугольная"},
        {100, 457, "диметрия"},     {35, 502, "косоугольная"}, {100, 522, "диметрия"},
    };
    // clang-format on
    for (int f = 0; f < 3; ++f) {
        // An option's x is relative to its frame and its y is a page position: the first text of
        // the second frame stands at 285 + 35 = 320.
        const double l = AnswerLayout().naming.left[f + 1];
        for (const TextLine& o : Options) arcs.Label({l + o.x, o.y}, 0, 0, o.text);
    }
    ReleaseFont();
}

// ---------------------------------------------------- questions 3 and 4
// Deals the pictures 1-4 into the cells' entries base + 1 .. base + 4 so
// that none stands in its own cell.
void Deal(int base) {
    // Each pass starts again from the order 1-4 and sorts it by random keys, largest first. The
    // flags are only ever swapped, so they remain a permutation of 1-4.
    for (;;) {
        for (int c = 1; c <= 4; ++c) AnswerFlags[base + c] = static_cast<short>(c);
        double keys[5] = {};
        for (int c = 1; c <= 4; ++c) keys[c] = RandomKey();
        for (int i = 1; i <= 3; ++i)
            for (int j = i + 1; j <= 4; ++j)
                if (!(keys[i] > keys[j])) {
                    std::swap(keys[i], keys[j]);
                    std::swap(AnswerFlags[base + i], AnswerFlags[base + j]);
                }
        bool fixedPoint = false;
        for (int c = 1; c <= 4; ++c) fixedPoint = fixedPoint || AnswerFlags[base + c] == c;
        // Of the 24 orders 9 leave no picture in its own cell, so a few passes are usually enough.
        // Count takes a cell as right when its flag equals its number, so a fresh deal scores 0
        // right and 4 wrong.
        if (!fixedPoint) return;
    }
}

double CellX(int cell) { return AnswerLayout().pictureLeft[cell]; }
double CellY(int cell) { return AnswerLayout().pictureTop[cell]; }

// The deal precedes the drawing, because its flags say which picture each cell shows. The captions
// stay fixed to their cells; only the pictures change places.
void Question3() {
    Deal(16);
    ClearScreen();
    DrawAnswerBand(Grey);
    SelectedCell = PartnerCell = 0;
    for (short c = 1; c <= 4; ++c) axonometry_quiz::PartView(0, c);
    static const char* const Captions[4] = {"прямоугольная изометрия", "прямоугольная диметрия",
                                            "косоугольная диметрия", "ортографический чертёж"};
    static const double Dx[4] = {45, 50, 50, 50};
    SelectTextColour(BlackText);
    SelectFont(0, FixedHeight(22).Height(), Times, Regular);
    for (int c = 1; c <= 4; ++c) arcs.Label({CellX(c) + Dx[c - 1], CellY(c) + 192}, 0, 0, Captions[c - 1]);
    ReleaseFont();
    DrawDoneButton(DoneButtonCorner::BottomRight);
    SelectFont(0, FixedHeight(25).Height(), Times, Regular);
    arcs.Label({40, 10}, 0, 0, "3. Расположите должным образом изображения детали");
    ReleaseFont();
}

void Question4() {
    Deal(20);
    ClearScreen();
    DrawAnswerBand(Grey);
    SelectedCell = PartnerCell = 0;
    for (short c = 1; c <= 4; ++c) axonometry_quiz::MethodPicture(0, c);
    // clang-format off
    static const char* const Captions[4][3] = {
        {"Для построения в аксонометрии очер-", "тания криволинейной поверхности, ис-",
         "пользуют  набор  плоских  сечений"},
        {"В прямоугольной аксонометрии очер-", "тания  трубчатых поверхностей  можно",
         "получить  способом  вписанных  сфер"},
        {"В ряде случаев линию пересечения по-", "верхностей  можно получить  непосред-",
         "ственно  в  аксонометрии"},
        {"Решение  метрической задачи  проще", "выполнить  в ортогональных проекци-",
         "ях,  а затем вернуться в аксонометрию"},
    };
    // clang-format on
    SelectTextColour(BlackText);
    SelectFont(0, FixedHeight(21).Height(), Times, Regular);
    for (int c = 1; c <= 4; ++c)
        for (int line = 0; line < 3; ++line) {
            // The first line of a caption is indented like a paragraph, the other two start at 5.
            // The lines lie 150, 170 and 190 below the cell's top, so they begin where the
            // clickable picture, 150 high, ends.
            const double dx = line > 0 ? 5 : c == 3 ? 14 : 15;
            arcs.Label({CellX(c) + dx, CellY(c) + 150 + 20 * line}, 0, 0, Captions[c - 1][line]);
        }
    ReleaseFont();
    DrawDoneButton(DoneButtonCorner::BottomRight);
    LabelFont(25, Times, Regular);
    arcs.Label({40, 10}, 0, 0, "4. Расположите рисунки в соответствии с подписями к ним");
    ReleaseFont();
}

// ------------------------------------------------------------- summary
void Summary() {
    int right = 0, wrong = 0;
    double points = 0;
    for (int q = 1; q <= 4; ++q) {
        int r = 0, w = 0;
        points += axonometry_quiz::Count(q, &r, &w);
        right += r;
        wrong += w;
    }
    const int margin = right - wrong;
    int mark = 0;
    // The mark is the number of thresholds the margin exceeds: 9 passes 4, 6 and 8 and gives 3,
    // while 4 or less gives 0 and 13 or more gives 5.
    for (int threshold : {4, 6, 8, 10, 12})
        if (margin > threshold) ++mark;
    Select(ThickPen(Black));
    // Each question yields at most 1 point, so the mean of the four times 5 puts the points on a
    // scale that ends at 5.
    DrawExerciseSummary(NoPen, right, wrong, points * 0.25 * 5, mark);
    ExerciseMode12_18 = ExerciseOff;
}

}  // namespace

namespace {

// Scoring leaves the mode at ExerciseScoreShown, in which Quiz12_18Click takes no answers, so each
// question has to turn answering on again.
void AskQuestion2() {
    ExerciseMode12_18 = ExerciseAnswering;
    Question2();
}

void AskQuestion3() {
    ExerciseMode12_18 = ExerciseAnswering;
    Question3();
}

void AskQuestion4() {
    ExerciseMode12_18 = ExerciseAnswering;
    Question4();
}

// The first four entries follow the question numbers 1-4 by which Quiz12_18Click and Count choose
// their rules, so reordering them means changing those too.
const StepRoutine Steps[] = {Question1, AskQuestion2, AskQuestion3, AskQuestion4, Summary};

}  // namespace

void Illustration12_18() { RunStep(Steps); }
