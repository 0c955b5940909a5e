// The five fixed pictures of task type 4 beside their movable captions.
#include <cmath>

#include "hallor/picture.h"

namespace {

// The section on the left and the view on the right share their sizes: outer radius 27 is half of
// 143 to 197, radius 19 half of 151 to 189, and the thin arc's 15 half of 155 to 185. A change on
// one side has to be repeated on the other.
void ThreadedJoint() {
    UseThick();
    Seg(60, 143, 150, 143);
    Seg(60, 197, 150, 197);
    Seg(60, 143, 60, 197);
    Seg(150, 143, 150, 151);
    Seg(150, 189, 150, 197);
    // Left of x 95 the hole's thread is free, so 155 and 185 are thick and 151 and 189 thin. Right
    // of it the screwed-in part takes over and the two pairs change roles.
    Seg(60, 155, 95, 155);
    Seg(60, 185, 95, 185);
    Seg(95, 151, 95, 189);
    Seg(95, 151, 185, 151);
    Seg(95, 189, 190, 189);
    Seg(175, 151, 175, 189);
    Seg(95, 163, 166, 163);
    Seg(95, 177, 169.9, 177);
    UseThin();
    Seg(60, 151, 95, 151);
    Seg(60, 189, 95, 189);
    Seg(95, 155, 175, 155);
    Seg(95, 185, 175, 185);
    UseDotted();
    // The bore is solid up to the wavy break at 166 and 169.9 and goes on dotted from the same
    // points, because it is hidden beyond the cut.
    Seg(166, 163, 185, 163);
    Seg(169.9, 177, 191, 177);
    UseThin();
    Bezier7({170, 151, 166, 155, 165, 163, 169, 170, 171, 177, 165, 185, 155, 189});
    Bezier7({185, 151, 183, 155, 185, 163, 187, 170, 191, 177, 199, 185, 190, 189});
    UseCentre();
    Seg(55, 170, 198, 170);
    UseCutting();
    Seg(110, 125, 110, 137);
    Seg(110, 203, 110, 215);
    UseThin();
    Select(ColorBrush(Black));
    Seg(90, 129, 110, 129);
    Seg(90, 211, 110, 211);
    Arrow(110, 129, 0.01, 8, 0);
    Arrow(110, 211, 0.01, 8, 0);
    UseThick();
    Ring(263, 170, 27);
    Ring(263, 170, 19);
    Ring(263, 170, 8);
    UseThin();
    ArcDeg(263, 170, 15, 20, 265);
    UseCentre();
    Seg(263, 202, 263, 138);
    Seg(231, 170, 295, 170);
    HatchBegin();
    Loop({60, 155, 60, 143, 150, 143, 150, 151, 95, 151, 95, 155});
    Loop({60, 185, 60, 197, 150, 197, 150, 189, 95, 189, 95, 185});
    // Closing the first arc ends its figure before the next begins. The two circles then bound a
    // ring, which an even-odd fill hatches without the middle.
    ArcDeg(263, 170, 27, 0, 360);
    CloseFigure(ScreenDC);
    ArcDeg(263, 170, 19, 0, 360);
    CloseFigure(ScreenDC);
    HatchEnd(HatchFalling, 8);
    // Parts keep their hatch direction in both views: falling for the outer part, rising for the
    // inner one.
    HatchBegin();
    // The slanted right side stands in for the wavy break, from its upper end (170, 151) to the
    // bore line.
    Loop({95, 163, 95, 151, 170, 151, 166, 163});
    Loop({95, 177, 95, 189, 155, 189, 171, 177});
    ArcDeg(263, 170, 19, 0, 360);
    CloseFigure(ScreenDC);
    ArcDeg(263, 170, 8, 0, 360);
    CloseFigure(ScreenDC);
    HatchEnd(HatchRising, 8);
    SelectTextColour(BlackText);
    SelectTestFont(0, DevY(20), Times, Italic);
    PlaceLabel(303, 125, "A - A");
    PlaceLabel(75, 119, "A");
    PlaceLabel(75, 200, "A");
    ReleaseTestFont();
}

void SplitPin() {
    UseThick();
    ArcDeg(80, 245, 15, 60, 300);
    ArcDeg(80, 245, 7, 60, 300);
    // The straight pieces leave the eye where its arcs stop at 60 and 300 degrees: 80 + 7 · cos 60
    // is 83.5 and 245 - 7 · sin 60 is 238.94. They run on at 30 degrees, so with equal scales the
    // joint is smooth.
    Run({83.5, 238.94, 94, 245, 83.5, 251.06});
    Seg(87.5, 232.01, 96.14, 237);
    Seg(87.5, 257.99, 96.14, 253);
    // The upper leg ends at 200 and the lower at 212, so one is longer. Each is 8 thick, as is the
    // eye, 15 less 7.
    Run({96.14, 237, 200, 237, 200, 245});
    Run({96.14, 253, 212, 253, 212, 245, 94, 245});
    UseThin();
    Ring(144, 245, 8);
    HatchBegin();
    ArcDeg(144, 245, 8, 0, 360);
    CloseFigure(ScreenDC);
    HatchEnd(HatchRising, 6);
    UseThick();
    Seg(85, 285, 105, 285);
    Seg(85, 315, 105, 315);
    Run({85, 285, 81, 289, 81, 311, 85, 315});
    Seg(85, 285, 85, 315);
    Seg(125, 275, 130, 275);
    Seg(125, 325, 130, 325);
    Seg(130, 275, 130, 325);
    // The arcs round off two faces of the nut, 275 to 300 and 300 to 325. asin(12.5 / 20) is about
    // 39 degrees, hence 180 - 39 and 180 + 39, and their ends lie at x 109.39.
    ArcDeg(125, 287.5, 20, 141, 219);
    ArcDeg(125, 312.5, 20, 141, 219);
    Seg(109.39, 300, 130, 300);
    Seg(130, 260, 130, 340);
    Seg(130, 281, 160, 281);
    Seg(130, 319, 160, 319);
    Seg(130, 285, 160, 285);
    Seg(130, 315, 165, 315);
    Seg(155, 285, 155, 315);
    UseThin();
    Seg(81, 289, 105, 289);
    Seg(81, 311, 105, 311);
    Seg(130, 289, 155, 289);
    Seg(130, 311, 155, 311);
    Bezier7({160, 285, 165, 290, 164, 295, 162, 300, 163, 305, 167, 310, 165, 315});
    UseThick();
    Seg(114, 275, 114, 264);
    Seg(122, 275, 122, 264);
    ArcDeg(118, 264, 4, 0, 180);
    Seg(114, 325, 114, 342);
    Seg(122, 325, 122, 342);
    Seg(114, 338, 122, 338);
    Seg(114, 342, 122, 342);
    HatchBegin();
    // The plate's hole runs from 281 to 319 while the shank takes 285 to 315, so 4 units stay
    // blank on both sides.
    BoxFigure(130, 260, 160, 281);
    BoxFigure(130, 319, 160, 340);
    HatchEnd(HatchFalling, 8);
    // End view.
    UseThick();
    // The ring of radius 25 touches the flats at 275 and 325. The corners lie 25 / sin 60 = 28.87
    // from the centre, giving 273.87 and 216.13.
    Run({259.43, 275, 230.57, 275, 216.13, 300, 230.57, 325, 259.43, 325, 273.87, 300, 259.43, 275});
    Ring(245, 300, 25);
    Ring(245, 300, 15);
    UseThin();
    ArcDeg(245, 300, 11, 20, 265);
    UseThick();
    // The frame is left open from 233 to 237 at the bottom, where the pin's leg crosses it.
    Run({233, 340, 205, 340, 205, 260, 285, 260, 285, 340, 237, 340});
    Seg(245, 275, 247.78, 268.12);
    Seg(245, 275, 242.22, 268.12);
    ArcDeg(245, 267, 3, -22, 202);
    ArcDeg(245, 267, 7, -22, 202);
    Seg(250.49, 269.62, 249, 275);
    Seg(238.51, 269.62, 240.8, 275);
    Seg(245, 325, 255, 338);
    Seg(249, 325, 259, 338);
    Seg(255, 338, 259, 338);
    Seg(245, 325, 235, 342);
    Seg(241, 325, 231, 342);
    Seg(235, 342, 231, 342);
    UseCentre();
    Seg(75, 300, 165, 300);
    Seg(210, 300, 280, 300);
    Seg(245, 265, 245, 335);
}

// One slotted screw of picture 3: shank, thread end, thin roots, break.
void ScrewShank(double axis, double top, double bottom, double threadEnd) {
    // Starts with the thick pen but leaves the thin one selected, so a caller has to choose its
    // pen again before drawing the next head.
    UseThick();
    Seg(axis - 15, top, axis - 15, bottom);
    Seg(axis + 15, top, axis + 15, bottom);
    Seg(axis - 15, threadEnd, axis + 15, threadEnd);
    UseThin();
    Seg(axis - 11.5, threadEnd, axis - 11.5, bottom);
    Seg(axis + 11.5, threadEnd, axis + 11.5, bottom);
    // The break rises 2 left of the axis and sinks 2 right of it, and meets both sides of the
    // shank exactly at bottom.
    Bezier7({axis - 15, bottom, axis - 10, bottom - 2, axis - 5, bottom - 2, axis, bottom, axis + 5, bottom + 2,
             axis + 10, bottom + 2, axis + 15, bottom});
}

void SlottedScrews() {
    UseThick();
    Run({47.5, 370, 92.5, 370, 92.5, 388, 47.5, 388, 47.5, 370});
    ScrewShank(70, 388, 425, 405);
    UseThick();
    Run({125, 388, 110, 373, 170, 373, 155, 388});
    Seg(125, 388, 155, 388);
    ScrewShank(140, 388, 425, 405);
    UseThick();
    // 24 · sin 7 is 2.9, so the arc about y 463 ends at about 460, on the head's lower edge.
    ArcDeg(70, 463, 24, 7, 173);
    Seg(46, 460, 94, 460);
    ScrewShank(70, 460, 500, 475);
    UseThick();
    Run({125, 468, 110, 453, 170, 453, 155, 468});
    Seg(125, 468, 155, 468);
    // 60 · cos 60 is 30 and 60 · sin 60 is 51.96, so the arc ends at (110, 453) and (170, 453),
    // the upper corners of the head.
    ArcDeg(140, 504.96, 60, 60, 120);
    ScrewShank(140, 468, 500, 480);
    UseWide();
    Seg(70, 371, 70, 377.5);
    Seg(140, 374, 140, 380.5);
    Seg(70, 440, 70, 451);
    // The head's crown lies at 504.96 - 60 = 444.96; the slot starts 1.5 below it.
    Seg(140, 446.46, 140, 458.46);
    UseCentre();
    Seg(70, 365, 70, 430);
    Seg(140, 365, 140, 430);
    Seg(70, 442, 70, 505);
    Seg(140, 440, 140, 502);
}

void Washers() {
    UseThick();
    Run({195, 360, 202, 360, 202, 400, 195, 400, 195, 360});
    Seg(195, 370, 201, 370);
    Seg(195, 390, 201, 390);
    HatchBegin();
    BoxFigure(195, 360, 202, 370);
    BoxFigure(195, 390, 202, 400);
    HatchEnd(HatchFalling, 5);
    UseThick();
    Ring(245, 380, 20);
    Ring(245, 380, 10);
    UseCentre();
    Seg(185, 380, 210, 380);
    Seg(220, 380, 280, 380);
    Seg(245, 355, 245, 405);
    UseThick();
    Run({195, 420, 205, 410, 209, 414, 200.5, 422, 200.5, 448, 209, 456, 205, 460, 195, 450, 195, 420});
    Seg(195, 427, 200.5, 427);
    Seg(195, 443, 200.5, 443);
    HatchBegin();
    Loop({195, 427, 195, 420, 205, 410, 209, 414, 200.5, 422, 200.5, 427});
    Loop({195, 443, 195, 450, 205, 460, 209, 456, 200.5, 448, 200.5, 443});
    HatchEnd(HatchFalling, 5);
    UseThick();
    Run({225, 410, 275, 410, 275, 460, 225, 460, 225, 410});
    Seg(225, 414, 275, 414);
    Seg(225, 456, 275, 456);
    Ring(250, 435, 8);
    UseThin();
    Seg(228, 422, 272, 422);
    Seg(228, 448, 272, 448);
    UseCentre();
    Seg(185, 435, 210, 435);
    Seg(235, 435, 265, 435);
    Seg(250, 445, 250, 420);
    UseThick();
    Run({200, 485, 270, 485, 270, 498, 200, 489, 200, 485});
    // The lower edge falls 9 over 70 units. At x 220 that is 489 + 20 · 9 / 70 = 491.57 and at 250
    // it is 495.43; the hatch loops use the same points.
    Seg(220, 485, 220, 491.57);
    Seg(250, 485, 250, 495.43);
    HatchBegin();
    Loop({200, 485, 220, 485, 220, 491.57, 200, 489});
    Loop({250, 485, 270, 485, 270, 498, 250, 495.43});
    HatchEnd(HatchFalling, 5);
    UseCentre();
    Seg(235, 480, 235, 498);
}

struct SetScrew {
    double y;     // axis
    double left;  // x of the body's lower left corner
    double shoulder;
};

void SetScrews() {
    UseThick();
    // Flat, chamfered end.
    Seg(310, 370, 355, 370);
    Seg(355, 370, 355, 400);
    Seg(355, 400, 305, 400);
    Run({355, 370, 360, 375, 360, 395, 355, 400});
    UseThin();
    Seg(312, 373, 358.5, 373);
    Seg(306, 396.8, 358.2, 396.8);
    Bezier7({310, 370, 312, 373, 315, 380, 310, 385, 308, 390, 303, 396.8, 305, 400});
    UseCentre();
    Seg(298, 385, 370, 385);
    // The two remaining screws share body, thread and break, placed relative to y; just the ends
    // differ.
    for (double y : {430.0, 475.0}) {
        UseThick();
        Seg(305, y - 15, 350, y - 15);
        Seg(350, y - 15, 350, y + 15);
        Seg(350, y + 15, 300, y + 15);
        // y is an unchanged list value, so the exact comparison holds. The end shapes are in
        // absolute numbers, 415 to 445 for y 430 and 460 to 490 for 475. Another y in the list
        // would need its own numbers, and without a matching test it would get the second end.
        if (y == 430) {
            Run({350, 415, 355, 420, 355, 440, 350, 445});
            Run({355, 420, 370, 420, 370, 440, 355, 440});
        } else {
            Run({350, 460, 366, 472, 366, 478, 350, 490});
        }
        UseThin();
        Seg(307, y - 12, 353.5, y - 12);
        Seg(301, y + 11.8, 353.2, y + 11.8);
        Bezier7({305, y - 15, 307, y - 12, 310, y - 5, 305, y, 303, y + 5, 298, y + 11.8, 300, y + 15});
        UseCentre();
        Seg(293, y, 375, y);
    }
}

}  // namespace

void DrawJointPicturesPanel() {
    Select(ThinPen(DarkRed));
    Select(ColorBrush(White));
    // Rectangle fills with the white brush, so it has to come before the pictures.
    Rectangle(ScreenDC, DevX(30), Trunc(AnswerColumnTop), DevX(380), Trunc(ScreenHeight - 30 * ScaleY));
    // The five pictures are laid out in one common coordinate system, each with its own area, so a
    // single origin serves them.
    SetPictureOrigin(0, 0);
    ThreadedJoint();
    SplitPin();
    SlottedScrews();
    Washers();
    SetScrews();
    SelectTextColour(BrightBlueText);
    SelectTestFont(0, DevY(18), Times, Regular);
    PlaceLabel(323, 190, "Рис.1");
    PlaceLabel(323, 295, "Рис.2");
    PlaceLabel(80, 510, "Рис.3");
    PlaceLabel(220, 510, "Рис.4");
    PlaceLabel(320, 510, "Рис.5");
    ReleaseTestFont();
    // The captions are blue; black is set again for whatever text is drawn next.
    SelectTextColour(BlackText);
}
