#pragma once

// Command ids of the main program. Each is one QAction on the main frame named
// "command<id>"; the bars' buttons trigger those actions and
// CMainFrame::SendCommand routes them (view, document, frame).
namespace cmd {

// The wizard (every step bar).
inline constexpr int ID_WIZNEXT = 2202;       // "continue"
inline constexpr int ID_WIZBACK = 2203;       // "back"
inline constexpr int ID_WIZEXIT = 57347;      // "back to mainmenu", labelled "Exit"
inline constexpr int ID_APP_EXIT = 57665;     // closes the program
inline constexpr int ID_PLAY_SOUND = 57346;   // every step bar: no action
inline constexpr int ID_STEP_PICTURE = 1026;  // picture button of the first bar: no action
inline constexpr int ID_HIDDEN_T = 8001;      // Ctrl+Alt+Shift+T: no action
inline constexpr int ID_FILE_OPEN = 57601;    // refreshes the page view
inline constexpr int ID_CONVERT_CSV = 32772;  // label templates from a product list

// Step 5.
inline constexpr int ID_SAVE_DESIGN = 47342;
inline constexpr int ID_SAVE_DESIGN_AS = 57604;  // the framework's "Save As"
inline constexpr int ID_SEND_MAIL = 4204;
inline constexpr int ID_SAVE_AS_IMAGE = 47345;
inline constexpr int ID_SAVE_AS_PDF = 47346;  // our own: the design drawn into a PDF file

// Step 6.
inline constexpr int ID_ADJUST_PRINTER = 47344;
inline constexpr int ID_START_PRINTING = 4205;
inline constexpr int ID_CALIBRATE_PRINTER = 3217;

// Step 4.
inline constexpr int ID_LOAD_IMAGE = 47341;
inline constexpr int ID_DELETE_IMAGE = 2204;
inline constexpr int ID_PASTE_CLIPBOARD = 47343;

// Step 3.
inline constexpr int ID_NEW_TEXT = 1969;
inline constexpr int ID_TEXT_FONT = 1998;
inline constexpr int ID_TEXT_COLOR = 1043;
inline constexpr int ID_EDIT_TEXT = 4151;
inline constexpr int ID_DELETE_TEXT = 34780;
inline constexpr int ID_TEXT_REDRAW = 2000;
inline constexpr int ID_TEXT_REFRESH = 2001;
inline constexpr int ID_INSERT_FIELD = 47414;  // a field of the address list into a text

// Step 1 (our own): the language of the programs.
inline constexpr int ID_LANGUAGE = 47420;

// Zoom bar.
inline constexpr int ID_UNDO = 1036;  // Ctrl+Z
inline constexpr int ID_REDO = 1038;  // Ctrl+A
inline constexpr int ID_ZOOM_200 = 1004;
inline constexpr int ID_ZOOM_150 = 1006;
inline constexpr int ID_ZOOM_100 = 1015;
inline constexpr int ID_ZOOM_75 = 1011;
inline constexpr int ID_ZOOM_50 = 1013;
inline constexpr int ID_ZOOM_ALL = 1009;

}  // namespace cmd
