# The release of this version: its date is the newest entry's date in the changelog, so the
# changelog, the manual page and the AppStream metainfo agree. Sets PYRAMIDE_RELEASE_DATE.
set(PYRAMIDE_MAINTAINER "Pyramide maintainers <maintainers@users.noreply.c-seed-8dec6f0d.example>"
    CACHE STRING "Maintainer named in the Debian package and its changelog")
# Software centres show it, and AppStream's validator from version 1.0 (Debian 13) rejects a
# metainfo file without it.
set(PYRAMIDE_HOMEPAGE "https://pyramide.c-seed-8dec6f0d.example/"
    CACHE STRING "The program's home page, named in its AppStream metainfo")
# Named as the vendor of the Debian package, the publisher of the Windows installer and the
# company in the Windows program's version information.
set(PYRAMIDE_PUBLISHER "The Pyramide authors")

file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog.in signature REGEX "^ -- " LIMIT_COUNT 1)
if(NOT signature MATCHES ", ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "packaging/changelog.in: no date in the newest entry's signature line")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
if(month EQUAL -1)
  message(FATAL_ERROR "packaging/changelog.in: unknown month ${CMAKE_MATCH_2}")
endif()
math(EXPR month "${month} + 1")
string(LENGTH "${month}" length)
if(length EQUAL 1)
  string(PREPEND month 0)
endif()
string(LENGTH "${day}" length)
if(length EQUAL 1)
  string(PREPEND day 0)
endif()
set(PYRAMIDE_RELEASE_DATE ${year}-${month}-${day})

configure_file(${PROJECT_SOURCE_DIR}/resources/de.pyramide.Pyramide.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/resources/de.pyramide.Pyramide.metainfo.xml @ONLY)
