// The row items of task types 0 and 1 and the caption places of type 4.
#include <cmath>

#include "hallor/picture.h"
#include "kit/page_pieces.h"

namespace {

double Rad(double degrees) { return degrees * Pi / 180; }

// State 0 gives the white box and state 1 the highlighted one. For any other state nothing is
// selected here, so the box drawn next is filled with whatever brush is current.
void SelectItemBrush(short state) {
    if (state == 0) Select(ColorBrush(White));
    else if (state == 1) Select(AnswerHighlightBrush);
}

// x1 and x2 are design units, but r is a row top already in device pixels, so just the offsets
// from it are scaled. The box runs from 16 units above r to 42 below, 58 in all. Rectangle uses
// the current pen and brush, so callers select both first.
void RowBox(double x1, double x2, double r) {
    Rectangle(ScreenDC, DevX(x1), Trunc(r - 16 * ScaleY), DevX(x2), Trunc(r + 42 * ScaleY));
}

// Mixes units as RowBox does: x and dy are design units, r is in pixels. The caller has to select
// the font and the text colour beforehand.
void RowText(double x, double r, double dy, const char* text) { TextAt(DevX(x), Trunc(r + dy * ScaleY), text); }

// ------------------------------------------------------------ type 0
struct DefinitionLine {
    // Offset from the row top in design units, negative upwards. Three-line texts start at -16 and
    // two-line ones at -5, which keeps the shorter ones near the middle of the box.
    double dy;
    const char* text;
};
struct Definition {
    DefinitionLine line[3];
    // Lines in use. The unused entries of a two-line definition hold a null text, so a drawing
    // loop has to stop at this count.
    int count;
};
// clang-format off
const Definition Definitions[8] = {
    {},
    {{{-16, "выступающая часть материала, ограни-"},
      {0, "ченная  винтовой  поверхностью ;"},
      {19, "пространство  между  выступами"}}, 3},
    {{{-16, "резьба,  образованная  выступом,  иду-"},
      {1, "щим по/против часовой стрелки вдоль"},
      {18, "оси,   направленной  от  наблюдателя"}}, 3},
    {{{-16, "однозаходная резьба образована одним"},
      {1, "выступом,  многозаходная - двумя, тре-"},
      {18, "мя  и  более  выступами"}}, 3},
    {{{-5, "профиль  выступа  и  канавки  в  плос-"},
      {15, "кости  осевого  сечения  резьбы"}}, 2},
    {{{-16, "расстояние между ближайшими одно-"},
      {1, "имёнными точками профиля ;  смеще-"},
      {18, "ние по оси винта при обороте на  360"}}, 3},
    {{{-5, "длина участка,  на котором  образована"},
      {15, "резьба,  включая  сбег  и  фаску"}}, 2},
    {{{-16, "зона перехода резьбы к  гладкой  части"},
      {1, "детали,   где  резьба  имеет   неполный"},
      {18, "спадающий  профиль"}}, 3},
};
// clang-format on

const char* const Terms[8] = {"",
                              "Выступ / канавка  резьбы",
                              "Резьба  правая / левая",
                              "однозаходная /",
                              "Профиль",
                              "Шаг / ход",
                              "Длина  резьбы",
                              "Сбег"};

// ------------------------------------------------------------ type 1
// clang-format off
const char* const Uses[8][3] = {
    {},
    {"Для  крепежа  применяется  метрическая  резьба.",
     "Профиль - равносторонний треугольник  со  сре-", "занными  или  скруглёнными  вершинами."},
    {"Для соединения труб  применяется трубная цил.",
     "резьба. Профиль - скруглённый равнобедренный",
     "треугольник  с  углом  у  вершины  55   ."},
    {"Для уплотнённых соединений  применяют  труб-",
     "ную  резьбу  на  конусе  с  конусностью  1 : 16.",
     "Диаметр трубной резьбы указывают в дюймах."},
    {"К ходовым резьбам  относится  трапецеидальная",
     "резьба. Профиль - равнобочная трапеция с углом", "30    между  сторонами."},
    {"При односторонних осевых усилиях применяется",
     "резьба упорная.  Профиль - трапеция  с  разнона-",
     "клонёнными сторонами (87    и  60    к оси)."},
    {"В  сантехнической  арматуре,  в  электротехнике",
     "применяется  круглая  резьба,   обеспечивающая", "наилучший  контакт  при  свинчивании."},
    {"Прямоугольная резьба с  нестандартным  профи-",
     "лем сопровождается на чертеже  указанием  всех",
     "сведений,  необходимых  для  её  изготовления."},
};
// clang-format on

struct StandardLabel {
    // Design column of the label, set per entry.
    double x;
    const char* text;
};
// Indexed by the row of the thread type, with an empty entry 0. Row 7, the rectangular thread, has
// no entry, so a loop over the rows must end at 6.
const StandardLabel Standards[7] = {{0, ""},
                                    {100, "ГОСТ 9150-81"},
                                    {100, "ГОСТ 6357-81"},
                                    {100, "ГОСТ 6211-81"},
                                    {101, "ГОСТ 9484-81"},
                                    {90, "ГОСТ 10177-82"},
                                    {90, "ГОСТ 13536-68"}};

// Profile pictures: a profile polyline (design x, y offset from R), the
// region under it hatched, an angle dimension and the designation.
struct AngleDimension {
    // Degrees run counterclockwise while y grows downwards, so an arc from 60 to 120 lies above
    // its centre.
    double cx, cy, radius, a, b;     // arc about (cx, cy) from a to b degrees
    // k1 and k2 are the slopes of the arc's tangent at the tips, in axes with y down. For a tip at
    // 120 degrees that is -1 / sqrt 3, for one at 60 degrees it is 1 / sqrt 3.
    double tip1x, tip1y, k1, side1;  // arrowheads
    double tip2x, tip2y, k2, side2;
    const char* value;
    // textY and ringY are measured from the same origin. DrawAngle passes on their difference, for
    // example -8.36 - (-13.36) = 5 for the metric thread.
    double textX, textY, ringY;  // the ring's x follows the value's ink
};

// pts holds x, y pairs and n counts points, not doubles. The outline is carried down to `bottom`
// and closed, and the path becomes the clip region, so the slanted lines can be drawn plainly
// across the whole area and show just inside the profile. x0 and step must let the 30 lines cover
// its width: 150 and 7 put their lower ends at 150 to 353.
void ProfileHatch(const double* pts, int n, double bottom, double x0, double step, double lineTop, double lineBottom) {
    HatchBegin();
    MoveToEx(ScreenDC, Trunc(PX(pts[0])), Trunc(PY(pts[1])), nullptr);
    for (int i = 1; i < n; ++i) LineTo(ScreenDC, Trunc(PX(pts[2 * i])), Trunc(PY(pts[2 * i + 1])));
    LineTo(ScreenDC, Trunc(PX(pts[2 * n - 2])), Trunc(PY(bottom)));
    LineTo(ScreenDC, Trunc(PX(pts[0])), Trunc(PY(bottom)));
    CloseFigure(ScreenDC);
    EndPath(ScreenDC);
    SelectClipPath(ScreenDC, RGN_AND);
    UseThin();
    // The hatch lines of a profile slant from a lower to an upper line.
    for (int j = 0; j < 30; ++j) {
        double x1 = x0 + step * j;
        Seg(x1, lineBottom, x1 + 30, lineTop);
    }
    // A null region removes the clip. Without this, everything drawn on ScreenDC afterwards would
    // be cut to the profile.
    SelectClipRgn(ScreenDC, nullptr);
}

// Needs at least two points. The first segment is drawn by DrawLine, and each LineTo goes on from
// the point where the previous segment ended, so no other drawing may come between them.
void DrawPolyline(const double* pts, int n) {
    UseThick();
    DrawLine(PX(pts[0]), PY(pts[1]), PX(pts[2]), PY(pts[3]));
    for (int i = 2; i < n; ++i) LineTo(ScreenDC, Trunc(PX(pts[2 * i])), Trunc(PY(pts[2 * i + 1])));
}

// Changes the pen, the brush and the text colour and does not put them back; a caller that goes on
// drawing has to select its own.
void DrawAngle(const AngleDimension& d) {
    UseThin();
    Select(ColorBrush(Black));
    ArcDeg(d.cx, d.cy, d.radius, d.a, d.b);
    DrawArrowHead(PX(d.tip1x), PY(d.tip1y), d.k1, 7 * ScaleY, static_cast<int>(d.side1), 2);
    DrawArrowHead(PX(d.tip2x), PY(d.tip2y), d.k2, 7 * ScaleY, static_cast<int>(d.side2), 2);
    SelectTextColour(BlackText);
    SelectTestFont(0, DevY(15), Times, Regular);
    DegreeLabel(d.textX, d.textY, d.value, d.ringY - d.textY);
    ReleaseTestFont();
}

void Designation(double x, double y, const char* text) {
    SelectTextColour(BlackText);
    SelectTestFont(0, DevY(14), Times, Italic);
    PlaceLabel(x, y, text);
    ReleaseTestFont();
}

// Draws thread profile k, 1 to 7, and nothing for another value. All y values are offsets from the
// picture origin, so SetPictureOrigin has to be called for the row first.
void DrawProfile(int k) {
    const double s3 = std::sqrt(3.0);
    switch (k) {
    case 1: {
        // Metric: 60-degree triangles of pitch 40, crests and roots cut.
        // The height follows ScaleX like the pitch, so the angle stays 60.
        double apexY = -7, H = XY(20 * s3), crest = apexY + H / 5, root = apexY + 3 * H / 4;
        double pts[40];
        int n = 0;
        auto add = [&](double x, double y) {
            pts[2 * n] = x;
            pts[2 * n + 1] = y;
            ++n;
        };
        add(210, root);
        for (int t = 0; t < 3; ++t) {
            double a = 225 + 40 * t;
            double half = 20.0 * (H - H / 5) / H;  // flank x at crest height
            add(a - 15 + 0 * half, root);
            add(a - 4, crest);
            add(a + 4, crest);
            add(a + 15, root);
        }
        add(320, root);
        DrawPolyline(pts, n);
        ProfileHatch(pts, n, root + 5, 150, 7, crest, root + 15);
        // The centre is the sharp bottom of the valley between the teeth at 265 and 305. The tips
        // lie 25 from it along the flanks: 25 * cos 60 = 12.5 across and 25 * sin 60 = 21.65 up.
        AngleDimension d{285,
                         apexY + H,
                         25.8,
                         60,
                         120,
                         285 - 12.5,
                         apexY + H - 21.65,
                         -1 / s3,
                         1,
                         285 + 12.5,
                         apexY + H - 21.65,
                         1 / s3,
                         0,
                         "60",
                         279.5,
                         -13.36,
                         -8.36};
        d.a = 60;
        d.b = 120;
        DrawAngle(d);
        Designation(205, 24.64, "M42 X 3 (P1) LH");
        break;
    }
    case 2:
    case 3: {
        // Pipe threads: a rounded profile, crests and valleys rounded by
        // circles tangent to both flanks (sizes in ScaleY from x0).
        bool conical = k == 3;
        double x0 = conical ? 215 : 220, r = conical ? 5.16 : 4.59;
        // Converts the distance from x0 so that horizontal sizes follow ScaleY too. Every x of the
        // circles, flanks and angle marks goes through it; a raw x would break the tangency once
        // the two scales differ.
        auto X = [&](double x) { return x0 + YX(x - x0); };
        static const double crests2[3][2] = {{220, 3}, {256, 3}, {292, 3}};
        static const double valleys2[3][2] = {{238, 12.71}, {274, 12.71}, {310, 12.71}};
        // The crest centres of the conical thread drop by 2.25 for each 36 units of length, which
        // is 1 in 16.
        static const double crests3[4][2] = {{215, -1}, {251, 1.25}, {287, 3.5}, {323, 5.75}};
        static const double valleys3[3][2] = {{233, 6.71}, {269, 10.08}, {305, 12.33}};
        struct Round {
            double x, y;
            bool crest;
        };
        // Crests and valleys alternate from left to right, because the drawing loop joins each one
        // to the next. The cylindrical thread gives 3 + 3 entries, the conical one 4 + 3, its last
        // crest having no valley after it.
        Round seq[8];
        int n = 0;
        int crestCount = conical ? 4 : 3;
        for (int i = 0; i < crestCount; ++i) {
            const double* c = conical ? crests3[i] : crests2[i];
            seq[n++] = {c[0], c[1], true};
            if (i < 3) {
                const double* v = conical ? valleys3[i] : valleys2[i];
                seq[n++] = {v[0], v[1], false};
            }
        }
        // Gives the point of a round at an angle in degrees; the sine is subtracted because y
        // grows downwards.
        auto At = [&](const Round& c, double deg, double* x, double* y) {
            *x = X(c.x) + YX(r * std::cos(Rad(deg)));
            *y = c.y - r * std::sin(Rad(deg));
        };
        UseThick();
        double pts[80];
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const Round& c = seq[i];
            // a is the left end of the arc and b the right end. A crest leaves at 35 degrees and a
            // valley is met at 215, exactly opposite, so the line between them touches both
            // circles. In the cylindrical thread it goes from (223.76, 0.37) to (234.24, 15.34) at
            // equal scales: 14.97 down over 10.48 across, the tangent of 55 degrees.
            double a = c.crest ? 145 : 215, b = c.crest ? 35 : 325, x, y;
            if (c.crest) ArcDeg(X(c.x), c.y, r, b, a);
            else ArcDeg(X(c.x), c.y, r, a, b);
            // The hatched region takes three points of each round, left end, middle and right end,
            // so its edge follows chords of the drawn arcs. They must be stored in this order, or
            // the outline would cross itself.
            At(c, a, &x, &y);
            pts[m++] = x;
            pts[m++] = y;
            At(c, (a + b) / 2 + (c.crest ? 0 : 0), &x, &y);
            pts[m++] = x;
            pts[m++] = y;
            At(c, b, &x, &y);
            pts[m++] = x;
            pts[m++] = y;
            if (i + 1 < n) {
                double nx, ny;
                // The left end of the next round, where the flank arrives: 145 degrees on a crest,
                // 215 in a valley.
                At(seq[i + 1], seq[i + 1].crest ? 145 : 215, &nx, &ny);
                Seg(x, y, nx, ny);
            }
        }
        // m counts doubles here, two for each point, so half of it is passed as the number of
        // points.
        ProfileHatch(pts, m / 2, conical ? 21.04 : 27.37, 152, 7, conical ? -15 : -5, conical ? 30.71 : 25.71);
        double t55 = std::tan(Rad(55));
        if (conical) {
            AngleDimension d{X(306),    21.83, 19,      55, 125,  X(294.68), 7.59,   -1 / t55, 1,
                             X(315.32), 7.09,  1 / t55, 0,  "55", X(300.68), -12.29, -8.29};
            DrawAngle(d);
            Designation(204, 25.71, "R1 LH");
        } else {
            AngleDimension d{X(274),    20.51, 19.3,    55, 125,  X(263.68), 5.96,   -1 / t55, 1,
                             X(284.32), 5.96,  1 / t55, 0,  "55", X(269.68), -13.29, -9.29};
            DrawAngle(d);
            Designation(203, 25.71, "G1 - B");
        }
        break;
    }
    case 4: {
        // Trapezoidal: 30-degree profile, four teeth of pitch 28.47.
        double height = XY(55 * std::sin(Rad(75)));
        // With the height at 53.13 the crest is at -1.41 and the root at 14.53. The pitch is 2 *
        // 53.13 * tan 15 = 28.47, and the half-width of the crest is 0.35 * 53.13 * tan 15 = 4.98,
        // so p and half belong to this height and have to change with it.
        double crest = -20 + 0.35 * height, root = -20 + 0.65 * height, p = 28.47, half = 4.98;
        double pts[60];
        int n = 0;
        auto add = [&](double x, double y) {
            pts[2 * n] = x;
            pts[2 * n + 1] = y;
            ++n;
        };
        add(210.75, root);
        for (int t = 0; t < 4; ++t) {
            double a = 220 + p * t;
            add(a - half - 4.1, root);
            add(a - half, crest);
            add(a + half, crest);
            add(a + half + 4.1, root);
        }
        add(314.66, root);
        DrawPolyline(pts, n);
        ProfileHatch(pts, n, root + 7, 150, 7, crest, root + 15);
        double t75 = std::tan(75 * Pi / 180);
        // The centre is halfway between the first two teeth, 220 + 28.47 / 2 = 234.24. The tips
        // are at radius 30 and 75 degrees: 7.76 to either side.
        AngleDimension d{234.24, -20 + height, 30,      75, 105,  226.47, 4.15,   -1 / t75, 0,
                         242.00, 4.15,         1 / t75, 1,  "30", 228.24, -11.87, -6.87};
        DrawAngle(d);
        Designation(200.76, 23.13, "Tr20 X 8 (P4) LH");
        break;
    }
    case 5: {
        // Buttress: valleys rounded by circles of radius 5, the working
        // flank at 60 degrees (slope -sqrt 3), the back flank at 87.
        const double r = 5, k87 = std::tan(Rad(87));
        double pts[80];
        int m = 0;
        auto add = [&](double x, double y) {
            pts[m++] = x;
            pts[m++] = y;
        };
        UseThick();
        double prevX = 0, prevY = 0;
        // Each pass first draws the crest that joins the previous valley to this one, then the
        // valley itself. The first valley has nothing before it, so it starts the profile without
        // a crest.
        for (int i = 0; i < 4; ++i) {
            double c = 225 + 30 * i;
            // Tangent points: the back flank arrives at 183 degrees, the
            // working flank leaves at 330 degrees.
            double inX = c + r * std::cos(Rad(183)), inY = 8 - r * std::sin(Rad(183));
            double outX = c + r * std::cos(Rad(330)), outY = 8 - r * std::sin(Rad(330));
            if (i > 0) {
                // Both flanks are extended to the crest line at y = -7. After the valley at 225
                // the working flank leaves (229.33, 10.5) and reaches the crest at 229.33 + 17.5 /
                // sqrt 3 = 239.43. The back flank, which ends at (250.01, 8.26), starts at 250.01
                // - 15.26 / 19.08 = 249.21.
                double crestEnd = inX - (inY + 7) / k87;
                Run({prevX, prevY, prevX + (prevY + 7) / s3, -7, crestEnd, -7, inX, inY});
                add(prevX + (prevY + 7) / s3, -7);
                add(crestEnd, -7);
            }
            ArcDeg(c, 8, r, 183, 330);
            // Added after the crest points so that the outline stays in order from left to right;
            // the lowest point of the circle stands for the whole arc.
            add(inX, inY);
            add(c, 8 + r);
            add(outX, outY);
            // Kept for the next pass, whose working flank starts here.
            prevX = outX;
            prevY = outY;
            if (i == 3) break;
        }
        ProfileHatch(pts, m / 2, 23, 130, 7, -12, 78);
        UseThin();
        // The vertical line the angle is measured from. The arc below runs from 90 degrees, this
        // line, to 60 degrees, the working flank, which gives the 30 of the label.
        Seg(205, 18, 205, -12);
        Select(ColorBrush(Black));
        ArcDeg(205, 52.64, 52.5, 60, 90);
        DrawArrowHead(PX(231), PY(7.61), 1 / s3, 7 * ScaleY, 0, 2);
        DrawArrowHead(PX(205), PY(0.64), 0.01, 7 * ScaleY, 1, 2);
        SelectTextColour(BlackText);
        SelectTestFont(0, DevY(15), Times, Regular);
        DegreeLabel(217, -12.39, "30", 5);
        ReleaseTestFont();
        Designation(201.43, 24, "S80 X 16 (P8)");
        break;
    }
    case 6: {
        // Knuckle thread: arcs of touching circles.
        double dx = 20 * ScaleX, dd = 22 * ScaleY;
        // The centres are 20 apart across, and touching circles of radius 11 have centres 22
        // apart, so the height between them is the other leg of a right triangle. At equal scales
        // it is sqrt(484 - 400) = 9.17. Once 20 * ScaleX reaches 22 * ScaleY the difference is not
        // positive and a square root could not be used.
        double lift = dd * dd - dx * dx;
        lift = lift > 0 ? std::sqrt(lift) / ScaleY : 0;  // no real height: a flat wave
        UseThick();
        for (int t = 0; t < 5; ++t) {
            double cx = 225 + 20 * t;
            // The angle of the line between neighbouring centres, where the two circles touch:
            // atan(9.17 / 20) = 24.6 degrees. Ending the arcs there makes them meet at x = 235,
            // halfway between the first two centres.
            double slopeAngle = std::atan2(lift, 20) * 180 / Pi;
            if (t % 2 == 0) ArcDeg(cx, 5, 11, slopeAngle, 180 - slopeAngle);
            else ArcDeg(cx, 5 - lift, 11, 180 + slopeAngle, 360 - slopeAngle);
        }
        HatchBegin();
        {
            double a = std::atan2(lift, 20) * 180 / Pi;
            // The wave is traced again as a path, since the arcs above were drawn one by one. It
            // starts at the left end of the first arc.
            MoveTo(225 - 11 * std::cos(Rad(a)), 5 - 11 * std::sin(Rad(a)) + 0);
            for (int t = 0; t < 5; ++t) {
                double cx = 225 + 20 * t;
                // The angles go from the left end to the right end, unlike in the drawing loop
                // above, so that each arc begins where the last one stopped and the path stays in
                // one piece.
                if (t % 2 == 0) ArcTo(cx, 5, 11, 180 - a, a);
                else ArcTo(cx, 5 - lift, 11, 180 + a, 360 - a);
            }
            LineToPt(316, 20);
            LineToPt(214, 20);
            CloseRegion();
        }
        EndPath(ScreenDC);
        SelectClipPath(ScreenDC, RGN_AND);
        UseThin();
        for (int j = 0; j < 29; ++j) Seg(130 + 7 * j, 35, 160 + 7 * j, -17);
        // Drops the clip before the designation, which stands below the hatched region and would
        // otherwise be cut away.
        SelectClipRgn(ScreenDC, nullptr);
        Designation(205, 22.83, "Кр12 X 2.54");
        break;
    }
    case 7: {
        double pts[60];
        int n = 0;
        auto add = [&](double x, double y) {
            pts[2 * n] = x;
            pts[2 * n + 1] = y;
            ++n;
        };
        add(213, 12);
        for (int t = 0; t < 4; ++t) {
            double a = 220 + 30 * t;
            add(a, 12);
            add(a, -3);
            // The profile is cut off at 317.5. The last tooth starts at 310 and would end at 325,
            // so it stops at the cut and gets no falling flank.
            double e = a + 15 > 317.5 ? 317.5 : a + 15;
            add(e, -3);
            if (e < 317.5) add(e, 12);
        }
        DrawPolyline(pts, n);
        ProfileHatch(pts, n, 27, 150, 8, -3, 27);
        break;
    }
    default: break;
    }
}

}  // namespace

// The term is chosen by the row itself and does not depend on TaskAnswers; the definitions are the
// side that is looked up. Rows outside 1 to 7 are ignored.
void DrawThreadTermItem(short state, short row) {
    if (row < 1 || row > 7) return;
    double r = ItemRowTop[row];
    Select(HeaderPen);
    SelectItemBrush(state);
    RowBox(20, 260, r);
    SelectTextColour(BlackText);
    SelectTestFont(0, DevY(23), Times, Regular);
    if (row == 3) {
        RowText(25, r, -10, "однозаходная /");
        RowText(90, r, 10, "/ многозаходная");
    } else {
        RowText(25, r, 0, Terms[row]);
    }
    ReleaseTestFont();
}

// Draws whichever definition stands in the row and returns its number less one, 0 to 6, or 50 with
// an empty box if no answer names the row.
short DrawThreadDefinitionItem(short state, short row) {
    double r = ItemRowTop[row];
    Select(HeaderPen);
    SelectItemBrush(state);
    SelectTestFont(0, DevY(19), Times, Regular);
    RowBox(330, 650, r);
    int k = 0;
    // TaskAnswers is indexed by the item and holds its row, so finding what stands in a row takes
    // a search. With TaskAnswers[4] equal to 2, row 2 shows definition 4 and the function returns
    // 3. The first match wins.
    for (int i = 1; i <= 7; ++i) {
        if (TaskAnswers[i] == row) {
            k = i;
            break;
        }
    }
    if (k == 0) {
        ReleaseTestFont();
        return 50;
    }
    SelectTextColour(BlackText);
    const Definition& d = Definitions[k];
    for (int i = 0; i < d.count; ++i) RowText(340, r, d.line[i].dy, d.line[i].text);
    if (k == 5) {
        // The degree ring right after the "360" of the last line, in the
        // line's own font, at every window size.
        Select(ThinPen(Black));
        const double ringR = 3 * ScaleY;
        // Measured with the font the line was written in, so this has to come before
        // ReleaseTestFont. The 340 must match the x of the text above.
        const double x = DegreeRingCentreColumn(SelectedFont, DevX(340), d.line[2].text, "360", 3, 1);
        DrawCircleArcBetweenSlopes(x, r + 24 * ScaleY, ringR, 0, 0, 0);
    }
    ReleaseTestFont();
    return static_cast<short>(k - 1);
}

// The names are fixed to their rows. Rows 2 and 3 take two lines and so have empty entries in the
// table.
void DrawThreadTypeItem(short state, short row) {
    if (row < 1 || row > 7) return;
    double r = ItemRowTop[row];
    Select(ThinPen(DarkRed));
    SelectItemBrush(state);
    RowBox(15, 185, r);
    SelectTextColour(BlackText);
    SelectTestFont(0, DevY(23), Times, Regular);
    // clang-format off
    static const char* const names[8] = {"",        "метрическая", "", "", "трапецеидальная",
                                         "упорная", "круглая",     "прямоугольная"};
    // clang-format on
    if (row == 2) {
        RowText(20, r, -10, "трубная");
        RowText(25, r, 10, "цилиндрическая");
    } else if (row == 3) {
        RowText(20, r, -10, "трубная");
        RowText(65, r, 10, "коническая");
    } else {
        RowText(20, r, 0, names[row]);
    }
    ReleaseTestFont();
    SelectTestFont(0, DevY(14), Times, Italic);
    // Each call writes all six labels again, not just that of its own row. They lie inside the
    // boxes, so they have to come after RowBox, whose fill would cover them.
    for (int k = 1; k <= 6; ++k) RowText(Standards[k].x, ItemRowTop[k], -13, Standards[k].text);
    ReleaseTestFont();
}

// Works like DrawThreadDefinitionItem on entries 8 to 14 of TaskAnswers. The result, 7 to 13, is
// again the entry's index less one; 50 means that nothing stands at this place.
short DrawThreadDesignationItem(short state, short place) {
    double r = ItemRowTop[place];
    SelectItemBrush(state);
    Select(ThinPen(DarkRed));
    RowBox(189, 344, r);
    int k = 0;
    for (int i = 1; i <= 7; ++i) {
        if (TaskAnswers[7 + i] == place) {
            k = i;
            break;
        }
    }
    if (k == 0) return 50;
    // Ties the profile to this row: DrawProfile's y values count from r.
    SetPictureOrigin(0, r);
    DrawProfile(k);
    return static_cast<short>(6 + k);
}

// The third group, entries 15 to 21, giving 14 to 20. The results of the three lookup drawers
// therefore do not overlap, and 50 lies outside them all.
short DrawThreadUseItem(short state, short place) {
    double r = ItemRowTop[place];
    SelectItemBrush(state);
    SelectTestFont(0, DevY(18), Times, Regular);
    Select(ThinPen(DarkRed));
    RowBox(348, 702, r);
    int k = 0;
    for (int i = 1; i <= 7; ++i) {
        if (TaskAnswers[14 + i] == place) {
            k = i;
            break;
        }
    }
    if (k == 0) {
        // The font was selected before the search, so this early exit has to release it as well.
        ReleaseTestFont();
        return 50;
    }
    // The uses are black whatever colour the last text left behind.
    SelectTextColour(BlackText);
    RowText(350, r, -16, Uses[k][0]);
    RowText(350, r, k == 1 ? 0 : 1, Uses[k][1]);
    RowText(350, r, k == 1 ? 19 : 18, Uses[k][2]);
    Select(ThinPen(Black));
    // The degree rings of the third line go right after their numbers,
    // measured in the line's own font, at every window size.
    auto ring = [&](const char* number) {
        const double ringR = 3 * ScaleY;
        const double x = DegreeRingCentreColumn(SelectedFont, DevX(350), Uses[k][2], number, 3, 1);
        DrawCircleArcBetweenSlopes(x, r + 23 * ScaleY, ringR, 0, 0, 0);
    };
    if (k == 2) ring("55");
    if (k == 4) ring("30");
    if (k == 5) {
        ring("87");
        ring("60");
    }
    ReleaseTestFont();
    return static_cast<short>(13 + k);
}

// ------------------------------------------------------------ type 4
namespace {
// clang-format off
const char* const JointCaptions[6][3] = {
    {},
    {"При изображении резьбового  соеди-", "нения резьба  ввинчиваемой детали  везде",
     "закрывает  резьбу  отверстия"},
    {"Шплинты применяют  для предохра-", "нения  от  самоотвинчивания  и  для конт-",
     "ровки"},
    {"Шлицы показывают  линией  толщи-", "ны 2s на всех изображениях и во всех слу-",
     "чаях (кроме особо ответственных)"},
    {"Шайбы предохраняют детали от пов-", "реждения  гайкой,  увеличивают  опорную",
     "площадь  гайки,  выравнивают  уклон"},
    {"Установочные  винты  выпускают   с", "различной формой конца - с плоским,  ци-",
     "линдрическим,  коническим  и  др."},
};
// clang-format on
}  // namespace

// The box is placed by a fixed step of 80 units, 108 to 183 for place 1, while the texts follow
// CaptionRowTop.
void DrawJointCaptionItem(short state, short place) {
    if (place < 1 || place > 5) return;
    Select(ThinPen(DarkRed));
    SelectItemBrush(state);
    Rectangle(ScreenDC, DevX(390), DevY(28 + 80 * place), DevX(730), DevY(103 + 80 * place));
    SelectTextColour(BlackText);
    SelectTestFont(0, ScaleY > 1.61 ? DevY(19) : DevY(20), Times, Regular);
    // Here the entry is indexed by the place and holds the caption's number, the reverse of the
    // row items above, so no search is needed. A value outside 1 to 5 leaves the box without a
    // caption.
    int c = TaskAnswers[29 + place];
    double top = CaptionRowTop[place];
    if (c >= 1 && c <= 5) {
        double x2 = c == 2 ? 401 : 400;
        // The first line starts further right, at 440, to leave room for the figure label written
        // at 395.
        TextAt(DevX(440), Trunc(top + 5 * ScaleY), JointCaptions[c][0]);
        TextAt(DevX(x2), Trunc(top + 25 * ScaleY), JointCaptions[c][1]);
        TextAt(DevX(x2), Trunc(top + 45 * ScaleY), JointCaptions[c][2]);
    }
    ReleaseTestFont();
    SelectTextColour(BrightBlueText);
    SelectTestFont(0, DevY(18), Times, Regular);
    static const char* const labels[6] = {"", "Рис.1.", "Рис.2.", "Рис.3.", "Рис.4.", "Рис.5."};
    // All five labels are written on every call, after the box, whose fill would hide the one at
    // this place.
    for (int k = 1; k <= 5; ++k) TextAt(DevX(395), Trunc(CaptionRowTop[k] + 5 * ScaleY), labels[k]);
    ReleaseTestFont();
    // Leaves the text colour black so that the blue of the labels does not carry over into text
    // drawn later.
    SelectTextColour(BlackText);
}
