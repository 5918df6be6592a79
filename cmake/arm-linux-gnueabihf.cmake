# 32-bit ARM with hardware floating point (Debian armhf: older Raspberry Pis).
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(debian_triplet arm-linux-gnueabihf)
set(debian_architecture armhf)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
