// The fonts by name: the three faces and four styles that SelectFont and
// every word that prints in a font of its own take (LabelFont, Labels,
// TurnedLabel, PrintAtPagePlace, the page descriptions),
// so that a call reads as its sentence does: "the labels in italic Times of
// height 20" is Labels(20, Times, Italic, {...}).  The numbers beside the
// names are those of the original layout, which a reader of it finds in
// every font call; a face or style by number does not compile.
#pragma once

enum FontFace : unsigned char {
    Times = 0,   // Times New Roman
    Symbol = 1,  // the Symbol face: Greek letters and signs
    Arial = 2,
};

enum FontStyle : unsigned char {
    Regular = 0,     // upright, normal weight
    Bold = 1,        // upright, bold
    BoldItalic = 2,  // italic, bold
    Italic = 3,      // italic, normal weight
};
