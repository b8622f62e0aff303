# Shared by run.sh and test.sh: installs missing Debian packages and builds the tree.

# xdg-utils: Open Excel hands the workbook to the desktop through xdg-open, which on a desktop of no
# known kind tells a workbook's type with file.
PROGRAM_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins libgl-dev libx11-dev libzint-dev
                  fonts-dejavu-core libxlsxwriter-dev libzip-dev libexpat1-dev xdg-utils file)
# libfile-mimeinfo-perl: most desktops have its mimetype, which xdg-mime asks for a workbook's type
# before file; the hand-off test runs both ways.
TEST_PACKAGES=(zbar-tools libzxing-dev zlib1g-dev libreoffice-calc-nogui poppler-utils cups
               printer-driver-cups-pdf clang-14 libclang-rt-14-dev libfile-mimeinfo-perl)
# For the scripts in resources that draw the program's pictures.
DRAWING_PACKAGES=(imagemagick)

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build FOLDER [CMAKE OPTION...]
build() {
    cmake -S . -B "$1" -G Ninja "${@:2}"
    cmake --build "$1"
}
