#include "hallor/picture.h"
void DrawThreadViewItem(short state, short place) { DrawPlaceBox(state, place); }
void DrawFastenerItem(short state, short place) { DrawPlaceBox(state, place); }
void DrawFittingItem(short state, short place) { DrawPlaceBox(state, place); }
void DrawFixingItem(short state, short place) { DrawPlaceBox(state, place); }
void DrawKeyJointItem(short state, short place) { DrawPlaceBox(state, place); }
