# Writes the AppStream metadata from its template: the releases from CHANGELOG.md, and the
# home page and the screenshot only when the packager gave their addresses.
# As a script: cmake -DTEMPLATE=... -DCHANGELOG=... -DOUTPUT=... [-DHOMEPAGE=...]
#                    [-DSCREENSHOT_URL=...] -P metainfo.cmake
include(${CMAKE_CURRENT_LIST_DIR}/changelog.cmake)

# The releases are those nodnok_read_changelog read last.
function(nodnok_write_metainfo Template Output Homepage ScreenshotUrl)
    nodnok_appstream_releases(NODNOK_METAINFO_RELEASES)
    set(NODNOK_METAINFO_LINKS "")
    if(Homepage)
        string(APPEND NODNOK_METAINFO_LINKS "  <url type=\"homepage\">${Homepage}</url>\n")
    endif()
    if(ScreenshotUrl)
        string(APPEND NODNOK_METAINFO_LINKS
               "  <screenshots>\n    <screenshot type=\"default\">\n"
               "      <caption>The factorisations of 12 and 18 with their GCD and LCM</caption>\n"
               "      <image type=\"source\" width=\"406\" height=\"239\">${ScreenshotUrl}</image>\n"
               "    </screenshot>\n  </screenshots>\n")
    endif()
    configure_file(${Template} ${Output} @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    nodnok_read_changelog(${CHANGELOG})
    nodnok_write_metainfo(${TEMPLATE} ${OUTPUT} "${HOMEPAGE}" "${SCREENSHOT_URL}")
endif()
