#!/usr/bin/env bash
# Every translation file covers the sources as they are: lupdate, run over the sources the
# build lists into a copy of each file, finds no text that the file lacks (it would mark it
# unfinished) and none that the sources no longer have (vanished).
# Usage: translations-check.sh LUPDATE SOURCES_LIST TS_FILE...
set -euo pipefail
lupdate="$1" sources="$2"
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" -silent -source-language cs -tr-function-alias QT_TRANSLATE_NOOP+=UiText \
    -locations none "@$sources" -ts "$copy"
  stale=$(grep -c -E 'type="(unfinished|vanished|obsolete)"' "$copy" || true)
  if [ "$stale" -ne 0 ]; then
    echo "$ts: $stale texts differ from the sources (run the target update_translations, translate):" >&2
    grep -B 2 -E 'type="(unfinished|vanished|obsolete)"' "$copy" | grep '<source>' >&2 || true
    status=1
  else
    echo "$ts: covers the sources"
  fi
done
exit "$status"
