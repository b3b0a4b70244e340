#pragma once

// The biorhythm model: day arithmetic and cycle values.

#include "bio/udays.h"
