// Menu and dialog templates, written as data tables in resources/ and looked
// up by name (or by number, as MAKEINTRESOURCEA(n)) by LoadMenuA and
// DialogBoxParamA.  Both backends read the same tables: the GTK backend builds
// real menu bars and dialogs from them, the headless backend keeps their
// controls as state that a test script can answer.
#pragma once

#include "platform/win.h"

// One menu entry.  A popup holds the entries that follow it up to the matching
// MenuEnd.  Texts are UTF-8 and use '&' before the mnemonic letter.
enum MenuEntryKind { MenuItem, MenuPopup, MenuEnd, MenuSeparator };
struct MenuEntry {
    MenuEntryKind kind;
    const char* text;
    UINT id;      // command id of a MenuItem, 0 otherwise
    bool grayed;  // initial state
};
struct MenuTemplate {
    const char* name;  // "IDM_MENU"
    const MenuEntry* entries;
    int count;
};

// Dialog controls.  Coordinates are dialog units as in a resource script;
// the backends convert them (one horizontal unit is a quarter of the average
// character width, one vertical unit an eighth of the character height).
enum DialogControlKind {
    CtlPushButton,   // the one with isDefault answers ENTER
    CtlRadioButton,  // automatic; a control with group starts a new group
    CtlCheckBox,     // automatic check box
    CtlGroupBox,
    CtlStatic,  // left-aligned static text
    CtlStaticCentered,
    CtlEdit,
    CtlPicture,  // a bitmap resource by number (text holds its name)
};
struct DialogControl {
    DialogControlKind kind;
    const char* text;  // UTF-8
    int id;
    int x, y, width, height;
    bool group;      // starts a new radio group / tab group
    bool isDefault;  // default push button
};
struct DialogTemplate {
    int number;           // resource number (107, 122, 123, 106)
    const char* caption;  // UTF-8
    int x, y, width, height;
    const char* fontName;  // face of the dialog font, nullptr for the default
    int fontSize;          // points
    const DialogControl* controls;
    int count;
};

// A bitmap resource: RGB pixels (0xRRGGBB each), row by row.
struct BitmapResource {
    int number;
    int width, height;
    const uint32_t* pixels;
};

// The tables a program links (defined in resources/).  Each program defines
// these three registries with whatever templates it owns.
struct ResourceTable {
    const MenuTemplate* menus;
    int menuCount;
    const DialogTemplate* dialogs;
    int dialogCount;
    const BitmapResource* bitmaps;
    int bitmapCount;
};
// Set once by the program's resources before WinMain runs (a static
// initialiser in the program's resources file calls it).
void RegisterResources(const ResourceTable* table);
const MenuTemplate* FindMenuTemplate(LPCSTR name);
const DialogTemplate* FindDialogTemplate(LPCSTR name);
const BitmapResource* FindBitmapResource(int number);
