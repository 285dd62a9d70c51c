# The service as a WebAssembly module for WASI preview 1 (run by Node's node:wasi),
# with Debian's clang-14, lld-14, wasi-libc and wasm32 libc++ (scripts/setup.sh
# installs them).
#   cmake -S . -B build-wasm -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/wasm32-wasi.cmake
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_VERSION 1)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
list(APPEND CMAKE_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}/..")

set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_ASM_COMPILER clang-14)
set(CMAKE_AR llvm-ar-14)
set(CMAKE_RANLIB llvm-ranlib-14)
set(CMAKE_STRIP llvm-strip-14)
foreach(lang C CXX ASM)
  set(CMAKE_${lang}_COMPILER_TARGET wasm32-wasi)
endforeach()
# Debian's wasm32 libc++abi has no exception support (no __cxa_throw).
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
# A 1 MiB stack placed first in memory, so an overflow traps rather than
# overwriting data; up to 4 GiB of linear memory.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld -Wl,-z,stack-size=1048576 -Wl,--stack-first -Wl,--max-memory=4294967296")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
