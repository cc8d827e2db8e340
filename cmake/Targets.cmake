# Sets `out` to every source file in and below the given folders.
function(sources_below out)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# A program that runs the game, and so needs the packed art.
function(game_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE game)
    add_dependencies(${name} atlases)
endfunction()
