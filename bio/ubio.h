#pragma once

// The biorhythm model and its chart: day arithmetic and cycle values, critical days, day
// summaries and compatibility, the drawers of the cycle chart, the catalogue of cycles and
// the chart assembly.

#include "bio/ubioaxes.h"
#include "bio/ubiocoll.h"
#include "bio/ubiolegend.h"
#include "bio/ubiolines.h"
#include "bio/uchartinputs.h"
#include "bio/ucompat.h"
#include "bio/ucritical.h"
#include "bio/udays.h"
#include "bio/umainbio.h"
#include "bio/usummary.h"
