// Between the parts of the GTK backend.
#pragma once

#include <gtk/gtk.h>

#include <string>

#include "platform/common/backend.h"

namespace gtkb {

// A resource text with '&' mnemonics in GTK's '_' form.
std::string Mnemonic(const char* text);

// The top-level GtkWindow of a program window, or nullptr.
GtkWindow* NativeWindowOf(HWND hwnd);

// Runs a modal dialog (gtk_dialog.cpp).
void RunDialog(plat::DialogState* dialog);
void SyncDialogControl(plat::DialogState* dialog, int index);

}  // namespace gtkb
