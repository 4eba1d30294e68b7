# Installing and packaging: the game and its tools in bin/, the assets in
# share/moonhollow/, the licences in share/doc/moonhollow/, and the desktop entry,
# icons, AppStream metadata and man pages where desktops and man look for them.
include(GNUInstallDirs)

set(MOONHOLLOW_APP_ID "org.larkspur.Moonhollow")
set(MOONHOLLOW_DIST ${CMAKE_SOURCE_DIR}/dist)

# A build tree has an installed prefix's shape, so the game finds its assets in
# ../share/moonhollow beside bin/ whether it is run from the build, an install or a copy.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/share)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/share/moonhollow SYMBOLIC)

install(TARGETS moonhollow ink-play story-check moonhollow-play moonhollow-shot
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/moonhollow
        PATTERN "*.ink" EXCLUDE
        PATTERN "fonts/*.txt" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${MOONHOLLOW_DIST}/copyright
              ${CMAKE_SOURCE_DIR}/assets/fonts/Andika-LICENSE.txt
              ${CMAKE_SOURCE_DIR}/assets/fonts/LobsterTwo-LICENSE.txt
              ${CMAKE_SOURCE_DIR}/assets/fonts/OFL-FAQ.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/moonhollow)

# Desktop entry, AppStream metadata and icons.
install(FILES ${MOONHOLLOW_DIST}/${MOONHOLLOW_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${MOONHOLLOW_DIST}/${MOONHOLLOW_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
set(MOONHOLLOW_ICON_SVG ${CMAKE_SOURCE_DIR}/assets/art/ui/Logo.svg)
set(MOONHOLLOW_ICON_SIZES 16 24 32 48 64 128 256 512)
set(MOONHOLLOW_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(MOONHOLLOW_ICON_FILES)
foreach(size IN LISTS MOONHOLLOW_ICON_SIZES)
  list(APPEND MOONHOLLOW_ICON_FILES ${MOONHOLLOW_ICON_DIR}/${size}x${size}.png)
endforeach()
add_custom_command(OUTPUT ${MOONHOLLOW_ICON_FILES}
                   COMMAND moonhollow-icongen ${MOONHOLLOW_ICON_SVG} ${MOONHOLLOW_ICON_DIR} ${MOONHOLLOW_ICON_SIZES}
                   DEPENDS moonhollow-icongen ${MOONHOLLOW_ICON_SVG}
                   COMMENT "Rendering the desktop icons")
add_custom_target(moonhollow_icons ALL DEPENDS ${MOONHOLLOW_ICON_FILES})
foreach(size IN LISTS MOONHOLLOW_ICON_SIZES)
  install(FILES ${MOONHOLLOW_ICON_DIR}/${size}x${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${MOONHOLLOW_APP_ID}.png)
endforeach()
install(FILES ${MOONHOLLOW_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${MOONHOLLOW_APP_ID}.svg)

# Man pages, compressed as Debian ships them (-n: no time stamp, so builds repeat).
find_program(GZIP_EXECUTABLE gzip REQUIRED)
foreach(page moonhollow.6 ink-play.1 story-check.1 moonhollow-play.1 moonhollow-shot.1)
  string(REGEX REPLACE ".*\\.([0-9])$" "\\1" section ${page})
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/${page}.gz
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
                     COMMAND ${GZIP_EXECUTABLE} -n -9 -c ${MOONHOLLOW_DIST}/man/${page} > ${CMAKE_BINARY_DIR}/man/${page}.gz
                     DEPENDS ${MOONHOLLOW_DIST}/man/${page})
  list(APPEND MOONHOLLOW_MAN_PAGES ${CMAKE_BINARY_DIR}/man/${page}.gz)
  install(FILES ${CMAKE_BINARY_DIR}/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
add_custom_target(moonhollow_man_pages ALL DEPENDS ${MOONHOLLOW_MAN_PAGES})

# A Debian package: `cpack -G DEB` in a Release build folder.
set(CPACK_PACKAGE_NAME moonhollow)
set(CPACK_PACKAGE_VENDOR "Larkspur")
set(CPACK_PACKAGE_CONTACT "Moonhollow developers <moonhollow@larkspur.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "visual-novel adventure at a school of magic")
set(CPACK_PACKAGE_DESCRIPTION "Pick Pimsy or Ozenne and play a branching story at a school of magic: read the lines as they type in, make choices and answer quizzes, meet classmates and teachers and follow them in a journal, travel between rooms over two maps, play a card duel and a spell defence, and save and load with screenshots. Mouse, keyboard and touch.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries' packages come from dpkg-shlibdeps; the fallback font is a recommendation.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
# The reading aids' dyslexia-friendly font and voice are read from the system when present.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fonts-opendyslexic, speech-dispatcher")
include(CPack)
