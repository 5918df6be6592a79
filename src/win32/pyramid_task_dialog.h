// SPDX-License-Identifier: MIT
// The dialog «Pyramide aus zwei Angaben» from the resource template, over shell::TaskDialogModel.
#pragma once

#include "shell/quantity_texts.h"

#include <windows.h>

namespace win32 {

// Shows the dialog modal over `owner` with `unit` chosen, and returns when it is closed.
// Nothing done in it reaches the window that owns it.
void RunPyramidTaskDialog(HWND owner, shell::LengthUnit unit);

} // namespace win32
