# Cross-builds for Linux on arm64 (aarch64) with Debian's g++-aarch64-linux-gnu, taking
# SQLite and GoogleTest from Debian's arm64 multiarch packages (libsqlite3-dev:arm64,
# libgtest-dev:arm64 after `dpkg --add-architecture arm64`); scripts/setup.sh installs them.
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/linux-arm64.cmake
# Binaries built here run on an x86-64 machine under qemu-user: ctest starts the test
# binary through CMAKE_CROSSCOMPILING_EMULATOR, and the tests that start the service
# find a launcher that runs it the same way (see tests/CMakeLists.txt).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_ASM_COMPILER aarch64-linux-gnu-gcc)

# pkg-config reports the arm64 .pc files only; the host's would name x86-64 archives.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# The static build of qemu: the one that can also run inside an otherwise empty root.
find_program(TESSALY_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64)
if(TESSALY_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${TESSALY_QEMU_AARCH64}")
endif()
