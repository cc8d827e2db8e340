# Writes SUM, a hash of what the precompiled header HEADER is made of, and SUM.d, the files that it reads. ccache hashes
# SUM in place of the precompiled header, whose content holds the checkout's paths, so that checkouts share results.
#   cmake -DCOMPILER=... -DFLAGS=-Ia|-Db -DHEADER=... -DSUM=... -P HashPrecompiled.cmake
string(REPLACE "|" ";" flags "${FLAGS}")
execute_process(COMMAND ${COMPILER} ${flags} -x c++-header -M -MF ${SUM}.d -MT ${SUM} ${HEADER}
                COMMAND_ERROR_IS_FATAL ANY)
file(READ ${SUM}.d rule)
string(REGEX REPLACE "^[^:]*:" "" rule "${rule}")
string(REGEX REPLACE "[ \t\r\n\\\\]+" ";" files "${rule}")
set(hashes "")
foreach(file ${files})
    file(SHA256 ${file} hash)
    string(APPEND hashes "${hash}\n")
endforeach()
string(SHA256 sum "${hashes}")
file(WRITE ${SUM}.new "${sum}\n")
# An unchanged hash leaves the file as it was, so that nothing is rebuilt for it.
file(COPY_FILE ${SUM}.new ${SUM} ONLY_IF_DIFFERENT)
file(REMOVE ${SUM}.new)
