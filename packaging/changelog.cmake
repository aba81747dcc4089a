# Reads CHANGELOG.md and writes its releases as AppStream <release> elements and as a Debian
# changelog. Releases: "## VERSION (YYYY-MM-DD)" headings, newest first; items: "- text" lines,
# continued on lines indented by two blanks.

# Sets NODNOK_RELEASES to the versions, newest first, and for each version V the variables
# NODNOK_RELEASE_<V>_DATE and NODNOK_RELEASE_<V>_ITEMS (a list; continuation lines joined to
# their item by a line feed).
function(nodnok_read_changelog File)
    file(STRINGS ${File} Lines ENCODING UTF-8)
    string(ASCII 31 Semicolon) # stands for ";" inside the lists; see nodnok_format_items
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

# Sets Out to the items of Version, each as Prefix, its lines joined by Joint, and Suffix; with
# Xml, the text of the items is escaped for XML.
function(nodnok_format_items Version Prefix Joint Suffix Xml Out)
    string(ASCII 31 Semicolon)
    set(Text "")
    foreach(Item IN LISTS NODNOK_RELEASE_${Version}_ITEMS)
        string(REPLACE "${Semicolon}" ";" Item "${Item}")
        if(Xml)
            string(REPLACE "&" "&amp;" Item "${Item}")
            string(REPLACE "<" "&lt;" Item "${Item}")
            string(REPLACE ">" "&gt;" Item "${Item}")
        endif()
        string(REPLACE "\n" "${Joint}" Item "${Item}")
        string(APPEND Text "${Prefix}${Item}${Suffix}")
    endforeach()
    set(${Out} "${Text}" PARENT_SCOPE)
endfunction()

# Sets Out to the <release> elements of every release, indented for <releases>.
function(nodnok_appstream_releases Out)
    set(Xml "")
    foreach(Version IN LISTS NODNOK_RELEASES)
        nodnok_format_items(${Version} "          <li>" " " "</li>\n" ON Items)
        string(APPEND Xml "    <release version=\"${Version}\" date=\"${NODNOK_RELEASE_${Version}_DATE}\">\n"
                          "      <description>\n        <ul>\n${Items}"
                          "        </ul>\n      </description>\n    </release>\n")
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
                        OUTPUT_VARIABLE Date OUTPUT_STRIP_TRAILING_WHITESPACE
                        COMMAND_ERROR_IS_FATAL ANY)
        nodnok_format_items(${Version} "  * " "\n    " "\n" OFF Items)
        string(APPEND Text "${Package} (${Version}) unstable; urgency=medium\n\n${Items}\n"
                           " -- ${Maintainer}  ${Date}\n\n")
    endforeach()
    string(REGEX REPLACE "\n$" "" Text "${Text}")
    set(${Out} "${Text}" PARENT_SCOPE)
endfunction()
