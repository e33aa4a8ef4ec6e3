#!/usr/bin/env bash
# Installs the Debian package on a minimal Debian 12 system, without the
# packages it only recommends, and uses it there: the version, a check of the
# shipped example bank, a PDF sheet, a QTI package (a zip, written by a
# module), and the window on the offscreen platform answering one question
# into a record that the history command reads back.
#
# The system is made by debootstrap from this machine's own package source
# and kept, with the packages fetched into it, in QUORVEL_BARE_SYSTEM_CACHE
# (default /var/cache/quorvel/debian-12-minbase). Needs root; skipped (77)
# without it, or when the package source cannot be reached.
set -euo pipefail
build=$1
driver=$2
skip() { echo "skipped: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "needs root for debootstrap and chroot"
command -v debootstrap >/dev/null || skip "needs debootstrap"
unshare --mount true 2>/dev/null || skip "cannot make a mount namespace"

sources=$(apt-get indextargets --format '$(SITE) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' |
    sort -u)
mirror=$(awk '$2 == "bookworm" {print $1; exit}' <<<"$sources")
[ -n "$mirror" ] || skip "this machine has no package source for bookworm"

cache=${QUORVEL_BARE_SYSTEM_CACHE:-/var/cache/quorvel/debian-12-minbase}
mkdir -p "$cache/archives"
work=$(mktemp -d /var/tmp/quorvel-bare.XXXXXX)
trap 'rm -rf "$work"' EXIT

(
    flock 9
    [ -f "$cache/minbase.tar" ] && exit 0
    echo "making a minimal system from $mirror (once)"
    debootstrap --variant=minbase bookworm "$work/new" "$mirror" >"$work/debootstrap.log" 2>&1 ||
        { tail -20 "$work/debootstrap.log"; exit 77; }
    tar -C "$work/new" -cf "$cache/minbase.tar.part" .
    mv "$cache/minbase.tar.part" "$cache/minbase.tar"
    rm -rf "$work/new"
) 9>"$cache/lock" || { status=$?; [ $status -eq 77 ] && skip "debootstrap failed"; exit $status; }

root=$work/root
mkdir "$root"
tar -C "$root" -xf "$cache/minbase.tar"
awk '{print "deb", $1, $2, $3}' <<<"$sources" >"$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"
find "$cache/archives" -name '*.deb' -exec cp -t "$root/var/cache/apt/archives" {} +
(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
cp "$work/package/"quorvel_*.deb "$root/tmp/quorvel.deb"
cp "$driver" "$root/tmp/window_driver.so"

cat >"$root/tmp/inside.sh" <<'EOF'
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
fail() { echo "FAIL: $*"; exit 1; }
apt-get update -qq >/tmp/update.log 2>&1 || { cat /tmp/update.log; exit 77; }
apt-get install -y -qq --no-install-recommends /tmp/quorvel.deb >/tmp/install.log 2>&1 ||
    { cat /tmp/install.log; fail "the package does not install"; }
! dpkg-query -W -f='${Status}' qt6-translations-l10n 2>/dev/null | grep -q 'ok installed' ||
    fail "a recommended package came along"
mkdir -m 700 /tmp/run /tmp/home
export HOME=/tmp/home XDG_RUNTIME_DIR=/tmp/run
cd /tmp/home

[ "$(quorvel --version)" = "Quorvel 1.0.0" ] || fail "quorvel --version"
quorvel bank --check /usr/share/doc/quorvel/examples/travelling-by-train.qvbank | grep -q ': 30 sentences' ||
    fail "the example bank"
quorvel sheet --seed 7 --pdf sheet.pdf || fail "quorvel sheet --pdf"
[ "$(head -c 5 sheet.pdf)" = "%PDF-" ] && grep -aq '/FontFile' sheet.pdf || fail "the PDF has no embedded font"
quorvel export --format qti --seed 7 quiz.zip >/dev/null || fail "quorvel export --format qti"
[ "$(head -c 2 quiz.zip)" = "PK" ] || fail "the QTI package is no zip"
[ -f /usr/share/man/man1/quorvel.1.gz ] && [ -f /usr/share/doc/quorvel/copyright ] || fail "documents"

QT_QPA_PLATFORM=offscreen LD_PRELOAD=/tmp/window_driver.so timeout 60 quorvel 2>window.log ||
    { cat window.log; fail "the window"; }
grep -q 'one question answered' window.log || { cat window.log; fail "the window answered nothing"; }
rows=$(quorvel history --csv - | tail -n +2)
[ "$(wc -l <<<"$rows")" -eq 1 ] && grep -q ',test,built-in,' <<<"$rows" ||
    fail "the record holds: $rows"
echo "installed with $(dpkg-query -W -f='${binary:Package}\n' | wc -l) packages; every use works"
EOF

status=0
unshare --mount --propagation private --fork bash -c \
    'mount -t proc proc "$1/proc" && exec chroot "$1" /usr/bin/env -i \
        PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 bash /tmp/inside.sh' _ "$root" ||
    status=$?
# What was fetched is kept for the next run.
find "$root/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -exec cp -n -t "$cache/archives" {} +
[ $status -eq 77 ] && skip "the package source cannot be reached"
exit $status
