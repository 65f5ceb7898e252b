#pragma once

class CMainFrame;

// Where the design leaves the program, plugged into the main frame: "save as
// image" (47345, the document's) and "send design by e-mail" (4204) on the
// step-5 bar; the print bar's fields with "Calibrate Printer" (3217), "adjust
// printer" (47344) and "start printing" (4205) on the step-6 bar, entered and
// left with step 6.
void InstallOutput(CMainFrame& frame);
