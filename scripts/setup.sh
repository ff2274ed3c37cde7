# Shared by ./play, ./check and CI. Source it with $root set to the project's folder.

# Installs whatever of scripts/packages.txt is missing, and says so.
install_packages() {
  local wanted installed missing
  wanted=$(grep -v '^#' "$root/scripts/packages.txt" | sort)
  # shellcheck disable=SC2086
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
    sed -n 's/^installed //p' | sort -u) || true
  missing=$(comm -23 <(echo "$wanted") <(echo "$installed") | xargs)
  [ -n "$missing" ] || return 0

  echo "Installing: $missing" >&2
  local as_root=()
  if [ "$(id -u)" != 0 ]; then
    command -v sudo >/dev/null || { echo "Install them as root, or install sudo first." >&2; return 1; }
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq >&2
  # shellcheck disable=SC2086
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq -o Dpkg::Use-Pty=0 --no-install-recommends $missing >&2
}

# build PRESET FOLDER [TARGET...]: configures on first use, then builds what changed.
# JOBS limits the number of compilers.
build() {
  local preset=$1 folder=$root/$2
  shift 2
  [ -f "$folder/build.ninja" ] || (cd "$root" && cmake --preset "$preset" >&2)
  ninja -C "$folder" -j "${JOBS:-$(nproc)}" "$@" >&2
}
