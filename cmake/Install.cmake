# What `cmake --install` puts where, and the Debian package CPack builds from it. The game finds
# its resources relative to its executable (bin/ -> share/voltrix/), so any prefix works.
include(GNUInstallDirs)

# The application icon at the sizes desktop themes look for, drawn by our own generator.
set(VOLTRIX_ICON_SIZES 16 24 32 48 64 128 256 512)
add_executable(voltrix_icon tools/icon/MakeIcon.cpp)
target_link_libraries(voltrix_icon PRIVATE SDL2::SDL2 PkgConfig::SDL2_EXTRAS)
set(VOLTRIX_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
set(VOLTRIX_ICONS)
foreach(size ${VOLTRIX_ICON_SIZES})
  list(APPEND VOLTRIX_ICONS ${VOLTRIX_ICON_DIR}/${size}x${size}/apps/voltrix.png)
endforeach()
add_custom_command(OUTPUT ${VOLTRIX_ICONS}
  COMMAND voltrix_icon ${VOLTRIX_ICON_DIR} ${VOLTRIX_ICON_SIZES}
  DEPENDS voltrix_icon COMMENT "Drawing the application icon")
add_custom_target(voltrix_icons ALL DEPENDS ${VOLTRIX_ICONS})

# The man page, written from the command line's own help and compressed as Debian's policy
# asks (gzip -9n: no name or time stamp in the header, so a build gives the same bytes).
find_program(HELP2MAN help2man)
find_program(GZIP gzip)
if(HELP2MAN AND GZIP)
  set(VOLTRIX_MAN ${CMAKE_BINARY_DIR}/man/voltrix.6)
  add_custom_command(OUTPUT ${VOLTRIX_MAN}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${HELP2MAN} --no-info --section=6 --version-string=${PROJECT_VERSION}
            "--name=jet-pack arcade game" --include=${CMAKE_SOURCE_DIR}/packaging/voltrix.h2m
            --output=${VOLTRIX_MAN} $<TARGET_FILE:voltrix>
    COMMAND ${GZIP} -9nf ${VOLTRIX_MAN}
    DEPENDS voltrix ${CMAKE_SOURCE_DIR}/packaging/voltrix.h2m COMMENT "Writing the man page")
  add_custom_target(voltrix_man ALL DEPENDS ${VOLTRIX_MAN}.gz)
  install(FILES ${VOLTRIX_MAN}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(WARNING "help2man or gzip not found: the man page is not built (scripts/install-deps installs them)")
endif()

install(TARGETS voltrix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Generated resources first, then the kept ones; both end up in one folder.
install(DIRECTORY ${CMAKE_BINARY_DIR}/resources/ ${CMAKE_SOURCE_DIR}/resources/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/voltrix OPTIONAL)
install(FILES desktop/voltrix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES desktop/games.voltrix.Voltrix.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${VOLTRIX_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
# The licence, in the machine-readable form distributions read (it also names the fonts' licences).
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME voltrix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Voltrix developers <voltrix@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Jet-pack arcade game: fly up the shaft, dodge the lasers")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Libraries from the executable's links (dpkg-shlibdeps); the fonts it draws with by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-wqy-microhei")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)

# The staged install validates and the installed game plays from another folder.
add_test(NAME InstallCheck COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-install ${CMAKE_BINARY_DIR})
