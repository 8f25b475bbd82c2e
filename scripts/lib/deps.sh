# Installs the Debian packages that building, testing and running need, when any is missing.
# Sourced by the other scripts.

QUORVELA_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-charts-dev qt6-translations-l10n libqt6opengl6-dev libgl-dev libzip-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  g++-mingw-w64-x86-64-posix wine wine64 fonts-wine nsis qt6-translations-l10n
  fonts-urw-base35 fonts-liberation2 fonts-dejavu-core
  xvfb xauth x11-utils python3 ca-certificates poppler-utils
  lintian desktop-file-utils appstream
)

quorvela_install_deps() {
  local missing=()
  for pkg in "${QUORVELA_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}
