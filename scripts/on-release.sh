#!/usr/bin/env bash
# Runs a command on a fresh Debian release: in a root of its own that debootstrap makes from
# Debian's packages, holding only what a new machine has (the compiler, CMake, GoogleTest,
# Google Benchmark, git, Python) and a copy of this checkout (below). The command runs there as
# root, in the copy, with an empty environment but for CI.
# Usage: scripts/on-release.sh RELEASE 'COMMAND'
#   e.g. scripts/on-release.sh trixie 'bash scripts/test.sh'
# The root is build/release-RELEASE/ (NODNOK_RELEASE_ROOT chooses another folder); a root made
# before is used again, with the copy of the checkout made anew. On exit the processes left in
# the root are ended and its mounts undone, whatever the command did. Needs root and debootstrap
# (installed if missing). The packages come from the first Debian source this machine's apt uses.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -eq 2 ] || { echo "usage: $0 RELEASE 'COMMAND'" >&2; exit 2; }
release=$1
command=$2
root=$(readlink -m "${NODNOK_RELEASE_ROOT:-build/release-$release}")
[ "$(id -u)" -eq 0 ] || { echo "$0: debootstrap and chroot need root" >&2; exit 1; }

# The packages a new machine's base image has, which the project's scripts build on.
base_packages=g++,cmake,ninja-build,libgtest-dev,libgmock-dev,libbenchmark-dev,git,python3,ca-certificates

# The first Debian archive apt reads (deb822 or one-line sources), not the security archive.
debian_mirror() {
    {
        cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '$1 == "URIs:" {print $2}'
        cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            sed 's/\[[^]]*\]//' | awk '$1 == "deb" {print $2}'
    } | grep -v -- '-security' | head -n1 || true
}

make_root() {
    local mirror
    mirror=$(debian_mirror)
    [ -n "$mirror" ] || { echo "$0: no Debian source in /etc/apt" >&2; exit 1; }
    command -v debootstrap >/dev/null ||
        DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap
    rm -rf "$root.partial"
    debootstrap --variant=minbase --include="$base_packages" "$release" "$root.partial" "$mirror"
    mv "$root.partial" "$root"
}

mounted=()
mount_into_root() {
    local folder
    for folder in proc sys dev dev/pts dev/shm; do
        mkdir -p "$root/$folder"
        mount --bind "/$folder" "$root/$folder"
        mounted=("$root/$folder" "${mounted[@]}")
    done
}

# The processes whose root is the release's root: while this script holds the root's lock, its
# command started them all.
processes_in_root() {
    local link
    for link in /proc/[0-9]*/root; do
        [ "$(readlink "$link" 2>/dev/null)" = "$root" ] && echo "${link//[^0-9]/}"
    done
    return 0
}
clean_up() {
    local pids folder
    pids=$(processes_in_root)
    [ -z "$pids" ] || { kill $pids 2>/dev/null || true; sleep 1; }
    pids=$(processes_in_root)
    [ -z "$pids" ] || kill -KILL $pids 2>/dev/null || true
    for folder in "${mounted[@]}"; do
        umount -l "$folder" || echo "$0: $folder is still mounted" >&2
    done
}

# A clone of this checkout's commit with its uncommitted changes laid over it, as a fresh machine
# would have it after a clone and the same edits. NODNOK_KEEP_BUILD=1 keeps the build/ folder of
# the last copy, for a developer's next try.
copy_checkout() {
    local copy=$root/src/nodnok
    rm -rf "$copy.new" "$root/src/build.kept"
    [ "${NODNOK_KEEP_BUILD:-}" = 1 ] && [ -d "$copy/build" ] && mv "$copy/build" "$root/src/build.kept"
    rm -rf "$copy"
    git clone -q --no-hardlinks --no-checkout . "$copy"
    git -C "$copy" checkout -q "$(git rev-parse HEAD)"
    git ls-files -z --modified --others --exclude-standard |
        xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
        tar --null -T - -cf - | tar -xf - -C "$copy"
    git ls-files -z --deleted | (cd "$copy" && xargs -0 -r rm -f)
    [ -d "$root/src/build.kept" ] && mv "$root/src/build.kept" "$copy/build"
    return 0
}

# One run at a time in a root: another's processes and mounts are not this run's to end.
mkdir -p "$(dirname "$root")"
exec 8>"$root.lock"
flock -n 8 || { echo "$0: $root is in use by another run" >&2; exit 1; }
# A root with something still mounted in it (a run killed before it could clean up) would be
# written over, and removing it would reach into the host's /dev.
[ -z "$(findmnt -rn -o TARGET | awk -v root="$root" 'index($0, root "/") == 1')" ] ||
    { echo "$0: $root still has mounts in it: unmount them first" >&2; exit 1; }
[ -d "$root" ] || make_root
trap clean_up EXIT
copy_checkout
mount_into_root
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
chroot "$root" env -i HOME=/root LANG=C.UTF-8 CI="${CI:-}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c 'cd /src/nodnok && eval "$1"' bash "$command"
