#pragma once
#include "engine/volume.hpp"

namespace kesp::causes {
extern const VolumeTable volume;
}
