#!/usr/bin/env bash
# Installs what is missing, builds from nothing, and runs every test: the
# suite with warnings as errors, the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the core alone with Qt disabled, and the fuzz
# targets for a bounded time.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
jobs="$(nproc)"

echo "== source formatting (clang-format)"
git ls-files '*.cpp' '*.hpp' | xargs clang-format --dry-run --Werror

echo "== build and test (warnings are errors)"
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DTREVANA_WERROR=ON >/dev/null
cmake --build build-test -j"$jobs"
(cd build-test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs") | tee build-test/ctest.log

echo "== the same suite under ASan and UBSan"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTREVANA_WERROR=ON -DTREVANA_SANITIZE=ON \
    -DTREVANA_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
(cd build-asan && QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --output-on-failure -j"$jobs") | tee build-asan/ctest.log

echo "== the core alone, Qt disabled"
cmake -S . -B build-rdzen -DCMAKE_BUILD_TYPE=Debug -DTREVANA_WERROR=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DTREVANA_BENCH=OFF >/dev/null
cmake --build build-rdzen -j"$jobs"
(cd build-rdzen && ctest --output-on-failure -j"$jobs") | tee build-rdzen/ctest.log

echo "== fuzz targets (bounded time)"
tools/fuzz.sh

# One closing line for the three runs of the suite.
passed=0
for log in build-test/ctest.log build-asan/ctest.log build-rdzen/ctest.log; do
    n=$(sed -n 's/^100% tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$log")
    [[ -n "$n" ]] || { echo "no passing summary in $log" >&2; exit 1; }
    passed=$((passed + n))
done
echo "tests: $passed passed, 0 failed"
