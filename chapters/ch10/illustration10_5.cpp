// Illustration 10.5: the line of intersection of two oblique circular cones
// standing on one horizontal plane, by level planes.  A level plane cuts
// each cone in a circle centred on its axis; where the two circles meet in
// the top view lie points of the line.  Six planes are shown, five presses
// each; then a denser set gives the whole curve, drawn with its visibility.
#include "chapters/ch10/ch10.h"
#include "chapters/ch10/frame.h"
#include "kit/drawing.h"

namespace {

int PlaneK = 10;   // the point-table index of the current coarse plane

// The section of the level y: centres, contour points and radii.
void SectionAtLevel(double y) {
    tx[2] = (y - OriginY) / Slope20 + WorkX1;
    ty[2] = (tx[2] - WorkX1) * Slope25 + WorkY1;
    tx[3] = (y - OriginY) / Slope21 + WorkX3;
    ty[3] = (tx[3] - WorkX3) * Slope1 + WorkY3;
    tx[4] = (y - OriginY) / Slope2 + 30;
    ty[4] = ty[2];
    tx[5] = (y - OriginY) / Slope5 + 355;
    ty[5] = ty[3];
    Length4 = tx[2] - tx[4];
    Length5 = tx[5] - tx[3];
}

void MeetSections() { IntersectCircles(tx[2], ty[2], Length4, tx[3], ty[3], Length5); }

void BaseDots() {
    Dot(Dev(tx[0], ty[0]), 2);
    Dot(Dev(tx[1], ty[1]), 2);
    Dot(Dev(tx[0], OriginY), 2);
    Dot(Dev(tx[1], OriginY), 2);
}

const TextLine PageLines[] = {
    {530, 20, "Линию пересечения наклонных"},
    {515, 40, "круговых  конусов  можно  по-"},
    {515, 60, "строить  плоскостями  уровня."},
    {530, 80, "Линии уровня наклонного кру-"},
    {515, 100, "гового  конуса  -  окружности,"},
    {515, 120, "центры  которых  лежат  на  пря-"},
    {515, 140, "мой,  соединяющей  вершину  с"},
    {515, 160, "центром  основания."},
    {530, 180, "Пересечение  между  собой  ли-"},
    {515, 200, "ний  уровня  обоих  конусов"},
    {515, 220, "даёт  искомые  точки  линии"},
    {515, 240, "пересечения."},
};

}  // namespace

// Prints in the colour in force (the black the painter set).
void Text10_5Page1() {
    if (TextHidden == 1) return;
    TextFontHeight = static_cast<short>(TwoLevelFontHeight(21.5, 20.5));
    PrintLines(PageLines, TextFontHeight, 0, 0, 0);
}

void SetUpFigure10_5() {
    RandomValue = 30;
    WorkX13 = 310;
    WorkX15 = 115;
    WorkX16 = 355;
    WorkX1 = (RandomValue + WorkX13) / 2;
    WorkX3 = (WorkX15 + WorkX16) / 2;
    Length1 = WorkX13 - WorkX1;
    Length3 = WorkX16 - WorkX3;
    WorkY1 = OriginY + 165;
    WorkY3 = OriginY + 170;
    WorkX14 = 90;
    WorkY14 = OriginY - 220;
    WorkY18 = OriginY + 140;
    WorkX17 = 315;
    WorkY17 = OriginY - 200;
    WorkY19 = OriginY + 110;
}

void DrawFigure10_5(int mode) {
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Dot(Dev(WorkX14, WorkY18), 2);
    Dot(Dev(WorkX17, WorkY19), 2);
    Select(AxisPen);
    Line(Dev(WorkX1, WorkY1), Dev(WorkX14, WorkY18));
    Line(Dev(WorkX3, WorkY3), Dev(WorkX17, WorkY19));
    Line(Dev(WorkX1, OriginY), Dev(WorkX14, WorkY14));
    Line(Dev(WorkX3, OriginY), Dev(WorkX17, WorkY17));
    Select(ThinPen(0));
    if (mode == 0) {
        Line(Dev(0, OriginY), Dev(30, OriginY));
        Line(Dev(OriginX, OriginY), Dev(355, OriginY));
    }
    Line(Dev(WorkX1 - 10, WorkY1), Dev(WorkX1 + 10, WorkY1));
    Line(Dev(WorkX1, WorkY1 - 10), Dev(WorkX1, WorkY1 + 10));
    Line(Dev(WorkX3 - 10, WorkY3), Dev(WorkX3 + 10, WorkY3));
    Line(Dev(WorkX3, WorkY3 - 10), Dev(WorkX3, WorkY3 + 10));
    Select(ThickPen(4));
    if (mode == 0) {
        EllipseOutline(Dev(WorkX1, WorkY1), Length1 * ScaleX, Length1 * ScaleY);
        EllipseOutline(Dev(WorkX3, WorkY3), Length3 * ScaleX, Length3 * ScaleY);
        Path({Dev(310, OriginY), Dev(WorkX14, WorkY14), {Sx(30), Sy(OriginY)}, {Sx(355), Sy(OriginY)},
              {Sx(WorkX17), Sy(WorkY17)}, {Sx(115), Sy(OriginY)}});
    } else {
        IntersectLines(WorkX14, WorkY14, Slope3, WorkX17, WorkY17, Slope4);
        WorkX20 = LineIsectX;
        WorkY20 = LineIsectY;
        WorkX21 = 0.35 * tx[8] + 0.65 * tx[9];
        WorkY21 = (WorkX21 - 90) * Slope3 + WorkY14;
        DrawArc(CurveBox::AboutDevice(Dev(WorkX1, WorkY1), Sx(Length1), Sy(Length1)), Dev(tx[1], ty[1]),
                Dev(tx[0], ty[0]));
        DrawArc(CurveBox::AboutDevice(Dev(WorkX3, WorkY3), Sx(Length3), Sy(Length3)), Dev(tx[0], ty[0]),
                Dev(tx[1], ty[1]));
        Path({Dev(WorkX20, WorkY20), Dev(WorkX17, WorkY17), {Sx(355), Sy(OriginY)}, {Sx(30), Sy(OriginY)},
              {Sx(WorkX14), Sy(WorkY14)}, {Sx(WorkX21), Sy(WorkY21)}});
        Select(DashedPen(12));
        Line(Dev(WorkX21, WorkY21), Dev(310, OriginY));
        Line(Dev(WorkX20, WorkY20), Dev(115, OriginY));
        DrawArc(CurveBox::AboutDevice(Dev(WorkX3, WorkY3), Sx(Length3), Sy(Length3)), Dev(tx[1], ty[1]),
                Dev(tx[0], ty[0]));
        DrawArc(CurveBox::AboutDevice(Dev(WorkX1, WorkY1), Sx(Length1), Sy(Length1)), Dev(tx[0], ty[0]),
                Dev(tx[1], ty[1]));
    }
    SelectTextColour(BlackText);
    LabelFont(20, 0, 3);
    Label(Sx(WorkX14), Sy(WorkY14), 5, -17, "S''");
    Label(Sx(WorkX14), Sy(WorkY18), -5, 4, "S'");
    Label(Sx(WorkX17), Sy(WorkY17), -3, -22, "S''");
    Label(Sx(WorkX17), Sy(WorkY19), 5, 3, "S'");
    if (mode == 0) {
        Label(Sx(WorkX1), Sy(WorkY1), 5, 3, "O'");
        Label(Sx(WorkX3), Sy(WorkY3), 5, 3, "O'");
    }
    ReleaseFont();
    LabelFont(14, 0, 0);
    Label(Sx(WorkX14), Sy(WorkY14), 15, -7, "1");
    Label(Sx(WorkX14), Sy(WorkY18), 5, 14, "1");
    Label(Sx(WorkX17), Sy(WorkY17), 6, -12, "2");
    Label(Sx(WorkX17), Sy(WorkY19), 14, 13, "2");
    if (mode == 0) {
        Label(Sx(WorkX1), Sy(WorkY1), 17, 13, "1");
        Label(Sx(WorkX3), Sy(WorkY3), 17, 13, "2");
    }
    ReleaseFont();
}

namespace {

void Step0() {
    SetCaption("10.5  Конусы");
    OriginY = 240;
    OriginX = 460;
    PlaneK = 10;
    SetUpFigure10_5();
    DrawFigure10_5(0);
    Text10_5Page1();
}

void Step1() {
    IntersectCircles(WorkX1, WorkY1, Length1, WorkX3, WorkY3, Length3);
    tx[0] = IsectAX;
    ty[0] = IsectAY;
    tx[1] = IsectBX;
    ty[1] = IsectBY;
    StoreDesignSample(0, 0, tx[0], ty[0]);
    StoreDesignSample(200, 0, tx[1], ty[1]);
    StoreDesignSample(400, 0, tx[0], OriginY);
    StoreDesignSample(600, 0, tx[1], OriginY);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(Dev(tx[0], ty[0]), 2);
    Dot(Dev(tx[1], ty[1]), 2);
    LabelFont(16, 0, 0);
    Label(Sx(tx[0]), Sy(ty[0]), -3, 3, "1'");
    Label(Sx(tx[1]), Sy(ty[1]), 5, -15, "2'");
    ReleaseFont();
}

void Step2() {
    Select(EmeraldPen);
    Line(Dev(tx[0], ty[0]), Dev(tx[0], OriginY));
    Line(Dev(tx[1], ty[1]), Dev(tx[1], OriginY));
    Select(ThinPen(9));
    BaseDots();
    LabelFont(16, 0, 0);
    Label(Sx(tx[0]), Sy(OriginY), 4, 2, "1''");
    Label(Sx(tx[1]), Sy(OriginY), 4, 2, "2''");
    ReleaseFont();
}

void Step3() {
    Slope2 = (WorkY14 - OriginY) / (WorkX14 - 30);
    Slope3 = (WorkY14 - OriginY) / (WorkX14 - 310);
    Slope4 = (WorkY17 - OriginY) / (WorkX17 - 115);
    Slope5 = (WorkY17 - OriginY) / (WorkX17 - 355);
    Slope20 = (WorkY14 - OriginY) / (WorkX14 - WorkX1);
    Slope21 = (WorkY17 - OriginY) / (WorkX17 - WorkX3);
    Slope25 = (WorkY18 - WorkY1) / (WorkX14 - WorkX1);
    Slope1 = (WorkY19 - WorkY3) / (WorkX17 - WorkX3);
    IntersectLines(WorkX14, WorkY14, Slope3, WorkX17, WorkY17, Slope4);
    WorkY7 = LineIsectY;
    WorkY8 = 0.15 * (OriginY - WorkY7);
    PlaneK = 10;
    AnswerTop = OriginY - WorkY8;
    tz[10] = AnswerTop;
    Select(ThinPen(14));
    Line(Dev(tx[0], ty[0]), Dev(tx[0], OriginY));
    Line(Dev(tx[1], ty[1]), Dev(tx[1], OriginY));
    Select(ThinPen(9));
    BaseDots();
}

void Step4() {
    Select(ThickPen(6));
    Line(Dev(5, AnswerTop), Dev(OriginX, AnswerTop));
}

void Step5() {
    SectionAtLevel(AnswerTop);
    Select(ThickPen(6));
    EllipseOutline(Dev(tx[2], ty[2]), Length4 * ScaleX, Length4 * ScaleY);
    EllipseOutline(Dev(tx[3], ty[3]), Length5 * ScaleX, Length5 * ScaleY);
    Select(EmeraldPen);
    Line(Dev(tx[2], AnswerTop), Dev(tx[2], ty[2]));
    Line(Dev(tx[3], AnswerTop), Dev(tx[3], ty[3]));
    Line(Dev(tx[4], AnswerTop), Dev(tx[4], ty[2]));
    Line(Dev(tx[5], AnswerTop), Dev(tx[5], ty[3]));
    Select(ThinPen(9));
    Select(ColorBrush(14));
    Dot(Dev(tx[2], AnswerTop), 2);
    Dot(Dev(tx[3], AnswerTop), 2);
    Dot(Dev(tx[2], ty[2]), 2);
    Dot(Dev(tx[3], ty[3]), 2);
    Dot(Dev(tx[4], AnswerTop), 2);
    Dot(Dev(tx[5], AnswerTop), 2);
    Dot(Dev(tx[4], ty[4]), 2);
    Dot(Dev(tx[5], ty[5]), 2);
}

void Step6() {
    const int k = PlaneK;
    MeetSections();
    tx[k] = IsectAX;
    ty[k] = IsectAY;
    tx[k + 1] = IsectBX;
    ty[k + 1] = IsectBY;
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(Dev(tx[k], ty[k]), 2);
    Dot(Dev(tx[k + 1], ty[k + 1]), 2);
}

void Step7() {
    const int k = PlaneK;
    Select(EmeraldPen);
    Line(Dev(tx[k], ty[k]), Dev(tx[k], AnswerTop));
    Line(Dev(tx[k + 1], ty[k + 1]), Dev(tx[k + 1], AnswerTop));
    Select(ThinPen(9));
    Dot(Dev(tx[k], AnswerTop), 2);
    Dot(Dev(tx[k + 1], AnswerTop), 2);
    Dot(Dev(tx[k], ty[k]), 2);
    Dot(Dev(tx[k + 1], ty[k + 1]), 2);
}

void Step8() {
    const int k = PlaneK;
    WhiteRectPx(0, 0, Trunc(Sx(OriginX)) + 2, ScreenHeight);
    DrawFigure10_5(0);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    BaseDots();
    for (int i = 10; i <= k; i += 2) {
        Dot(Dev(tx[i], tz[i]), 2);
        Dot(Dev(tx[i + 1], tz[i]), 2);
        Dot(Dev(tx[i], ty[i]), 2);
        Dot(Dev(tx[i + 1], ty[i + 1]), 2);
    }
    if (WorkY7 + WorkY8 < AnswerTop) {
        PlaneK = k + 2;
        AnswerTop -= WorkY8;
        tz[PlaneK] = AnswerTop;
        StepIndex = 3;
    }
}

void Step9() {
    WorkY8 = 0.05 * (OriginY - WorkY7);
    AnswerTop = OriginY - WorkY8;
    for (int j = 1; j <= 18; ++j) {
        SectionAtLevel(AnswerTop);
        MeetSections();
        tx[8] = IsectAX;
        ty[8] = IsectAY;
        tx[9] = IsectBX;
        ty[9] = IsectBY;
        const int first = ty[9] < ty[8] ? 8 : 9;
        const int second = 17 - first;
        StoreDesignSample(0, j, tx[first], ty[first]);
        StoreDesignSample(200, j, tx[second], ty[second]);
        StoreDesignSample(400, j, tx[first], AnswerTop);
        StoreDesignSample(600, j, tx[second], AnswerTop);
        AnswerTop -= WorkY8;
    }
    const double cx = 0.35 * tx[8] + 0.65 * tx[9];
    const double cy = 0.35 * ty[8] + 0.65 * ty[9];
    const double fy = (cx - 90) * Slope3 + WorkY14;
    StoreDesignSample(0, 19, cx, cy);
    StoreDesignSample(200, 19, cx, cy);
    StoreDesignSample(400, 19, cx, fy);
    StoreDesignSample(600, 19, cx, fy);
    Select(ThinPen(9));
    DrawPolyBuf(19, 0);
    DrawPolyBuf(19, 200);
    DrawPolyBuf(19, 400);
    DrawPolyBuf(19, 600);
    DrawCircle(PolyBuf[38], PolyBuf[39], 2 * ScaleY);
    DrawCircle(PolyBuf[438], PolyBuf[439], 2 * ScaleY);
}

void Step10() {
    WhiteRectPx(0, 0, Trunc(Sx(OriginX)) + 2, ScreenHeight);
    DrawFigure10_5(1);
    Select(ThickPen(4));
    DrawPolyBuf(19, 0);
    DrawPolyBuf(19, 200);
    DrawPolyBuf(19, 400);
    Select(DashedPen(12));
    DrawPolyBuf(19, 600);
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10};

}  // namespace

void Illustration10_5() { RunStep(Steps); }
