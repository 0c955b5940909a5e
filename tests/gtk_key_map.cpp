// What a key press in a GTK program window sends: every key of the window's
// map its own action (keypad Enter is ENTER, not TAB), printable keys their
// character in code page 1251, and modifier keys, keys without a meaning
// and Alt or Ctrl combinations nothing, left to GTK and the menu bar.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gtk/key_map.h"

namespace {

using gtkb::KeyMessage;
using gtkb::KeyToMessage;

struct KeyCase {
    const char* name;
    guint keyval;
    guint state;
    UINT message;   // 0: not the window's
    WPARAM wParam;  // 0 with message 0
};

constexpr guint kShift = GDK_SHIFT_MASK;
constexpr guint kNumLock = GDK_MOD2_MASK;

// The keys with a meaning of their own, as the programs read them.
const KeyCase kMapped[] = {
    {"Escape", GDK_KEY_Escape, 0, WM_CHAR, 27},
    {"Return", GDK_KEY_Return, 0, WM_CHAR, 13},
    {"KP_Enter", GDK_KEY_KP_Enter, 0, WM_CHAR, 13},
    {"ISO_Enter", GDK_KEY_ISO_Enter, 0, WM_CHAR, 13},
    {"Tab", GDK_KEY_Tab, 0, WM_CHAR, 9},
    {"KP_Tab", GDK_KEY_KP_Tab, 0, WM_CHAR, 9},
    {"ISO_Left_Tab", GDK_KEY_ISO_Left_Tab, 0, WM_CHAR, 9},
    {"BackSpace", GDK_KEY_BackSpace, 0, WM_CHAR, 8},
    {"Left", GDK_KEY_Left, 0, WM_KEYDOWN, VK_LEFT},
    {"Right", GDK_KEY_Right, 0, WM_KEYDOWN, VK_RIGHT},
    {"Up", GDK_KEY_Up, 0, WM_KEYDOWN, VK_UP},
    {"Down", GDK_KEY_Down, 0, WM_KEYDOWN, VK_DOWN},
    {"F1", GDK_KEY_F1, 0, WM_KEYDOWN, 0x70},
    {"F2", GDK_KEY_F2, 0, WM_KEYDOWN, 0x71},
    {"F3", GDK_KEY_F3, 0, WM_KEYDOWN, 0x72},
    {"F4", GDK_KEY_F4, 0, WM_KEYDOWN, 0x73},
    {"F5", GDK_KEY_F5, 0, WM_KEYDOWN, 0x74},
    {"F6", GDK_KEY_F6, 0, WM_KEYDOWN, 0x75},
    {"F7", GDK_KEY_F7, 0, WM_KEYDOWN, 0x76},
    {"F8", GDK_KEY_F8, 0, WM_KEYDOWN, 0x77},
    {"F9", GDK_KEY_F9, 0, WM_KEYDOWN, 0x78},
    {"F10 (the menu bar's)", GDK_KEY_F10, 0, 0, 0},
    {"F11", GDK_KEY_F11, 0, WM_KEYDOWN, 0x7A},
    {"F12", GDK_KEY_F12, 0, WM_KEYDOWN, 0x7B},
};

// The same keys as they come with Shift or Num Lock down, printable keys,
// and keys that are not the window's.
const KeyCase kOthers[] = {
    {"Shift+Tab", GDK_KEY_ISO_Left_Tab, kShift, WM_CHAR, 9},
    {"KP_Enter, Num Lock on", GDK_KEY_KP_Enter, kNumLock, WM_CHAR, 13},
    {"Return, Num Lock on", GDK_KEY_Return, kNumLock, WM_CHAR, 13},
    {"Escape, Num Lock on", GDK_KEY_Escape, kNumLock, WM_CHAR, 27},
    {"Shift+F1", GDK_KEY_F1, kShift, WM_KEYDOWN, 0x70},
    {"a", GDK_KEY_a, 0, WM_CHAR, 'a'},
    {"Shift+A", GDK_KEY_A, kShift, WM_CHAR, 'A'},
    {"space", GDK_KEY_space, 0, WM_CHAR, ' '},
    {"1", GDK_KEY_1, 0, WM_CHAR, '1'},
    {"KP_5, Num Lock on", GDK_KEY_KP_5, kNumLock, WM_CHAR, '5'},
    {"KP_Add", GDK_KEY_KP_Add, 0, WM_CHAR, '+'},
    {"Cyrillic zhe", GDK_KEY_Cyrillic_zhe, 0, WM_CHAR, 0xE6},
    {"Cyrillic ZHE", GDK_KEY_Cyrillic_ZHE, kShift, WM_CHAR, 0xC6},
    {"Cyrillic io", GDK_KEY_Cyrillic_io, 0, WM_CHAR, 0xB8},
    {"Shift_L", GDK_KEY_Shift_L, 0, 0, 0},
    {"Control_L", GDK_KEY_Control_L, 0, 0, 0},
    {"Alt_L", GDK_KEY_Alt_L, 0, 0, 0},
    {"Home", GDK_KEY_Home, 0, 0, 0},
    {"Page_Down", GDK_KEY_Page_Down, 0, 0, 0},
    {"Delete", GDK_KEY_Delete, 0, 0, 0},
    {"Insert", GDK_KEY_Insert, 0, 0, 0},
    {"F13", GDK_KEY_F13, 0, 0, 0},
    {"Menu", GDK_KEY_Menu, 0, 0, 0},
    {"Ctrl+a", GDK_KEY_a, GDK_CONTROL_MASK, 0, 0},
    {"Alt+a", GDK_KEY_a, GDK_MOD1_MASK, 0, 0},
    {"Alt+Return", GDK_KEY_Return, GDK_MOD1_MASK, 0, 0},
    {"Ctrl+KP_Enter", GDK_KEY_KP_Enter, GDK_CONTROL_MASK, 0, 0},
    {"Alt+Left", GDK_KEY_Left, GDK_MOD1_MASK, 0, 0},
    {"Ctrl+F1", GDK_KEY_F1, GDK_CONTROL_MASK, 0, 0},
    {"Ctrl+Alt+Escape", GDK_KEY_Escape, GDK_CONTROL_MASK | GDK_MOD1_MASK, 0, 0},
};

void ExpectSends(const KeyCase& c) {
    KeyMessage m = KeyToMessage(c.keyval, c.state);
    EXPECT_EQ(m.message, c.message) << c.name;
    EXPECT_EQ(m.wParam, c.wParam) << c.name;
}

TEST(GtkKeyMap, EveryMappedKeySendsItsAction) {
    for (const KeyCase& c : kMapped) ExpectSends(c);
}

TEST(GtkKeyMap, PrintableKeysSendTheirCharacterAndOthersAreNotTaken) {
    for (const KeyCase& c : kOthers) ExpectSends(c);
}

// Every key the window's map names is one of the keys above, with the same
// action: a key added to the map is added here too.
TEST(GtkKeyMap, TheMapNamesNoKeyLeftUnchecked) {
    size_t count = 0;
    const gtkb::KeyMapEntry* map = gtkb::KeyMapEntries(&count);
    std::vector<guint> seen;
    for (size_t i = 0; i < count; ++i) {
        const gtkb::KeyMapEntry& e = map[i];
        const KeyCase* expected = nullptr;
        for (const KeyCase& c : kMapped)
            if (c.keyval == e.keyval) expected = &c;
        if (!expected) {
            ADD_FAILURE() << "the map's key " << gdk_keyval_name(e.keyval) << " has no case";
            continue;
        }
        EXPECT_EQ(e.sends.message, expected->message) << expected->name;
        EXPECT_EQ(e.sends.wParam, expected->wParam) << expected->name;
        for (guint k : seen) EXPECT_NE(k, e.keyval) << expected->name << " is in the map twice";
        seen.push_back(e.keyval);
    }
    EXPECT_EQ(count, sizeof kMapped / sizeof kMapped[0]);
}

}  // namespace
