#!/usr/bin/env bash
# Test programs on an emulated processor of the plain x86-64 baseline (QEMU's qemu64: SSE2,
# no AVX): the computation, the chart and the main window's draw path run without an illegal
# instruction. Usage: baseline-cpu.sh PROGRAM[:CLASS] ...
set -euo pipefail
if ! command -v qemu-x86_64 > /dev/null; then
  echo "SKIP: qemu-x86_64 is not installed (make test installs it)"
  exit 77
fi
for run in "$@"; do
  program="${run%%:*}"
  class=()
  [ "$program" = "$run" ] || class=("${run#*:}")
  echo "== $run on qemu64"
  QT_QPA_PLATFORM=offscreen qemu-x86_64 -cpu qemu64 "$program" "${class[@]}" 2>&1 |
    { grep -v "TCG doesn't support" || true; }
done
