// SPDX-License-Identifier: MIT
// Identifiers of the resources the Windows program carries.
#pragma once

// The icon group keeps its name "MAINICON"; the others are numbered.
#define IDB_PYRAMID 101
#define IDI_DOOR 102
