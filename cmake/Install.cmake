# Where an installed game puts its parts, as the desktops of Linux expect them, and the Debian package made of them.

include(GNUInstallDirs)

set(CURIO_APP_ID "example.curio.Curio" CACHE STRING "The reverse-domain id of the game in software centres")
# The README's screenshots are published beside the game's home page; software centres fetch them from there.
set(CURIO_SCREENSHOTS_URL "https://curio.example/screenshots" CACHE STRING "Where the published screenshots are")

if(TARGET curio)
  install(TARGETS curio RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# The program looks for its pack at ../share/curio when none stands beside it.
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/curio)
install(FILES dist/curio.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES dist/icons/curio.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES dist/icons/png/curio-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME curio.png)
endforeach()
configure_file(dist/curio.metainfo.xml.in ${CMAKE_BINARY_DIR}/${CURIO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${CURIO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME curio)
set(CPACK_PACKAGE_VENDOR "The Curio developers")
set(CPACK_PACKAGE_CONTACT "The Curio developers <curio@curio.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A hidden-object adventure")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries come from what the program links; the fonts and their finder are read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fontconfig, fonts-vollkorn, fonts-noto-color-emoji")
include(CPack)
