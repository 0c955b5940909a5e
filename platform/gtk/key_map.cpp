// The window's keys: one table of the keys with a meaning of their own, and
// the rule for the printable rest.
#include "platform/gtk/key_map.h"

namespace gtkb {
namespace {

constexpr KeyMessage Char(unsigned char c) { return {WM_CHAR, c}; }
constexpr KeyMessage Key(WPARAM vk) { return {WM_KEYDOWN, vk}; }
constexpr KeyMessage kNotOurs = {0, 0};

// clang-format off
const KeyMapEntry kKeyMap[] = {
    {GDK_KEY_Escape, Char(27)},
    {GDK_KEY_Return, Char(13)},
    {GDK_KEY_KP_Enter, Char(13)},
    {GDK_KEY_ISO_Enter, Char(13)},
    {GDK_KEY_Tab, Char(9)},
    {GDK_KEY_KP_Tab, Char(9)},
    {GDK_KEY_ISO_Left_Tab, Char(9)},  // Shift+Tab
    {GDK_KEY_BackSpace, Char(8)},
    {GDK_KEY_Left, Key(VK_LEFT)},
    {GDK_KEY_Right, Key(VK_RIGHT)},
    {GDK_KEY_Up, Key(VK_UP)},
    {GDK_KEY_Down, Key(VK_DOWN)},
    {GDK_KEY_F1, Key(VK_F1)},
    {GDK_KEY_F2, Key(VK_F1 + 1)},
    {GDK_KEY_F3, Key(VK_F1 + 2)},
    {GDK_KEY_F4, Key(VK_F1 + 3)},
    {GDK_KEY_F5, Key(VK_F1 + 4)},
    {GDK_KEY_F6, Key(VK_F1 + 5)},
    {GDK_KEY_F7, Key(VK_F1 + 6)},
    {GDK_KEY_F8, Key(VK_F1 + 7)},
    {GDK_KEY_F9, Key(VK_F1 + 8)},
    {GDK_KEY_F10, kNotOurs},  // opens the menu bar
    {GDK_KEY_F11, Key(VK_F1 + 10)},
    {GDK_KEY_F12, Key(VK_F1 + 11)},
};
// clang-format on

}  // namespace

const KeyMapEntry* KeyMapEntries(size_t* count) {
    *count = sizeof kKeyMap / sizeof kKeyMap[0];
    return kKeyMap;
}

KeyMessage KeyToMessage(guint keyval, guint state) {
    if (state & (GDK_MOD1_MASK | GDK_CONTROL_MASK)) return kNotOurs;
    for (const KeyMapEntry& e : kKeyMap)
        if (e.keyval == keyval) return e.sends;
    gunichar u = gdk_keyval_to_unicode(keyval);
    if (u == 0 || g_unichar_iscntrl(u)) return kNotOurs;
    char utf8[8] = {0};
    g_unichar_to_utf8(u, utf8);
    const char* p = utf8;
    return Char(Utf8ToCp1251(&p));
}

}  // namespace gtkb
