// Hallor's menu "MORLINMENU", its settings dialog 106 and bitmap 119 (the
// compasses of its window icon).
#include "platform/resource.h"

const BitmapResource* CompassesBitmap();

namespace {

const MenuEntry HallorMenuEntries[] = {
    {MenuPopup, "ВЫХОД", 0, false},
    {MenuSeparator, nullptr, 0, false},
    {MenuSeparator, nullptr, 0, false},
    {MenuItem, "&Закончить", 108, false},
    {MenuEnd, nullptr, 0, false},
    {MenuPopup, "НАСТРОЙКА", 0, false},
    {MenuItem, "Рандомизация", 40005, false},
    {MenuItem, "Стиль  тестирования", 40006, false},
    {MenuEnd, nullptr, 0, false},
    {MenuPopup, "ВИД", 0, false},
    {MenuItem, "Авто", 40013, false},
    {MenuItem, "Масштаб", 40016, false},
    {MenuEnd, nullptr, 0, false},
    {MenuPopup, "СПРАВКА", 0, false},
    {MenuItem, "О программе", 40010, false},
    {MenuItem, "Общие сведения", 40011, false},
    {MenuEnd, nullptr, 0, false},
};

const MenuTemplate HallorMenus[] = {
    {"MORLINMENU", HallorMenuEntries, sizeof HallorMenuEntries / sizeof HallorMenuEntries[0]},
};

// The controls in template order: the four style buttons form one radio
// group (it starts at the static "минут"), the two difficulty buttons
// another (it starts at the group box "Таймер").
const DialogControl SettingsControls[] = {
    {CtlPushButton, "OK", 1, 7, 170, 40, 14, true, true},
    {CtlPushButton, "Отмена", 2, 101, 170, 40, 14, false, false},
    {CtlPushButton, "Умолчание", 1020, 54, 170, 40, 14, false, false},
    {CtlStatic, "минут", -1, 135, 32, 24, 8, true, false},
    {CtlGroupBox, "Стиль", -1, 13, 14, 86, 88, false, false},
    {CtlRadioButton, "по  умолчанию", 1002, 25, 31, 63, 10, false, false},
    {CtlRadioButton, "пошаговый", 1003, 25, 49, 54, 10, false, false},
    {CtlRadioButton, "просмотра", 1004, 25, 67, 53, 10, false, false},
    {CtlRadioButton, "ручной", 1005, 25, 85, 39, 10, false, false},
    {CtlGroupBox, "Уровень сложности", -1, 13, 114, 87, 45, false, false},
    {CtlGroupBox, "Таймер", -1, 114, 14, 94, 64, true, false},
    {CtlCheckBox, "показания  таймера учитывать  в  оценке", 1014, 121, 46, 83, 24, false, false},
    {CtlRadioButton, "повышенный", 1012, 21, 128, 60, 10, false, false},
    {CtlRadioButton, "нормальный", 1007, 21, 142, 59, 10, false, false},
    {CtlEdit, "", 1000, 121, 30, 12, 12, false, false},
};

// The settings dialog has a caption, so that it has a title bar and the
// examiner can move it off the page it covers.
// clang-format off
const DialogTemplate HallorDialogs[] = {
    {106, "Стиль тестирования", 0, 0, 223, 192, "MS Arial", 10, SettingsControls,
     sizeof SettingsControls / sizeof SettingsControls[0]},
};
// clang-format on

BitmapResource HallorBitmaps[1];
ResourceTable HallorResources;

[[maybe_unused]] const bool HallorResourcesRegistered = [] {
    HallorBitmaps[0] = *CompassesBitmap();
    HallorResources = ResourceTable{HallorMenus, 1, HallorDialogs, 1, HallorBitmaps, 1};
    RegisterResources(&HallorResources);
    return true;
}();

}  // namespace
