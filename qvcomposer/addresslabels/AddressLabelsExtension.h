#pragma once

class CMainFrame;
class CPrintStep;

// Address labels in the print step: "address list" (47410) chooses a list,
// "previous address" (47411) and "next address" (47412) step through the
// records the page shows, "no list" (47413) puts the list away; "start
// printing" then fills one label per record. Installed by the output feature,
// which owns the print step.
void InstallAddressLabels(CMainFrame& frame, CPrintStep& printStep);

namespace addresslabels {
inline constexpr int ID_ADDRESS_LIST = 47410;
inline constexpr int ID_PREVIOUS_ADDRESS = 47411;
inline constexpr int ID_NEXT_ADDRESS = 47412;
inline constexpr int ID_NO_ADDRESS_LIST = 47413;
}  // namespace addresslabels
