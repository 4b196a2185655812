#!/usr/bin/env bash
# What tools/setup says and does for each kind of user, run in a copy of the
# files that it reads, with stubs of id, dpkg-query, dpkg, apt-get and sudo
# on a PATH of their own and no terminal. The stubs find every package
# missing; apt-get fails unless it runs as root, which sudo makes it, and
# writes lines of dpkg's progress. Used as
#   tests/setup_test.sh SOURCE_DIR WORK_DIR
# shellcheck disable=SC2016 # the stubs expand their variables when they run
set -euo pipefail
source_dir=$1 work=$2
rm -rf "$work"
mkdir -p "$work/tree/tools" "$work/tree/cmake" "$work/bin" "$work/sudo"
cp "$source_dir/tools/setup" "$source_dir/tools/packages" "$work/tree/tools/"
cp -r "$source_dir/cmake/toolchains" "$work/tree/cmake/"
for tool in bash sh env awk sed grep mkdir tail cat dirname setsid; do
    ln -s "$(command -v "$tool")" "$work/bin/$tool"
done

stub() {
    printf '#!/bin/sh\n%s\n' "$2" >"$work/$1"
    chmod +x "$work/$1"
}
stub bin/id 'echo "$STUB_UID"'
stub bin/dpkg-query 'exit 1'
stub bin/dpkg '[ "$1" = --print-architecture ] && echo amd64; exit 0'
stub bin/apt-get '[ "$(id -u)" = 0 ] || { echo "E: are you root?"; exit 100; }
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
# check <name> <status> <PATH> <uid> <sudo> <apt fails> <arguments> <pattern>...
#
# Runs tools/setup with <arguments> as the user <uid>, with the sudo stub's
# <sudo> mode, and fails unless it exits with <status> and its output
# matches each extended regular expression <pattern>, or, for "!<pattern>",
# does not.
check() {
    local name=$1 status=$2 path=$3 uid=$4 sudo=$5 apt=$6 out got=0 pattern
    read -r -a arguments <<<"$7"
    shift 7
    out=$(cd "$work/tree" && PATH=$path STUB_UID=$uid STUB_SUDO=$sudo \
        STUB_APT_FAILS=$apt setsid -w tools/setup "${arguments[@]}" 2>&1) || got=$?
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
    last_output=$out
}

stubs=$work/sudo:$work/bin
check noTerminal 1 "$stubs" 1000 password "" "--for tools/test" \
    "no terminal" "^    sudo .*apt-get install .*cvc4'?$" \
    "then run tools/test again" "!installing"
# The printed line installs, every command of it run by sudo.
line=$(sed -n "s/^    //p" <<<"$last_output")
if ! (cd "$work" && PATH=$stubs STUB_UID=1000 STUB_SUDO=password bash -c "$line" |
    grep -q "^Unpacking install"); then
    echo "noTerminal: the printed line does not install: $line"
    failures=$((failures + 1))
fi
check noSudo 1 "$work/bin" 1000 "" "" "--for tools/cross" \
    "no sudo" "^    apt-get update && apt-get install " \
    "then run tools/cross again" "!installing"
check sudoWithoutPassword 0 "$stubs" 1000 nopassword "" "" \
    "updating the package lists" "installing the packages" "!Unpacking"
if ! grep -q "^Unpacking install" "$work/tree/build/setup.log"; then
    echo "sudoWithoutPassword: dpkg's progress is not in build/setup.log"
    failures=$((failures + 1))
fi
check rootAptFails 1 "$work/bin" 0 "" yes "--for tools/test" \
    "apt-get failed" "Unable to locate package" "run tools/test again" \
    "!as root|sudo"
check crossPrint 0 "$work/bin" 1000 "" "" "--cross arm64 --print" \
    "dpkg --add-architecture arm64 && apt-get update && apt-get install" \
    "g\+\+-aarch64-linux-gnu" "libgtest-dev:arm64" "qemu-user" \
    "!armhf|s390x|ppc64el|i386|gnueabihf|i686|powerpc|lib32"
((failures == 0))
