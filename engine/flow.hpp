#pragma once
// The program flow of a volume: start the console, play the title, then the
// menu and the chosen topic in turn until the reader quits.
#include "engine/volume.hpp"

namespace kesp {

// The hotkey of the item chosen last: character 0 when the program starts.
extern char menu_key;

// Runs the volume to its end, which ends the program: exit code 0 after
// "QUIT PROGRAM", 255 after Ctrl-Break.
[[noreturn]] void run_volume(const VolumeTable& volume);

}  // namespace kesp
