#include "Mid.h"
#include "output/Out.h"
