#!/usr/bin/env bash
# Checks the bash completion of lumarro-gerar against the program itself:
# each case is the words typed (the last one being completed) and the
# completions expected, one string separated by "|".
# Usage: check-completion.sh COMPLETION_FILE PROGRAM
set -uo pipefail
completion=${1:?usage: check-completion.sh COMPLETION_FILE PROGRAM}
program=${2:?usage: check-completion.sh COMPLETION_FILE PROGRAM}
# shellcheck source=/dev/null
source "$completion"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/sopas" "$folder/sopas-velhas"
touch "$folder/sopa.txt"

failures=0
expect() {
    local expected=$1
    shift
    COMP_WORDS=("$program" "$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _lumarro_gerar
    local got
    got=$(IFS='|'; echo "${COMPREPLY[*]}")
    if [[ $got != "$expected" ]]; then
        echo "FAIL: lumarro-gerar $* -> \"$got\", expected \"$expected\""
        failures=$((failures + 1))
    fi
}

expect "--theme" --th
expect "--columns|--count" --co
expect "--json" --seed 7 --js
expect "Frutas/Legumes" --theme Fr
expect "Países|Plantas|Praias" -t P
expect "Países|Plantas|Praias" --theme = P
expect "Advérbios" --theme Adv
expect "$folder/sopas|$folder/sopas-velhas" --out "$folder/so"
expect "$folder/sopa.txt|$folder/sopas|$folder/sopas-velhas" --import "$folder/so"
expect "" --rows ""
expect "facil" --directions f
expect "medio" -d = m
expect "" --directions E,
expect "" --json Ani

complete -p lumarro-gerar >/dev/null || { echo "FAIL: nothing registered for lumarro-gerar"; failures=$((failures + 1)); }
echo "completion cases failed: $failures"
[[ $failures -eq 0 ]]
