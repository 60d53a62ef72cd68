# Checks that the newest release of the metainfo (AppStream lists releases newest
# first) is the project's version, so a version bump cannot ship without its entry.
#   METAINFO  the metainfo file
#   VERSION   the project's version

file(READ "${METAINFO}" text)
if(NOT text MATCHES "<release[ \t\r\n][^>]*version=\"([^\"]+)\"")
    message(FATAL_ERROR "${METAINFO} has no <release version=...> entry")
endif()
set(newest "${CMAKE_MATCH_1}")
if(NOT newest STREQUAL VERSION)
    message(FATAL_ERROR "newest release in ${METAINFO} is ${newest}, the project is ${VERSION}")
endif()
if(NOT text MATCHES "<release[ \t\r\n][^>]*date=\"[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\"")
    message(FATAL_ERROR "the newest release in ${METAINFO} has no date")
endif()
message(STATUS "metainfo release ${newest} matches the project version")
