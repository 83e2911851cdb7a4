# SPDX-License-Identifier: MIT
# The browser build (emscripten; scripts/build-web sets it up): the same layers and sources as
# the desktop's, less what the browser does in its own way (sockets and curl, fontconfig, the
# desktop's command line), plus the browser's own files (folders named web/). The libraries are
# the static ones scripts/build-web made from Debian's sources into VOLTRIX_WEB_PREFIX; the
# interface's lettered images come from a native build, VOLTRIX_WEB_GENERATED.
set(VOLTRIX_WEB_PREFIX "" CACHE PATH "Where scripts/build-web installed the browser's libraries")
set(VOLTRIX_WEB_GENERATED "" CACHE PATH "The native build's generated resources folder")
if(NOT IS_DIRECTORY "${VOLTRIX_WEB_PREFIX}/lib" OR NOT IS_DIRECTORY "${VOLTRIX_WEB_GENERATED}")
  message(FATAL_ERROR "The browser build is made by scripts/build-web")
endif()

# Emscripten 3.1.6's C++ library lacks a little of C++20 (coroutines are only under
# std::experimental, no std::bit_cast): web/include's headers of the same names fill it in.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/include)
# Header-only libraries come from the Debian packages the desktop build uses.
set(header_root ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${header_root})
file(CREATE_LINK /usr/include/nlohmann ${header_root}/nlohmann SYMBOLIC)
include_directories(SYSTEM ${header_root} ${VOLTRIX_WEB_PREFIX}/include ${VOLTRIX_WEB_PREFIX}/include/SDL2
  ${VOLTRIX_WEB_PREFIX}/include/bullet)
# Clang warns of std::experimental's coroutines (the only ones this library has) and of EM_ASM's
# $0 arguments; neither is a fault of the code.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine -Wno-dollar-in-identifier-extension)
add_link_options(-fexceptions)

set(web_libraries)
foreach(library SDL2_ttf freetype SDL2_image SDL2_mixer SDL2 vorbisfile vorbis ogg BulletDynamics
    BulletCollision LinearMath sqlite3)
  list(APPEND web_libraries ${VOLTRIX_WEB_PREFIX}/lib/lib${library}.a)
endforeach()

voltrix_sources(ENGINE_SOURCES engine engine/audio engine/games engine/input engine/inventory engine/net
  engine/physics engine/platform engine/platform/web engine/render engine/ui)
list(FILTER ENGINE_SOURCES EXCLUDE REGEX "/(HttpClient|SystemNetwork|FontconfigFonts)\\.cpp$")
add_library(voltrix_engine STATIC ${ENGINE_SOURCES})
voltrix_include_root(voltrix_engine PUBLIC engine)
target_link_libraries(voltrix_engine PUBLIC ${web_libraries})

include(cmake/GameLayers.cmake)

voltrix_sources(APP_SOURCES app)
list(FILTER APP_SOURCES EXCLUDE REGEX "/(main|App|OptionValues)\\.cpp$")  # the desktop's command line
add_library(voltrix_app STATIC ${APP_SOURCES})
voltrix_include_root(voltrix_app PUBLIC app)
target_link_libraries(voltrix_app PUBLIC voltrix_scenes)
target_compile_definitions(voltrix_app PRIVATE VOLTRIX_INSTALLED_RESOURCES="/resources" VOLTRIX_VERSION="${PROJECT_VERSION}")

# The page: voltrix.html from web/shell.html, voltrix.js and .wasm, voltrix.data holding the
# resources (the generated folder first, as in a build tree) and the Latin fonts, and fonts/
# with the Chinese face, which the page fetches after its first frame (web/fonts.js).
add_executable(voltrix app/web/main.cpp)
set_target_properties(voltrix PROPERTIES SUFFIX ".html")
target_link_libraries(voltrix PRIVATE voltrix_app)
set(web_fonts)
foreach(font play/Play-Regular.ttf play/Play-Bold.ttf dejavu/DejaVuSans.ttf dejavu/DejaVuSans-Bold.ttf)
  list(APPEND web_fonts "SHELL:--preload-file /usr/share/fonts/truetype/${font}@/fonts/${font}")
endforeach()
target_link_options(voltrix PRIVATE
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html" "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/storage.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/audio.js" "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/webgl.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/fonts.js"
  "SHELL:--preload-file ${VOLTRIX_WEB_GENERATED}@/resources/generated"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/resources@/resources/kept"
  ${web_fonts}
  # -sMINIFY_HTML=0: Debian's emscripten 3.1.6 calls its HTML minifier wrongly.
  -sMINIFY_HTML=0 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -lidbfs.js -sFORCE_FILESYSTEM=1
  -sEXPORTED_RUNTIME_METHODS=FS -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2)
set_property(TARGET voltrix APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/shell.html
  ${CMAKE_SOURCE_DIR}/web/storage.js ${CMAKE_SOURCE_DIR}/web/audio.js ${CMAKE_SOURCE_DIR}/web/webgl.js
  ${CMAKE_SOURCE_DIR}/web/fonts.js)
add_custom_command(TARGET voltrix POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different /usr/share/fonts/truetype/wqy/wqy-microhei.ttc
    ${CMAKE_BINARY_DIR}/fonts/wqy-microhei.ttc)
