#include "hero/MapHidden.h"

// The pipe journeys themselves come with the hero's secret-area travel; until then no pipe takes
// the hero in.
void MapHidden::SitDown() {}
