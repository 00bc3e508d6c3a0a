#!/usr/bin/env bash
# Starts the built program with the shipped data beside it. A user's files in the data folder are never
# overwritten: only files that are missing are copied.
set -euo pipefail
bin=$1
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$bin/Data"
for f in "$root"/dist/Data/*; do
    target="$bin/Data/$(basename "$f")"
    [ -e "$target" ] || cp "$f" "$target"
done

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Ekran bulunamadı (DISPLAY yok); pencere yerine kelvarin-hesap paketle gelen verilerle çalıştırılıyor."
    exec "$bin/kelvarin-hesap" --veri-dizini "$bin/Data"
fi
exec "$bin/kelvarin"
