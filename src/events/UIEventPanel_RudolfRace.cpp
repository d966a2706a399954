#include "events/UIEventPanel_RudolfRace.h"
