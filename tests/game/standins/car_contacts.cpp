// Cars that pass through everything.
#include "game/race/car/base_car.h"

void BaseCar::beginContact(BaseGameItem*, void*) {}
