#!/usr/bin/env bash
# The speaker end to end: the driver plays the three title fanfares and
# clicks on a private sound server, first on its own timing, then through
# MORE CURES's real title sequence and click; each recording of the sink must
# match the calls in pitch, length and silence, and the driver must print
# nothing on standard error.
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

status=0
# First the driver's own program of sounds, whose rests cover every way a
# sound can start; then MORE CURES's real title sequence and page clicks,
# played through the console.
for run in steps title; do
  flag=; [ "$run" = title ] && flag=--title
  start_recording "$pulse_dir/$run.raw"
  "$build/kesp_sound_driver" $flag --calls "$pulse_dir/$run.calls" 2>"$pulse_dir/$run.err"
  stop_recording
  echo "-- $run"
  "$build/kesp_sound_analyse" "$pulse_dir/$run.raw" "$pulse_dir/$run.calls" || status=1
  if [ -s "$pulse_dir/$run.err" ]; then
    echo "FAIL the driver wrote on standard error:"
    cat "$pulse_dir/$run.err"
    status=1
  fi
done
exit $status
