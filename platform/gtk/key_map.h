// What a key press in a program window sends to the window: a character
// (WM_CHAR, code page 1251), a key (WM_KEYDOWN, a virtual key), or nothing,
// when the key belongs to the menu bar or means nothing to the programs.
// A function of the key value and the modifiers alone, so that it needs no
// display.
#pragma once

#include <gdk/gdk.h>

#include <cstddef>

#include "platform/win.h"

namespace gtkb {

struct KeyMessage {
    UINT message;  // WM_CHAR, WM_KEYDOWN, or 0: not the window's
    WPARAM wParam;
};

// A key of the map and what it sends (message 0: kept from the window).
struct KeyMapEntry {
    guint keyval;
    KeyMessage sends;
};

// The keys the map names, each once.  Printable keys not among them send
// their character; everything else is not the window's.
const KeyMapEntry* KeyMapEntries(size_t* count);

// What pressing `keyval` with the modifiers `state` sends.  Alt and Ctrl
// combinations belong to the menu bar.
KeyMessage KeyToMessage(guint keyval, guint state);

}  // namespace gtkb
