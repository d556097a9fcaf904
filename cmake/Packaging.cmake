# Install rules of the game and, with TYCOON_PACKAGE, its icons and the .deb (CPack), as
# scripts/package.sh builds them. Resources are embedded, so the binary runs from anywhere.
include(GNUInstallDirs)
set(TYCOON_APP_ID io.erastycoon.ErasTycoon)

install(TARGETS tycoon RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TYCOON_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# Where the two screenshots are found. AppStream wants a web address; until the game has one,
# the copies the package installs.
set(TYCOON_SCREENSHOT_URL "file://${CMAKE_INSTALL_FULL_DATADIR}/${TYCOON_APP_ID}/screenshots"
    CACHE STRING "Where the AppStream metadata points for the screenshots")
configure_file(${PROJECT_SOURCE_DIR}/packaging/${TYCOON_APP_ID}.metainfo.xml
               ${PROJECT_BINARY_DIR}/packaging/${TYCOON_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${TYCOON_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/docs/main-theme0.png ${PROJECT_SOURCE_DIR}/docs/main-theme1.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/${TYCOON_APP_ID}/screenshots)

if(TYCOON_PACKAGE)
  # The icon, drawn by the game's own renderer at the sizes desktops look for.
  set(icons)
  foreach(size 16 22 24 32 48 64 128 256 512)
    set(png ${PROJECT_BINARY_DIR}/icons/hicolor/${size}x${size}/apps/${TYCOON_APP_ID}.png)
    add_custom_command(OUTPUT ${png} COMMAND tycoon icon ${png} --size ${size} DEPENDS tycoon VERBATIM)
    list(APPEND icons ${png})
  endforeach()
  add_custom_target(tycoon_icons ALL DEPENDS ${icons})
  install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME eras-tycoon)
  set(CPACK_PACKAGE_VENDOR "Eras Tycoon")
  set(CPACK_PACKAGE_CONTACT "Eras Tycoon developers <tycoon@erastycoon.io>")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle tycoon game of two maps, the modern city and ancient life")
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
      "Twenty businesses on two maps earn cash on production timers; level them up, hire\n managers, buy upgrades and exchange angels. Chinese or English.")
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # Found on the system at run time, not linked.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei, fonts-symbola")
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_STRIP_FILES ON)
  include(CPack)
endif()
