# `cmake --install` lays out the tree that the game runs from in the build, bin/, lib/, content/ and atlases/, in a
# folder of its own below lib/. The game finds that tree from its own file, so bin/ holds only a link to it.
include(GNUInstallDirs)
set(game_folder lib/timberhold)

install(TARGETS timberhold RUNTIME DESTINATION ${game_folder}/bin)
install(TARGETS video_decoder engine_curl LIBRARY DESTINATION ${game_folder}/lib)
# The art and the sounds' sources are packed or rendered by the build; the fonts' licences travel with the fonts.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${game_folder}/content
        PATTERN art EXCLUDE PATTERN *.abc EXCLUDE PATTERN *.sox EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/atlases/ DESTINATION ${game_folder}/atlases PATTERN *.stamp EXCLUDE)

# The link in bin/ and the menu entry depend on the prefix, which is known only as they are installed.
file(RELATIVE_PATH game_from_bin /${CMAKE_INSTALL_BINDIR} /${game_folder}/bin/timberhold)
install(CODE "set(bin_folder [[${CMAKE_INSTALL_BINDIR}]])
              set(game_from_bin [[${game_from_bin}]])
              set(menu_folder [[${CMAKE_INSTALL_DATADIR}/applications]])
              set(entry_template [[${CMAKE_CURRENT_LIST_DIR}/timberhold.desktop.in]])")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/InstallEntries.cmake)

# The icon as it is drawn, and in the sizes of the desktops that draw no SVG, rendered by the atlas packer. The game
# waits for them, so that a build of the game alone can be installed.
set(icon ${CMAKE_SOURCE_DIR}/content/art/App/icon.svg)
install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME timberhold.svg)
foreach(side 48 64 128 256)
    set(png ${CMAKE_BINARY_DIR}/icons/${side}/timberhold.png)
    add_custom_command(OUTPUT ${png} COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${side}
                       COMMAND atlas --icon ${icon} ${side} ${png} DEPENDS atlas ${icon} VERBATIM)
    list(APPEND icons ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps)
endforeach()
add_custom_target(icons DEPENDS ${icons})
add_dependencies(timberhold icons)
