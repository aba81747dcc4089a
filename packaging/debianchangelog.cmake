# Run by cpack after it installed the files into its staging folder: writes the package's
# changelog.gz from CHANGELOG.md, signed by the package's maintainer as cpack was given it.
include(${CMAKE_CURRENT_LIST_DIR}/changelog.cmake)

nodnok_read_changelog(${CPACK_NODNOK_CHANGELOG})
set(Maintainer ${CPACK_DEBIAN_PACKAGE_MAINTAINER})
if(NOT Maintainer)
    set(Maintainer ${CPACK_PACKAGE_CONTACT})
endif()
nodnok_debian_changelog(${CPACK_PACKAGE_NAME} "${Maintainer}" Text)
set(Doc ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/${CPACK_PACKAGE_NAME})
file(WRITE ${Doc}/changelog "${Text}\n")
execute_process(COMMAND gzip -9n ${Doc}/changelog COMMAND_ERROR_IS_FATAL ANY)
