# Shared by ./play, ./check and CI. Source it with $root set to the project's folder.
#
# Each step says in one line what it does, when it has anything to do, and keeps the output of apt,
# CMake and Ninja in a log of its own; that log is shown only when the step fails.

# logged LOG STEP COMMAND...: runs the command with its output added to LOG. When it fails, shows
# the log and says which step failed and where its log is.
logged() {
  local log=$1 step=$2 status=0
  shift 2
  "$@" >>"$log" 2>&1 || status=$?
  [ "$status" != 0 ] || return 0
  cat "$log" >&2
  echo "$step failed (status $status); its log is $log" >&2
  return "$status"
}

# Installs whatever of scripts/packages.txt is missing, and says so.
install_packages() {
  local wanted installed missing log=$root/build/packages.log
  wanted=$(grep -v '^#' "$root/scripts/packages.txt" | sort)
  # shellcheck disable=SC2086
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
    sed -n 's/^installed //p' | sort -u) || true
  missing=$(comm -23 <(echo "$wanted") <(echo "$installed") | xargs)
  [ -n "$missing" ] || return 0

  local as_root=()
  if [ "$(id -u)" != 0 ]; then
    command -v sudo >/dev/null || {
      echo "Missing: $missing. Install them as root, or install sudo first." >&2
      return 1
    }
    as_root=(sudo)
  fi
  mkdir -p "$root/build"
  : >"$log"
  echo "Installing $missing (the log is in $log)" >&2
  logged "$log" "Installing the packages" "${as_root[@]}" apt-get update
  # shellcheck disable=SC2086
  logged "$log" "Installing the packages" "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -o Dpkg::Use-Pty=0 --no-install-recommends $missing
}

# build PRESET FOLDER [TARGET...]: configures on first use, then builds what changed. It says so
# once there is anything to build. JOBS limits the number of compilers.
build() {
  local preset=$1 folder=$root/$2 log=$root/$2/build.log
  shift 2
  local ninja=(ninja -C "$folder" -j "${JOBS:-$(nproc)}" "$@")
  mkdir -p "$folder"
  : >"$log"
  if [ ! -f "$folder/build.ninja" ]; then
    echo "Building in $folder (the log is in $log)" >&2
    (cd "$root" && logged "$log" "Configuring the build" cmake --preset "$preset") || return
    logged "$log" "Building" "${ninja[@]}"
  else
    logged "$log" "Building" announce_work "Building in $folder (the log is in $log)" "${ninja[@]}" 3>&2
  fi
}

# announce_work LINE COMMAND...: runs Ninja and passes its output on, and writes LINE to file
# descriptor 3 once Ninja starts a real step. Looking at the source folders again is none.
announce_work() {
  local announcement=$1 line said=
  shift
  "$@" 2>&1 | while IFS= read -r line; do
    printf '%s\n' "$line"
    if [ -z "$said" ] && [[ $line =~ ^\[[0-9]+/[0-9]+\]\  && $line != *"Re-checking globbed"* ]]; then
      echo "$announcement" >&3
      said=1
    fi
  done
  return "${PIPESTATUS[0]}"
}
