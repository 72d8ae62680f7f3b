// SPDX-License-Identifier: MIT
// The program's private window messages (sent with SendMessage/PostMessage of windowmessage.h).
// wParam and lParam are 0 unless stated; every handler returns 0. 0x481 has two receivers with two
// meanings. The table library sends the UM_SHOW_*, UM_TABLE_MOUSEMOVE and UM_LOAD_USER_TABLE
// messages synchronously and posts UM_REQUEST_USER_TABLE.
#pragma once

constexpr unsigned WM_USER = 0x400;
// A menu or button command; wParam = the command id (the figure window's 2001-2003, the list
// window's 3001-3002, the frame's 40001-40091).
constexpr unsigned WM_COMMAND = 0x0111;

constexpr unsigned UM_BIND_TABLES = WM_USER + 0x80;     // start-up -> frame
constexpr unsigned UM_RESET_VIEW = WM_USER + 0x81;      // frame -> figure and list windows
constexpr unsigned UM_SHOW_HINT = WM_USER + 0x81;       // toolbar -> hint window; wParam 1 enabled
                                                        // / 0 greyed, lParam the button's QRect*
constexpr unsigned UM_HINT = WM_USER + 0x82;            // -> toolbar; lParam the button, 0 = hide
constexpr unsigned UM_TOOLBAR_STATE = WM_USER + 0x83;   // -> toolbar; wParam the menu state
constexpr unsigned UM_PRINT_MAPPING = WM_USER + 0x84;   // print job -> figure; wParam 1 printer, 0 screen
constexpr unsigned UM_IMPORT_LINKED = WM_USER + 0x85;   // start-up -> frame
constexpr unsigned UM_EXPORT_LIST = WM_USER + 0x86;     // list window -> frame
constexpr unsigned UM_OPEN_DATAFILE = WM_USER + 0x87;   // start-up ("EXEC=") -> frame
constexpr unsigned UM_RUN_CALC = WM_USER + 0x88;        // start-up ("EXEC=") -> frame
constexpr unsigned UM_SHOW_SOIL_TABLE = WM_USER + 0x90;     // page tab 0, toolbar 1006 -> frame
constexpr unsigned UM_SHOW_PROP_TABLE = WM_USER + 0x91;     // tab 1
constexpr unsigned UM_SHOW_ROAD_TABLE = WM_USER + 0x92;     // tab 2
constexpr unsigned UM_TABLE_MOUSEMOVE = WM_USER + 0x93;     // mouse over a page -> frame
constexpr unsigned UM_LOAD_USER_TABLE = WM_USER + 0x94;     // lParam: const char* file name (no folder)
constexpr unsigned UM_REQUEST_USER_TABLE = WM_USER + 0x95;  // posted by the reference dialog
constexpr unsigned UM_SHOW_BUILD_TABLE = WM_USER + 0x96;    // tab 3
constexpr unsigned UM_SHOW_PORT_TABLE = WM_USER + 0x97;     // tab 4
constexpr unsigned UM_SHOW_FIRE_TABLE = WM_USER + 0x98;     // tab 5
constexpr unsigned UM_SHOW_RECLAIM_TABLE = WM_USER + 0x9A;  // tab 6
constexpr unsigned UM_SHOW_GAS_TABLE = WM_USER + 0x9B;      // tab 7
// Frame -> the linking program's window, wParam 2, lParam 0. That window belongs to another
// program: field 1 of the linked command line is its X11 window id (decimal). The message is an X
// ClientMessage event sent to that window (no event mask) on the X server that DISPLAY names:
// message_type the atom "VRN24_WINDOW_MESSAGE", format 32, data.l[0] the message number (0x4A0),
// data.l[1] wParam (2), data.l[2] lParam (0), data.l[3] and data.l[4] 0 (platform/gui/foreignwindow.h).
constexpr unsigned UM_LINKED_CLOSING = WM_USER + 0xA0;
