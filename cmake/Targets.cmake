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

# The standard and outside headers that nearly every source file includes. A target that `precompile`s parses them
# once, before its files, instead of once in each. None of our own headers is among them, so that a change to one
# rebuilds no more than before.
set(precompiled_headers
    <algorithm> <array> <cmath> <concepts> <coroutine> <cstdint> <cstring> <deque> <exception> <functional> <limits>
    <map> <memory> <optional> <set> <span> <stdexcept> <string> <string_view> <typeindex> <typeinfo> <unordered_map>
    <utility> <variant> <vector> <fmt/core.h> <boost/describe/enum.hpp> <boost/describe/enumerators.hpp>
    <glm/ext/vector_float2.hpp> <glm/ext/vector_float3.hpp> <glm/ext/vector_int2.hpp> <nlohmann/json_fwd.hpp>)

# Gives the target a precompiled header of `precompiled_headers` and the further headers named.
function(precompile target)
    target_precompile_headers(${target} PRIVATE ${precompiled_headers} ${ARGN})
    if(NOT CCACHE)
        return()
    endif()
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir)
    set(includes $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
    set(definitions $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
    set(flags -std=c++20 $<$<BOOL:${includes}>:-I$<JOIN:${includes},|-I>>
              $<$<BOOL:${definitions}>:-D$<JOIN:${definitions},|-D>>)
    add_custom_command(
        OUTPUT ${folder}/cmake_pch.hxx.pch.sum
        COMMAND ${CMAKE_COMMAND} -DCOMPILER=${CMAKE_CXX_COMPILER} "-DFLAGS=$<JOIN:${flags},|>"
                -DHEADER=${folder}/cmake_pch.hxx -DSUM=${folder}/cmake_pch.hxx.pch.sum
                -P ${CMAKE_SOURCE_DIR}/cmake/HashPrecompiled.cmake
        DEPENDS ${CMAKE_SOURCE_DIR}/cmake/HashPrecompiled.cmake ${folder}/cmake_pch.hxx
        DEPFILE ${folder}/cmake_pch.hxx.pch.sum.d VERBATIM)
    reuse_precompiled(${target} ${target})
endfunction()

# Lets the target use the precompiled header of `owner`, a target that `precompile`s.
function(reuse_precompiled target owner)
    if(NOT target STREQUAL owner)
        target_precompile_headers(${target} REUSE_FROM ${owner})
    endif()
    if(CCACHE)
        get_target_property(sources ${target} SOURCES)
        get_target_property(folder ${owner} BINARY_DIR)
        set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS
                     ${folder}/CMakeFiles/${owner}.dir/cmake_pch.hxx.pch.sum)
    endif()
endfunction()
