#!/usr/bin/env bash
# The speaker where the sound server fails it: no server at all, a server
# that hangs (before the first sound, or in the middle of one) and a server
# that dies in the middle of a note; and a program stopped in a note. Each
# time the driver must end normally, print nothing on standard error and
# take no longer than with a silent speaker, give or take what finish() may
# wait for a last click.
#
#   sound_faults.sh BUILD_DIR HAS_SOUND
set -euo pipefail
build=$1
has_sound=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/private_pulse.sh"

require_sound_build "$has_sound"
require_pulse_tools

status=0
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Runs the driver with the arguments given in the background; wait_driver
# collects it.
driver_pid=
driver_started=
start_driver() {
  driver_started=$(now_ms)
  "$build/kesp_sound_driver" "$@" >"$pulse_dir/driver.out" 2>"$pulse_dir/driver.err" &
  driver_pid=$!
}
# wait_driver NAME [ALLOWED_MS]: checks the run that start_driver began;
# with ALLOWED_MS, also that it took at most that much longer than the
# silent run (the first one checked).
baseline_ms=
wait_driver() {
  local name=$1 allowed=${2:-} code=0
  wait "$driver_pid" || code=$?
  local took=$(($(now_ms) - driver_started))
  echo "$name: exit $code, $took ms; $(cat "$pulse_dir/driver.out")"
  if [ "$code" != 0 ]; then echo "FAIL $name: the driver exited with $code"; status=1; fi
  if [ -s "$pulse_dir/driver.err" ]; then
    echo "FAIL $name: the driver wrote on standard error:"; cat "$pulse_dir/driver.err"; status=1
  fi
  if [ -n "$baseline_ms" ] && [ -n "$allowed" ] && [ "$took" -gt $((baseline_ms + allowed)) ]; then
    echo "FAIL $name: took $took ms, more than $allowed ms over the silent run's $baseline_ms ms"; status=1
  fi
  if [ -z "$baseline_ms" ]; then baseline_ms=$took; fi
}

# The silent speaker sets the time to beat.
start_driver --short --silent
wait_driver "silent speaker" 0

# finish() waits at most the lead and the server's latency (50 ms) and
# 100 ms more for a last click; 50 ms on top covers process start and exit.
bounded=200

export PULSE_SERVER="unix:$pulse_dir/nowhere"
start_driver --short
wait_driver "no server" 50

start_private_pulse
kill -STOP "$pulse_pid"
start_driver --short
wait_driver "server hung from the start" $bounded
stop_private_pulse

start_private_pulse
start_driver --short
sleep 0.3  # in the first fanfare's second note
kill -STOP "$pulse_pid"
wait_driver "server hung in a note" $bounded
stop_private_pulse

start_private_pulse
start_driver --short
sleep 0.3
kill -KILL "$pulse_pid"
wait "$pulse_pid" 2>/dev/null || true
pulse_pid=
wait_driver "server died in a note" 50

# The program stopped (Ctrl-Z) in the middle of a note and continued 2 s
# later: the note must not be played out over the time it was stopped. The
# whole program runs, so a note played out would not be cut by the end;
# its longest sound, a fanfare, is 800 ms.
start_private_pulse
start_recording "$pulse_dir/stopped.raw"
start_driver
sleep 0.1
kill -STOP "$driver_pid"
sleep 2
kill -CONT "$driver_pid"
wait_driver "program stopped for 2 s in a note"
stop_recording
"$build/kesp_sound_analyse" --at-most 1000 "$pulse_dir/stopped.raw" || status=1
stop_private_pulse

[ "$status" = 0 ] && echo "the speaker kept quiet and on time in every fault"
exit $status
