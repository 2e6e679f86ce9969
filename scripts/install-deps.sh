#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the window need.
# Safe to run again: packages that are already there are skipped.
set -euo pipefail

packages=(
  # toolchain
  cmake ninja-build g++ pkg-config git
  # the sources keep the project's .clang-format (a test checks it)
  clang-format
  # Qt 6 (core, network, quick, controls, translations)
  qt6-base-dev qt6-declarative-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-translations-l10n libgl-dev
  qml6-module-qtqml qml6-module-qtqml-workerscript qml6-module-qtqml-models qml6-module-qtquick
  qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-layouts
  qml6-module-qtquick-dialogs qml6-module-qtquick-window qml6-module-qttest
  qml6-module-qtcore qml6-module-qt-labs-platform qml6-module-qt-labs-folderlistmodel
  # SVG logos, seals and signatures of the certificate design (Qt's SVG image reader)
  qt6-svg-dev libqt6svg6
  # libraries of the core
  libssl-dev libzip-dev nlohmann-json3-dev libqrcodegencpp-dev qtkeychain-qt6-dev
  # PDF attachments (qpdf), reading received PDFs (poppler) and QR codes on photos and scans (ZXing)
  libqpdf-dev libpoppler-qt6-dev libzxing-dev
  # QtKeychain loads libsecret at run time to reach the Secret Service
  libsecret-1-0
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth zip unzip bzip2 python3 zbar-tools dbus dbus-x11 gnome-keyring
  # an exported signature is checked with the openssl command line over a form rebuilt by jq
  openssl jq
  # the certificate PDFs are read back (text, fonts, pages, attachments) by the tests, which also
  # forge them (qpdf), photograph them (imagemagick; also pictures of the real window on the
  # virtual display) and make PDFs of other programs (ghostscript)
  poppler-utils qpdf imagemagick ghostscript
  # kills an import at each of its file-system steps in the crash test
  strace
  # fonts for English, Turkish and Arabic
  fonts-dejavu-core fonts-noto-core
  # (the certificate documents embed Noto Serif, Noto Sans Arabic and DejaVu Sans Mono from these)
  # icons of the window
  fonts-material-design-icons-iconfont
  # the Debian package (cpack -G DEB), checked by lintian; its man pages made by help2man from
  # the programs' --help and read back with man, its icons drawn from the SVG
  dpkg-dev file lintian help2man man-db groff-base librsvg2-bin
  # shell completion, driven by the tests
  bash-completion zsh
  # desktop integration: validating the entry and metainfo, the .pcontent file type
  desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
