#!/usr/bin/env bash
# The speaker end to end: the driver plays the three title fanfares and two
# clicks on a private sound server; a recording of the sink must match the
# calls in pitch, length and silence, and the driver must print nothing on
# standard error.
#
#   sound_check.sh BUILD_DIR HAS_SOUND
set -euo pipefail
build=$1
has_sound=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/private_pulse.sh"

require_sound_build "$has_sound"
require_pulse_tools
start_private_pulse

start_recording "$pulse_dir/recording.raw"
"$build/kesp_sound_driver" --calls "$pulse_dir/calls.txt" 2>"$pulse_dir/driver.err"
stop_recording

status=0
"$build/kesp_sound_analyse" "$pulse_dir/recording.raw" "$pulse_dir/calls.txt" || status=1
if [ -s "$pulse_dir/driver.err" ]; then
  echo "FAIL the driver wrote on standard error:"
  cat "$pulse_dir/driver.err"
  status=1
fi
exit $status
