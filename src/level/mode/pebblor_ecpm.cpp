// Including a row class is what puts its sheet on the list that start-up loads.
#include "level/mode/pebblor_ecpm.h"
