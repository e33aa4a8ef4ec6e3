#!/usr/bin/env bash
# Makes docs/languages.png: the window in English, German, Chinese and Arabic,
# side by side. Needs what tools/screenshot.sh needs, and a CJK font
# (apt-get install fonts-wqy-microhei).
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for language in en de zh_CN ar; do
    tools/screenshot.sh "$language" "$work/$language.png" >/dev/null
done
montage -label '%t' -pointsize 16 -geometry +8+8 -tile 2x \
    "$work/en.png" "$work/de.png" "$work/zh_CN.png" "$work/ar.png" docs/languages.png
echo "wrote docs/languages.png"
