// The palette by name: every pen and brush that MakeDrawingTools makes (and
// the few slots that drawings fill with objects of their own) has the name
// the drawings give it, so that a line of code reads as its sentence does:
// "ThinPen 9, the dots at 3 and 4" is d.Dots(ThinPen(Red), ColorBrush(Red), {3, 4}).
//
//   ThinPen(k), ThickPen(k), ColorBrush(k)   the sixteen base colours k (Colour:
//                                            Black, DarkRed ... Violet)
//                                            (1-px pens, 2-px pens (3 px for
//                                            k = 1), solid brushes)
//   DashedPen(k), DottedPen(k), DashDotPen(k), DashDotDotPen(k), WidePen(k)
//                                            the patterned and 3-px pens of
//                                            the base colours that have them
//   PlaneQuadPen, GridBrush, AnswerBandBrush ...
//                                            the pens and brushes of the
//                                            further colours, named below
//
// A drawing that gives a pen a role names it as an alias of these:
//
//   constexpr Pen RayPen = ThinPen(Red);
//
// Selecting follows the drawing interface's rule: a pen or brush stays
// selected until another is, and selecting an empty slot (NoPen, NoBrush,
// EmptyPen) leaves the one selected before in place.  A name stands for a
// slot of GdiSlots; the base-colour families resolve through the program's
// bases (Hallor keeps its palette at slot numbers of its own).
#pragma once

#include "kit/globals.h"

class Pen {
public:
    // A palette slot by number: for the kit's own palette table and for a
    // program's table of its own (Hallor's), nowhere else.
    static constexpr Pen AtSlot(int slot) { return Pen(Fixed, slot); }
    static constexpr Pen Thin(int k) { return Pen(ThinFamily, k); }
    static constexpr Pen Thick(int k) { return Pen(ThickFamily, k); }

    // The slot number in GdiSlots, and its handle.  A pen is no number: code
    // that needs the slot asks for it.
    int Slot() const {
        return family_ == ThinFamily ? ThinPenBase + k_ : family_ == ThickFamily ? ThickPenBase + k_ : k_;
    }
    HANDLE& Handle() const { return GdiSlots[Slot()]; }

    // The name as one number that a constant table of numbers can hold (a
    // card's strokes); SlotOfPaletteCode turns it into the slot.
    constexpr int Code() const { return family_ == ThinFamily ? 1000 + k_ : family_ == ThickFamily ? 2000 + k_ : k_; }

    constexpr bool operator==(const Pen& o) const { return family_ == o.family_ && k_ == o.k_; }
    constexpr bool operator!=(const Pen& o) const { return !(*this == o); }

private:
    enum Family : unsigned char { Fixed, ThinFamily, ThickFamily };
    constexpr Pen(Family family, int k) : family_(family), k_(static_cast<short>(k)) {}
    Family family_;
    short k_;
};

class Brush {
public:
    static constexpr Brush AtSlot(int slot) { return Brush(false, slot); }
    static constexpr Brush Color(int k) { return Brush(true, k); }

    int Slot() const { return colour_ ? ColorBrushBase + k_ : k_; }
    HANDLE& Handle() const { return GdiSlots[Slot()]; }

    constexpr int Code() const { return colour_ ? 3000 + k_ : k_; }

    constexpr bool operator==(const Brush& o) const { return colour_ == o.colour_ && k_ == o.k_; }
    constexpr bool operator!=(const Brush& o) const { return !(*this == o); }

private:
    constexpr Brush(bool colour, int k) : colour_(colour), k_(static_cast<short>(k)) {}
    bool colour_;
    short k_;
};

// Selects the pen or brush into ScreenDC; an empty slot selects nothing.
void Select(Pen pen);
void Select(Brush brush);
// How many screen columns wide the pen draws (MakeDrawingTools' palette).
int PenScreenWidth(Pen pen);
// The slot of a pen's or brush's Code().
int SlotOfPaletteCode(int code);

// ------------------------------------------------------------ base colours
// The sixteen base colours by name; the number beside each is the one the
// course's drawings give it (pen 181 + k, thick pen 201 + k, brush 71 + k in
// Morlin's palette).  A pen or brush of a base colour is asked for by name
// (ThinPen(Red)); a number does not compile.
enum Colour : unsigned char {
    Black = 0,
    DarkRed = 1,
    DarkGreen = 2,
    Olive = 3,
    DarkBlue = 4,
    Purple = 5,
    Teal = 6,
    Grey = 7,
    LightGrey = 8,
    Red = 9,
    Green = 10,
    Yellow = 11,
    Blue = 12,
    Magenta = 13,
    White = 14,
    Violet = 15,
};
// 1-px pens, 2-px pens (3 px for DarkRed), solid brushes.
constexpr Pen ThinPen(Colour k) { return Pen::Thin(k); }
constexpr Pen ThickPen(Colour k) { return Pen::Thick(k); }
constexpr Brush ColorBrush(Colour k) { return Brush::Color(k); }

namespace palette_detail {
// Refuses, at compile time, a base colour that has no pen of the family.
inline Pen NoSuchPen() { return Pen::AtSlot(0); }
constexpr Pen Patterned(int k, int k0, int s0, int k1, int s1, int k2 = -1, int s2 = 0, int k3 = -1, int s3 = 0,
                        int k4 = -1, int s4 = 0, int k5 = -1, int s5 = 0) {
    return k == k0   ? Pen::AtSlot(s0)
           : k == k1 ? Pen::AtSlot(s1)
           : k == k2 ? Pen::AtSlot(s2)
           : k == k3 ? Pen::AtSlot(s3)
           : k == k4 ? Pen::AtSlot(s4)
           : k == k5 ? Pen::AtSlot(s5)
                     : NoSuchPen();
}
}  // namespace palette_detail

// 1-px dashed pens: black, olive, purple, teal, red, blue.
constexpr Pen DashedPen(Colour k) {
    return palette_detail::Patterned(k, 0, 222, 3, 160, 5, 229, 6, 228, 9, 223, 12, 220);
}
// 1-px dotted pens: black, dark green, red, blue.
constexpr Pen DottedPen(Colour k) { return palette_detail::Patterned(k, 0, 224, 2, 227, 9, 218, 12, 217); }
// 1-px dash-dot pens: black, red, blue.
constexpr Pen DashDotPen(Colour k) { return palette_detail::Patterned(k, 0, 219, 9, 225, 12, 226); }
// The 1-px dash-dot-dot pen: black only.
constexpr Pen DashDotDotPen(Colour k) { return palette_detail::Patterned(k, 0, 161, -1, 0); }
// 3-px solid pens: black, dark blue, red, blue, violet.
constexpr Pen WidePen(Colour k) { return palette_detail::Patterned(k, 0, 162, 4, 145, 9, 163, 12, 164, 15, 165); }

// ---------------------------------------------- pens of the further colours
constexpr Pen HoverBevelPen = Pen::AtSlot(121);       // 4 px (210, 130, 130): a hovered card's bevel
constexpr Pen BevelPen = Pen::AtSlot(122);            // 4 px (115, 115, 115): a card's bevel
constexpr Pen HoverBevelEdgePen = Pen::AtSlot(123);   // 1 px (230, 160, 160)
constexpr Pen BevelEdgePen = Pen::AtSlot(124);        // 1 px (200, 200, 220)
constexpr Pen GridPen = Pen::AtSlot(125);             // 1 px (225, 240, 255): the grid's background
constexpr Pen PlaneQuadPen = Pen::AtSlot(126);        // 2 px (250, 220, 210): the answer band
constexpr Pen ThickCreamPen = Pen::AtSlot(127);       // 2 px (250, 240, 200)
constexpr Pen TanPen = Pen::AtSlot(128);              // 1 px (230, 210, 180)
constexpr Pen KhakiPen = Pen::AtSlot(129);            // 1 px (230, 230, 170)
constexpr Pen PaleGreenPen = Pen::AtSlot(130);        // 1 px (235, 245, 225)
constexpr Pen EmeraldPen = Pen::AtSlot(131);          // 1 px (20, 180, 60)
constexpr Pen PaleKhakiPen = Pen::AtSlot(132);        // 1 px (232, 233, 175)
constexpr Pen PaleCreamPen = Pen::AtSlot(133);        // 1 px (255, 245, 205)
constexpr Pen FaintCyanPen = Pen::AtSlot(135);        // 1 px (247, 255, 255)
constexpr Pen MistPen = Pen::AtSlot(136);             // 1 px (243, 243, 251)
constexpr Pen WideGridPen = Pen::AtSlot(137);         // 4 px (225, 240, 255): the grid's background
constexpr Pen WideLightGreyPen = Pen::AtSlot(138);    // 4 px (230, 230, 230)
constexpr Pen PaleLavenderPen = Pen::AtSlot(139);     // 1 px (235, 235, 255)
constexpr Pen DashedEmeraldPen = Pen::AtSlot(140);    // 1 px dashed (20, 180, 60)
constexpr Pen EmptyPen = Pen::AtSlot(146);            // empty: selecting it keeps the pen before
constexpr Pen ThickEmeraldPen = Pen::AtSlot(151);     // 2 px (20, 180, 60)
constexpr Pen PinkPen = Pen::AtSlot(152);             // 1 px (255, 200, 200)
constexpr Pen PeriwinklePen = Pen::AtSlot(153);       // 1 px (200, 200, 255)
constexpr Pen WideMidBluePen = Pen::AtSlot(155);      // 3 px (0, 0, 200)
constexpr Pen AnswerBandPen = Pen::AtSlot(156);       // 1 px (215, 215, 125): the answer band's colour
constexpr Pen MidGreyPen = Pen::AtSlot(166);          // 1 px (180, 180, 180)
constexpr Pen RosePen = Pen::AtSlot(167);             // 1 px (250, 175, 175)
constexpr Pen CornflowerPen = Pen::AtSlot(168);       // 1 px (175, 175, 250)
constexpr Pen DashedCyanPen = Pen::AtSlot(197);       // 1 px dashed (0, 175, 195)
constexpr Pen ThickCrimsonPen = Pen::AtSlot(221);     // 2 px (210, 25, 25)
constexpr Pen SpareWhitePen = Pen::AtSlot(231);       // 1 px white
constexpr Pen SpareThickWhitePen = Pen::AtSlot(233);  // 2 px white
// Slots that hold no palette object: the pens a drawing creates for one
// call and deletes (TemporaryPen, SecondTemporaryPen), and the device
// context's own black pen, kept from start-up on.
constexpr Pen SecondTemporaryPen = Pen::AtSlot(234);
constexpr Pen DefaultPen = Pen::AtSlot(235);
constexpr Pen TemporaryPen = Pen::AtSlot(236);
// Slot 0 is never filled: "no pen", the one selected stays.
constexpr Pen NoPen = Pen::AtSlot(0);

// -------------------------------------------- brushes of the further colours
constexpr Brush TemporaryBrush = Brush::AtSlot(10);      // a brush a drawing makes for one call
constexpr Brush FaintBlueBrush = Brush::AtSlot(14);      // (250, 250, 255)
constexpr Brush GridBrush = Brush::AtSlot(15);           // (225, 240, 255): the grid's background
constexpr Brush PlaneQuadBrush = Brush::AtSlot(16);      // (250, 220, 210): pale planes
constexpr Brush CreamBrush = Brush::AtSlot(17);          // (250, 240, 200)
constexpr Brush TanBrush = Brush::AtSlot(18);            // (230, 210, 180)
constexpr Brush KhakiBrush = Brush::AtSlot(19);          // (230, 230, 170)
constexpr Brush PaleGreenBrush = Brush::AtSlot(20);      // (235, 245, 225)
constexpr Brush SecondCreamBrush = Brush::AtSlot(22);    // (250, 240, 200), as CreamBrush
constexpr Brush BoxTopBrush = Brush::AtSlot(23);         // (245, 240, 200): a box's top face
constexpr Brush BoxSideBrush = Brush::AtSlot(24);        // (235, 205, 195): a box's side face
constexpr Brush BoxFrontBrush = Brush::AtSlot(25);       // (247, 255, 255): a box's front face
constexpr Brush MistBrush = Brush::AtSlot(26);           // (243, 243, 251)
constexpr Brush LavenderGreyBrush = Brush::AtSlot(27);   // (230, 230, 238)
constexpr Brush PaleLavenderBrush = Brush::AtSlot(28);   // (235, 235, 255)
constexpr Brush ButtonBrush = Brush::AtSlot(29);         // (220, 220, 240): hint and start buttons
constexpr Brush FaintLavenderBrush = Brush::AtSlot(30);  // (245, 245, 253)
constexpr Brush BlushBrush = Brush::AtSlot(31);          // (255, 240, 255)
constexpr Brush DoneButtonBrush = Brush::AtSlot(32);     // (243, 251, 251): the done button
constexpr Brush HighlightBrush = Brush::AtSlot(36);      // (255, 255, 160): a highlighted answer cell
constexpr Brush AnswerBandBrush = Brush::AtSlot(46);     // (215, 215, 125): the exercise answer band
constexpr Brush LimeBrush = Brush::AtSlot(47);           // (220, 245, 155)
constexpr Brush FaintPinkBrush = Brush::AtSlot(48);      // (255, 248, 255)
constexpr Brush FaintGreyBrush = Brush::AtSlot(49);      // (250, 250, 250)
constexpr Brush PaleGreyBrush = Brush::AtSlot(50);       // (240, 240, 240)
constexpr Brush SilverBrush = Brush::AtSlot(51);         // (210, 210, 210)
constexpr Brush PinkBrush = Brush::AtSlot(52);           // (255, 200, 200)
constexpr Brush PeriwinkleBrush = Brush::AtSlot(53);     // (200, 200, 255)
constexpr Brush MidGreyBrush = Brush::AtSlot(54);        // (180, 180, 180)
constexpr Brush RoseBrush = Brush::AtSlot(55);           // (250, 175, 175)
constexpr Brush CornflowerBrush = Brush::AtSlot(56);     // (175, 175, 250)
constexpr Brush CharcoalBrush = Brush::AtSlot(57);       // (70, 70, 70)
constexpr Brush DustyRoseBrush = Brush::AtSlot(58);      // (220, 160, 160)
constexpr Brush CoralBrush = Brush::AtSlot(59);          // (250, 100, 100)
constexpr Brush RoyalBlueBrush = Brush::AtSlot(60);      // (100, 100, 240)
// Slot 0 is never filled: "no brush", the one selected stays.
constexpr Brush NoBrush = Brush::AtSlot(0);

// ------------------------------------------------------------ fill colours
// A colour a face or a shade is filled in by a brush (and pen) made for the
// one call that fills it (FilledFaces, View::FilledFace), by its red, green and blue channels, each 0 to
// 255: the greys of a solid's faces, lighter as a face turns to the light.
class FillColour {
public:
    constexpr FillColour(int r, int g, int b) : rgb_(RGB(r, g, b)) {}
    // The platform's colour: for the kit's drawing words.
    constexpr COLORREF Platform() const { return rgb_; }

private:
    COLORREF rgb_;
};

// ------------------------------------------------------------ face shades
// The colours a solid's faces are shaded from, and a face's shade of one:
// each channel times the share of light the face turns to the viewer (1 the
// brightest), its fraction dropped; a face is filled in its shade by
// FilledFaces.
constexpr COLORREF CornsilkFace = RGB(255, 245, 205);
constexpr COLORREF CreamFace = RGB(250, 240, 200);
constexpr FillColour Shade(COLORREF base, double light) {
    return FillColour(static_cast<int>((base & 0xff) * light), static_cast<int>(((base >> 8) & 0xff) * light),
                      static_cast<int>(((base >> 16) & 0xff) * light));
}

// ------------------------------------------------------------------ tints
// A colour off the palette, given by its red, green and blue components,
// each 0 to 255, for shaded discs (View::ShadedDisc): a ball lit in a light
// of its own.
struct Tint {
    int r, g, b;
};

// ------------------------------------------------------------ text colours
// The colours texts are written in (pages, labels, panels), by the words the
// constructions give them; selected with SelectTextColour.  A text colour is
// its red, green and blue as one number, 0x00BBGGRR (RGB(r, g, b) makes one
// of components 0 to 255).
using TextColour = COLORREF;
constexpr TextColour BlackText = 0;
constexpr TextColour RedText = 255;                   // red (255, 0, 0)
constexpr TextColour DeepRedText = 150;               // (150, 0, 0)
constexpr TextColour CrimsonText = 200;               // (200, 0, 0): remarks
constexpr TextColour DarkRedText = 1315960;           // dark red (120, 20, 20): emphasis
constexpr TextColour BlueText = 0xff0000;             // blue (0, 0, 255), 16711680
constexpr TextColour DeepBlueText = 0xc80000;         // (0, 0, 200), 13107200
constexpr TextColour NavyText = 0xbe0000;             // (0, 0, 190), 12451840: headings
constexpr TextColour VioletText = 13107280;           // violet (80, 0, 200)
constexpr TextColour MagentaText = 0xff00ff;          // magenta (255, 0, 255), 16711935
constexpr TextColour GreenText = 30720;               // (0, 120, 0)
constexpr TextColour DarkGreyText = 7895160;          // (120, 120, 120)
constexpr TextColour GreyText = 9211020;              // grey (140, 140, 140): a page's lines set back
constexpr TextColour MidGreyText = 9868950;           // (150, 150, 150)
constexpr TextColour SilverText = 11842740;           // (180, 180, 180)
constexpr TextColour PaleGreyText = 13158600;         // (200, 200, 200)
constexpr TextColour WhiteText = 0xffffff;            // white: a text written again in it is erased
constexpr TextColour MaroonText = 128;                // (128, 0, 0)
constexpr TextColour ScarletText = 3289855;           // (255, 50, 50)
constexpr TextColour NightBlueText = 1310720;         // (0, 0, 20)
constexpr TextColour MidnightBlueText = 7864320;      // (0, 0, 120)
constexpr TextColour DeepMidnightBlueText = 8060928;  // (0, 0, 123)
constexpr TextColour DeepNavyText = 8388608;          // (0, 0, 128)
constexpr TextColour BrightBlueText = 15728640;       // (0, 0, 240)
constexpr TextColour SlateBlueText = 13120050;        // (50, 50, 200)
constexpr TextColour AzureText = 16727040;            // (0, 60, 255)
constexpr TextColour VioletBlueText = 16711830;       // (150, 0, 255)
constexpr TextColour OrchidText = 12477620;           // orchid (180, 100, 190)
constexpr TextColour SalmonText = 0x7878d2;           // salmon (210, 120, 120)
constexpr TextColour PurpleText = 0x800080;           // purple (128, 0, 128), 8388736
constexpr TextColour CarmineText = 180;               // (180, 0, 0)
constexpr TextColour WineText = 3276950;              // (150, 0, 50)
constexpr TextColour BurgundyText = 0x14006e;         // (110, 0, 20), 1310830
constexpr TextColour OrangeRedText = 670920;          // (200, 60, 10)
constexpr TextColour DeepVioletText = 10485860;       // (100, 0, 160): a theorem's heading
constexpr TextColour FirebrickText = 160;             // (160, 0, 0): a remark
constexpr TextColour DarkNavyText = 0x640000;         // (0, 0, 100)
constexpr TextColour BloodRedText = 140;              // (140, 0, 0): a heading
constexpr TextColour PlumText = 6566555;              // plum (155, 50, 100)
constexpr TextColour PaleMintText = 16056565;         // (245, 255, 244): a page faded out
constexpr TextColour DustyRoseText = 0x8080c8;        // (200, 128, 128), 8421576: an afterword
constexpr TextColour MulberryText = 7874740;          // (180, 40, 120)
constexpr TextColour CeruleanText = 12823040;         // (0, 170, 195)
constexpr TextColour LightBlueText = 16737380;        // (100, 100, 255)

// Selects the colour texts are written in (it stays selected).
void SelectTextColour(TextColour colour);
