// Morlin's resources: the menu "IDM_MENU", the information dialogs 107, 122
// and 123 and bitmap 119 (the compasses of the about box).
#include "platform/resource.h"

// Holds one program's menu, dialogs and bitmap as constant tables and hands them to the platform
// during static initialisation, before WinMain runs. Each control or entry array is wrapped by a
// template that carries its length, and the templates are gathered in one resource table. The
// bitmap comes from a function that builds its picture on first call, so the initialisation order
// between source files does not matter.
const BitmapResource* CompassesBitmap();

namespace {

// clang-format off
const MenuEntry MainMenuEntries[] = {
    {MenuPopup, "ФАЙЛ", 0, false},
    {MenuSeparator, nullptr, 0, false},
    {MenuItem, "Закончить", 108, false},
    {MenuEnd, nullptr, 0, false},
    {MenuPopup, "ИЛЛЮСТРАЦИИ", 0, false},
    {MenuItem, "Оглавление", 40002, false},
    {MenuEnd, nullptr, 0, false},
    {MenuPopup, "ТЕКСТ", 0, false},
    {MenuItem, "Текст", 40009, false},
    {MenuEnd, nullptr, 0, false},
    {MenuPopup, "СПРАВКА", 0, false},
    {MenuItem, "О  программе", 40006, false},
    {MenuItem, "К сведению", 40007, false},
    {MenuItem, "Каким образом", 40012, false},
    {MenuEnd, nullptr, 0, false},
};
// clang-format on

const MenuTemplate Menus[] = {
    {"IDM_MENU", MainMenuEntries, static_cast<int>(sizeof MainMenuEntries / sizeof MainMenuEntries[0])},
};

// Shared by the texts and the picture, which therefore cannot be told apart by id; in these
// dialogs the OK button alone has an id of its own.
constexpr int NoId = -1;

// About the collection.
const DialogControl AboutControls[] = {
    {CtlPushButton, "OK", IDOK, 20, 77, 40, 14, true, true},
    {CtlPicture, "119", NoId, 5, 5, 22, 37, false, false},
    {CtlStatic, "Начертательная геометрия: учебный курс", NoId, 36, 20, 193, 11, false, false},
    {CtlStatic, "Версия 6.6", NoId, 187, 70, 41, 9, false, false},
    {CtlStatic, "Верхнеозёрский политехнический институт", NoId, 43, 3, 175, 13, false, false},
    {CtlStatic, "Н. Ветлугин, С. Орешкина", NoId, 84, 41, 90, 11, false, false},
    {CtlStaticCentered, "сборник динамических иллюстраций", NoId, 82, 64, 85, 15, false, false},
    {CtlStaticCentered, "------------------------------", NoId, 95, 52, 65, 9, false, false},
    {CtlStaticCentered, "Верхнеозёрск   2006", NoId, 81, 93, 94, 9, false, false},
};

// The program is free; voluntary payments go to the developer.  The payment
// details are placeholders to be filled in by whoever distributes it.
const DialogControl NoticeControls[] = {
    {CtlPushButton, "OK", IDOK, 194, 143, 50, 14, true, true},
    {CtlStatic, "Программа распространяется бесплатно.", NoId, 13, 13, 230, 8, false, false},
    {CtlStatic, "Если Вы желаете поддержать разработчика, Вы можете перечислить", NoId, 13, 30, 230, 8, false, false},
    {CtlStatic, "установленную по Вашему усмотрению сумму в рублях.", NoId, 13, 41, 230, 8, false, false},
    {CtlStatic, "Банк:      (наименование банка получателя)", NoId, 13, 55, 230, 8, false, false},
    {CtlStatic, "Корр. счёт:      00000000000000000000", NoId, 13, 67, 230, 8, false, false},
    {CtlStatic, "БИК:      000000000", NoId, 13, 79, 230, 8, false, false},
    {CtlStatic, "ОКПО:      00000000", NoId, 13, 91, 230, 8, false, false},
    {CtlStatic, "ИНН:      0000000000", NoId, 13, 102, 230, 8, false, false},
    {CtlStatic, "Счёт получателя:      00000000000000000000", NoId, 13, 114, 230, 8, false, false},
    {CtlStatic, "Получатель:      (фамилия, имя и отчество разработчика)", NoId, 13, 126, 230, 8, false, false},
};

// How to operate the program (the texts keep their original wording).
// clang-format off
const DialogControl HowToControls[] = {
    {CtlPushButton, "OK", IDOK, 240, 49, 50, 14, true, true},
    {CtlStatic, "Используйте левую кнопку мыши, а также ENTER и ESC.", NoId, 4, 9, 204, 13, false, false},
    {CtlStatic, "Разрешение   800 × 600,  1024  × 768,    1152 × 864,   1280 × 960,  1280 × 1024", NoId, 4, 28,
     276, 13, false, false},
};
// clang-format on

#define COUNT(a) static_cast<int>(sizeof(a) / sizeof((a)[0]))

// Sizes and positions are in dialog units, and a control has to fit its dialog: in 123 the OK
// button ends at 240 + 50 = 290 of 296 across and 49 + 14 = 63 of 73 down. COUNT follows the
// arrays, so a control added to one needs no other change here.
const DialogTemplate Dialogs[] = {
    {107, "О программе", 22, 17, 243, 111, "System", 8, AboutControls, COUNT(AboutControls)},
    {122, "К сведению", 0, 0, 253, 162, "Times New Roman", 14, NoticeControls, COUNT(NoticeControls)},
    {123, "Каким образом", 0, 0, 296, 73, "MS Sans Serif", 8, HowToControls, COUNT(HowToControls)},
};

// Filled at start-up, because its entry comes from a function call. The length is repeated as the
// last number of Table, so change both together.
BitmapResource Bitmaps[1];
ResourceTable Table;

struct Registrar {
    Registrar() {
        // Copies the number, the size and the pixel pointer, not the pixels; these stay in the
        // function's static picture, which lasts for the whole run.
        Bitmaps[0] = *CompassesBitmap();
        Table = ResourceTable{Menus, COUNT(Menus), Dialogs, COUNT(Dialogs), Bitmaps, 1};
        // Comes last, so that the table is complete when its address is passed on.
        RegisterResources(&Table);
    }
};
// Defining this object is what runs the registration; nothing else refers to it.
const Registrar registrar;

}  // namespace
