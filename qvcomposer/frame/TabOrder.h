#pragma once

#include <vector>

class CMainFrame;
class QWidget;

// The keyboard's way through the frame: the current step's own tools (text
// bar, photo bar, print bar …), then the page or the catalogue, then back,
// continue and Exit, then the step tabs and the zoom bar. The widgets of all
// steps form one chain; Qt skips the hidden ones, so it holds in every step.
// Applied after the features have added their controls and at each step change.
void ApplyTabOrder(CMainFrame& frame);
// The chain ApplyTabOrder sets, visible or not (tests compare against it).
std::vector<QWidget*> TabChain(CMainFrame& frame);
