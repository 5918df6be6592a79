# Cross-building for a Debian ARM architecture with Debian's cross compiler and its multiarch
# libraries (Qt's :arm64 or :armhf packages beside the amd64 ones, whose moc, rcc and uic
# serve both). Included by the per-architecture toolchain files, which set debian_triplet
# CMAKE_SYSTEM_PROCESSOR and debian_architecture. Tests and the test discovery run under qemu-user-static.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${debian_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${debian_triplet}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${debian_triplet})
set(PKG_CONFIG_EXECUTABLE ${debian_triplet}-pkg-config CACHE FILEPATH "")

# The target's libraries come from the multiarch folders only; programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${debian_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Qt's tools run on the build machine.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/qemu-run ${debian_triplet})
