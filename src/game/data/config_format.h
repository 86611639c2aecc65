#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/car_properties.h"
#include "game/data/fx_parameter.h"
#include "game/data/race_properties.h"
#include "game/data/tuning.h"

// The readers of the three configuration files. Text that is not XML changes nothing.

using EffectTable = std::map<std::string, fxParameter, std::less<>>;

void readCarConfig(std::string_view xml, Tuning& tuning, std::vector<CarProperties>& cars);
void readRaceList(std::string_view xml, std::vector<RaceProperties>& races);
void readEffects(std::string_view xml, EffectTable& effects);
