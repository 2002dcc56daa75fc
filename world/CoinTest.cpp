#include "world/CoinTest.h"
