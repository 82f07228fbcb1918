#!/usr/bin/env bash
# Start-up of the program against a bare Qt window, side by side: runs
# bench_bare_window and bench_startup alternately N times (default 20) and
# prints the median time to the first paint and peak memory of each, and
# their ratios. Needs a display (for example: xvfb-run bench/compare_startup.sh).
set -euo pipefail
dir="${BENCH_DIR:-$(dirname "$0")/../build-release/bench}"
runs="${1:-20}"
bare=() ; ours=() ; bareRss=() ; oursRss=()
# Runs one program and prints "<ms> <kB>": the time is taken from the moment
# right before the program is started (the wall clock in microseconds, handed
# over in BENCH_LAUNCH_US) to its first paint.
launch() {
  local out
  out=$(BENCH_LAUNCH_US=${EPOCHREALTIME/[.,]/} "$1")
  sed -E 's/.*: ([0-9.]+) ms, peak RSS ([0-9]+) kB/\1 \2/' <<<"$out"
}
for ((i = 0; i < runs; ++i)); do
  read -r b r < <(launch "$dir/bench_bare_window")
  bare+=("$b"); bareRss+=("$r")
  read -r o s < <(launch "$dir/bench_startup")
  ours+=("$o"); oursRss+=("$s")
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
mb=$(median "${bare[@]}"); mo=$(median "${ours[@]}")
rb=$(median "${bareRss[@]}"); ro=$(median "${oursRss[@]}")
awk -v mb="$mb" -v mo="$mo" -v rb="$rb" -v ro="$ro" 'BEGIN {
  printf "start to first paint: bare %.1f ms, officeexam %.1f ms: %.2f x (target <= 1.2 x)\n", mb, mo, mo / mb
  printf "peak RSS then:        bare %.1f MB, officeexam %.1f MB: %.2f x (target <= 1.3 x)\n", rb / 1024, ro / 1024, ro / rb
}'
