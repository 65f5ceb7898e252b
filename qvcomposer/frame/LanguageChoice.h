#pragma once

class CMainFrame;

// The language of the programs, chosen on the first step's bar: the command
// "Language" opens the language dialog; the choice counts from the next start.
void InstallLanguageChoice(CMainFrame& frame);
