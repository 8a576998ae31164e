#pragma once
// The SDL backend as the game and its tools hold it: the canvases, the machine services and
// the desktop window. SDL stays out of these headers.
#include "platform/sdl/renderer_canvas.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/software_canvas.h"
#include "platform/sdl/window_app.h"
