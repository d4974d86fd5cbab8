#!/usr/bin/env bash
# Fetches and unpacks Debian source packages into a folder, through a private sources list that
# adds deb-src lines for the suites the machine's own apt set-up names, so that set-up stays
# untouched. Nothing comes from anywhere but Debian's archive. A package already unpacked there
# is reused. Prints "NAME VERSION" for each package, and its unpacked folder's path last on the
# line: "lodepng 20220109+dfsg-1 /path/to/lodepng-20220109+dfsg".
# Usage: scripts/debian-source.sh FOLDER PACKAGE...
set -euo pipefail
folder="$1"
shift
mkdir -p "$folder"
folder="$(cd "$folder" && pwd)"
state="$folder/.apt"
mkdir -p "$state/sources" "$state/lists/partial"

# deb-src twins of the machine's deb entries, in the one-line format apt reads from .list files.
if [ ! -s "$state/sources/debian-src.list" ]; then
  python3 - "$state/sources/debian-src.list" <<'PY'
import glob, re, sys
lines = []
def add(uri, suites, components, signed):
    opt = f" [signed-by={signed}]" if signed else ""
    for suite in suites:
        lines.append(f"deb-src{opt} {uri} {suite} {' '.join(components)}")
for path in glob.glob('/etc/apt/sources.list.d/*.sources'):
    for stanza in re.split(r'\n\s*\n', open(path).read()):
        fields = {}
        for line in stanza.splitlines():
            if line.startswith('#') or ':' not in line:
                continue
            key, value = line.split(':', 1)
            fields[key.strip()] = value.strip()
        if 'deb' not in fields.get('Types', '').split() or 'debian' not in fields.get('URIs', ''):
            continue
        for uri in fields['URIs'].split():
            add(uri, fields.get('Suites', '').split(), fields.get('Components', 'main').split(), fields.get('Signed-By', ''))
for path in ['/etc/apt/sources.list'] + glob.glob('/etc/apt/sources.list.d/*.list'):
    try:
        text = open(path).read()
    except OSError:
        continue
    for line in text.splitlines():
        m = re.match(r'\s*deb\s+(\[[^\]]*\]\s+)?(\S+)\s+(\S+)\s+(.*)', line)
        if m and 'debian' in m.group(2):
            lines.append(f"deb-src {m.group(1) or ''}{m.group(2)} {m.group(3)} {m.group(4)}")
open(sys.argv[1], 'w').write('\n'.join(dict.fromkeys(lines)) + '\n')
PY
fi

apt_options=(-o Dir::Etc::sourcelist=/dev/null -o "Dir::Etc::sourceparts=$state/sources"
             -o "Dir::State::Lists=$state/lists" -o Debug::NoLocking=1)
updated=0
for package in "$@"; do
  found="$(ls -d "$folder/$package"-*/ 2>/dev/null | head -n 1 || true)"
  if [ -z "$found" ]; then
    if [ "$updated" -eq 0 ]; then
      apt-get "${apt_options[@]}" update -qq >&2
      updated=1
    fi
    (cd "$folder" && apt-get "${apt_options[@]}" source -qq --download-only "$package" 2>&1 | grep -v "unsandboxed as root" >&2 || true)
    dsc="$(ls "$folder/${package}"_*.dsc | head -n 1)"
    (cd "$folder" && dpkg-source --no-check -x "$(basename "$dsc")" >/dev/null)
    found="$(ls -d "$folder/$package"-*/ | head -n 1)"
  fi
  dsc="$(ls "$folder/${package}"_*.dsc | head -n 1)"
  version="$(sed -n 's/^Version: //p' "$dsc")"
  echo "$package $version ${found%/}"
done
