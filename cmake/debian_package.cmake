# `cpack -G DEB` (make package): pyramide_<version>_<arch>.deb from the install rules, its
# dependencies found by dpkg-shlibdeps in the binary.
set(CPACK_GENERATOR DEB)
# Values reach cpack as written, quotes and all.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME pyramide)
set(CPACK_PACKAGE_VENDOR ${PYRAMIDE_PUBLISHER})
set(CPACK_PACKAGE_CONTACT ${PYRAMIDE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "German calculator for a right square pyramid")
# Read here: cpack would escape the quotes of a description file for XML.
file(READ ${PROJECT_SOURCE_DIR}/packaging/description.txt CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories the install creates are 0755 whatever the packager's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A cross build (cmake/debian-cross.cmake) packs for its target, not for the build machine;
# cpack then runs with DEB_HOST_ARCH set, so that dpkg-shlibdeps reads the target's libraries.
if(CMAKE_CROSSCOMPILING AND DEFINED debian_architecture)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${debian_architecture})
endif()
# Added to what dpkg-shlibdeps finds, which sees the linked libraries only: the window's texts
# are set in Arial, and its layout is measured for Arial's metrics, which Liberation Sans has;
# the wider fallback (DejaVu Sans) cuts the headline off at the right. So the font is a
# dependency, not a recommendation. Every other control takes the system's default sans-serif
# font; where Liberation is the only font, fontconfig (2.15, Debian 13) gives Liberation Mono
# for that, so DejaVu Sans, fontconfig's own first choice, is named too. The window's pictures
# (icon, drawing, door glyph) are compiled into the program, so no Qt image or icon plugin is
# needed at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
