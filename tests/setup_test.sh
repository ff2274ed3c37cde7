#!/usr/bin/env bash
# Runs ./play in a copy of the project whose apt, dpkg, sudo, CMake, Ninja and game are stand-ins
# that print as much as the real ones. The player sees one line for each step that has work to do,
# the tools' output only when a step fails, and the failing tool's status.
#     usage: setup_test.sh SOURCE_FOLDER
set -euo pipefail
source_folder=$(readlink -f "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
project=$scratch/project
bin=$scratch/bin

# The search path holds the stand-ins and the few plain tools that the scripts use; sudo only when
# a case puts it there.
mkdir -p "$bin" "$scratch/tools"
for tool in bash env readlink dirname grep sort sed comm xargs echo cat mkdir rm touch chmod nproc; do
  ln -s "$(type -P "$tool")" "$scratch/tools/$tool"
done
standin() {
  printf '#!/usr/bin/env bash\nset -u\nS=%q\n%s\n' "$scratch" "$2" >"$bin/$1"
  chmod +x "$bin/$1"
}
noise='for i in {1..40}; do echo "${0##*/} says line $i"; done'
standin id 'echo "$STANDIN_UID"'
standin dpkg-query 'shift 3
status=0
for package; do
  if grep -qx "$package" "$S/installed"; then echo "installed $package"
  else echo "dpkg-query: no packages found matching $package" >&2; status=1; fi
done
exit $status'
standin apt-get 'echo "apt-get $*" >>"$S/calls"
'"$noise"'
[ "$1" = install ] || exit 0
[ "$STANDIN_APT" = 0 ] || exit "$STANDIN_APT"
printf "%s\n" "${@: -2}" >>"$S/installed"'
standin sudo-standin 'echo "sudo $*" >>"$S/calls"; exec "$@"'
standin cmake 'echo "cmake $*" >>"$S/calls"
'"$noise"'
[ "$STANDIN_CONFIGURE" = 0 ] || exit "$STANDIN_CONFIGURE"
mkdir -p build && touch build/build.ninja'
standin ninja 'echo "ninja: Entering directory $2"
echo "[0/1] Re-checking globbed directories..."
if [ -e "$2/bin/patience" ] && [ ! -e "$S/changed" ]; then echo "ninja: no work to do."; exit 0; fi
echo "[1/2] Building CXX object main.cpp.o"
if [ "$STANDIN_BUILD" != 0 ]; then echo "FAILED: main.cpp.o"; exit "$STANDIN_BUILD"; fi
echo "[2/2] Linking CXX executable bin/patience"
mkdir -p "$2/bin" && printf "#!/usr/bin/env bash\necho \"patience 1.0 \$*\"\n" >"$2/bin/patience"
chmod +x "$2/bin/patience"
rm -f "$S/changed"'

failures=0
# matches TEXT WANTED: whether the text is the wanted one, in which … stands for any text.
matches() {
  local pattern= piece rest=$2
  while :; do
    piece=${rest%%…*}
    pattern+=$(printf '%s' "$piece" | sed 's/[][*?\\]/\\&/g')
    [ "$piece" != "$rest" ] || break
    pattern+='*'
    rest=${rest#*…}
  done
  # shellcheck disable=SC2053
  [[ $1 == $pattern ]]
}

# play 'SETTINGS' STATUS 'SAID' 'CALLS': runs ./play --version in a project that is built and has
# all it needs, but for the settings: "missing" (beta and gamma are not installed), "sudo", "root",
# "fresh" (never configured), "changed" (a source changed), and a stand-in's status (APT=N,
# CONFIGURE=N, BUILD=N). Compares its status, what it says on standard error (PROJECT for the
# project's folder, … for any text) and the calls to apt, sudo and CMake with those expected.
play() {
  local settings=$1 want_status=$2 want_said=$3 want_calls=$4
  rm -rf "$project" "$bin/sudo" "$scratch/calls" "$scratch/changed"
  mkdir -p "$project/scripts"
  cp "$source_folder/play" "$project/"
  cp "$source_folder/scripts/setup.sh" "$project/scripts/"
  printf '# a comment\nalpha\nbeta\ngamma\n' >"$project/scripts/packages.txt"
  printf 'alpha\nbeta\ngamma\n' >"$scratch/installed"
  local vars=(STANDIN_UID=1000 STANDIN_APT=0 STANDIN_CONFIGURE=0 STANDIN_BUILD=0) word fresh= changed=
  for word in $settings; do
    case $word in
      missing) printf 'alpha\n' >"$scratch/installed" ;;
      sudo) ln -s sudo-standin "$bin/sudo" ;;
      root) vars+=(STANDIN_UID=0) ;;
      fresh) fresh=1 ;;
      changed) changed=1 ;;
      *=*) vars+=("STANDIN_$word") ;;
    esac
  done
  if [ -z "$fresh" ]; then
    (cd "$project" && env PATH="$bin:$scratch/tools" STANDIN_CONFIGURE=0 STANDIN_BUILD=0 \
      bash -c 'cmake --preset default && ninja -C build' >/dev/null)
    rm "$scratch/calls"
  fi
  [ -z "$changed" ] || touch "$scratch/changed"

  local status=0 said calls fault=
  (cd "$scratch" && env -i HOME="$scratch" PATH="$bin:$scratch/tools" "${vars[@]}" \
    "$project/play" --version >"$scratch/out" 2>"$scratch/said") || status=$?
  said=$(sed "s|$project|PROJECT|g" "$scratch/said")
  calls=$(cat "$scratch/calls" 2>/dev/null || true)
  [ "$status" = "$want_status" ] || fault="It ended with $status, not $want_status. "
  if [ "$want_status" = 0 ]; then
    [ "$(cat "$scratch/out")" = 'patience 1.0 --version' ] || fault+="The game did not answer. "
  else
    [ ! -s "$scratch/out" ] || fault+="The game started. "
  fi
  matches "$said" "$want_said" || fault+="It said what was not expected. "
  [ "$calls" = "$want_calls" ] || fault+="The calls were not those expected."
  if [ -z "$fault" ]; then
    echo "ok: ./play with ${settings:-nothing to do}"
    return
  fi
  failures=$((failures + 1))
  printf 'FAILED: ./play with %s: %s\n--- it said:\n%s\n--- expected:\n%s\n' \
    "${settings:-nothing to do}" "$fault" "$said" "$want_said"
  printf -- '--- the calls:\n%s\n--- expected:\n%s\n' "$calls" "$want_calls"
}

install='apt-get install -y -o Dpkg::Use-Pty=0 --no-install-recommends beta gamma'
as_root="apt-get update
$install"
with_sudo="sudo apt-get update
apt-get update
sudo env DEBIAN_FRONTEND=noninteractive $install
$install"
installing='Installing beta gamma (the log is in PROJECT/build/packages.log)'
building='Building in PROJECT/build (the log is in PROJECT/build/build.log)'

play '' 0 '' ''
play 'changed' 0 "$building" ''
play 'missing sudo fresh' 0 "$installing
$building" "$with_sudo
cmake --preset default"
play 'missing root' 0 "$installing" "$as_root"
grep -q 'apt-get says line 40' "$project/build/packages.log" ||
  { failures=$((failures + 1)); echo "FAILED: the log does not keep apt's output"; }
play 'missing' 1 'Missing: beta gamma. Install them as root, or install sudo first.' ''
play 'missing root APT=100' 100 "$installing
apt-get says line 1
…
apt-get says line 40
Installing the packages failed (status 100); its log is PROJECT/build/packages.log" "$as_root"
play 'fresh CONFIGURE=3' 3 "$building
cmake says line 1
…
cmake says line 40
Configuring the build failed (status 3); its log is PROJECT/build/build.log" 'cmake --preset default'
play 'changed BUILD=2' 2 "$building
ninja: Entering directory …
FAILED: main.cpp.o
Building failed (status 2); its log is PROJECT/build/build.log" ''
play 'fresh BUILD=2' 2 "$building
cmake says line 1
…
FAILED: main.cpp.o
Building failed (status 2); its log is PROJECT/build/build.log" 'cmake --preset default'

[ "$failures" = 0 ]
