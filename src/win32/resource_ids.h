// SPDX-License-Identifier: MIT
// Identifiers of the resources the Windows program carries.
#pragma once

// The icon group keeps its name "MAINICON"; the others are numbered.
#define IDB_PYRAMID 101
#define IDI_DOOR 102

// The dialog «Pyramide aus zwei Angaben» and its controls. Each row's label, choice and field
// follow one another; the check boxes of «Gesucht» take one id per quantity, in its order.
#define IDD_TASK_DIALOG 200
#define IDC_TASK_LABEL1 201
#define IDC_TASK_CHOICE1 202
#define IDC_TASK_VALUE1 203
#define IDC_TASK_LABEL2 204
#define IDC_TASK_CHOICE2 205
#define IDC_TASK_VALUE2 206
#define IDC_TASK_UNIT_LABEL 207
#define IDC_TASK_UNIT 208
#define IDC_TASK_SOUGHT_GROUP 209
#define IDC_TASK_COMPUTE 210
#define IDC_TASK_COPY 211
#define IDC_TASK_MESSAGE 212
#define IDC_TASK_RESULTS 213
#define IDC_TASK_SOUGHT_FIRST 220
