#!/usr/bin/env bash
# Fails when a source file includes a header from a higher layer.
#
# Layers, lowest first: the core library (no widgets), the platform library,
# the windows (every file the windows library or the program builds). Inside
# a layer the folders rank support < engine < themes < view < session < output
# < platform < shell.
# A file may include headers of its own layer and folder or of lower ones;
# layers weigh first, so a window in themes/ may use the platform's dialogs.
#
# A file's layer is that of the library whose list in CMakeLists.txt names
# it (a header takes the layer of its .cpp); header-only files take the
# layer of their folder: platform/ is platform, shell/ and gui/ folders are
# windows, the rest core. Each file must also lie where its library says: the
# windows in shell/ or a gui/ folder, the platform in platform/.
#
# Usage: check-includes.sh SRC_DIR   (SRC_DIR holds CMakeLists.txt and the folders)
set -euo pipefail
src=${1:?usage: check-includes.sh SRC_DIR}
cd "$src"

files=$(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)

# One line per include: "file<TAB>included name".
# shellcheck disable=SC2086 # the file names hold no blanks
includes=$(awk '/^[ \t]*#[ \t]*include[ \t]*"/ {
    s = $0; sub(/^[^"]*"/, "", s); sub(/".*/, "", s); print FILENAME "\t" s
  }' $files)

awk -F '\t' -v files="$files" '
  function folder(f) { sub(/\/.*/, "", f); return f }
  function stem(f) { sub(/\.[^.]*$/, "", f); return f }
  function layer(f,   s) {
    if (f in lib) return lib[f]
    s = stem(f) ".cpp"
    if (s in lib) return lib[s]
    if (folder(f) == "platform") return "platform"
    if (folder(f) == "shell" || f ~ /\/gui\//) return "windows"
    return "core"
  }
  # The library the path of a file names: the windows live in shell/
  # and in gui/ folders, the platform in platform/, the core everywhere else.
  function pathLayer(f) {
    if (folder(f) == "platform") return "platform"
    if (folder(f) == "shell" || f ~ /\/gui\//) return "windows"
    return "core"
  }
  function rank(f,   fr) {
    fr = (folder(f) in folderRank) ? folderRank[folder(f)] : 9
    return layerRank[layer(f)] * 10 + fr
  }
  BEGIN {
    layerRank["core"] = 0; layerRank["platform"] = 1; layerRank["windows"] = 2
    n = split("support engine themes view session output platform shell", order, " ")
    for (i = 1; i <= n; i++) folderRank[order[i]] = i - 1
    n = split(files, list, "\n")
    for (i = 1; i <= n; i++) exists[list[i]] = 1
    # Library lists from CMakeLists.txt.
    while ((getline line < "CMakeLists.txt") > 0) {
      if (line ~ /^add_library\(lumarro_core /) { cur = "core"; continue }
      if (line ~ /^add_library\(lumarro_platform /) { cur = "platform"; continue }
      if (line ~ /^add_library\(lumarro_gui /) { cur = "windows"; continue }
      if (line ~ /^add_executable\(/) {
        m = split(line, w, /[ ()]+/)
        for (i = 1; i <= m; i++) if (w[i] ~ /\.cpp$/) lib[w[i]] = "windows"
        continue
      }
      if (cur != "" && line ~ /\)/) { cur = ""; continue }
      if (cur != "") {
        m = split(line, w, /[ \t]+/)
        for (i = 1; i <= m; i++) if (w[i] ~ /\.cpp$/) { lib[w[i]] = cur; inLibrary[w[i]] = 1 }
      }
    }
  }
  NR == 1 {
    for (f in inLibrary) {
      if (f in exists && lib[f] != pathLayer(f)) {
        printf "%s belongs to the %s library, but its path says %s\n", f, lib[f], pathLayer(f)
        bad = 1
      }
    }
  }
  NF == 2 {
    file = $1; inc = $2
    if (inc ~ /\//) target = inc
    else if (file ~ /\//) { target = file; sub(/\/[^\/]*$/, "/" inc, target) }
    else target = inc
    if (!(target in exists)) next # generated or system header
    if (rank(target) > rank(file)) {
      printf "%s (%s) includes %s (%s): the include runs upwards\n", file, layer(file), target, layer(target)
      bad = 1
    }
  }
  END {
    if (bad) exit 1
    print "include directions: every include points to the same or a lower layer"
  }
' <<< "$includes"
