#include "core/vgeneraleb.h"

Extended coefValueA = 0;
Extended coefValueB = 0;
Extended coefValueC = 0;
