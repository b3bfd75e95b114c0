#include "Out.h"
#include "session/Mid.h"
