#include "lobby/UISingIn.h"

