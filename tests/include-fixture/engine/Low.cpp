#include "Low.h"
#include "shell/High.h"
