// Illustration 2.17, sphere, cylinder and cone: the card, the step
// function, the sphere steps 0-21 (pictorial view and three views,
// parallels, whether a point lies on the sphere, the missing projection by
// a horizontal and by a frontal parallel), the helpers of all parts and the
// nine text pages.  Steps 22-39 are in illustration2_17_cylinders.cpp,
// 40-50 in illustration2_17_cone.cpp.
#include "chapters/ch02/illustration2_17.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <string>

namespace ill2_17 {

// The sphere's radius and that of the parallel through the point of the
// step, design units.
double SphereRadius, ParallelRadius;

// The point table of the sphere's steps: its centre O (device pixels);
// the point B of steps 9-10 (device pixels); K and A as design values;
// from step 17 on, B keeps only the design y of B', the point that
// competes with A in the top view.
namespace {
enum : int { O, A, B, K };
}

void SegmentInDesignUnits(Pen pen, double x1, double y1, double x2, double y2) { Line(pen, Dev(x1, y1), Dev(x2, y2)); }

}  // namespace ill2_17

using namespace ill2_17;

namespace {

// ------------------------------------------------------------ step 0
void SphereInThreeViews() {
    SetCaption("    2.17  Сфера,  цилиндр,  конус");
    SelectTextColour(BlackText);
    const double plane[4][2] = {{540, 170}, {760, 170}, {700, 260}, {480, 260}};
    POINT planeCorners[4];
    for (int i = 0; i < 4; ++i) planeCorners[i] = {DevX(plane[i][0]), DevY(plane[i][1])};
    Select(ThinPen(DarkBlue));
    Select(LavenderGreyBrush);
    DrawPolygon(planeCorners, 4);
    ShadeDiskPixels(DevX(620), DevY(80), DevY(50), 255, 255, 255);
    Select(OutlinePen);
    EllipseOutline({Sx(620), Sy(215)}, Sx(50), Sy(25));
    DrawEllipseArcBetweenSlopes(Sx(620), Sy(80), Sx(50), Sy(25), 0, 0, SecondToFirst);
    Select(HiddenPen);
    DrawEllipseArcBetweenSlopes(Sx(620), Sy(80), Sx(50), Sy(25), 0, 0, FirstToSecond);
    SegmentInDesignUnits(ProjectingPen, 570, 80, 570, 215);
    SegmentInDesignUnits(ProjectingPen, 670, 80, 670, 215);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    const double arrowX = Sx(700), arrowY = Sy(40), arrowLength = Sy(14);
    DrawArrowHead(arrowX, arrowY, UprightSlope, arrowLength, 0, 2);
    // The label s stands by the arrowhead's notch, three quarters of its
    // length from the tip.
    const Crossings notchCut = PointsAlong({arrowX, arrowY}, UprightSlope, 0.75 * arrowLength);
    const POINT notch = {Trunc(notchCut.a.x), Trunc(notchCut.a.y)};
    DrawLine(Sx(700), Sy(38), Sx(700), Sy(8));
    // The three views: circles of radius 95 * ScaleX in both directions.
    const double views[3][2] = {{130, 395}, {130, 155}, {370, 155}};
    Select(OutlinePen);
    for (const auto& centre : views) EllipseOutline({Sx(centre[0]), Sy(centre[1])}, Sx(95));
    Path(ThinPen(Green), {{Sx(235), Sy(395)}, {Sx(370), Sy(395)}, PixelPt(DevX(370), DevY(260))});
    for (const auto& centre : views) Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{Sx(centre[0]), Sy(centre[1])}});
    for (const auto& centre : views) {
        SegmentInDesignUnits(CentrePen, centre[0] - 105, centre[1], centre[0] + 105, centre[1]);
        SegmentInDesignUnits(CentrePen, centre[0], centre[1] - 105, centre[0], centre[1] + 105);
    }
    LabelsIn(BlackText, 20, Times, Italic,
             {{Sx(130), Sy(155), 9, 4, "C ''"},
              {Sx(130), Sy(395), 9, 4, "C '"},
              {Sx(370), Sy(155), 9, 4, "C '''"},
              {(double)notch.x, (double)notch.y, 10, -20, "s"}});
    Labels(22, Regular, {{Sx(720), Sy(240), 0, 0, "П"}});
    Text2_17Page1();
}

// A point of the pictorial sphere and its competing point.
void PointAOnSphere() {
    const double a = Radians(120);
    const double ax = 620 + 30 * std::cos(a);
    const double ah = 215 + 15 * std::sin(a);
    const double a0 = 52 + 15 * std::sin(a);
    const double a1 = 108 + 15 * std::sin(a);
    SegmentInDesignUnits(ProjectingPen, ax, ah, ax, a0);
    Dots(ThinPen(Red), ColorBrush(White), {{Sx(ax), Sy(a1)}}, 2);
    Dots(ThinPen(Red), ColorBrush(Red), {{Sx(ax), Sy(ah)}, {Sx(ax), Sy(a0)}}, 2);
    LabelsIn(BlackText, 17, Times, Italic,
             {{Sx(ax), Sy(a0), -15, -7, "A"}, {Sx(ax), Sy(a1), -17, 4, "A"}, {Sx(ax), Sy(ah), -18, -11, "A'"}});
    SelectTextColour(BlackText);
    Labels(13, Regular, {{Sx(ax), Sy(a1), -8, 13, "1"}});
}

// ------------------------------------------------------------ the two views
double Ox() { return tx[O]; }
double OFrontY() { return tz[O]; }
double OPlanY() { return ty[O]; }

// Outlines, centre points and centre lines of the sphere's two views.
void SphereViews() {
    Select(OutlinePen);
    EllipseOutline({Ox(), OPlanY()}, Sx(SphereRadius), Sy(SphereRadius));
    EllipseOutline({Ox(), OFrontY()}, Sx(SphereRadius), Sy(SphereRadius));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{Ox(), OPlanY()}, {Ox(), OFrontY()}});
    for (double cy : {OPlanY(), OFrontY()}) {
        Line(CentrePen, Ox() - Sx(120), cy, Ox() + Sx(120), cy);
        Line(CentrePen, Ox(), cy - Sy(120), Ox(), cy + Sy(120));
    }
}
void LabelCentreO() {
    LabelsIn(BlackText, 20, Times, Italic, {{Ox(), OFrontY(), 9, 4, "O ''"}, {Ox(), OPlanY(), 9, 4, "O '"}});
}

void CentreOfSphere() {
    ClearScreen();
    tx[O] = Sx(170);
    ty[O] = Sy(420);
    tz[O] = Sy(140);
    SphereRadius = 110;
    SphereViews();
    LabelsIn(BlackText, 20, Times, Italic, {{Ox(), OFrontY(), 9, 4, "C ''"}, {Ox(), OPlanY(), 9, 4, "C '"}});
    Text2_17Page2();
}

// The parallel at height h above the centre: its link, its front view and
// its top view.
void SphereParallel(double h) {
    const double r = std::sqrt(110.0 * 110.0 - h * h);
    SegmentInDesignUnits(ThickLinkPen, 170 - r, 140 - h, 170 - r, 420);
    SegmentInDesignUnits(OutlinePen, 170 - r, 140 - h, 170 + r, 140 - h);
    Select(OutlinePen);
    EllipseOutline({Ox(), OPlanY()}, Sx(r), Sy(r));
}

void PointsToTest() {
    ClearScreen();
    SphereViews();
    Dots(ThinPen(Red), ColorBrush(Red), {{Sx(100), Sy(30)}, {Sx(100), Sy(390)}});
    LabelCentreO();
    LabelsIn(BlackText, 20, Times, Italic, {{Sx(100), Sy(30), -10, -22, "A''"}, {Sx(100), Sy(390), -12, 4, "A'"}});
    Text2_17Page3(1);
}

void SecondPointToTest() {
    tx[B] = Sx(125);
    tz[B] = Sy(80);
    Dots(ThinPen(Red), ColorBrush(Red), {{Sx(125), Sy(80)}, {Sx(125), Sy(440)}});
    LabelsIn(BlackText, 20, Times, Italic, {{Sx(125), Sy(80), -8, -22, "B''"}, {Sx(125), Sy(440), 0, 3, "B'"}});
    Text2_17Page3(2);
}

void ParallelThroughA() {
    ParallelRadius = std::sqrt(110.0 * 110.0 - 60.0 * 60.0);
    SegmentInDesignUnits(OutlinePen, 170 - ParallelRadius, 80, 170 + ParallelRadius, 80);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[B], tz[B]}});
}

void ParallelThroughAInPlan() {
    SegmentInDesignUnits(ThickLinkPen, 170 - ParallelRadius, 80, 170 - ParallelRadius, 420);
    Select(OutlinePen);
    EllipseOutline({Ox(), OPlanY()}, Sx(ParallelRadius), Sy(ParallelRadius));
    Text2_17Page3(3);
}

void PointK() {
    ParallelRadius = std::sqrt(110.0 * 110.0 - 90.0 * 90.0);
    tx[K] = 210;
    tz[K] = 50;
    ty[K] = 420 + std::sqrt(ParallelRadius * ParallelRadius - 40.0 * 40.0);
    Dots(ThinPen(Red), ColorBrush(Red), {{Sx(tx[K]), Sy(tz[K])}, {Sx(tx[K]), Sy(ty[K])}});
    LabelsIn(BlackText, 20, Times, Italic, {{Sx(tx[K]), Sy(tz[K]), -5, 3, "K''"}, {Sx(tx[K]), Sy(ty[K]), -5, 4, "K'"}});
}

void ParallelThroughKInPlan() {
    SegmentInDesignUnits(ThickLinkPen, 170 + ParallelRadius, 50, 170 + ParallelRadius, 420);
    Select(OutlinePen);
    EllipseOutline({Ox(), OPlanY()}, Sx(ParallelRadius), Sy(ParallelRadius));
    SegmentInDesignUnits(OutlinePen, 170 - ParallelRadius, 50, 170 + ParallelRadius, 50);
    Dots(ThinPen(Red), ColorBrush(Red), {{Sx(tx[K]), Sy(tz[K])}, {Sx(tx[K]), Sy(ty[K])}});
    Text2_17Page3(4);
}

// The picture of step 14: the views with A''.
void MissingProjectionStart() {
    ClearScreen();
    tx[A] = 130;
    tz[A] = 65;
    SphereViews();
    Dots(ThinPen(Red), ColorBrush(Red), {{Sx(tx[A]), Sy(tz[A])}});
    LabelCentreO();
    LabelsIn(BlackText, 20, Times, Italic, {{Sx(tx[A]), Sy(tz[A]), -8, -22, "A''"}});
}

void MissingProjectionPage() {
    MissingProjectionStart();
    Text2_17Page4(0);
}

void HorizontalParallelInFront() {
    const double ax = Sx(tx[A]), aFrontY = Sy(tz[A]);
    ParallelRadius = std::sqrt(110.0 * 110.0 - 75.0 * 75.0);
    SegmentInDesignUnits(OutlinePen, 170 - ParallelRadius, 65, 170 + ParallelRadius, 65);
    Dots(ThinPen(Red), ColorBrush(Red), {{ax, aFrontY}});
}

void HorizontalParallelInPlan() {
    SegmentInDesignUnits(ThickLinkPen, 170 - ParallelRadius, 65, 170 - ParallelRadius, 420);
    Select(OutlinePen);
    EllipseOutline({Ox(), OPlanY()}, Sx(ParallelRadius), Sy(ParallelRadius));
}

void PlansOfAAndB() {
    const double ax = Sx(tx[A]), aFrontY = Sy(tz[A]);
    const double d = std::sqrt(ParallelRadius * ParallelRadius - 40.0 * 40.0);
    ty[A] = 420 + d;
    ty[B] = 420 - d;
    Line(ThickLinkPen, ax, aFrontY, ax, Sy(ty[A]));
    Dots(ThinPen(Red), ColorBrush(Red), {{ax, aFrontY}, {ax, Sy(ty[A])}, {ax, Sy(ty[B])}});
    LabelsIn(BlackText, 20, Times, Italic, {{ax, Sy(ty[A]), 6, -19, "A'"}, {ax, Sy(ty[B]), 5, -2, "B'"}});
    Text2_17Page4(1);
    Text2_17Page4(2);
}

void ByFrontalParallelPage() {
    MissingProjectionStart();
    Text2_17Page4(0);
    Text2_17Page4(4);
}

void FrontalParallel() {
    const double ax = Sx(tx[A]), aFrontY = Sy(tz[A]);
    Select(OutlinePen);
    EllipseOutline({Ox(), OFrontY()}, Sx(85), Sy(85));
    Dots(ThinPen(Red), ColorBrush(Red), {{ax, aFrontY}});
}

void LinksToFrontalParallel() {
    SegmentInDesignUnits(ThickLinkPen, 85, 140, 85, ty[A]);
    SegmentInDesignUnits(OutlinePen, 85, ty[A], 255, ty[A]);
    SegmentInDesignUnits(OutlinePen, 85, ty[B], 255, ty[B]);
}

void PlansOfAAndBByFrontalParallel() {
    const double ax = Sx(tx[A]), aFrontY = Sy(tz[A]);
    Line(ThickLinkPen, ax, aFrontY, ax, Sy(ty[A]));
    Dots(ThinPen(Red), ColorBrush(Red), {{ax, aFrontY}, {ax, Sy(ty[A])}, {ax, Sy(ty[B])}});
    LabelsIn(BlackText, 20, Times, Italic, {{ax, Sy(ty[A]), 6, -22, "A'"}, {ax, Sy(ty[B]), 6, 3, "B'"}});
    Text2_17Page4(5);
}

// Steps 3-5: the parallels at 100, 80 and 40 units above the centre.
void ParallelOfStep() {
    static const double Heights[4] = {100, 80, 40, 0};
    SphereParallel(Heights[StepIndex - 3]);
}

// The equator (the parallel at height 0): its link and its frontal view.
void FrontalOutlineAndLink() {
    SegmentInDesignUnits(ThickLinkPen, 60, 140, 60, 420);
    SegmentInDesignUnits(OutlinePen, 60, 140, 280, 140);
}

// The parallels as far below the equator as those of steps 3-5 lie above
// it, in their frontal view.
void ParallelsInFront() {
    for (double h : {100.0, 80.0, 40.0}) {
        const double r = std::sqrt(110.0 * 110.0 - h * h);
        SegmentInDesignUnits(ThickPen(Magenta), 170 - r, 140 + h, 170 + r, 140 + h);
    }
}

// ------------------------------------------------------------ text pages
// The x shift of the pages: 0, -10 * ScaleX above 1.5, -5 * ScaleX above
// 1.65.
double PageShiftOfTallScreens() {
    if (ScaleY > 1.65) return -5 * (double)ScaleX;
    if (ScaleY > 1.5) return -10 * (double)ScaleX;
    return 0;
}

// The bar over the second "A" of a line ending in "A  и  A .", at design
// y (the top of that line's text), centred over the letter where the line
// as printed puts it: the right edge of the ink of the line up to that "A",
// less half the letter's own ink.  The letter's place and size follow the
// text, which grows as its font height, so the bar does too: 11 pixels at
// the body height 21 of 800x600.  The line stands at the page's shift.
void PageBar(const TextLine& line, double y) {
    const char* last = std::strrchr(line.text, 'A');
    if (!last) return;
    const std::string upToLetter(line.text, last + 1);
    const PageFont body = {TextFontHeight, Times, Regular};
    const double lineX = Trunc(Sx(line.x) + PageShiftOfTallScreens());
    const double right = TextInk(body, lineX, upToLetter.c_str()).right;
    const InkSpan letter = TextInk(body, 0, "A");
    const double middle = right - (letter.right - letter.left) / 2;
    const double half = 11.0 * TextFontHeight / 21 / 2;
    Select(BarPen);
    DrawLine(middle - half, Sy(y), middle + half, Sy(y));
}

const TextLine Page1Lines[] = {
    {418, 290, "При ортогональном проецировании сферы на"},
    {400, 310, "плоскость, её проекция имеет вид круга того же"},
    {400, 330, "радиуса. В частности, на трёхплоскостном чер-"},
    {400, 350, "теже сфера представлена тремя кругами одина-"},
    {400, 370, "кового радиуса, центры которых согласованы"},
    {400, 390, "линиями  связи."},
    {420, 410, "Каждой точке сферы на плоскости проекций"},
    {400, 430, "отвечают две конкурирующие точки на поверх-"},
    {400, 450, "ности сферы, и полусфера, составленная види-"},
    {399, 470, "мыми точками находится ближе к наблюдателю"},
    {400, 490, "по  направлению  проецирования."},
};
const TextLine Page2Lines[] = {
    {414, 280, "Плоскости пересекают сферу по окружностям."},
    {400, 300, "Если плоскость проходит через центр сферы, то"},
    {400, 320, "радиус  сечения  равен  радиусу сферы."},
    {415, 340, "Если сечения параллельны  плоскости проек-"},
    {400, 360, "ций, то они видны на ней без искажения (окруж-"},
    {400, 380, "ности), а на двух  других  плоскостях проекций"},
    {400, 400, "они  видны как отрезки. Такие  сечения называ-"},
    {400, 420, "ются параллелями.  Параллель наибольшего ра-"},
    {400, 440, "диуса  называется экватором - совпадает с очер-"},
    {400, 460, "танием сферы на данной плоскости проекций."},
    {415, 480, "Вторая проекция очерка сферы называется ли-"},
    {400, 500, "нией видимости - позволяет различать видимые"},
    {400, 520, "и  невидимые  точки  сферы."},
};
const TextLine Page3Part1[] = {
    {410, 260, "Поверхность сферы делит пространство на две"},
    {390, 280, "части  -  внутреннюю и внешнюю."},
    {410, 305, "Понятно, что точка  A  находится вне сферы S,"},
    {390, 325, "так как одна её проекция (A'') расположена  сна-"},
    {390, 345, "ружи  очерковой  параллели  сферы."},
};
const TextLine Page3Part2[] = {
    {410, 370, "Чтобы  определить положение точки  B  отно-"},
    {390, 390, "сительно  сферы  S, используем  параллель  сфе-"},
    {390, 410, "ры,  на которую накладывается изображение  B''. "},
};
const TextLine Page3Part3[] = {
    {410, 430, "Выясняется, что  точка  B  находится внутри"},
    {390, 450, "сферы  S."},
};
const TextLine Page3Part4[] = {
    {410, 475, "Таким же образом устанавливаем, что точка K"},
    {390, 495, "лежит  на  поверхности сферы  S."},
};
const TextLine Page4Part0[] = {
    {409, 260, "Если на чертеже задана сфера и одна проекция"},
    {390, 280, "точки сферы,  то вторую проекцию точки можно"},
    {390, 300, "найти с помощью  параллели,  проходящей через"},
    {390, 320, "эту  точку."},
};
const TextLine Page4Part1[] = {
    {410, 340, "При этом вторая проекция точки, вообще гово-"},
    {390, 360, "ря,   определяется  неоднозначно. Это  связано  с"},
    {390, 380, "тем,  что  одна  половинка  сферы заслоняет  дру-"},
    {390, 400, "гую,  так что в качестве решения имеем две кон-"},
    {390, 420, "курирующие  точки."},
};
const TextLine Page4Part2[] = {{410, 440, "На  рис. точка  B  невидима на виде спереди."}};
const TextLine Page4Part4[] = {
    {410, 340, "В построении  можно  использовать  как гори-"},
    {389, 360, "зонтальные, так и фронтальные параллели сферы."},
};
const TextLine Page4Part5[] = {{410, 380, "На  рис. точка  B  невидима  на виде спереди."}};
const TextLine Page5Lines[] = {
    {420, 270, "Прямой  круговой цилиндр  плоскости рассе-"},
    {401, 290, "кают по окружностям, эллипсам или по прямым"},
    {401, 310, "линиям."},
    {422, 330, "Чтобы решить, лежит ли данная точка на по-"},
    {401, 350, "верхности цилиндра или,  если  требуется дост-"},
    {401, 370, "роить недостающие проекции  точки,  когда из-"},
    {401, 390, "вестно,  что она лежит на цилиндре, удобно ис-"},
    {401, 410, "пользовать  прямолинейные  образующие."},
    {421, 430, "Использование  круговых параллелей  в дан-"},
    {401, 450, "ном случае неэффективно, так как их проекции"},
    {401, 470, "или накладываются друг на друга (как на рис.),"},
    {401, 490, "или представляют собой эллипсы,  построение"},
    {400, 510, "которых затруднительно и  сопряжено  с  поте-"},
    {400, 530, "рей  точности."},
};
const TextLine Page6Part0[] = {
    {450, 270, "Найдём недостающие проекции точки A ,"},
    {430, 290, "если она лежит на поверхности цилиндра."},
};
// clang-format off
const TextLine Page6Part1[] = {
    {451, 315, "Для этого проведём  через точку  A  обра-"},
    {430, 335, "зующую  цилиндра."},
    {450, 355, "Горизонтальная  проекция  точки опреде-"},
    {430, 375, "ляется неоднозначно. Это связано с тем, что"},
    {429, 395, "передняя половина цилиндра заслоняет вто-"},
    {430, 415, "рую его половину,  так что в качестве реше-"},
    {430, 436, "ния имеем конкурирующие точки,  A  и  A ."},
};
// clang-format on
const TextLine Page6Part2[] = {
    {449, 456, "В профильной проекции также можно ви-"},
    {430, 476, "деть  две  конкурирующие  точки."},
};
const TextLine Page7Lines[] = {
    {430, 290, "Если  цилиндр  занимает  не проецирующее"},
    {410, 310, "положение,  то вторая проекция точки  его по-"},
    {410, 330, "верхности также  определяется с помощью об-"},
    {410, 350, "разующей, проходящей через эту точку."},
    {430, 370, "Проявляющаяся при этом двузначность обу-"},
    {410, 390, "словлена тем,  что одна половина цилиндра за-"},
    {409, 410, "нимает конкурирующее положение по отноше-"},
    {411, 430, "нию ко второй его половине, заслоняя послед-"},
    {410, 450, "нюю  вдоль  луча  зрения."},
};
const TextLine Page8Lines[] = {
    {423, 290, "Чтобы решить,  лежит ли данная точка на по-"},
    {400, 310, "верхности кругового конуса или,  если требует-"},
    {400, 330, "ся достроить недостающие проекции точки, ко-"},
    {400, 350, "гда известно,  что она лежит  на  конусе, можно"},
    {400, 370, "использовать  прямолинейные  образующие ко-"},
    {400, 390, "нуса  или  его  круговые  параллели."},
};
const TextLine Page9Lines[] = {
    {423, 420, "Найдём горизонтальную проекцию точки A ,"},
    {400, 440, "если  известно,  что  она  лежит  на конусе."},
    {423, 460, "Горизонтальная проекция определится неод-"},
    {400, 480, "нозначно - передняя половина конуса заслоняет"},
    {400, 500, "вторую его половину,  так что в качестве реше-"},
    {400, 521, "ния имеем две конкурирующие точки,  A  и  A ."},
};

// The pages and the parts of pages 3, 4 and 6: the body in black at
// PageShift's band shift, which the bars drawn over letters after the text
// take too.
constexpr ShiftRule Shift = {0, 0, 0, -10, -5};
template <int N>
constexpr PageDescription WholePage(const TextLine (&lines)[N]) {
    return {.height = PageBody2, .colour = BlackText, .lines = lines, .shift = Shift, .setsTextFontHeight = true};
}

const PageDescription Page1 = WholePage(Page1Lines);
MORLIN_PAGE("2.17", Page1);
const PageDescription Page2 = WholePage(Page2Lines);
MORLIN_PAGE("2.17", Page2);
const PageDescription Page3_1 = WholePage(Page3Part1);
MORLIN_PAGE("2.17", Page3_1);
const PageDescription Page3_2 = WholePage(Page3Part2);
MORLIN_PAGE("2.17", Page3_2);
const PageDescription Page3_3 = WholePage(Page3Part3);
MORLIN_PAGE("2.17", Page3_3);
const PageDescription Page3_4 = WholePage(Page3Part4);
MORLIN_PAGE("2.17", Page3_4);
const PageDescription Page4_0 = WholePage(Page4Part0);
MORLIN_PAGE("2.17", Page4_0);
const PageDescription Page4_1 = WholePage(Page4Part1);
MORLIN_PAGE("2.17", Page4_1);
const PageDescription Page4_2 = WholePage(Page4Part2);
MORLIN_PAGE("2.17", Page4_2);
const PageDescription Page4_4 = WholePage(Page4Part4);
MORLIN_PAGE("2.17", Page4_4);
const PageDescription Page4_5 = WholePage(Page4Part5);
MORLIN_PAGE("2.17", Page4_5);
const PageDescription Page5 = WholePage(Page5Lines);
MORLIN_PAGE("2.17", Page5);
const PageDescription Page6_0 = WholePage(Page6Part0);
MORLIN_PAGE("2.17", Page6_0);
const PageDescription Page6_1 = WholePage(Page6Part1);
MORLIN_PAGE("2.17", Page6_1);
const PageDescription Page6_2 = WholePage(Page6Part2);
MORLIN_PAGE("2.17", Page6_2);
const PageDescription Page7 = WholePage(Page7Lines);
MORLIN_PAGE("2.17", Page7);
const PageDescription Page8 = WholePage(Page8Lines);
MORLIN_PAGE("2.17", Page8);
const PageDescription Page9 = WholePage(Page9Lines);
MORLIN_PAGE("2.17", Page9);


// clang-format off
const StepRoutine Steps[] = {
    SphereInThreeViews, PointAOnSphere, CentreOfSphere, ParallelOfStep, ParallelOfStep, ParallelOfStep, FrontalOutlineAndLink, ParallelsInFront, PointsToTest, SecondPointToTest,
    ParallelThroughA, ParallelThroughAInPlan, PointK, ParallelThroughKInPlan, MissingProjectionPage, HorizontalParallelInFront, HorizontalParallelInPlan, PlansOfAAndB, ByFrontalParallelPage, FrontalParallel, LinksToFrontalParallel, PlansOfAAndBByFrontalParallel,
    UprightCylinder, FrontOfAOnCylinder, GeneratorThroughAPage, PlansOfA, ProfileLink, ProfileLinksOfA, ProfilesOfA, InclinedSetUp, FrontOfAOnInclinedCylinder, GeneratorThroughAInFront, GeneratorEndsInPlan, GeneratorsInPlan,
    PlansOfAOnInclinedCylinder, FrontOfB, GeneratorThroughBInFront, GeneratorEndsOfBInPlan, HiddenGeneratorsInPlan, PlansOfB, FirstCone, ConeGenerators, ConeParallels, SecondConeForGenerator,
    GeneratorThroughAInFrontOfCone, GeneratorThroughAInPlanOfCone, PlansOfAByGenerator, SecondConeForParallel, ParallelThroughAInFrontOfCone, ParallelThroughAInPlanOfCone, PlansOfAByParallel,
};
// clang-format on

}  // namespace

void Text2_17Page1() { PrintPage(Page1); }
void Text2_17Page2() { PrintPage(Page2); }
void Text2_17Page3(int part) {
    switch (part) {
    case 1: PrintPage(Page3_1); break;
    case 2: PrintPage(Page3_2); break;
    case 3: PrintPage(Page3_3); break;
    case 4: PrintPage(Page3_4); break;
    default: break;
    }
}
void Text2_17Page4(int part) {
    switch (part) {
    case 0: PrintPage(Page4_0); break;
    case 1: PrintPage(Page4_1); break;
    case 2: PrintPage(Page4_2); break;
    case 4: PrintPage(Page4_4); break;
    case 5: PrintPage(Page4_5); break;
    default: break;
    }
}
void Text2_17Page5() { PrintPage(Page5); }
void Text2_17Page6(int part) {
    switch (part) {
    case 0: PrintPage(Page6_0); break;
    case 1:
        if (PrintPage(Page6_1)) PageBar(Page6Part1[std::size(Page6Part1) - 1], 437);
        break;
    case 2: PrintPage(Page6_2); break;
    default: break;
    }
}
void Text2_17Page7() { PrintPage(Page7); }
void Text2_17Page8() { PrintPage(Page8); }
void Text2_17Page9() {
    if (PrintPage(Page9)) PageBar(Page9Lines[std::size(Page9Lines) - 1], 521);
}

void Card2_17() {
    if (!CardShown(17)) return;
    DrawCardFrame(5, 1);
    TextAt(DevX(274), Trunc(912 * ScaleY - ScrollPixels), "2.17  Сфера,  цилиндр,  конус");
    const Pen thick = CardThickPen2(17), thin = CardThinPen2(17);
    auto y = [](double v) { return CardY2(v); };
    Select(ColorBrush(White));
    // Cone.
    Select(ThinPen(White));
    DrawEllipse(CurveBox::Pixels(DevX(415), Trunc(y(992)), DevX(495), Trunc(y(1038))));
    static const CardPoint Cone[] = {{493, 1007}, {417, 1007}, {455, 945}};
    DrawCardPolygon(Cone);
    Select(thick);
    DrawEllipseArcBetweenSlopes(Sx(455), y(1015), Sx(40), Sy(23), 0.2052, -0.2052, FirstToFirst);
    DrawLine(Sx(455), y(945), Sx(493), y(1007));
    DrawLine(Sx(455), y(945), Sx(417), y(1007));
    Select(thin);
    for (const auto& e : {std::pair{488.0, 1028.0}, {429.0, 1033.0}, {465.0, 1037.0}}) {
        DrawLine(Sx(455), y(945), Sx(e.first), y(e.second));
    }
    DrawEllipseArcBetweenSlopes(Sx(455), y(998), Sx(30), Sy(17), 0.2052, -0.2052, FirstToFirst);
    DrawEllipseArcBetweenSlopes(Sx(455), y(976), Sx(18), Sy(10), 0.2052, -0.2052, FirstToFirst);
    // Cylinder.
    Select(ThinPen(White));
    DrawEllipse(CurveBox::Pixels(DevX(340), Trunc(y(1007)), DevX(420), Trunc(y(1053))));
    DrawEllipse(CurveBox::Pixels(DevX(340), Trunc(y(947)), DevX(420), Trunc(y(993))));
    DrawRectangle(DevX(340), Trunc(y(1030)), DevX(420), Trunc(y(970)));
    Select(thick);
    DrawEllipseArcBetweenSlopes(Sx(380), y(1030), Sx(40), Sy(23), 0, 0, SecondToFirst);
    EllipseOutline({Sx(380), y(970)}, Sx(40), Sy(23));
    DrawLine(Sx(340), y(1030), Sx(340), y(970));
    DrawLine(Sx(420), y(1030), Sx(420), y(970));
    Select(thin);
    DrawLine(Sx(411), y(1045), Sx(411), y(985));
    DrawLine(Sx(387), y(1053), Sx(387), y(993));
    DrawLine(Sx(360), y(1050), Sx(360), y(990));
    DrawEllipseArcBetweenSlopes(Sx(380), y(990), Sx(40), Sy(23), 0, 0, SecondToFirst);
    DrawEllipseArcBetweenSlopes(Sx(380), y(1010), Sx(40), Sy(23), 0, 0, SecondToFirst);
    // Sphere, in front of the cylinder's left side.
    Select(thick);
    DrawCircle(Sx(315), y(1030), Sy(40));
    Select(thin);
    DrawCircle(Sx(315), y(997), Sy(1));
    DrawEllipseArcBetweenSlopes(Sx(315), y(1030), Sx(40), Sy(23), 0, 0, SecondToFirst);
    DrawEllipseArcBetweenSlopes(Sx(315), y(1005), Sx(31), Sy(18), 0, 0, SecondToFirst);
}

void Illustration2_17() { RunStep(Steps); }
