# Reads CHANGELOG.md and writes its releases as AppStream <release> elements and as a Debian
# changelog. Releases: "## VERSION (YYYY-MM-DD)" headings, newest first; items: "- text" lines,
# continued on lines indented by two blanks.

# Sets NODNOK_RELEASES to the versions, newest first, and for each version V the variables
# NODNOK_RELEASE_<V>_DATE and NODNOK_RELEASE_<V>_ITEMS (a list; continuation lines joined to
# their item by a line feed).
function(nodnok_read_changelog File)
    file(STRINGS ${File} Lines ENCODING UTF-8)
    string(ASCII 31 Semicolon) # stands for ";" inside the lists; see nodnok_item_text
    set(Versions "")
    set(Version "")
    foreach(Line IN LISTS Lines)
        string(REPLACE ";" "${Semicolon}" Line "${Line}")
        if(Line MATCHES "^## ([0-9][0-9.]*) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
            set(Version ${CMAKE_MATCH_1})
            list(APPEND Versions ${Version})
            set(NODNOK_RELEASE_${Version}_DATE ${CMAKE_MATCH_2} PARENT_SCOPE)
            set(Items_${Version} "")
        elseif(Version AND Line MATCHES "^- (.+)$")
            list(APPEND Items_${Version} "${CMAKE_MATCH_1}")
        elseif(Version AND Line MATCHES "^  (.+)$")
            list(POP_BACK Items_${Version} Item)
            list(APPEND Items_${Version} "${Item}\n${CMAKE_MATCH_1}")
        endif()
    endforeach()
    if(NOT Versions)
        message(FATAL_ERROR "${File} has no release heading")
    endif()
    foreach(Version IN LISTS Versions)
        set(NODNOK_RELEASE_${Version}_ITEMS "${Items_${Version}}" PARENT_SCOPE)
    endforeach()
    set(NODNOK_RELEASES ${Versions} PARENT_SCOPE)
endfunction()

function(nodnok_item_text Item Out)
    string(ASCII 31 Semicolon)
    string(REPLACE "${Semicolon}" ";" Item "${Item}")
    set(${Out} "${Item}" PARENT_SCOPE)
endfunction()

function(nodnok_xml_text Item Out)
    nodnok_item_text("${Item}" Text)
    string(REPLACE "&" "&amp;" Text "${Text}")
    string(REPLACE "<" "&lt;" Text "${Text}")
    string(REPLACE ">" "&gt;" Text "${Text}")
    string(REPLACE "\n" " " Text "${Text}")
    set(${Out} "${Text}" PARENT_SCOPE)
endfunction()

# Sets Out to the <release> elements of every release, indented for <releases>.
function(nodnok_appstream_releases Out)
    set(Xml "")
    foreach(Version IN LISTS NODNOK_RELEASES)
        string(APPEND Xml "    <release version=\"${Version}\" date=\"${NODNOK_RELEASE_${Version}_DATE}\">\n"
                          "      <description>\n        <ul>\n")
        foreach(Item IN LISTS NODNOK_RELEASE_${Version}_ITEMS)
            nodnok_xml_text("${Item}" Text)
            string(APPEND Xml "          <li>${Text}</li>\n")
        endforeach()
        string(APPEND Xml "        </ul>\n      </description>\n    </release>\n")
    endforeach()
    string(REGEX REPLACE "\n$" "" Xml "${Xml}")
    set(${Out} "${Xml}" PARENT_SCOPE)
endfunction()

# Sets Out to the Debian changelog of Package, every entry signed by Maintainer at noon UTC of
# its release date.
function(nodnok_debian_changelog Package Maintainer Out)
    set(Text "")
    foreach(Version IN LISTS NODNOK_RELEASES)
        execute_process(COMMAND date -u -R -d "${NODNOK_RELEASE_${Version}_DATE} 12:00"
                        OUTPUT_VARIABLE Date OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        string(APPEND Text "${Package} (${Version}) unstable; urgency=medium\n\n")
        foreach(Item IN LISTS NODNOK_RELEASE_${Version}_ITEMS)
            nodnok_item_text("${Item}" Line)
            string(REPLACE "\n" "\n    " Line "${Line}")
            string(APPEND Text "  * ${Line}\n")
        endforeach()
        string(APPEND Text "\n -- ${Maintainer}  ${Date}\n\n")
    endforeach()
    string(REGEX REPLACE "\n$" "" Text "${Text}")
    set(${Out} "${Text}" PARENT_SCOPE)
endfunction()
