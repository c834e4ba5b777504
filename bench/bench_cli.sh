#!/usr/bin/env bash
# Whole-process timing of trevana-cli over many data files.
# Usage: bench/bench_cli.sh [PROGRAM] [COUNT] [OPTIONS...]
#   (defaults: build-rel's program, 10000 files, --json --no-resistance).
# Writes COUNT variants of the worked example (length and axial force varied,
# so first- and second-order results and method errors all occur) into a
# temporary folder, times the run with hyperfine and prints the time per file.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-build-rel/prj_trevana_cli/trevana-cli}"
liczba="${2:-10000}"
shift $(( $# > 2 ? 2 : $# ))
opcje=("${@:---json}")
[[ $# -gt 0 ]] || opcje=(--json --no-resistance)
katalog="$(mktemp -d)"
trap 'rm -rf "$katalog"' EXIT

# Line 18: L, line 19: NEd; CR LF line ends. One awk writes every file.
tr -d '\r' <examples/przyklad_usztywniony.txt | awk -v n="$liczba" -v kat="$katalog" '
    { linie[NR] = $0 }
    END {
        for (k = 0; k < n; k++) {
            plik = kat "/d" k ".txt"
            for (i = 1; i <= NR; i++) {
                t = linie[i]
                if (i == 18) t = (2 + k % 25) "," (k % 10)
                if (i == 19) t = 500 + (k * 37) % 3000
                printf "%s\r\n", t > plik
            }
            close(plik)
        }
    }'

"$program" --json --no-resistance "$katalog"/d*.txt | grep -o '"outcome": "[a-z_]*"' | sort | uniq -c || true
# The shell expands the glob in each run (some milliseconds for 10,000 names):
# timed alone as the second command, and taken off.
hyperfine --warmup 1 --runs 10 --export-json "$katalog/wynik.json" \
    -i "$program ${opcje[*]} $katalog/d*.txt > /dev/null" "echo $katalog/d*.txt > /dev/null"
python3 -c '
import json, sys
r = json.load(open(sys.argv[1]))["results"]
n = int(sys.argv[2])
program, glob = r[0]["median"], r[1]["median"]
print("median %.3f s, %.1f µs per file; without the glob (%.1f ms): %.1f µs per file (%s)"
      % (program, program / n * 1e6, glob * 1e3, (program - glob) / n * 1e6, sys.argv[3]))
' "$katalog/wynik.json" "$liczba" "${opcje[*]}"
