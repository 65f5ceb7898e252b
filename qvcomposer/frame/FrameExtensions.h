#pragma once

#include <span>

class CMainFrame;

// A feature of the program that plugs into the main frame: it registers its
// command handlers and actions, puts its buttons on the bars and listens to
// step changes (see docs/architecture.md).
using FrameExtension = void (*)(CMainFrame& frame);

// The program's features, in the order the frame installs them once its bars
// and views exist. A new feature adds its install function to the list in
// app/FrameExtensions.cpp.
std::span<const FrameExtension> FrameExtensions();
