#pragma once
#include "engine/volume.hpp"

namespace kesp::camouflage {
extern const VolumeTable volume;
}
