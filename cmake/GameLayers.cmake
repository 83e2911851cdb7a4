# SPDX-License-Identifier: MIT
# The layers above the engine, alike on the desktop and in the browser (cmake/Web.cmake).
# The text tables and the list of language images stand alone: the game and the tool that
# letters the images both read them.
file(GLOB TEXT_TABLE_SOURCES CONFIGURE_DEPENDS game/localisation/Language*.cpp)
list(FILTER TEXT_TABLE_SOURCES EXCLUDE REGEX "Manager\\.cpp$")
add_library(voltrix_text_tables STATIC ${TEXT_TABLE_SOURCES})
voltrix_include_root(voltrix_text_tables PUBLIC game/localisation)

voltrix_sources(GAME_SOURCES game game/cannons game/core game/localisation game/pickups game/player
  game/presentation game/replay game/services game/store game/ui)
list(REMOVE_ITEM GAME_SOURCES ${TEXT_TABLE_SOURCES})
add_library(voltrix_game STATIC ${GAME_SOURCES})
voltrix_include_root(voltrix_game PUBLIC game)
target_link_libraries(voltrix_game PUBLIC voltrix_engine voltrix_text_tables)

voltrix_sources(SCENE_SOURCES scenes)
add_library(voltrix_scenes STATIC ${SCENE_SOURCES})
voltrix_include_root(voltrix_scenes PUBLIC scenes)
target_link_libraries(voltrix_scenes PUBLIC voltrix_game)
