#pragma once
#include "engine/volume.hpp"

namespace kesp::cures {
extern const VolumeTable volume;
}
