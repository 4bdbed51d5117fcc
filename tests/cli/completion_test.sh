#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Talvik Brevant developers
# SPDX-License-Identifier: MIT
# The bash completion of brevant-calc against the program itself: the
# subcommands and each one's options, --code forms and choices are those its
# --help lists, and --device, set files and CVR steps complete as typed.
# Prints every difference and fails if there is one.
set -uo pipefail
completion=${1:?usage: completion_test.sh COMPLETION PROGRAM}
program=${2:?usage: completion_test.sh COMPLETION PROGRAM}
# shellcheck source=/dev/null
source "$completion"
declare -F _brevant_calc >/dev/null || { echo "$completion defines no _brevant_calc"; exit 1; }

fail=0
# complete WORD...: the words of the line, the last one being completed.
complete_line() {
    COMP_WORDS=("$program" "$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _brevant_calc
    printf '%s\n' "${COMPREPLY[@]}" | sort -u | tr '\n' ' '
}
sorted() { tr ' ' '\n' | sed '/^$/d' | sort -u | tr '\n' ' '; }
expect() { # what, got, wanted
    if [ "$2" != "$3" ]; then
        echo "$1: got '$2', wanted '$3'"
        fail=1
    fi
}

# The subcommands, as the program's --help lists them.
subcommands=$("$program" --help | awk '/^Subcommands:/ {on = 1; next} on && NF {print $1}')
expect "subcommands" "$(complete_line '')" "$(echo "$subcommands --help --version" | sorted)"
expect "subcommands 'ti'" "$(complete_line ti)" "timer timer-helper "

for sub in $subcommands; do
    help=$("$program" "$sub" --help)
    # The first word of each option line: "-h,--help", "--osc".
    listed=$(echo "$help" | awk '/^  -/ {print $1}' | tr ',' '\n' | grep '^--')
    # A tool that copies no code takes --code only to refuse it.
    if echo "$help" | grep -q 'This tool copies no code'; then
        listed=$(echo "$listed" | grep -vx -- '--code')
    fi
    expect "$sub --" "$(complete_line "$sub" --)" "$(echo "$listed" | sorted)"

    # Every option whose value is one of listed words: --code, --bits, --parity, ...
    while read -r option words; do
        case $words in *'...'* | *..*) continue ;; esac
        expect "$sub $option" "$(complete_line "$sub" "$option" '')" "$(echo "${words//|/ }" | sorted)"
    done < <(echo "$help" | awk '/^  --/ && $2 ~ /\|/ {print $1, $2}')
done

expect "cvref --step" "$(complete_line cvref --step '')" "$(seq 0 15 | tr '\n' ' ' | sorted)"
expect "cvref --step 1" "$(complete_line cvref --step 1)" "1 10 11 12 13 14 15 "
expect "timer --prescaler 1" "$(complete_line timer --prescaler 1)" "1 128 16 "

# Device names as typed: without "PIC" in lower case, or as the table writes them.
names=$("$program" devices 16f87 | awk 'NR > 1 {print $1}')
lower=$(echo "$names" | sed 's/^PIC//' | tr '[:upper:]' '[:lower:]' | sorted)
expect "--device 16f87" "$(complete_line usart --osc 20 --device 16f87)" "$lower"
expect "--device PIC16F87" "$(complete_line timer --device PIC16F87)" "$(echo "$names" | sorted)"
expect "--device pic16f87" "$(complete_line pwm --device pic16f87)" \
    "$(echo "$names" | tr '[:upper:]' '[:lower:]' | sorted)"
expect "--device 16F877" "$(complete_line adc --device 16F877)" "16F877 16F877A "

# lcdchar's FILE: set files and folders, not other files.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/sets"
touch "$scratch/bell.lcdset" "$scratch/notes.txt"
expect "lcdchar FILE" "$(complete_line lcdchar "$scratch/")" "$scratch/bell.lcdset $scratch/sets "
# A name with a blank is one word.
touch "$scratch/my bell.lcdset"
COMP_WORDS=("$program" lcdchar "$scratch/my")
COMP_CWORD=2
_brevant_calc
expect "lcdchar FILE with a blank" "${#COMPREPLY[@]}:${COMPREPLY[0]:-}" "1:$scratch/my bell.lcdset"
expect "lcdchar --part" "$(complete_line lcdchar "$scratch/bell.lcdset" --part r)" "routine "

[ $fail -eq 0 ] && echo "bash completion: every case as the program lists it"
exit $fail
