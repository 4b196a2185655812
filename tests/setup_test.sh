#!/usr/bin/env bash
# What tools/setup says and does for each kind of user, run in a copy of the
# files that it reads, with stubs of id, apt-get, apt-config, dpkg and sudo
# on a PATH of their own and no terminal. apt-get's simulation (-s) lists
# $STUB_MISSING as to be installed, and fails for the architecture
# $STUB_NO_PACKAGES; apt-get fails unless it runs as root, which sudo makes
# it, and writes a line of dpkg's progress. dpkg keeps its foreign
# architectures in a file, and apt's lists hold one Release file. Used as
#   tests/setup_test.sh SOURCE_DIR WORK_DIR
# shellcheck disable=SC2016 # the stubs expand their variables when they run
set -euo pipefail
source_dir=$1 work=$2
rm -rf "$work"
mkdir -p "$work/tree/tools" "$work/tree/debian" "$work/bin" "$work/sudo" "$work/lists"
cp "$source_dir/tools/setup" "$work/tree/tools/"
cp "$source_dir/debian/control" "$work/tree/debian/"
for tool in bash sh env sed grep tr sort mkdir tail cat dirname setsid; do
    ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
echo "Architectures: all amd64 arm64 mipsel" >"$work/lists/deb_dists_bookworm_InRelease"
export STUB_WORK=$work

stub() {
    printf '#!/bin/sh\n%s\n' "$2" >"$work/$1"
    chmod +x "$work/$1"
}
stub bin/id 'echo "$STUB_UID"'
stub bin/apt-config 'echo "lists='"'"'$STUB_WORK/lists/'"'"'"'
stub bin/dpkg 'case $1 in
--print-architecture) echo amd64 ;;
--print-foreign-architectures) cat "$STUB_WORK/foreign" ;;
*)
    [ "$(id -u)" = 0 ] || { echo "dpkg: requested operation requires superuser privilege"; exit 2; }
    echo "$*" >>"$STUB_WORK/dpkg-calls"
    if [ "$1" = --add-architecture ]; then
        echo "$2" >>"$STUB_WORK/foreign"
    else
        grep -vx "$2" "$STUB_WORK/foreign" >"$STUB_WORK/kept" || true
        cat "$STUB_WORK/kept" >"$STUB_WORK/foreign"
    fi ;;
esac'
stub bin/apt-get 'case " $* " in
*" -s "*)
    case " $* " in *" -a $STUB_NO_PACKAGES "*)
        echo "E: Unable to satisfy dependencies: libgtest-dev:$STUB_NO_PACKAGES"; exit 100 ;;
    esac
    [ -z "$STUB_MISSING" ] || echo "Inst $STUB_MISSING (1.0 Debian:12)"
    exit 0 ;;
esac
[ "$(id -u)" = 0 ] || { echo "E: are you root?"; exit 100; }
[ -z "$STUB_APT_FAILS" ] || { echo "E: Unable to locate package $3"; exit 100; }
echo "Unpacking $* ..."'
# sudo runs its command as root; asked with -n, it refuses where it would
# ask for a password.
stub sudo/sudo 'if [ "$1" = -n ]; then
    [ "$STUB_SUDO" = nopassword ] || { echo "sudo: a password is required" >&2; exit 1; }
    shift
fi
case $1 in -l | -v) exit 0 ;; esac
STUB_UID=0 exec "$@"'

failures=0
# check <name> <status> <PATH> <uid> <sudo> <apt> <arguments> <pattern>...
#
# Runs tools/setup with <arguments> as the user <uid>, with the sudo stub's
# <sudo> mode, apt-get failing if <apt> is "fails" and finding nothing
# missing if it is "none", and fails unless tools/setup exits with <status>
# and its output matches each extended regular expression <pattern>, or,
# for "!<pattern>", does not.
check() {
    local name=$1 status=$2 path=$3 uid=$4 sudo=$5 apt=$6 out got=0 pattern
    local fails="" missing=cmake
    read -r -a arguments <<<"$7"
    shift 7
    [[ $apt != fails ]] || fails=yes
    [[ $apt != none ]] || missing=""
    echo arm64 >"$work/foreign"
    rm -f "$work/dpkg-calls"
    out=$(cd "$work/tree" && PATH=$path STUB_UID=$uid STUB_SUDO=$sudo \
        STUB_APT_FAILS=$fails STUB_MISSING=$missing STUB_NO_PACKAGES=mipsel \
        setsid -w tools/setup "${arguments[@]}" 2>&1) || got=$?
    if ((got != status)); then
        echo "$name: tools/setup exited $got, expected $status:"$'\n'"$out"
        failures=$((failures + 1))
        return
    fi
    for pattern; do
        if [[ $pattern == !* ]] && grep -Eq -- "${pattern#!}" <<<"$out"; then
            echo "$name: the output matches [${pattern#!}]:"$'\n'"$out"
            failures=$((failures + 1))
        elif [[ $pattern != !* ]] && ! grep -Eq -- "$pattern" <<<"$out"; then
            echo "$name: the output does not match [$pattern]:"$'\n'"$out"
            failures=$((failures + 1))
        fi
    done
    if [[ $(cat "$work/foreign") != arm64 ]]; then
        echo "$name: dpkg's foreign architectures are now:" "$(cat "$work/foreign")"
        failures=$((failures + 1))
    fi
    last_output=$out
}

stubs=$work/sudo:$work/bin
check noTerminal 1 "$stubs" 1000 password "" "--for tools/test" \
    "no terminal" "^    sudo sh -c 'apt-get update && apt-get build-dep .*/tree'$" \
    "then run tools/test again" "!installing"
# The printed line installs, every command of it run by sudo.
line=$(sed -n "s/^    //p" <<<"$last_output")
if ! (cd "$work" && PATH=$stubs STUB_UID=1000 STUB_SUDO=password bash -c "$line" |
    grep -q "^Unpacking build-dep"); then
    echo "noTerminal: the printed line does not install: $line"
    failures=$((failures + 1))
fi
check noSudo 1 "$work/bin" 1000 "" "" "--for tools/cross -P cross qemu-user" \
    "no sudo" "^    apt-get update && apt-get build-dep -P cross .*/tree && apt-get install --no-upgrade qemu-user$" \
    "then run tools/cross again" "!installing"
check nothingMissing 0 "$work/bin" 1000 "" none "--for tools/test" "^$"
check sudoWithoutPassword 0 "$stubs" 1000 nopassword "" "" \
    "updating the package lists" "installing the Build-Depends" "!Unpacking"
if ! grep -q "^Unpacking -y build-dep" "$work/tree/build/setup.log"; then
    echo "sudoWithoutPassword: dpkg's progress is not in build/setup.log"
    failures=$((failures + 1))
fi
check rootAptFails 1 "$work/bin" 0 "" fails "--for tools/test" \
    "apt-get failed" "Unable to locate package" "run tools/test again" \
    "!as root|sudo"
# An architecture that the archive has no port to is never added; one whose
# port lacks a package is added, then removed.
check noPort 1 "$work/bin" 0 "" "" "-a riscv64 --for tools/cross" \
    "no port to riscv64" "!apt-get failed|run tools/cross again"
if [[ -e $work/dpkg-calls ]]; then
    echo "noPort: dpkg was asked to" "$(cat "$work/dpkg-calls")"
    failures=$((failures + 1))
fi
check portLacksPackages 1 "$work/bin" 0 "" "" "-a mipsel --for tools/cross" \
    "port to mipsel lacks packages" "libgtest-dev:mipsel" "!apt-get failed"
if [[ $(cat "$work/dpkg-calls" 2>/dev/null) != $'--add-architecture mipsel\n--remove-architecture mipsel' ]]; then
    echo "portLacksPackages: dpkg was asked to" "$(cat "$work/dpkg-calls")"
    failures=$((failures + 1))
fi
((failures == 0))
