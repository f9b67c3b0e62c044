/*
 * Two start-up calls with nothing to load, as the tables are constants.
 */
#include "evaluation/DataTables.h"

void readDataTables() {}
void setPersonalityFactors() {}
