#!/usr/bin/env bash
# The installed program as a user meets it: builds the package, checks it with lintian and its build
# flags against Debian's hardening flags, installs it with apt-get, checks the
# desktop entry and the metainfo with their validators and the file type and default application
# with the desktop's own tools, runs the end-to-end tests on the installed viewer and editor, then removes the
# package and checks that none of its files is left. The package is removed on every way out.
# Needs root or sudo: it installs into the system.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh dpkg-dev lintian desktop-file-utils appstream shared-mime-info libglib2.0-bin xdg-utils
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
apt() { "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -qq "$@"; }

app_id=org.tabuloscope.Tabuloscope
editor_id=org.tabuloscope.Editor
mime_type=application/x-tabulocraftor-tbf

failures=0
pass() { echo "ok: $*"; }
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
# expect DESCRIPTION EXPECTED ACTUAL
expect() {
    if [ "$2" = "$3" ]; then pass "$1: $3"; else fail "$1: expected \"$2\", got \"$3\""; fi
}

is_installed() {
    local status
    status=$(dpkg-query -W -f='${db:Status-Status}' tabuloscope 2>/dev/null) || return 1
    [ "$status" != not-installed ] && [ "$status" != config-files ]
}
remove_package() { apt remove --purge tabuloscope >/dev/null; }

work=$(mktemp -d)
cleanup() {
    if is_installed; then
        echo "Removing the package after a failure"
        remove_package || "${sudo[@]}" dpkg --purge tabuloscope || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap "exit 130" INT TERM

if is_installed; then
    echo "Note: tabuloscope is already installed; this check replaces it and removes it at the end."
fi

./package
shopt -s nullglob
debs=(build-package/tabuloscope_*.deb)
shopt -u nullglob
[ ${#debs[@]} -eq 1 ] || { echo "expected one package in build-package/, found ${#debs[@]}" >&2; exit 1; }
deb=$PWD/${debs[0]}
echo "Package: $deb"
dpkg-deb --field "$deb" Package Version Architecture Depends

# lintian: any error or warning fails, and so does any hardening tag but those left on purpose here.
#   hardening-no-fortify-functions: the binaries are built with _FORTIFY_SOURCE (checked below), but
#   their only calls that glibc can fortify give the compiler no size to check: pread fills a
#   QByteArray's heap buffer, realpath allocates its own result. lintian names a binary that makes
#   such calls and no fortified one, and says itself that this can be a false positive.
left_hardening=" hardening-no-fortify-functions "
lintian --fail-on none --display-info "$deb" >"$work/lintian" 2>"$work/lintian.err" || {
    cat "$work/lintian.err" >&2
    fail "lintian did not run"
}
lintian_failures=$failures
while read -r severity _ tag rest; do
    case $severity:$tag in
    E:* | W:*) fail "lintian $severity $tag $rest" ;;
    *:hardening-*)
        if [[ $left_hardening == *" $tag "* ]]; then
            echo "note: lintian $severity $tag $rest: left on purpose"
        else
            fail "lintian $severity $tag $rest"
        fi
        ;;
    *) echo "note: lintian $severity $tag $rest" ;;
    esac
done <"$work/lintian"
[ "$failures" -ne "$lintian_failures" ] || pass "lintian: no error, warning or hardening tag but those left on purpose"

# Fortify and the stack protector leave no mark that lintian can read: every compile of the package
# build must carry Debian's default preprocessor and compiler flags.
flag_failures=$failures
compiles=$(grep '"command":' build-package/compile_commands.json)
for flag in $(env -u DEB_BUILD_MAINT_OPTIONS dpkg-buildflags --get CPPFLAGS) \
    $(env -u DEB_BUILD_MAINT_OPTIONS dpkg-buildflags --get CXXFLAGS); do
    without=$(grep -cvF -- " $flag " <<<"$compiles" || true)
    [ "$without" -eq 0 ] || fail "$without compiles of the package build lack $flag"
done
[ "$failures" -ne "$flag_failures" ] || pass "the package build compiles with dpkg-buildflags' CPPFLAGS and CXXFLAGS"

apt install "$deb" >/dev/null
dpkg -L tabuloscope | sort >"$work/files"
# What the package owns as files and links (not folders), for the check after removal.
while IFS= read -r path; do
    if [ -L "$path" ] || [ -f "$path" ]; then echo "$path"; fi
done <"$work/files" >"$work/owned"
echo "Installed $(wc -l <"$work/owned") files"

# The layout the viewer relies on: the link in bin/ leads to the program, the table sits beside it.
expect "bin/tabuloscope resolves to" /usr/lib/tabuloscope/tabuloscope "$(readlink -f /usr/bin/tabuloscope)"
expect "the table beside the program resolves to" /usr/share/tabuloscope/DEFAULT.TBF \
    "$(readlink -f /usr/lib/tabuloscope/DEFAULT.TBF)"
# The gallery of trend tables beside the bundled one: all of them, each loading without a warning.
shopt -s nullglob
gallery=(/usr/share/tabuloscope/tables/*.tbf)
shopt -u nullglob
expect "tables in /usr/share/tabuloscope/tables" 10 "${#gallery[@]}"
for table in "${gallery[@]}"; do
    if report=$(LC_ALL=C.UTF-8 LANGUAGE= tbftool check "$table") && ! grep -q "warning" <<<"$report"; then
        pass "tbftool check $table"
    else
        fail "tbftool check $table: $report"
    fi
done
for page in tabuloscope tabuloscope-editor tbftool; do
    if [ -s "/usr/share/man/man1/$page.1.gz" ]; then pass "man page $page(1)"; else fail "no man page $page(1)"; fi
done

if [ -x /usr/bin/tabuloscope-editor ]; then pass "the editor is /usr/bin/tabuloscope-editor"; else fail "no /usr/bin/tabuloscope-editor"; fi
for id in "$app_id" "$editor_id"; do
    if desktop-file-validate "/usr/share/applications/$id.desktop"; then
        pass "desktop-file-validate $id"
    else
        fail "desktop-file-validate $id"
    fi
    if appstreamcli validate --no-net "/usr/share/metainfo/$id.metainfo.xml"; then
        pass "appstreamcli validate $id"
    else
        fail "appstreamcli validate $id"
    fi
done

# The entries speak the user's language: the German names, as a German desktop shows them.
expect "German Name of $editor_id" "Tabuloscope-Editor" \
    "$(sed -n 's/^Name\[de\]=//p' "/usr/share/applications/$editor_id.desktop")"
expect "German GenericName of $app_id" "Periodensystem-Betrachter" \
    "$(sed -n 's/^GenericName\[de\]=//p' "/usr/share/applications/$app_id.desktop")"

# The desktop's tools, without the settings of whoever runs this.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID

files="$work/a folder"
mkdir -p "$files"
table=/usr/share/tabuloscope/DEFAULT.TBF
cp "$table" "$files/x.tbf"
cp "$table" "$files/periodic table" # the content alone decides
printf 'not a table\n' >"$files/X.TBF" # the name alone decides, whatever its case
# Not data files: the header text in a text file, and behind another type code.
printf 'TBFv1.0-File to be read by Tabulocraftor v1.0\n' >"$files/notes"
{ printf '\003\000\055\000'; tail -c +5 "$table"; } >"$files/other record"
content_type() { gio info --attributes=standard::content-type "$1" | sed -n "s/^ *standard::content-type: //p" || true; }
for name in x.tbf X.TBF "periodic table"; do
    expect "gio content type of \"$name\"" "$mime_type" "$(content_type "$files/$name")"
done
for name in notes "other record"; do
    type=$(content_type "$files/$name")
    if [ -n "$type" ] && [ "$type" != "$mime_type" ]; then
        pass "gio content type of \"$name\": $type"
    else
        fail "gio content type of \"$name\": \"$type\""
    fi
done
# A double-click opens the viewer; the editor is offered beside it ("Open With").
expect "xdg-mime default for $mime_type" "$app_id.desktop" "$(xdg-mime query default "$mime_type")"
handlers=$(gio mime "$mime_type")
expect "gio default for $mime_type" "$app_id.desktop" \
    "$(sed -n "s/^Default application for .*: //p" <<<"$handlers")"
if grep -qx "[[:space:]]*$editor_id.desktop" <<<"$handlers"; then
    pass "gio offers $editor_id.desktop for $mime_type"
else
    fail "gio does not offer $editor_id.desktop for $mime_type: $handlers"
fi

if [ -x tests/e2e/run.sh ]; then
    # On Xvfb: the viewer must not inherit the offscreen platform that ./test sets for the unit tests.
    if env -u QT_QPA_PLATFORM TABULO_INSTALLED_VIEWER=/usr/bin/tabuloscope \
        TABULO_INSTALLED_EDITOR=/usr/bin/tabuloscope-editor tests/e2e/run.sh installed; then
        pass "end-to-end tests on the installed viewer and editor"
    else
        fail "end-to-end tests on the installed viewer and editor"
    fi
else
    echo "Note: no tests/e2e/run.sh; the installed viewer is not started here."
fi

remove_package
if is_installed; then fail "the package is still installed"; fi
left=0
while IFS= read -r path; do
    if [ -e "$path" ] || [ -L "$path" ]; then
        fail "left after removal: $path"
        left=1
    fi
done <"$work/owned"
# Folders of its own, too (shared ones like /usr/share/icons stay).
while IFS= read -r path; do
    case $path in
    *tabuloscope*) if [ -d "$path" ]; then
        fail "folder left after removal: $path"
        left=1
    fi ;;
    esac
done <"$work/files"
[ "$left" -eq 1 ] || pass "nothing of the package is left after removal"

if [ "$failures" -ne 0 ]; then
    echo "$failures package check(s) failed" >&2
    exit 1
fi
echo "All package checks passed"
