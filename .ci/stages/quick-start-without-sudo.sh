#!/usr/bin/env bash
# The README's quick start as a user without sudo, on a system without the
# project's packages: ./test.sh must fail and give the install command (with
# sudo and with su -c), never a prompt.
source "$(dirname "$0")/lib.sh"
quick_start_commands
ensure_user user
status=0
as_user user ./test.sh >/tmp/nosudo.log 2>&1 || status=$?
cat /tmp/nosudo.log
[ $status -ne 0 ] || { echo "./test.sh passed without its dependencies"; exit 1; }
grep -q "sudo sh -c 'apt-get update && .*apt-get install -y " /tmp/nosudo.log ||
    { echo "no sudo form of the install command"; exit 1; }
grep -q "su -c 'apt-get update && .*apt-get install -y " /tmp/nosudo.log ||
    { echo "no su -c form of the install command"; exit 1; }
rm -f /tmp/nosudo.log
