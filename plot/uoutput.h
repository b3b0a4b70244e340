#pragma once

// Output devices: the only way drawers draw. One header per device; this one brings the
// base, the canvas and the bitmap together for code that picks among them (the vector
// device for paper has plot/uvectoroutput.h).

#include "plot/ubaseoutput.h"
#include "plot/ubitmapoutput.h"
#include "plot/ucanvasoutput.h"
