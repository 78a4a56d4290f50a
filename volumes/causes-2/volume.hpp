#pragma once
#include "engine/volume.hpp"

namespace kesp::causes_2 {
extern const VolumeTable volume;
}
