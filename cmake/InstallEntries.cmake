# Run by `cmake --install` once the game's tree is in place: the link to the game in bin/, and the menu entry, which
# names the program by its full path so that it holds also for a prefix outside the PATH.
set(bin "${CMAKE_INSTALL_PREFIX}/${bin_folder}")
set(link "$ENV{DESTDIR}${bin}/timberhold")
message(STATUS "Installing: ${link}")
file(MAKE_DIRECTORY "$ENV{DESTDIR}${bin}")
file(CREATE_LINK "${game_from_bin}" "${link}" SYMBOLIC)

# An entry's command quotes a path that holds a space or a reserved character, with a backslash before each of `"$\
# within the quotes, and then escapes its backslashes and control characters as any of its texts. A % is doubled.
set(program "${bin}/timberhold")
string(REPLACE "%" "%%" program "${program}")
if(program MATCHES "[] \t\n\r\"'\\\\<>~|&;$*?#()`[]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
    set(program "\"${program}\"")
    string(REPLACE "\\" "\\\\" program "${program}")
    string(REPLACE "\n" "\\n" program "${program}")
    string(REPLACE "\t" "\\t" program "${program}")
    string(REPLACE "\r" "\\r" program "${program}")
endif()

set(menu "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${menu_folder}/timberhold.desktop")
message(STATUS "Installing: ${menu}")
configure_file("${entry_template}" "${menu}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${link}" "${menu}")
