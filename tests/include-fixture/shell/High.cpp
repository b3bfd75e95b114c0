#include "High.h"
#include "engine/Low.h"
