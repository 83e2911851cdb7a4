# SPDX-License-Identifier: MIT
# What `cmake --install` puts where, as Debian keeps a game: the executable in games/, its
# resources in share/games/voltrix. The game finds them beside its executable (any prefix), or,
# where it cannot know its own path (no /proc), in this prefix's folder, compiled in. The Debian
# package itself is made by scripts/package from such an install.
include(GNUInstallDirs)
set(VOLTRIX_INSTALL_GAMEDIR games)
set(VOLTRIX_INSTALL_RESOURCEDIR ${CMAKE_INSTALL_DATADIR}/games/voltrix)
target_compile_definitions(voltrix_app PRIVATE
  VOLTRIX_INSTALLED_RESOURCES="${CMAKE_INSTALL_PREFIX}/${VOLTRIX_INSTALL_RESOURCEDIR}")
# A build tree tells the executables built in it where its resources are (generated, then kept);
# an installed game has no such file.
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/voltrix-resources.txt
  CONTENT "${CMAKE_BINARY_DIR}/resources\n${CMAKE_SOURCE_DIR}/resources\n")
# The mark of a folder that holds the game's resources (app/ResourceLookup.cpp looks for it),
# installed with them: an empty folder or / is refused by name.
file(WRITE ${CMAKE_BINARY_DIR}/resources/voltrix-resources.marker
  "This folder holds Voltrix's resources: its images, sounds and music.\n")

# Dates written into the installed files come from SOURCE_DATE_EPOCH, else the last commit, so a
# build of one commit gives the same bytes wherever and whenever it is made.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                  OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(commit_time)
    set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
  endif()
endif()
string(TIMESTAMP VOLTRIX_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP VOLTRIX_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(VOLTRIX_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")

# The package's maintainer, in the changelog and the package: a setting (scripts/package passes
# VOLTRIX_MAINTAINER), by default git's configured author.
execute_process(COMMAND git config user.name WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                OUTPUT_VARIABLE git_name OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
execute_process(COMMAND git config user.email WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                OUTPUT_VARIABLE git_email OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
set(VOLTRIX_MAINTAINER "${git_name} <${git_email}>" CACHE STRING "Name <address> of the package's maintainer")
# The game has no home page of its own yet: a distribution that gives it one sets it, and only
# then do the metainfo and the package name one.
set(VOLTRIX_HOMEPAGE "" CACHE STRING "The game's home page, in the metainfo and the package (none when empty)")
if(VOLTRIX_HOMEPAGE)
  set(VOLTRIX_HOMEPAGE_URL "  <url type=\"homepage\">${VOLTRIX_HOMEPAGE}</url>")
endif()
set(VOLTRIX_APPSTREAM_ID games.voltrix.Voltrix)

# The application icon at the sizes desktop themes look for, and scalable, drawn by our own
# generator; the window shows the 256-pixel one, kept among the resources as window-icon.png.
set(VOLTRIX_ICON_SIZES 16 24 32 48 64 128 256 512)
add_executable(voltrix_icon tools/icon/MakeIcon.cpp)
target_link_libraries(voltrix_icon PRIVATE SDL2::SDL2 PkgConfig::SDL2_EXTRAS)
set(VOLTRIX_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
set(VOLTRIX_ICONS ${VOLTRIX_ICON_DIR}/scalable/apps/voltrix.svg)
foreach(size ${VOLTRIX_ICON_SIZES})
  list(APPEND VOLTRIX_ICONS ${VOLTRIX_ICON_DIR}/${size}x${size}/apps/voltrix.png)
endforeach()
set(VOLTRIX_WINDOW_ICON ${CMAKE_BINARY_DIR}/resources/window-icon.png)
add_custom_command(OUTPUT ${VOLTRIX_ICONS} ${VOLTRIX_WINDOW_ICON}
  COMMAND voltrix_icon ${VOLTRIX_ICON_DIR} ${VOLTRIX_ICON_SIZES}
  COMMAND ${CMAKE_COMMAND} -E copy ${VOLTRIX_ICON_DIR}/256x256/apps/voltrix.png ${VOLTRIX_WINDOW_ICON}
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
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${VOLTRIX_SOURCE_DATE_EPOCH}
            ${HELP2MAN} --no-info --section=6 --version-string=${PROJECT_VERSION}
            "--name=jet-pack arcade game" --include=${CMAKE_SOURCE_DIR}/packaging/voltrix.h2m
            --output=${VOLTRIX_MAN} $<TARGET_FILE:voltrix>
    COMMAND ${GZIP} -9nf ${VOLTRIX_MAN}
    DEPENDS voltrix ${CMAKE_SOURCE_DIR}/packaging/voltrix.h2m COMMENT "Writing the man page")
  add_custom_target(voltrix_man ALL DEPENDS ${VOLTRIX_MAN}.gz)
  install(FILES ${VOLTRIX_MAN}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  # The changelog, as Debian keeps a native package's.
  configure_file(packaging/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
    COMMAND ${GZIP} -9nc ${CMAKE_BINARY_DIR}/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
    DEPENDS ${CMAKE_BINARY_DIR}/changelog COMMENT "Compressing the changelog")
  add_custom_target(voltrix_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)
  install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
  message(WARNING "help2man or gzip not found: the man page is not built (scripts/install-deps installs them)")
endif()

configure_file(desktop/voltrix.metainfo.xml.in ${CMAKE_BINARY_DIR}/${VOLTRIX_APPSTREAM_ID}.metainfo.xml @ONLY)
install(TARGETS voltrix RUNTIME DESTINATION ${VOLTRIX_INSTALL_GAMEDIR})
# Generated resources first, then the kept ones; both end up in one folder.
install(DIRECTORY ${CMAKE_BINARY_DIR}/resources/ ${CMAKE_SOURCE_DIR}/resources/
        DESTINATION ${VOLTRIX_INSTALL_RESOURCEDIR} OPTIONAL)
install(FILES desktop/voltrix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        RENAME ${VOLTRIX_APPSTREAM_ID}.desktop)
install(FILES ${CMAKE_BINARY_DIR}/${VOLTRIX_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${VOLTRIX_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
# The licence, in the machine-readable form distributions read (it also names the fonts' licences).
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The staged install validates, lintian passes the package where it is installed, and the
# installed game plays from another folder, and without /proc.
add_test(NAME InstallCheck COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-install ${CMAKE_BINARY_DIR})
