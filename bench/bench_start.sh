#!/usr/bin/env bash
# Start-up of the window against a bare Qt window of the same size, on a
# virtual X display: RUNS interleaved runs of each, medians of the time from
# exec to the end of the first paint (the programs print the wall clock
# then), of the program's own figure from main() to the first paint, and of
# the whole process (which quits after that paint).
# Usage: bench/bench_start.sh [BUILD_DIR] [RUNS]   (defaults: build-rel, 30)
set -euo pipefail
cd "$(dirname "$0")/.."
katalog="${1:-build-rel}"
runs="${2:-30}"
okno="$katalog/tools/trevana-start"
pusty="$katalog/tools/trevana-start-pusty"
[[ -x "$okno" && -x "$pusty" ]] || { echo "build $okno and $pusty first" >&2; exit 1; }

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    okno="$1" pusty="$2" runs="$3"
    declare -a w_okno w_pusty m_okno m_pusty c_okno c_pusty
    raz() { # program -> "exec_to_paint_us main_to_paint_ms whole_us"
        local t0 t1 wyjscie malowanie
        t0=$(date +%s%N)
        wyjscie=$("$1")
        t1=$(date +%s%N)
        malowanie=$(sed -n "s/^first paint at \([0-9]*\) ns$/\1/p" <<<"$wyjscie")
        echo "$(( (malowanie - t0) / 1000 )) $(sed -n "s/^first paint of .*: \([0-9.]*\) ms.*/\1/p" <<<"$wyjscie") $(( (t1 - t0) / 1000 ))"
    }
    for _ in 1 2 3; do "$okno" >/dev/null; "$pusty" >/dev/null; done # warm-up
    for ((i = 0; i < runs; i++)); do
        read -r w m c < <(raz "$okno"); w_okno+=("$w"); m_okno+=("$m"); c_okno+=("$c")
        read -r w m c < <(raz "$pusty"); w_pusty+=("$w"); m_pusty+=("$m"); c_pusty+=("$c")
    done
    mediana() { printf "%s\n" "$@" | sort -g | awk "{a[NR]=\$1} END {print (NR % 2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}"; }
    wo=$(mediana "${w_okno[@]}"); wp=$(mediana "${w_pusty[@]}")
    mo=$(mediana "${m_okno[@]}"); mp=$(mediana "${m_pusty[@]}")
    co=$(mediana "${c_okno[@]}"); cp=$(mediana "${c_pusty[@]}")
    awk -v wo="$wo" -v wp="$wp" -v mo="$mo" -v mp="$mp" -v co="$co" -v cp="$cp" -v n="$runs" "BEGIN {
        printf \"%d interleaved runs each, medians\n\", n
        printf \"exec to first paint:   window %.1f ms, bare window %.1f ms, ratio %.2f\n\", wo/1000, wp/1000, wo/wp
        printf \"main() to first paint: window %.1f ms, bare window %.1f ms, ratio %.2f\n\", mo, mp, mo/mp
        printf \"whole process:         window %.1f ms, bare window %.1f ms, ratio %.2f\n\", co/1000, cp/1000, co/cp
    }"
' _ "$okno" "$pusty" "$runs"
