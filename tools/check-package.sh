#!/usr/bin/env bash
# Builds the Debian package, checks its file list and dependencies, installs it with apt-get,
# runs the window smoke test against the installed program, and removes it again.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
(cd "$build" && cpack -G DEB > /dev/null)
deb=$(ls "$build"/pruhovka_*.deb | head -n 1)
echo "package: $deb"

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for expected in \
  ./usr/bin/pruhovka \
  ./usr/share/applications/pruhovka.desktop \
  ./usr/share/metainfo/cz.pruhovka.pruhovka.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/pruhovka.svg \
  ./usr/share/icons/hicolor/48x48/apps/pruhovka.png \
  ./usr/share/icons/hicolor/256x256/apps/pruhovka.png; do
  grep -qx "$expected" <<< "$files" || { echo "missing from the package: $expected" >&2; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for library in libqt6widgets6 libqcustomplot libcerf qt6-translations-l10n; do
  grep -q "$library" <<< "$depends" || { echo "no dependency on $library" >&2; exit 1; }
done

desktop-file-validate data/pruhovka.desktop
appstreamcli validate --no-net data/cz.pruhovka.pruhovka.metainfo.xml

apt-get install -y -q --no-install-recommends "./$deb" > /dev/null
trap 'apt-get remove -y -q pruhovka > /dev/null' EXIT
bash tests/smoke/window-smoke.sh /usr/bin/pruhovka "$build/app/design-geometry.sh"
