#!/usr/bin/env bash
# Makes the named locales (e.g. de_DE.UTF-8) available to the C library, generating those that are
# missing; the end-to-end tests run the programs in a German session.
set -euo pipefail
"$(dirname "$0")/install-deps.sh" locales
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
missing=()
for name in "$@"; do
    # locale -a spells "de_DE.UTF-8" as "de_DE.utf8".
    short=$(sed 's/\.UTF-8$/.utf8/' <<<"$name")
    locale -a | grep -qx "$short" || missing+=("$name")
done
[ ${#missing[@]} -eq 0 ] && exit 0
for name in "${missing[@]}"; do
    "${sudo[@]}" sed -i "s/^# *\(${name//./\\.} \)/\1/" /etc/locale.gen
    grep -q "^${name//./\\.} " /etc/locale.gen || echo "$name UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
done
"${sudo[@]}" locale-gen
