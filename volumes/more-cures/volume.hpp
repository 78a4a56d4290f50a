#pragma once
#include "engine/volume.hpp"

namespace kesp::more_cures {
extern const VolumeTable volume;
}
