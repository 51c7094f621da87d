#!/usr/bin/env bash
# Proves that ./dev's package list is enough: a fresh Debian 12 in a folder, a clone of this repository inside it,
# and `./dev test` run there with nothing else typed. Needs root, debootstrap and Debian's package servers.
set -euo pipefail
root=${1:?usage: fresh_debian.sh FOLDER}
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
[ -d "$root/usr" ] || debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
cp /etc/resolv.conf "$root/etc/resolv.conf"
for m in proc dev dev/pts; do mountpoint -q "$root/$m" || mount --bind "/$m" "$root/$m"; done
trap 'for m in dev/pts dev proc; do umount "$root/$m" 2>/dev/null || true; done' EXIT
rm -rf "$root/root/mendwell"
git clone -q "$repo" "$root/root/mendwell"
chroot "$root" /bin/bash -c 'cd /root/mendwell && ./dev test'
